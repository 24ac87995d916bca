// Joints, points, supports and the drawing grid in a model view, checked at the pixels they light:
// support symbols drawn at a fixed pixel, node circles and the drawing grid through a painted plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/fnd_boundary_records.h"
#include "analysis/plate_element_forces.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "settings/plot_options_file.h"
#include "tests/support/program/fnd_state.h"
#include "tests/view/picture_canvas.h"
#include "view/drawing_primitives.h"
#include "view/joint_drawing.h"
#include "view/view_colours.h"
#include "view/view_orientation.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

constexpr int cx = 100, cy = 100;  // where the support symbols are drawn

class JointDrawing : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        init_plot_options();
        set_view_colours(0);
        const double at[4][2] = {{-20, -20}, {20, 20}, {0, 0}, {10, 0}};
        for (int32_t i = 0; i < 4; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = at[i][0];
            fnd_points[i].z = at[i][1];
        }
        fnd_point_count = 4;
        view = new view_record{};
        view_state_init(view, 0, 0, 400, 300);
        current_view = view;
        view->draw_left = view->draw_top = 0;
        view->draw_right = view->draw_bottom = picture_side - 1;
    }
    void TearDown() override
    {
        current_view = nullptr;
        view_state_free(view);
        report_to_printer = 0;
        print_line_scale = 1.0;
        boundary_record_count = 0;
        fnd_state_test::TearDown();
    }
    // Moves the picture so that the global origin lands on (cx, cy), where the symbols of a
    // joint at the origin are looked for.
    void origin_at_symbol_pixel()
    {
        auto [x, y] = pixel(0.0, 0.0);
        view->extent_pixel_x += cx - x;
        view->extent_pixel_y += cy - y;
    }
    static std::pair<int, int> pixel(double x, double z)
    {
        double fx, fy, depth;
        view_picture_pixel(*current_view, x, 0.0, z, &fx, &fy, &depth);
        return {static_cast<int>(fx), static_cast<int>(fy)};
    }
    // A frame joint 1 with the six support codes.
    void frame_support(std::initializer_list<int32_t> codes)
    {
        init_boundary_record(&boundary_codes[0]);
        boundary_codes[0].joint = 1;
        int32_t k = 0;
        for (int32_t code : codes)
            boundary_codes[0].codes[k++] = code;
        boundary_record_count = 1;
    }
    static bool grid_near(const picture_canvas& c, int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (GetPixel(c.dc, x + dx, y + dy) == clr_drawing_grid)
                    return true;
        return false;
    }
    static int lit_in(const picture_canvas& c, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += c.lit(x, y) ? 1 : 0;
        return n;
    }
    view_record* view = nullptr;
};

// Full fixity is the hatched line alone: 20 pixels wide (the last stroke starts on its right end)
// with five strokes down to the left; a pinned joint of a frame program stands on two 8-pixel legs
// with the hatched line at their base.
TEST_F(JointDrawing, FixedAndPinnedJointsOfTheFramePrograms)
{
    product_variant_guard frame(2);
    view->display_options.show_supports = 1;
    frame_support({1, 1, 1, 1, 1, 1});
    origin_at_symbol_pixel();
    picture_canvas fixed(200, 200);
    draw_joint_supports(fixed.dc, 0, cx, cy, 0, 0, 0);
    EXPECT_EQ(fixed.runs(cy, 0, 200), (std::vector<std::pair<int, int>>{{cx - 10, cx + 11}}));
    EXPECT_EQ(fixed.runs(cy + 2, 0, 200).size(), 5u);
    EXPECT_EQ(lit_in(fixed, 0, 0, 199, cy - 1), 0);
    EXPECT_EQ(GetPixel(fixed.dc, cx, cy), clr_support);

    frame_support({1, 1, 4, 0, 0, 0});
    picture_canvas pinned(200, 200);
    draw_joint_supports(pinned.dc, 0, cx, cy, 0, 0, 0);
    EXPECT_TRUE(pinned.lit(cx - 4, cy + 4));
    EXPECT_TRUE(pinned.lit(cx + 4, cy + 4));
    EXPECT_EQ(pinned.runs(cy + 8, 0, 200), (std::vector<std::pair<int, int>>{{cx - 10, cx + 11}}));

    // "Only Show Pin and Fix": a joint with an X spring shows nothing.
    frame_support({2, 0, 0, 0, 0, 0});
    view->display_options.show_supports = 3;
    picture_canvas spring(200, 200);
    draw_joint_supports(spring.dc, 0, cx, cy, 0, 0, 0);
    EXPECT_EQ(lit_in(spring, 0, 0, 199, 199), 0);
    view->display_options.show_supports = 1;
    draw_joint_supports(spring.dc, 0, cx, cy, 0, 0, 0);
    EXPECT_GT(lit_in(spring, 0, 0, 199, 199), 0);
}

