// Cancelling the view's modes with the right button and Escape: one mode per press in a fixed
// order, tools that place points drop them before they are disarmed, and the popup menu opens
// only when nothing but a zoom box was cancelled.
#include <functional>
#include <string>

#include "app/main_frame.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "tests/view/view_window_fixture.h"
#include "view/drawing_feedback.h"
#include "view/point_pick_tools.h"
#include "view/view_mode_cancel.h"

namespace {

class CancelModes : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        add_point(0, 0);
        add_point(20, 0);
        add_point(20, 40);
        view = open_view(10, 10, 600, 400);
        show_edit_tools(view, *record_of(view));
        plat_run_pending();
        v = record_of(view);
    }
    void TearDown() override
    {
        copy_distance_state = 0;
        view_window_test::TearDown();
    }

    // A right press and release over the client; true when the popup menu opened.
    bool right_click()
    {
        const size_t menus = plat_popup_menu_log().size();
        plat_advance_clock(1000);  // never a double click
        plat_click(client_of(view), 100, 100, VK_RBUTTON);
        plat_run_pending();
        return plat_popup_menu_log().size() > menus;
    }
    void escape()
    {
        SetFocus(client_of(view));
        plat_press_key(VK_ESCAPE);
        plat_run_pending();
    }
    bool pressed(int32_t id) const { return SendMessage(v->edit_toolbar, TB_ISBUTTONPRESSED, id, 0) != 0; }

    HWND view = nullptr;
    view_record* v = nullptr;
};

struct cancel_case {
    const char* name;
    std::function<void(view_record&)> arm;
    std::function<void(const view_record&)> after_first;  // what one cancel leaves
    bool menu;                                             // the popup menu follows a right press
};

const cancel_case cases[] = {
    {"nothing", [](view_record&) {}, [](const view_record&) {}, true},
    {"zoom box", [](view_record& v) { v.zoom_box_state = 1; },
     [](const view_record& v) { EXPECT_EQ(v.zoom_box_state, 0); }, true},
    {"pan before distance",
     [](view_record& v) {
         v.pan_state = 2;
         v.distance_state = 2;
     },
     [](const view_record& v) {
         EXPECT_EQ(v.pan_state, 0);
         EXPECT_EQ(v.distance_state, 2);
     },
     false},
    {"distance before drawing",
     [](view_record& v) {
         v.distance_state = 2;
         v.poly_draw_count = 3;
         v.poly_draw_kind = polygon_fnd_slab;
     },
     [](const view_record& v) {
         EXPECT_EQ(v.distance_state, 0);
         EXPECT_EQ(v.poly_draw_count, 3);
     },
     false},
    {"copy distance", [](view_record&) { copy_distance_state = 2; },
     [](const view_record&) { EXPECT_EQ(copy_distance_state, 0); }, false},
    {"edit tool alone",
     [](view_record& v) {
         v.edit_tool = 5;
         v.edit_box_state = 1;
     },
     [](const view_record& v) {
         EXPECT_EQ(v.edit_tool, 0);
         EXPECT_EQ(v.edit_box_state, 0);
     },
     false},
    {"member first end: the line only",
     [](view_record& v) { v.draw_member_state = 2; },
     [](const view_record& v) { EXPECT_EQ(v.draw_member_state, 1); }, false},
    {"edit tool 31 in mid-line keeps the tool",
     [](view_record& v) {
         v.edit_tool = 31;
         v.draw_member_state = 2;
     },
     [](const view_record& v) {
         EXPECT_EQ(v.edit_tool, 31);
         EXPECT_EQ(v.draw_member_state, 1);
     },
     false},
    {"edit tool 51 ends its line and its drawing",
     [](view_record& v) {
         v.edit_tool = 51;
         v.draw_member_state = 2;
     },
     [](const view_record& v) { EXPECT_EQ(v.draw_member_state, 0); }, false},
    {"plate corners dropped", [](view_record& v) { v.draw_plate_state = 3; },
     [](const view_record& v) { EXPECT_EQ(v.draw_plate_state, 1); }, false},
    {"polygon vertices dropped",
     [](view_record& v) {
         v.poly_draw_count = 3;
         v.poly_draw_kind = polygon_soil_region;
     },
     [](const view_record& v) {
         EXPECT_EQ(v.poly_draw_count, 1);
         EXPECT_EQ(v.poly_draw_kind, polygon_soil_region);
     },
     false},
    {"foundation beam chain dropped",
     [](view_record& v) {
         v.beam_draw_on = 1;
         v.draw_from_set = 1;
     },
     [](const view_record& v) {
         EXPECT_EQ(v.beam_draw_on, 1);
         EXPECT_EQ(v.draw_from_set, 0);
     },
     false},
};

// Escape cancels exactly what a right press cancels; only the right press may open the menu.
TEST_F(CancelModes, RightPressAndEscapeCancelTheFirstModeInOrder)
{
    for (const cancel_case& c : cases) {
        for (bool by_escape : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (by_escape ? " (Escape)" : " (right press)"));
            c.arm(*v);
            if (by_escape) {
                escape();
                EXPECT_EQ(context_menu_suppressed, 0);
            } else {
                if (c.menu)
                    plat_answer_popup_menu(0);
                EXPECT_EQ(right_click(), c.menu);
            }
            c.after_first(*v);
            // Clear the rest for the next case.
            while (cancel_view_mode(client_of(view), *v)) {
            }
            copy_distance_state = 0;
            EXPECT_EQ(plat_answers_unused(), "");
        }
    }
}

