// Clicks of the drawing modes that add nothing leave the model as it was: no item, and no point
// made for it.
#include <cmath>

#include "files/fnd_results_file.h"
#include "model/fnd_item_tools.h"
#include "model/fnd_tables.h"
#include "results/strip_design_cuts.h"
#include "tests/tools/fnd_tool_fixture.h"

namespace {

class DrawingClicks : public fnd_tool_test {
protected:
    void arm(int32_t id)
    {
        HWND dialog = command(id);
        ASSERT_NE(dialog, nullptr);
        apply(dialog);
        ASSERT_EQ(tool_dialog, nullptr);
    }
};

// A slab whose boundary crosses itself is refused; the new corner it would have needed is not
// kept.
TEST_F(DrawingClicks, ARefusedSlabLeavesNoNewPoint)
{
    open_plan();
    arm(4301);
    plat_answer_message_box({IDOK, plat_box_key::none, "intersecting boundary", ""});
    for (const auto& [x, z] : {std::pair{0.0, 0.0}, {20.0, 40.0}, {20.0, 0.0}, {10.0, 50.0}, {0.0, 40.0}, {0.0, 0.0}})
        click_plan(x, z);
    EXPECT_EQ(fnd_slab_count, 0);
    EXPECT_EQ(fnd_point_count, 4);
    EXPECT_EQ(v->poly_draw_count, 0);
    EXPECT_EQ(v->polygon_draw_on, 1);  // the next polygon can be drawn
}

// A beam where one already joins the two points is refused; the chain goes on from the second.
TEST_F(DrawingClicks, ABeamOverAnExistingBeamIsRefusedAndTheChainGoesOn)
{
    add_beam(1, 2);
    open_plan();
    arm(4303);
    click_plan(0, 0);
    click_plan(20, 0);
    EXPECT_EQ(fnd_beam_count, 1);
    click_plan(20, 40);
    ASSERT_EQ(fnd_beam_count, 2);
    EXPECT_EQ(fnd_beams[1].start_point, 2);
    EXPECT_EQ(fnd_beams[1].end_point, 3);
    EXPECT_EQ(fnd_point_count, 4);
}

// The right button ends a beam chain (without the plan popup) and Escape drops a polygon being
// clicked; the tool stays armed.
TEST_F(DrawingClicks, RightButtonEndsTheBeamChainAndEscapeDropsThePolygon)
{
    open_plan();
    arm(4303);
    click_plan(0, 0);
    double px, py;
    world_to_client(10, 0, 10, &px, &py);
    plat_click(client_of(view), static_cast<int>(px), static_cast<int>(py), VK_RBUTTON);
    plat_run_pending();
    click_plan(20, 40);
    click_plan(0, 40);
    ASSERT_EQ(fnd_beam_count, 1);
    EXPECT_EQ(fnd_beams[0].start_point, 3);
    EXPECT_EQ(fnd_beams[0].end_point, 4);

    arm(4301);
    click_plan(0, 0);
    click_plan(20, 0);
    click_plan(20, 40);
    SendMessage(client_of(view), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(v->poly_draw_count, 0);
    for (const auto& [x, z] : {std::pair{0.0, 40.0}, {20.0, 40.0}, {20.0, 0.0}, {0.0, 40.0}})
        click_plan(x, z);
    ASSERT_EQ(fnd_slab_count, 1);
    EXPECT_EQ(fnd_slabs[0].point_count, 3);
    EXPECT_EQ(fnd_slabs[0].points[0], 4);
}

// The clicked corners of a polygon being drawn show on screen, joined by their edges.
TEST_F(DrawingClicks, ThePolygonBeingDrawnShowsItsEdges)
{
    open_plan();
    arm(4302);
    HWND client = client_of(view);
    UpdateWindow(client);
    double mx, my;
    world_to_client(10, 0, 40, &mx, &my);
    HDC dc = GetDC(client);
    const COLORREF before = GetPixel(dc, static_cast<int>(std::lround(mx)), static_cast<int>(std::lround(my)));
    click_plan(0, 40);
    click_plan(20, 40);
    const COLORREF after = GetPixel(dc, static_cast<int>(std::lround(mx)), static_cast<int>(std::lround(my)));
    ReleaseDC(client, dc);
    EXPECT_NE(before, RGB(255, 0, 0));
    EXPECT_EQ(after, RGB(255, 0, 0));
}

// A beam chain does not outlive its view's activation: leaving the view ends the tool, and once
// armed again the next click starts a new chain.
TEST_F(DrawingClicks, LeavingTheViewEndsTheBeamChain)
{
    open_plan();
    arm(4303);
    click_plan(0, 0);
    HWND other = open_view(60, 60);
    ASSERT_EQ(active_mdi_child(), other);
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(view), 0);
    plat_run_pending();
    ASSERT_EQ(current_view, v);
    EXPECT_EQ(v->beam_draw_on, 0);
    arm(4303);
    click_plan(20, 0);
    EXPECT_EQ(fnd_beam_count, 0);
    click_plan(20, 40);
    ASSERT_EQ(fnd_beam_count, 1);
    EXPECT_EQ(fnd_beams[0].start_point, 2);
}

}  // namespace

