// The projection of the model views, checked against the rotation formulas worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "settings/global_params.h"
#include "tests/support/program/fnd_state.h"
#include "view/point_projection.h"
#include "view/view_orientation.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

constexpr double pi = 3.14159265358979323846;

class ViewProjection : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        global_params.vertical_axis = 2;
        view = view_record{};
        view.orthographic = 1;
        view.eye_distance = 100.0;
        view.scale = 1.0;
        current_view = &view;
    }
    view_record view;
};

enum class orientation { plan, xy, xy_x_up, xz_z_up, iso, iso_roll30 };

void orient(view_record& v, orientation o)
{
    global_params.vertical_axis = 2;
    switch (o) {
    case orientation::plan: reset_view_plan(&v); break;
    case orientation::xy: reset_view_elevation(&v); break;
    case orientation::xy_x_up:
        global_params.vertical_axis = 1;
        reset_view_elevation(&v);
        break;
    case orientation::xz_z_up:
        global_params.vertical_axis = 3;
        reset_view_plan(&v);
        break;
    case orientation::iso: reset_view_isometric(&v); break;
    case orientation::iso_roll30:
        reset_view_isometric(&v);
        v.roll_angle = pi / 6;
        v.roll_cos = std::cos(v.roll_angle);
        v.roll_sin = std::sin(v.roll_angle);
        break;
    }
}

TEST_F(ViewProjection, RoundTripReturnsThePointInEveryOrientationAndBothProjections)
{
    const double points[][3] = {{0, 0, 0}, {1, 2, 3}, {-7.5, 4.25, 12}, {30, -20, -5}};
    for (orientation o : {orientation::plan, orientation::xy, orientation::xy_x_up, orientation::xz_z_up, orientation::iso,
                          orientation::iso_roll30}) {
        for (int32_t ortho : {1, 0}) {
            orient(view, o);
            view.orthographic = ortho;
            for (const auto& p : points) {
                double u, w, depth, x, y, z;
                world_to_screen(p[0], p[1], p[2], &u, &w, &depth);
                if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
                    // The origin projects to the centre of view space at the eye distance.
                    EXPECT_NEAR(u, 0.0, 1e-12);
                    EXPECT_NEAR(w, 0.0, 1e-12);
                    EXPECT_NEAR(depth, view.eye_distance, 1e-12);
                }
                view_to_world(u, w, depth, &x, &y, &z);
                const double size = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
                const double tol = 1e-9 * (size > 1 ? size : 1);
                EXPECT_NEAR(x, p[0], tol) << static_cast<int>(o) << " ortho " << ortho;
                EXPECT_NEAR(y, p[1], tol);
                EXPECT_NEAR(z, p[2], tol);
            }
        }
    }
}

TEST_F(ViewProjection, IsometricTermsAndThePointOnTheLineOfSight)
{
    reset_view_isometric(&view);
    EXPECT_NEAR(view.azim_sin, 0.7071068, 1e-7);
    EXPECT_NEAR(view.azim_cos, 0.7071068, 1e-7);
    EXPECT_NEAR(view.elev_sin, 0.5773503, 1e-7);
    EXPECT_NEAR(view.elev_cos, 0.8164966, 1e-7);
    EXPECT_DOUBLE_EQ(view.roll_cos, 1.0);
    // (1, 1, 1) lies on the line of sight: u = w = 0 at depth E - sqrt(3).
    double u, w, depth;
    world_to_screen(1, 1, 1, &u, &w, &depth);
    EXPECT_NEAR(u, 0.0, 1e-12);
    EXPECT_NEAR(w, 0.0, 1e-12);
    EXPECT_NEAR(depth, 100.0 - 1.7320508, 1e-7);
    // The vertical axis Y points straight up the screen (w falls).
    world_to_screen(0, 1, 0, &u, &w, &depth);
    EXPECT_NEAR(u, 0.0, 1e-12);
    EXPECT_LT(w, 0.0);
}

TEST_F(ViewProjection, StandardViewsShowTheStatedAxesRightAndUp)
{
    struct expect {
        orientation o;
        double right[3], up[3];
    } cases[] = {
        // Plan with Y vertical: +Z right, +X up. u = z, w = -x by the formulas with A = 0, B = 1,
        // C = 0, D = 1, F = 0, G = 1.
        {orientation::plan, {0, 0, 1}, {1, 0, 0}},
        // XY view with Y vertical: front elevation, +X right, +Y up; with X vertical -Y right, +X
        // up.
        {orientation::xy, {1, 0, 0}, {0, 1, 0}},
        {orientation::xy_x_up, {0, -1, 0}, {1, 0, 0}},
        // XZ view with Z vertical: -X right, +Z up.
        {orientation::xz_z_up, {-1, 0, 0}, {0, 0, 1}},
    };
    for (const expect& c : cases) {
        orient(view, c.o);
        double u, w, depth;
        world_to_screen(c.right[0], c.right[1], c.right[2], &u, &w, &depth);
        EXPECT_NEAR(u, 1.0, 1e-12);
        EXPECT_NEAR(w, 0.0, 1e-12);
        world_to_screen(c.up[0], c.up[1], c.up[2], &u, &w, &depth);
        EXPECT_NEAR(u, 0.0, 1e-12);
        EXPECT_NEAR(w, -1.0, 1e-12);
    }
    orient(view, orientation::plan);
    double u, w, depth;
    world_to_screen(3, 5, 7, &u, &w, &depth);
    EXPECT_NEAR(u, 7.0, 1e-12);
    EXPECT_NEAR(w, -3.0, 1e-12);
    EXPECT_NEAR(depth, 100.0 - 5.0, 1e-12);
}

