// Clicks of the drawing modes that add nothing leave the model as it was: no item, and no point
// made for it.
#include <cmath>

#include "model/fnd_tables.h"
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
