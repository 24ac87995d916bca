// The selection gestures and the click pick of a model view, driven by mouse message sequences
// over a tiny foundation plan: points 1-4 on the square 0..40, point 5 at (80, 40), beams 1-2
// and 2-5.

#include <algorithm>

#include "platform/testing_answers.h"
#include "tests/view/selection_fixture.h"
#include "tools/copy_rotate_picks.h"
#include "view/drawing_feedback.h"
#include "view/point_pick_tools.h"
#include "view/view_helpers.h"

namespace {

class ClickDispatch : public selection_view_test {
protected:
    void SetUp() override
    {
        selection_view_test::SetUp();
        add_point(0, 0);
        add_point(40, 0);
        add_point(40, 40);
        add_point(0, 40);
        add_point(80, 40);
        add_beam(1, 2);
        add_beam(2, 5);
        view = open_active_view();
        v = record_of(view);
        client = client_of(view);
    }

    void unselect_everything()
    {
        std::fill(v->joint_selection, v->joint_selection + fnd_point_count, 0);
        std::fill(v->member_selection, v->member_selection + fnd_beam_count, 0);
    }
    void click(POINT p)
    {
        plat_advance_clock(1000);
        plat_click(client, p.x, p.y);
        plat_run_pending();
    }
    void drag(POINT from, POINT to)
    {
        plat_advance_clock(1000);
        plat_drag(client, from, to);
        plat_run_pending();
    }
    int32_t selected_points() const
    {
        int32_t mask = 0;
        for (int32_t i = 0; i < fnd_point_count; ++i)
            mask |= (v->joint_selection[i] & 1) << i;
        return mask;
    }
    POINT outside_client() const
    {
        RECT r;
        GetClientRect(client, &r);
        return {r.right + 5, r.bottom + 5};
    }