// A foundation point on a compression-only soil spring shows its spring only while the spring
// pushes up in the shown combination, with results shown and the spring results option on.
TEST_F(JointDrawing, ASoilSpringShowsWhileItCarriesLoad)
{
    product_variant_guard foundation(3);
    view->display_options.show_supports = 1;
    view->display_options.auto_springs = 1;
    init_boundary_record(&fnd_boundary_codes[0]);
    fnd_boundary_codes[0].joint = 1;
    fnd_boundary_codes[0].codes[1] = boundary_compression_spring;
    fnd_boundary_codes[0].springs[1] = 50.0;
    fnd_boundary_record_count = 1;
    fnd_LC_count = 1;
    init_fnd_load_combination(&fnd_LC_data[0]);
    fnd_LC_data[0].solve = fnd_LC_data[0].solved = 1;
    fnd_combination_results& lc = fnd_results_for_combination(0);
    fnd_results_available = 1;
    reset_view_elevation(view);  // the vertical spring lies in the picture
    origin_at_symbol_pixel();
    auto drawn = [&] {
        picture_canvas c(200, 200);
        draw_joint_supports(c.dc, 0, cx, cy, 0, 0, 0);
        return lit_in(c, 0, 0, 199, 199);
    };
    lc.node_stresses[0].values[fnd_ns_soil_reaction] = 2.5;
    EXPECT_GT(drawn(), 0);
    lc.node_stresses[0].values[fnd_ns_soil_reaction] = 0.0;  // lifted off the soil
    EXPECT_EQ(drawn(), 0);
    lc.node_stresses[0].values[fnd_ns_soil_reaction] = 2.5;
    view->display_options.auto_springs = 0;
    EXPECT_EQ(drawn(), 0);
    view->display_options.auto_springs = 1;
    fnd_results_available = 0;
    EXPECT_EQ(drawn(), 0);
    clear_fnd_results_store();
    fnd_boundary_record_count = 0;
}

// Printing at scale 2 doubles the hatched line and the node circle.
TEST_F(JointDrawing, PrintingDoublesTheSymbols)
{
    report_to_printer = 1;
    print_line_scale = 2.0;
    picture_canvas c(200, 200);
    draw_tick(c.dc, cx, cy, clr_support);
    ASSERT_EQ(c.runs(cy, 0, 200).size(), 1u);
    EXPECT_GE(c.runs(cy, 0, 200)[0].first, cx - 21);  // a 2-pixel pen
    EXPECT_LE(c.runs(cy, 0, 200)[0].first, cx - 20);
    EXPECT_EQ(c.runs(cy + 8, 0, 200).size(), 5u);  // strokes 4 pixels apart, 8 long

    view->display_options.show_joints = 1;
    view->display_options.joint_labels = 0;
    picture_canvas node(200, 200);
    draw_node_symbols(node.dc, 2, cx, cy);
    EXPECT_EQ(node.runs(cy, 0, 200), (std::vector<std::pair<int, int>>{{cx - 4, cx + 6}}));

    // The number still starts 6 pixels right of the point: its first pixel (in a colour of its
    // own here) lies just past x + 6, clear of the doubled circle.
    view->display_options.joint_labels = 1;
    clr_node_text = RGB(255, 0, 0);
    const auto [px, py] = pixel(0, 0);
    picture_canvas page(picture_side, picture_side);
    draw_joints(page.dc, view, 2);
    int first = picture_side;
    for (int y = py - 10; y < py + 20; ++y)
        for (int x = px; x < px + 30; ++x)
            if (const COLORREF c = GetPixel(page.dc, x, y); GetRValue(c) > GetGValue(c) + 60)
                first = std::min(first, x);  // red or its antialiased edge
    EXPECT_GE(first, px + 6);
    EXPECT_LE(first, px + 8);
    set_view_colours(0);
}