TEST_F(ViewProjection, PixelPlacementPushesTheOffsetNotTheSum)
{
    reset_view_plan(&view);  // u = z
    view.extent_pixel_x = view.extent_pixel_y = 100;
    double x, y, depth;
    model_to_view(0, 0, -3.7, &x, &y, &depth);
    EXPECT_NEAR(x, 100 - 4.199999, 1e-9);
    EXPECT_EQ(static_cast<int>(x), 95);
    model_to_view(0, 0, 3.7, &x, &y, &depth);
    EXPECT_EQ(static_cast<int>(x), 104);

    // world_to_client takes the blit origin off; screen_to_world reads the plan point back.
    view.blit_x = 40;
    view.blit_y = 10;
    double px, py;
    world_to_client(-2, 0, 6, &px, &py);  // u = 6, w = 2
    EXPECT_NEAR(px, 100 + 6.499999 - 40, 1e-9);
    EXPECT_NEAR(py, 100 + 2.499999 - 10, 1e-9);
    double wx, wy, wz;
    screen_to_world(66, 92, 0.0, &wx, &wy, &wz);
    EXPECT_NEAR(wx, -2.0, 1e-12);
    EXPECT_NEAR(wz, 6.0, 1e-12);
    EXPECT_NEAR(wy, view.eye_distance, 1e-12);  // depth 0 is the plane through the eye
}

TEST_F(ViewProjection, PerspectiveNeverDividesAtOrBehindTheEye)
{
    reset_view_plan(&view);
    view.orthographic = 0;
    view.eye_distance = 10.0;
    double u, w, depth;
    // Half way to the eye: twice the size.
    world_to_screen(1, 5, 0, &u, &w, &depth);
    EXPECT_NEAR(depth, 5.0, 1e-12);
    EXPECT_NEAR(w, -2.0, 1e-12);
    // At the eye and behind it: finite and on the same side, never mirrored.
    for (double y : {10.0, 15.0}) {
        world_to_screen(1, y, 0, &u, &w, &depth);
        EXPECT_TRUE(std::isfinite(w));
        EXPECT_LT(w, 0.0);
        EXPECT_FALSE(view_depth_visible(view, depth));
    }
    // A segment through the eye plane is cut on the near side; one wholly behind is dropped.
    double a[3] = {1, 0, 0}, b[3] = {1, 20, 0};
    ASSERT_TRUE(clip_segment_to_near_plane(view, a, b));
    EXPECT_DOUBLE_EQ(a[1], 0.0);
    world_to_screen(b[0], b[1], b[2], &u, &w, &depth);
    EXPECT_TRUE(view_depth_visible(view, depth));
    EXPECT_LT(b[1], 10.0);
    double c[3] = {0, 12, 0}, d[3] = {3, 30, 0};
    EXPECT_FALSE(clip_segment_to_near_plane(view, c, d));
}

TEST_F(ViewProjection, ExtendedLineEndsAndAxisAlignment)
{
    int32_t x1, y1, x2, y2;
    extended_line_ends(nullptr, 10, 20, 13, 24, 10, 20, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 10 - 9000);
    EXPECT_EQ(y1, 20 - 12000);
    EXPECT_EQ(x2, 10 + 9000);
    EXPECT_EQ(y2, 20 + 12000);
    extended_line_ends(nullptr, 5, 6, 5, 6, 5, 6, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(y1, 6);
    EXPECT_EQ(x2, 5);
    EXPECT_EQ(y2, 6);

    const double x_axis[3] = {1, 0, 0};
    struct axes_case {
        double y[3], z[3];
        int32_t code;
    } cases[] = {
        {{0, 0.9995, 0}, {0, 0, 1}, 1},
        {{0, 0.998, 0}, {0, 0, 1}, 0},
        {{0, -1, 0}, {0, 0, 1}, 2},
        {{1, 0, 0}, {0, 1, 0}, 3},
        {{1, 0, 0}, {0, -1, 0}, 4},
        {{0, 1, 0}, {0, 1, 0}, 3},  // both match: z wins
    };
    global_params.vertical_axis = 2;
    for (const axes_case& c : cases)
        EXPECT_EQ(is_axis_aligned_orientation(x_axis, c.y, c.z), c.code);
    global_params.vertical_axis = 7;
    EXPECT_EQ(is_axis_aligned_orientation(x_axis, cases[0].y, cases[0].z), 0);
}

TEST_F(ViewProjection, ToolPensFollowTheBackground)
{
    select_tool_pens();
    LOGPEN pen = {};
    GetObject(tool_pen_a, sizeof pen, &pen);
    EXPECT_EQ(pen.lopnColor, RGB(0, 0, 255));
    view.display_options.black_background = 1;
    select_tool_pens();
    GetObject(tool_pen_c, sizeof pen, &pen);
    EXPECT_EQ(pen.lopnColor, RGB(0, 128, 128));
}

}  // namespace