    HWND view = nullptr;
    HWND client = nullptr;
    view_record* v = nullptr;
};

POINT offset(POINT p, int dx, int dy)
{
    return {p.x + dx, p.y + dy};
}

TEST_F(ClickDispatch, DraggedBoxSelectsWhatItHoldsAndStaysArmed)
{
    unselect_everything();
    command(box_select_command);
    drag(offset(pixel_of(0, 0), -3, 3), offset(pixel_of(40, 40), 3, -3));
    EXPECT_EQ(selected_points(), 0b01111);
    EXPECT_EQ(v->member_selection[0], 1);
    EXPECT_EQ(v->member_selection[1], 0);  // its end at point 5 lies outside
    EXPECT_EQ(v->box_select_state, 1);
    EXPECT_EQ(GetCapture(), nullptr);

    // The unselect box over the same points.
    command(box_unselect_command);
    drag(offset(pixel_of(40, 40), 3, -3), offset(pixel_of(0, 0), -3, 3));
    EXPECT_EQ(selected_points(), 0);
    EXPECT_EQ(current_view, v);
}

TEST_F(ClickDispatch, BoxLeavingTheWindowOrTooSmallSelectsNothing)
{
    unselect_everything();
    command(box_select_command);
    const POINT start = offset(pixel_of(0, 0), -3, 3);
    plat_mouse_down(client, start.x, start.y);
    const POINT out = outside_client();
    plat_mouse_move(client, out.x, out.y);
    plat_run_pending();
    EXPECT_EQ(v->box_select_state, 1);  // dropped, still armed
    EXPECT_EQ(GetCapture(), nullptr);
    plat_mouse_up(client, out.x, out.y);
    plat_run_pending();
    EXPECT_EQ(selected_points(), 0);

    // Two pixels across holds point 1, yet selects nothing.
    const POINT p1 = pixel_of(0, 0);
    drag(offset(p1, -1, -1), offset(p1, 1, 1));
    EXPECT_EQ(selected_points(), 0);
    EXPECT_EQ(v->box_select_state, 1);
}

TEST_F(ClickDispatch, SelectionLineSelectsCrossedBeamsAndIsDroppedOutsideTheWindow)
{
    unselect_everything();
    command(line_select_command);
    // Across beam 1-2 (along x at z = 0) only.
    drag(pixel_of(20, -10), pixel_of(20, 10));
    EXPECT_EQ(v->member_selection[0], 1);
    EXPECT_EQ(v->member_selection[1], 0);
    EXPECT_EQ(v->line_select_state, 1);

    // Dragged out of the window: dropped, the gesture stays armed, nothing changes.
    const POINT start = pixel_of(60, 10);
    plat_mouse_down(client, start.x, start.y);
    plat_run_pending();
    EXPECT_EQ(v->line_select_state, 2);
    const POINT out = outside_client();
    plat_mouse_move(client, out.x, out.y);
    plat_run_pending();
    EXPECT_EQ(v->line_select_state, 1);
    EXPECT_EQ(GetCapture(), nullptr);
    plat_mouse_up(client, out.x, out.y);
    plat_run_pending();
    EXPECT_EQ(v->member_selection[1], 0);
}

TEST_F(ClickDispatch, PolygonClosesOnItsLastVertexOnlyFromThreeVertices)
{
    unselect_everything();
    command(polygon_select_command);
    const POINT a = pixel_of(-10, -10), b = pixel_of(60, -10), c = pixel_of(-10, 60);
    click(a);
    click(b);
    EXPECT_EQ(v->polygon_select_state, 3);
    click(b);  // two vertices: a repeated click adds one
    EXPECT_EQ(v->polygon_select_state, 4);
    EXPECT_EQ(selected_points(), 0);

    // Start again with three distinct vertices; a click on the last one closes.
    command(polygon_select_command);
    command(polygon_select_command);
    click(a);
    click(b);
    click(c);
    EXPECT_EQ(v->polygon_select_state, 4);
    click(c);
    EXPECT_EQ(v->polygon_select_state, 1);
    // The triangle holds points 1, 2 and 4 (point 3 at (40, 40) lies beyond its long side).
    EXPECT_EQ(selected_points(), 0b01011);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ClickDispatch, CrossingPolygonIsRefusedAndTheGestureCancelled)
{
    command(polygon_select_command);
    plat_answer_message_box({IDOK, plat_box_key::none, "Lines can't cross", "Error"});
    for (POINT p : {pixel_of(0, 0), pixel_of(40, 40), pixel_of(40, 0), pixel_of(0, 40)})
        click(p);
    ASSERT_FALSE(plat_message_box_log().empty());
    EXPECT_EQ(plat_message_box_log().back().text, "Invalid Polygon! Lines can't cross.");
    EXPECT_EQ(v->polygon_select_state, 0);
    EXPECT_EQ(v->gesture_command, 0);
    EXPECT_FALSE(pressed(polygon_select_command));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ClickDispatch, PlainClickTogglesTheItemAndAMissRedrawsOnly)
{
    const POINT p1 = pixel_of(0, 0);
    click(p1);
    EXPECT_EQ(v->joint_selection[0], 0);
    click(p1);
    EXPECT_EQ(v->joint_selection[0], 1);

    picture_outdated = 1;
    click(pixel_of(20, 30));  // nothing there
    EXPECT_EQ(picture_outdated, 0);
    EXPECT_EQ(selected_points(), 0b11111);
}

TEST_F(ClickDispatch, DetailClickModeEndsOnTheFirstMoveAfterTheResultsGo)
{
    fnd_results_available = 1;
    command(detail_click_command);
    ASSERT_EQ(v->detail_click_mode, 1);
    plat_mouse_move(client, 10, 10);
    plat_run_pending();
    EXPECT_EQ(v->detail_click_mode, 1);
    fnd_results_available = 0;
    plat_mouse_move(client, 12, 10);
    plat_run_pending();
    EXPECT_EQ(v->detail_click_mode, 0);
}

// A left press goes to the first armed tool in a fixed order. Each case arms two tools and presses
// on point 1; what the press did shows which of them had it.
TEST_F(ClickDispatch, ThePressGoesToTheFirstArmedToolInOrder)
{
    struct press_case {
        const char* name;
        void (*arm)(view_record&);
        void (*check)(const view_record&, uint8_t point_1);
    };
    const press_case cases[] = {
        {"a member's first end just placed ignores the press",
         [](view_record& v) {
             v.draw_member_state = 2;
             v.rubber_anchor_x = v.rubber_end_x = 7;
             v.rubber_anchor_y = v.rubber_end_y = 9;
             v.distance_state = 3;
         },
         [](const view_record& v, uint8_t) {
             EXPECT_EQ(v.distance_state, 3);
             EXPECT_EQ(v.draw_member_state, 2);
         }},
        {"a member line that has moved lets the press go on",
         [](view_record& v) {
             v.draw_member_state = 2;
             v.rubber_anchor_x = 7;
             v.rubber_end_x = 30;
             v.distance_state = 3;
         },
         [](const view_record& v, uint8_t) { EXPECT_EQ(v.distance_state, 2); }},
        {"pending bay choices go to the click pick before the box",
         [](view_record& v) {
             infill_choices_pending = 1;
             v.box_select_state = 1;
         },
         [](const view_record& v, uint8_t point_1) {
             EXPECT_EQ(point_1, 0);
             EXPECT_EQ(v.box_select_state, 1);
         }},
        {"the reference point before the box",
         [](view_record& v) {
             v.pick_point_mode = 1;
             v.box_select_state = 1;
         },
         [](const view_record& v, uint8_t point_1) {
             EXPECT_EQ(v.pick_point_mode, 0);
             EXPECT_EQ(v.box_select_state, 1);
             EXPECT_EQ(point_1, 1);
             EXPECT_DOUBLE_EQ(reference_point[0], 0.0);
             EXPECT_DOUBLE_EQ(reference_point[2], 0.0);
         }},
        {"the box before the pan tool",
         [](view_record& v) {
             v.box_select_state = 1;
             v.pan_state = 2;
         },
         [](const view_record& v, uint8_t) {
             EXPECT_EQ(v.box_select_state, 2);
             EXPECT_EQ(v.pan_state, 2);
         }},
        {"the pan tool before the distance",
         [](view_record& v) {
             v.pan_state = 2;
             v.distance_state = 3;
         },
         [](const view_record& v, uint8_t) {
             EXPECT_EQ(v.pan_state, 3);
             EXPECT_EQ(v.distance_state, 3);
         }},
        {"the edit box starts where no drawing line is open",
         [](view_record& v) {
             v.edit_tool = 5;
             v.edit_box_state = 1;
         },
         [](const view_record& v, uint8_t point_1) {
             EXPECT_EQ(v.edit_box_state, 2);
             EXPECT_EQ(point_1, 1);
         }},
        {"an open member line keeps the press from the edit box",
         [](view_record& v) {
             v.edit_tool = 31;
             v.edit_box_state = 1;
             v.draw_member_state = 2;
             v.rubber_anchor_x = 7;
             v.rubber_end_x = 30;
         },
         [](const view_record& v, uint8_t) { EXPECT_EQ(v.edit_box_state, 1); }},
    };
    const POINT p1 = pixel_of(0, 0);
    for (const press_case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arm(*v);
        reference_point[0] = reference_point[2] = 99.0;
        plat_advance_clock(1000);
        SendMessage(client, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p1.x, p1.y));
        c.check(*v, v->joint_selection[0]);
        ReleaseCapture();
        view_record& r = *v;
        r.draw_member_state = r.box_select_state = r.pan_state = r.distance_state = r.pick_point_mode = 0;
        r.edit_tool = r.edit_box_state = 0;
        r.rubber_anchor_x = r.rubber_anchor_y = r.rubber_end_x = r.rubber_end_y = 0;
        infill_choices_pending = 0;
        v->joint_selection[0] = 1;
    }
}