namespace {

class PolygonCommits : public fnd_tool_test {
protected:
    void arm_polygon(int32_t kind)
    {
        open_plan();
        v->polygon_draw_on = 1;
        v->polygon_kind = kind;
    }
    void draw(std::initializer_list<std::pair<double, double>> corners)
    {
        for (const auto& [x, z] : corners)
            click_plan(x, z);
    }
};

// An area load takes the points clicked, a new point where the click found none, and the tool's
// magnitude and category; the tool stays armed for the next one.
TEST_F(PolygonCommits, AnAreaLoadIsMadeOnTheClickedPoints)
{
    fnd_area_load_tool = {3, -0.25};
    arm_polygon(6);
    draw({{0, 0}, {20, 0}, {10, 20}, {0, 0}});
    ASSERT_EQ(fnd_area_load_count, 1);
    const fnd_area_load& load = fnd_area_loads[0];
    ASSERT_EQ(load.point_count, 3);
    EXPECT_EQ(load.points[0], 1);
    EXPECT_EQ(load.points[1], 2);
    EXPECT_EQ(load.points[2], 5);
    EXPECT_EQ(fnd_point_count, 5);
    // The new point is where the click fell, to within a pixel of the plan.
    EXPECT_NEAR(fnd_points[4].x, 10.0, 0.2);
    EXPECT_NEAR(fnd_points[4].z, 20.0, 0.2);
    EXPECT_DOUBLE_EQ(load.magnitude, -0.25);
    EXPECT_EQ(load.category, 3);
    EXPECT_EQ(v->poly_draw_count, 0);
    EXPECT_EQ(v->polygon_draw_on, 1);
}

// An area load whose edges cross is refused with the view's message; no point is made for it.
TEST_F(PolygonCommits, ACrossingAreaLoadIsRefused)
{
    arm_polygon(6);
    plat_answer_message_box({IDOK, plat_box_key::none, "Lines can't cross", "Error"});
    draw({{0, 0}, {20, 40}, {20, 0}, {10, 50}, {0, 40}, {0, 0}});
    EXPECT_EQ(fnd_area_load_count, 0);
    EXPECT_EQ(fnd_point_count, 4);
    EXPECT_EQ(v->poly_draw_count, 0);
}

// A design strip keeps its corners as coordinates (no points are made, not even off the points)
// and gets its cuts at once: three cuts across a 20-wide strip at rebar angle 0 run along z,
// the outer two one inch inside the edges x = 0 and x = 20.
TEST_F(PolygonCommits, ADesignStripKeepsCoordinatesAndGetsItsCuts)
{
    fnd_strip_tool = {0.0, 3, -1};
    arm_polygon(7);
    draw({{0, 0}, {20, 0}, {20, 40}, {0, 40}, {0, 0}});
    ASSERT_EQ(fnd_strip_count, 1);
    EXPECT_EQ(fnd_point_count, 4);
    const fnd_strip& strip = fnd_strips[0];
    ASSERT_EQ(strip.point_count, 4);
    EXPECT_NEAR(strip.vertex_x[2], 20.0, 1e-9);
    EXPECT_NEAR(strip.vertex_z[2], 40.0, 1e-9);
    EXPECT_EQ(strip.cut_count, 3);
    ASSERT_EQ(fnd_strip_cuts[0].size(), 3u);
    EXPECT_FALSE(fnd_strip_designs[0].designed);
}

// With results but no strength combination solved the strip is added and its cuts laid, but
// nothing is designed, and the engineer is told so.
TEST_F(PolygonCommits, WithoutAStrengthSolutionTheNewStripIsNotDesigned)
{
    fnd_strip_tool = {0.0, 3, -1};
    const int32_t kept = fnd_results_available;
    fnd_results_available = 1;
    arm_polygon(7);
    plat_answer_message_box({IDOK, plat_box_key::none, "No strength Combinations Solved. Design Cuts won't be Designed!", ""});
    draw({{0, 0}, {20, 0}, {20, 40}, {0, 40}, {0, 0}});
    fnd_results_available = kept;
    ASSERT_EQ(fnd_strip_count, 1);
    EXPECT_EQ(fnd_strip_cuts[0].size(), 3u);
    EXPECT_FALSE(fnd_strip_designs[0].designed);
    EXPECT_EQ(plat_answers_unused(), "");
}

}  // namespace
