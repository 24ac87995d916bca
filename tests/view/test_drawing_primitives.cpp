// The drawing primitives on a small picture: which pixels a line, dash or marker lights, the
// segment rejection and pull-in, and the plan angle and grid listing, against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/gdi.h"
#include "tests/support/program/fnd_state.h"
#include "tests/view/picture_canvas.h"
#include "view/drawing_grid_points.h"
#include "view/drawing_primitives.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

constexpr COLORREF blue = 0xFF0000;

class DrawingPrimitives : public fnd_state_test {
protected:
    void TearDown() override
    {
        print_line_scale = 1.0;
        report_to_printer = 0;
        fnd_state_test::TearDown();
    }
};

TEST_F(DrawingPrimitives, LinesDashesAndWidths)
{
    {
        // Six dashes of 10 with gaps of 10; LineTo leaves out each dash's end pixel.
        picture_canvas c(130, 20);
        draw_dashed_line(c.dc, 0, 5, 110, 5, blue, 0, 1);
        const std::vector<std::pair<int, int>> want = {{0, 10}, {20, 30}, {40, 50}, {60, 70}, {80, 90}, {100, 110}};
        EXPECT_EQ(c.runs(5, 0, 130), want);
    }
    {
        // Width -1: a dashed one-pixel line, also on paper; the first dash of the pen is longer
        // than one pixel and a gap follows.
        picture_canvas c(130, 20);
        print_line_scale = 1.7;
        draw_view_line(c.dc, 0, 5, 120, 5, blue, -1);
        EXPECT_EQ(c.thickness(2, 0, 20), 1);
        const auto runs = c.runs(5, 0, 120);
        ASSERT_GE(runs.size(), 2u);
        EXPECT_EQ(runs[0].first, 0);
    }
    {
        // Width 2 at print scale 1.7 draws 3 pixels (2 x 1.7 truncated).
        picture_canvas c(60, 20);
        print_line_scale = 1.7;
        draw_view_line(c.dc, 5, 10, 50, 10, blue, 2);
        EXPECT_EQ(c.thickness(20, 0, 20), 3);
        print_line_scale = 1.0;
        picture_canvas d(60, 20);
        draw_clipped_line(d.dc, 5, 10, 50, 10, blue);
        EXPECT_EQ(d.thickness(20, 0, 20), 3);
    }
    {
        // A segment wholly left of the picture is not drawn; one reaching into it is.
        picture_canvas c(40, 40);
        draw_view_line(c.dc, -10, 5, -3, 900, blue, 0);
        draw_view_line(c.dc, 2, 2, 2, 2, blue, 0);  // no length
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_FALSE(c.lit(x, y)) << x << "," << y;
        draw_view_line(c.dc, -10, 5, 30, 5, blue, 0);
        EXPECT_TRUE(c.lit(0, 5));
        EXPECT_TRUE(c.lit(29, 5));
    }
    {
        picture_canvas c(40, 40);
        draw_circle_marker(c.dc, 20, 20, 6, blue, 1, 0);
        EXPECT_TRUE(c.lit(20, 20));
        EXPECT_FALSE(c.lit(20, 30));
        draw_xor_marker(c.dc, 5, 5);
        EXPECT_TRUE(c.lit(5, 5));
        draw_xor_marker(c.dc, 5, 5);  // drawn again it is gone
        EXPECT_FALSE(c.lit(5, 5));
    }
}

TEST_F(DrawingPrimitives, ProjectedSegmentsAreRoundedHiddenOrPulledIn)
{
    int32_t x1, y1, x2, y2, hidden;
    clip_view_segment(10.5, -3.5, 20.49, 30.0, &x1, &y1, &x2, &y2, &hidden);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(x1, 11);
    EXPECT_EQ(y1, -4);
    EXPECT_EQ(x2, 20);

    // Both left of the picture: hidden.
    clip_view_segment(-5, 0, -1, 900, &x1, &y1, &x2, &y2, &hidden);
    EXPECT_EQ(hidden, 1);

    // An end at x = 40,000 comes back to (right + bottom) = 2 x 2499 from the other end.
    clip_view_segment(100, 200, 40000, 200, &x1, &y1, &x2, &y2, &hidden);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(x2, 100 + 2 * (picture_side - 1));
    EXPECT_EQ(y2, 200);
    clip_view_segment(-40000, 200, 100, 200, &x1, &y1, &x2, &y2, &hidden);
    EXPECT_EQ(x1, 100 - 2 * (picture_side - 1));

    // Both beyond 32,000 (and on opposite sides, so not rejected by one side): hidden.
    clip_view_segment(-40000, 100, 40000, 100, &x1, &y1, &x2, &y2, &hidden);
    EXPECT_EQ(hidden, 1);
}