// The edit box is dragged like the selection box, but applies the armed edit tool instead of
// selecting; it stays armed, and leaving the window drops it.
TEST_F(ClickDispatch, EditBoxAppliesTheToolAndStaysArmed)
{
    v->edit_tool = 5;
    v->edit_box_state = 1;
    drag(offset(pixel_of(0, 0), -10, -10), offset(pixel_of(40, 40), 10, 10));
    EXPECT_EQ(v->edit_box_state, 1);
    EXPECT_EQ(selected_points(), 0b11111);  // nothing toggled

    SendMessage(client, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_EQ(v->edit_box_state, 2);
    const POINT out = outside_client();
    SendMessage(client, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(out.x, out.y));
    EXPECT_EQ(v->edit_box_state, 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

// The beam offset copy takes the member under the click, and only a member: a click on a point
// is an ordinary one and the tool goes on waiting.
TEST_F(ClickDispatch, BeamOffsetTakesTheClickedMember)
{
    last_picked_copy = {};
    beam_offset_state = 3;
    click(pixel_of(0, 0));  // a point: ordinary click, the tool waits
    EXPECT_EQ(beam_offset_state, 3);
    EXPECT_EQ(v->joint_selection[0], 0);
    click(pixel_of(60, 20));  // the middle of beam 2-5
    EXPECT_EQ(beam_offset_state, 1);
    EXPECT_EQ(last_picked_copy.kind, picked_copy_kind::member_offset);
    EXPECT_EQ(last_picked_copy.member, 1);
    beam_offset_state = 0;
}

}  // namespace