// The second cancel of a point-placing tool disarms it and releases its button; the next right
// press cancels nothing and the menu opens.
TEST_F(CancelModes, SecondCancelDisarmsTheToolAndReleasesItsButton)
{
    const struct {
        int32_t* state;
        int32_t armed_value;
        int32_t button;
    } tools[] = {
        {&v->draw_member_state, 2, 4303},
        {&v->draw_retaining_wall_state, 2, 4306},
        {&v->line_load_state, 2, 18009},
        {&v->poly_draw_count, 4, 4301},
    };
    for (const auto& t : tools) {
        SCOPED_TRACE(t.button);
        *t.state = t.armed_value;
        v->poly_draw_kind = polygon_fnd_slab;
        v->strip_draw_on = t.state == &v->poly_draw_count;
        SendMessage(v->edit_toolbar, TB_PRESSBUTTON, t.button, TRUE);
        EXPECT_FALSE(right_click());
        EXPECT_EQ(*t.state, 1);
        EXPECT_TRUE(pressed(t.button));
        EXPECT_FALSE(right_click());
        EXPECT_EQ(*t.state, 0);
        EXPECT_FALSE(pressed(t.button));
        EXPECT_EQ(v->strip_draw_on, 0);  // the polygon tool's own flags go with it
        plat_answer_popup_menu(0);
        EXPECT_TRUE(right_click());
    }
}

// The foundation slab tool's own polygon: the first cancel drops the clicked corners, the second
// disarms the tool and releases Draw Slabs.
TEST_F(CancelModes, FoundationPolygonToolDropsThenDisarms)
{
    v->polygon_draw_on = v->slab_draw_on = 1;
    v->polygon_kind = polygon_fnd_slab;
    v->poly_draw_count = 2;
    SendMessage(v->edit_toolbar, TB_PRESSBUTTON, 4301, TRUE);
    EXPECT_FALSE(right_click());
    EXPECT_EQ(v->poly_draw_count, 0);
    EXPECT_EQ(v->polygon_draw_on, 1);
    EXPECT_FALSE(right_click());
    EXPECT_EQ(v->polygon_draw_on, 0);
    EXPECT_EQ(v->slab_draw_on, 0);
    EXPECT_FALSE(pressed(4301));
}

// The foundation click tools are disarmed at once, each in its place among the drawing tools and
// releasing its own button: supports and pedestals after walls, then retaining walls, point
// loads, delete and line loads. Their clicks go back to picking.
TEST_F(CancelModes, FoundationClickToolsAreDisarmedInTheirOrder)
{
    v->support_tool_on = v->pedestal_draw_on = v->point_load_tool_on = v->delete_tool_on = 1;
    v->draw_retaining_wall_state = v->line_load_state = 1;
    v->click_mode = 181;
    v->click_box = 1;
    const struct {
        int32_t* armed;
        int32_t button;
    } order[] = {{&v->support_tool_on, 18015},          {&v->pedestal_draw_on, 4304},
                 {&v->draw_retaining_wall_state, 4306}, {&v->point_load_tool_on, 18008},
                 {&v->delete_tool_on, 18007},           {&v->line_load_state, 18009}};
    for (const auto& t : order)
        SendMessage(v->edit_toolbar, TB_PRESSBUTTON, t.button, TRUE);
    for (size_t k = 0; k < std::size(order); ++k) {
        SCOPED_TRACE(order[k].button);
        EXPECT_FALSE(right_click());
        EXPECT_EQ(*order[k].armed, 0);
        EXPECT_FALSE(pressed(order[k].button));
        for (size_t later = k + 1; later < std::size(order); ++later)
            EXPECT_NE(*order[later].armed, 0);
    }
    EXPECT_EQ(v->click_mode, 0);
    EXPECT_EQ(v->click_box, 0);
    plat_answer_popup_menu(0);
    EXPECT_TRUE(right_click());
}

// Bay choices still pending in the floor program are dropped before the click modes: the
// candidate marks go and the choices are no longer pending.
TEST_F(CancelModes, PendingBayChoicesAreDropped)
{
    product_variant_guard floor_program(0);
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_count = 1;
    floor_plan& plan = *floor_plan_table[0];
    plan.beam_count = 2;
    plan.beams[0].member_flags = 19 | 64;
    plan.beams[1].member_flags = 19 | 256;
    v->floor_index = 0;
    v->detail_click_mode = 1;
    infill_choices_pending = 2;
    escape();
    EXPECT_EQ(infill_choices_pending, 0);
    EXPECT_EQ(plan.beams[0].member_flags, 19);
    EXPECT_EQ(plan.beams[1].member_flags, 19);
    EXPECT_EQ(v->detail_click_mode, 1);
    escape();
    EXPECT_EQ(v->detail_click_mode, 0);
    free_floor_plan(floor_plan_table[0]);
    floor_plan_table[0] = nullptr;
    floor_count = 0;
}

}  // namespace