TEST_F(DrawingPrimitives, PlanAnglesAndGlobalRotations)
{
    constexpr double pi = std::numbers::pi;
    struct {
        double x, y, angle;
    } cases[] = {{1, 0, 0}, {0, 1, pi / 2}, {-1, 0, pi}, {0, -1, 3 * pi / 2}, {1, -1, 7 * pi / 4}, {-1, -1, 5 * pi / 4}};
    for (const auto& c : cases) {
        double a = -1;
        plan_direction_angle(&a, c.x, c.y);
        EXPECT_NEAR(a, c.angle, 1e-9) << c.x << "," << c.y;
    }
    double untouched = 9.0;
    plan_direction_angle(&untouched, 0.0009, 0.0);
    EXPECT_EQ(untouched, 9.0);

    double x, y, z;
    rotate_about_global_axis(1, 1, 0, 5, 90, &x, &y, &z);  // about Z: X goes to Y
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    EXPECT_EQ(z, 5);
    rotate_about_global_axis(2, 1, 5, 0, 90, &x, &y, &z);  // about Y: X goes to -Z
    EXPECT_NEAR(z, -1, 1e-12);
    EXPECT_NEAR(x, 0, 1e-12);
    x = y = z = 7;
    rotate_about_global_axis(4, 1, 1, 1, 90, &x, &y, &z);
    EXPECT_EQ(x, 7);
}

// With no view the tail projects to (0, 0), so it lands on the given origin pixel.
TEST_F(DrawingPrimitives, ForceArrowsReportTheirQuadrantAndStayWholeInTheClip)
{
    const double down[3] = {0, -1, 0}, tip[3] = {0, 0, 0};
    struct {
        int tail_x, tail_y, quadrant;
    } cases[] = {{80, 50, 4}, {20, 50, 3}, {50, 20, 2}, {70, 30, 1}};
    for (const auto& c : cases) {
        picture_canvas canvas(100, 100);
        int32_t tx = 0, ty = 0, q = 0;
        draw_force_arrow(canvas.dc, down, tip, 5.0, 2.0, 50, 50, 1, &tx, &ty, &q, blue, 0, 99, 0, 99, 0.0, 0.0,
                         c.tail_x, c.tail_y, 1.0);
        EXPECT_EQ(q, c.quadrant) << c.tail_x << "," << c.tail_y;
        EXPECT_EQ(tx, c.tail_x);
        EXPECT_EQ(ty, c.tail_y);
        EXPECT_TRUE(canvas.lit((50 + c.tail_x) / 2, (50 + c.tail_y) / 2)) << "shaft";
    }
    {
        // Along the top edge one barb of the head would reach above the clip: nothing is drawn,
        // shaft included.
        picture_canvas canvas(100, 100);
        int32_t tx, ty, q;
        draw_force_arrow(canvas.dc, down, tip, 5.0, 2.0, 50, 1, 1, &tx, &ty, &q, blue, 0, 99, 0, 99, 0.0, 0.0, 88,
                         1, 1.0);
        EXPECT_FALSE(canvas.lit(70, 1));
    }
    {
        // Seen end-on: a dot ringed at |scale x length / 6| = 10 / 6, rounded to 2; the label
        // anchor sits up and right by that much.
        picture_canvas canvas(100, 100);
        int32_t tx, ty, q;
        draw_force_arrow(canvas.dc, down, tip, 5.0, 2.0, 50, 50, 1, &tx, &ty, &q, blue, 0, 99, 0, 99, 0.0, 0.0, 50,
                         50, 1.0);
        EXPECT_EQ(q, 1);
        EXPECT_EQ(tx, 52);
        EXPECT_EQ(ty, 48);
        EXPECT_TRUE(canvas.lit(50, 50));
    }
}

TEST_F(DrawingPrimitives, DrawingGridPointCounts)
{
    view_record view{};
    view.grid_plane = 2;
    view.grid_x_count = 3;
    view.grid_y_count = 2;
    for (int i = 0; i < 3; ++i)
        view.grid_a_increments[i] = view.grid_b_increments[i] = 2.0;
    EXPECT_EQ(drawing_grid_point_count(view), (3 + 1) * (2 + 1));
    std::vector<double> p(3 * 12);
    drawing_grid_points(view, p.data());
    // Plane X-Z: the last point is (6, 0, 4).
    EXPECT_EQ(p[33], 6.0);
    EXPECT_EQ(p[35], 4.0);

    view.grid_radial = 1;
    view.grid_angle_count = 2;
    view.grid_radius_count = 3;
    EXPECT_EQ(drawing_grid_point_count(view), 1 + 2 * 3);
}

}  // namespace