// A selected point is a filled circle with its number 6 pixels to the right; an unselected one a
// hollow grey circle without text; a hidden one nothing; a generated point only when generated
// points are included.
TEST_F(JointDrawing, NodeCirclesFollowTheSelection)
{
    view->display_options.show_joints = 1;
    view->display_options.joint_labels = 1;
    view->joint_selection[3] = 0;
    view->joint_selection[1] = item_hidden;
    fnd_points[0].point_kind = 4;
    picture_canvas c(picture_side, picture_side);
    draw_joints(c.dc, view, -1);
    const auto [sx, sy] = pixel(0, 0);
    const auto [ux, uy] = pixel(10, 0);
    const auto [hx, hy] = pixel(20, 20);
    const auto [gx, gy] = pixel(-20, -20);
    EXPECT_EQ(GetPixel(c.dc, sx, sy), clr_node_fill);
    EXPECT_GT(lit_in(c, sx + 6, sy, sx + 20, sy + 12), 0);  // "3"
    EXPECT_EQ(GetPixel(c.dc, ux, uy), white);
    EXPECT_EQ(GetPixel(c.dc, ux - 2, uy), clr_unselected);
    EXPECT_EQ(lit_in(c, ux + 6, uy, ux + 20, uy + 12), 0);
    EXPECT_EQ(lit_in(c, hx - 3, hy - 3, hx + 20, hy + 12), 0);
    EXPECT_EQ(lit_in(c, gx - 3, gy - 3, gx + 20, gy + 12), 0);
    view->display_options.show_generated_points = 1;
    draw_joints(c.dc, view, -1);
    EXPECT_EQ(GetPixel(c.dc, gx, gy), clr_node_fill);
}

// A radial drawing grid of 4 radials and 2 rings: a line from the centre to the end of each radial,
// and per ring 3 segments joining neighbouring radials; the last and the first are not joined.
TEST_F(JointDrawing, RadialGridLines)
{
    view->display_options.show_joints = 0;
    view->grid_shown = 1;
    view->grid_show_as = 2;
    view->grid_radial = 1;
    view->grid_plane = 2;
    view->grid_origin[0] = view->grid_origin[1] = view->grid_origin[2] = 0.0;
    view->grid_skew_angle = 0.0;
    view->grid_angle_count = 4;
    view->grid_radius_count = 2;
    const double angles[4] = {0, 90, 90, 90};
    for (int k = 0; k < 4; ++k)
        view->grid_angles[k] = angles[k];
    view->grid_radii[0] = view->grid_radii[1] = 10.0;
    picture_canvas c(picture_side, picture_side);
    draw_joints(c.dc, view, -2);
    // Radials towards +Z, +X, -Z, -X (plan x = r sin t, z = r cos t).
    for (auto [x, z] : {std::pair{0.0, 15.0}, {15.0, 0.0}, {0.0, -15.0}, {-15.0, 0.0}}) {
        const auto [px, py] = pixel(x, z);
        EXPECT_TRUE(grid_near(c, px, py)) << x << " " << z;
    }
    // Outer ring: 0-90, 90-180, 180-270 joined; 270-0 not.
    for (auto [x, z] : {std::pair{10.0, 10.0}, {10.0, -10.0}, {-10.0, -10.0}, {5.0, 5.0}, {-5.0, -5.0}}) {
        const auto [px, py] = pixel(x, z);
        EXPECT_TRUE(grid_near(c, px, py)) << x << " " << z;
    }
    for (auto [x, z] : {std::pair{-10.0, 10.0}, {-5.0, 5.0}}) {
        const auto [px, py] = pixel(x, z);
        EXPECT_FALSE(grid_near(c, px, py)) << x << " " << z;
    }
}

}  // namespace
