// The symbol and fill primitives of the model view and the pixel-to-plane conversion, on a plan
// view of the foundation program.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "app/gdiplus_loader.h"
#include "core/product_variant.h"
#include "platform/gdiplus.h"
#include "settings/plot_options_file.h"
#include "tests/support/program/fnd_state.h"
#include "tests/view/picture_canvas.h"
#include "view/drawing_primitives.h"
#include "view/pixel_to_plane.h"
#include "view/symbol_primitives.h"
#include "view/view_colours.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

// Lit within a pixel of (x, y): diagonal strokes land a pixel either way of the exact point.
bool lit_near(const picture_canvas& c, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (c.lit(x + dx, y + dy))
                return true;
    return false;
}

class SymbolPrimitives : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        init_plot_options();
        set_view_colours(0);
        for (int32_t i = 0; i < 2; ++i)
            init_fnd_point(&fnd_points[i]);
        fnd_points[1].x = 50.0;
        fnd_points[1].z = 50.0;
        fnd_point_count = 2;
        view = new view_record{};
        view_state_init(view, 0, 0, 400, 300);
        current_view = view;
        view->draw_left = view->draw_top = 0;
        view->draw_right = view->draw_bottom = 199;
    }
    void TearDown() override
    {
        current_view = nullptr;
        view_state_free(view);
        report_to_printer = 0;
        gdiplus_ready = 0;
        fnd_state_test::TearDown();
    }
    view_record* view = nullptr;
};

TEST(OpacityAlpha, TruncatesAndSnapsNearTheEnds)
{
    const std::pair<double, int32_t> cases[] = {{0.995, 255}, {0.99, 252}, {0.5, 127}, {0.01, 0}, {0.012, 3}, {1.0, 255}};
    for (auto [opacity, alpha] : cases)
        EXPECT_EQ(opacity_alpha(opacity), alpha) << opacity;
}

// The GDI+ path blends the face with what is under it (alpha 0 leaves it invisible); the GDI path
// and paper fill it opaque. A quadrilateral with one corner inside the view is drawn; one wholly
// beyond a side is not.
TEST_F(SymbolPrimitives, FillsAreTranslucentOnlyOnTheGdiplusPath)
{
    picture_canvas c(200, 200);
    const int32_t xs[4] = {10, 60, 60, 10}, ys[4] = {10, 10, 60, 60};
    fill_quad(c.dc, nullptr, xs, ys, RGB(255, 0, 0), 0.01);
    EXPECT_EQ(GetPixel(c.dc, 30, 30), RGB(255, 0, 0));

    gdiplus.GdipCreateSolidFill = &::GdipCreateSolidFill;
    gdiplus.GdipFillPolygon2I = &::GdipFillPolygon2I;
    gdiplus.GdipDeleteBrush = &::GdipDeleteBrush;
    gdiplus.GdipCreateHatchBrush = &::GdipCreateHatchBrush;
    gdiplus.GdipGetNearestColor = &::GdipGetNearestColor;
    gdiplus_ready = 1;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
    ASSERT_EQ(GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(c.dc, &graphics), Gdiplus::Ok);
    const int32_t right[4] = {100, 150, 150, 100};
    fill_quad(c.dc, graphics, right, ys, RGB(0, 0, 255), 0.01);
    EXPECT_EQ(GetPixel(c.dc, 120, 30), white);
    fill_quad(c.dc, graphics, right, ys, RGB(0, 0, 255), 0.5);
    const COLORREF half = GetPixel(c.dc, 120, 30);
    EXPECT_NE(half, white);
    EXPECT_NE(half, RGB(0, 0, 255));
    report_to_printer = 1;
    fill_quad(c.dc, graphics, right, ys, RGB(0, 0, 255), 0.5);
    EXPECT_EQ(GetPixel(c.dc, 120, 30), RGB(0, 0, 255));
    report_to_printer = 0;
    GdipDeleteGraphics(graphics);
    GdiplusShutdown(token);

    const int32_t poking[4] = {190, 260, 260, 190}, rows[4] = {100, 100, 150, 150};
    fill_quad(c.dc, nullptr, poking, rows, RGB(0, 255, 0), 1.0);
    EXPECT_EQ(GetPixel(c.dc, 195, 120), RGB(0, 255, 0));
    picture_canvas beyond(300, 300);
    const int32_t outside[4] = {210, 260, 260, 210};
    fill_quad(beyond.dc, nullptr, outside, rows, RGB(0, 255, 0), 1.0);
    EXPECT_EQ(GetPixel(beyond.dc, 230, 120), white);
}

// With divisor 3 the stroke from a centre towards a corner covers the third next to the centre.
TEST_F(SymbolPrimitives, SegmentEndCoversTheFractionNextToItsStart)
{
    picture_canvas c(200, 200);
    // Drawn from the third's far end (60) up to the centre (30), the centre itself left out.
    draw_segment_end(c.dc, 30, 50, 120, 50, RGB(0, 0, 0), 3, 1);
    EXPECT_EQ(c.runs(50, 0, 200), (std::vector<std::pair<int, int>>{{31, 61}}));
}

// The circle with a cross has 16 sides and a cross through its centre at 45 degrees to both plane
// vectors; it is drawn only when its centre lies in the paint area.
TEST_F(SymbolPrimitives, CircleWithCross)
{
    picture_canvas c(200, 200);
    const double a[3] = {1, 0, 0}, b[3] = {0, 0, 1};
    const double radius = 30.0 / view->scale;  // 30 pixels
    draw_circle_cross(c.dc, 100, 100, radius, a, b, RGB(0, 0, 0));
    // Both diagonals through the centre, no horizontal or vertical stroke; the rim 30 pixels out.
    EXPECT_TRUE(c.lit(100, 100));
    for (auto [x, y] : {std::pair{110, 110}, {90, 90}, {110, 90}, {90, 110}})
        EXPECT_TRUE(lit_near(c, x, y)) << x << " " << y;
    EXPECT_FALSE(lit_near(c, 100, 112));
    EXPECT_FALSE(lit_near(c, 112, 100));
    EXPECT_TRUE(lit_near(c, 130, 100));
    EXPECT_TRUE(lit_near(c, 100, 130));
    picture_canvas outside(300, 300);
    draw_circle_cross(outside.dc, 250, 100, radius, a, b, RGB(0, 0, 0));
    EXPECT_FALSE(outside.lit(250, 100));
}

// An axis pointing at the viewer has no length: the shaft is a point and the letter's corner is
// the start. An arrow whose start touches the border is not drawn.
TEST_F(SymbolPrimitives, AxisArrowSeenEndOn)
{
    double ou, ov, depth;
    world_to_screen(0, 0, 0, &ou, &ov, &depth);
    picture_canvas c(300, 300);
    const double up[3] = {0, 1, 0};  // the plan is seen from above
    draw_axis_arrow(c.dc, 2, up, ou, ov, 100, 100, 0);
    // Only the letter shows, its corner at the start (a pixel of glyph bearing allowed).
    int left = 300, top = 300, lit = 0;
    for (int y = 80; y < 130; ++y)
        for (int x = 80; x < 130; ++x)
            if (c.lit(x, y))
                left = std::min(left, x), top = std::min(top, y), ++lit;
    EXPECT_GT(lit, 0);
    EXPECT_GE(left, 99);
    EXPECT_GE(top, 99);
    EXPECT_LE(left, 103);

    // An arrow in the screen plane is 20 pixels long; one starting on the border is not drawn.
    picture_canvas border(300, 300);
    const double east[3] = {1, 0, 0};
    draw_axis_arrow(border.dc, 1, east, ou, ov, 0, 100, 0);
    EXPECT_FALSE(lit_near(border, 5, 100));
    draw_axis_arrow(border.dc, 1, east, ou, ov, 50, 100, 0);
    double eu, ev;
    world_to_screen(20, 0, 0, &eu, &ev, &depth);
    const double dx = eu - ou, dy = ev - ov;
    ASSERT_NEAR(std::hypot(dx, dy), 20.0, 1e-9);  // X lies in the plan's screen plane
    EXPECT_TRUE(lit_near(border, 50 + static_cast<int>(dx / 2), 100 + static_cast<int>(dy / 2)));
    EXPECT_FALSE(lit_near(border, 50 - static_cast<int>(dx / 2), 100 - static_cast<int>(dy / 2)));
}

// In the unrotated plan the pixel over (12.5, c, 40) gives 40 and 12.5 within a pixel; a plane
// seen edge-on gives 0 for what it cannot resolve; nothing stays at -9999.
TEST_F(SymbolPrimitives, PixelToPlane)
{
    double px, py;
    world_to_client(12.5, 0.0, 40.0, &px, &py);
    double first = 0.0, second = 0.0;
    pixel_to_plane(static_cast<int32_t>(px), static_cast<int32_t>(py), 1, &first, &second, 0.0);
    const double pixel = 1.0 / view->scale;
    EXPECT_NEAR(first, 40.0, 1.5 * pixel);
    EXPECT_NEAR(second, 12.5, 1.5 * pixel);

    // The plan seen from the side: its X-Y plane (kind 2 of the frame programs) is edge-on.
    product_variant_guard frame(2);
    pixel_to_plane(10, 10, 2, &first, &second, 0.0);
    EXPECT_NE(first, -9999.0);
    EXPECT_NE(second, -9999.0);
    EXPECT_TRUE(first == 0.0 || second == 0.0);
}

}  // namespace
