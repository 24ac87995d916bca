// The view toolbar's load list and floor list and the end of the armed drawing tools: list
// positions into the view's choice (batch lists count only the solved combinations), the drop-down
// width from the font's average character width, the floor choice with its selection and draw
// styles, and a combination chosen in the list drawing that combination's loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "app/main_frame.h"
#include "app/toolbar_buttons.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "floor/floor_plans.h"
#include "model/fnd_definitions.h"
#include "platform/commctrl.h"
#include "tests/view/toolbar_view_fixture.h"
#include "view/results_choice.h"
#include "view/results_toolbar.h"
#include "view/view_list.h"

namespace {

class ViewList : public toolbar_view_test {
protected:
    HWND load_list() const { return GetDlgItem(view_toolbar, results_toolbar_list); }
    // The user picks entry `position` of the load list.
    void choose(int32_t position)
    {
        SendMessage(load_list(), CB_SETCURSEL, position, 0);
        SendMessage(frame, WM_COMMAND, MAKEWPARAM(results_toolbar_list, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(load_list()));
    }
};

// Position to choice by list mode; a batch list counts only the solved rows, however many
// unsolved rows precede them, and a position past them stores nothing.
TEST_F(ViewList, ListPositionsBecomeTheViewsChoice)
{
    set_fnd_combinations(5, {2, 4});
    display_options_block& o = record->display_options;
    struct {
        int32_t mode, batch, position, result, combination;
    } cases[] = {
        {2, 2, 0, 2, 2},   // first solved row
        {2, 2, 1, 4, 4},
        {2, 2, 2, 5, 4},   // no third solved row: the row count, nothing stored
        {2, 0, 3, 0, 3},   // the plain list stores the position
    };
    for (const auto& c : cases) {
        record->results_list_mode = c.mode;
        o.load_page_state = c.batch;
        EXPECT_EQ(view_apply_results_choice(c.position), c.result) << c.position;
        EXPECT_EQ(o.load_combination, c.combination) << c.position;
    }
    set_fnd_combinations(0, {});
    o.load_page_state = 2;
    EXPECT_EQ(view_apply_results_choice(0), 0);

    record->results_list_mode = 1;
    EXPECT_EQ(view_apply_results_choice(7), 7);
    EXPECT_EQ(o.load_case, 7);
    record->results_list_mode = 3;
    EXPECT_EQ(view_apply_results_choice(1), 1);  // the second category of the list is LL
    EXPECT_EQ(o.load_category_fnd, 1);
    record->results_list_mode = 5;
    EXPECT_EQ(view_apply_results_choice(0), 2);
    EXPECT_EQ(o.load_category_fnd, 1);
}

// The results combination follows the list only with "Same LC for Loads and Results", only from
// a combination list and only while results exist.
TEST_F(ViewList, ResultsCombinationFollowsOnlyACombinationList)
{
    set_fnd_combinations(4, {1, 3});
    fnd_results_available = 1;
    display_options_block& o = record->display_options;
    record->results_list_mode = 2;
    record->results_combination = 0;
    EXPECT_EQ(view_set_results_combination(2), 0);
    EXPECT_EQ(record->results_combination, 0);

    o.same_lc_for_loads = 1;
    EXPECT_EQ(view_set_results_combination(2), 2);
    EXPECT_EQ(record->results_combination, 2);
    record->results_list_mode = 1;  // a basic load case position names no combination
    EXPECT_EQ(view_set_results_combination(3), 2);
    EXPECT_EQ(record->results_combination, 2);
    record->results_list_mode = 2;
    o.load_page_state = 2;
    EXPECT_EQ(view_set_results_combination(1), 2);
    EXPECT_EQ(record->results_combination, 3);
    fnd_results_available = 0;
    EXPECT_EQ(view_set_results_combination(0), 2);
    EXPECT_EQ(record->results_combination, 3);
}

// Opening the list widens it to its longest entry, trailing blanks left out, in average
// characters of the view window's font.
TEST_F(ViewList, DropDownWidthIsTheLongestEntryInAverageCharacters)
{
    HWND list = load_list();
    SendMessage(list, CB_RESETCONTENT, 0, 0);
    for (const char* text : {"LC 1:Dead", "LC 2:Dead plus live      ", "LC 3:Wind"})
        SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessage(frame, WM_COMMAND, MAKEWPARAM(results_toolbar_list, CBN_DROPDOWN), reinterpret_cast<LPARAM>(list));
    HDC dc = GetDC(view);
    TEXTMETRIC metrics = {};
    GetTextMetrics(dc, &metrics);
    ReleaseDC(view, dc);
    ASSERT_GT(metrics.tmAveCharWidth, 0);
    EXPECT_EQ(SendMessage(list, CB_GETDROPPEDWIDTH, 0, 0), 19 * metrics.tmAveCharWidth);
}

// A combination chosen in the list draws its loads: a point load of 10 in category DL draws its
// arrow at the point for the combination with DL and nothing for the one without.
TEST_F(ViewList, ChosenCombinationDrawsItsLoads)
{
    const auto [x, y] = loaded_point_in_elevation();
    set_fnd_combinations(2, {0, 1});
    fnd_LC_data[0].categories[0] = 0, fnd_LC_data[0].factors[0] = 1.0;   // DL
    fnd_LC_data[1].categories[0] = 1, fnd_LC_data[1].factors[0] = 1.0;   // LL only
    fnd_results_available = 1;
    display_options_block& o = record->display_options;
    o.loads_shown = 1;
    o.fnd_load_kind = 2;
    record->results_list_mode = 2;
    fill_lc_combo(record);
    // The arrow is 80 pixels long, its head at the point and its shaft below it (an upward load).
    choose(0);
    EXPECT_EQ(o.load_combination, 0);
    EXPECT_EQ(arrow_rows_below(x, y), 41);
    choose(1);
    EXPECT_EQ(o.load_combination, 1);
    EXPECT_EQ(arrow_rows_below(x, y), 0);
    EXPECT_EQ(current_view, record);
}

// The floor list: the current floor again changes nothing; a floor from "Full Model" draws in
// wireframe from above and selects the floor's free items; "Full Model" renders isometrically.
TEST_F(ViewList, FloorChoiceSetsStylesOrientationAndSelection)
{
    product_variant_guard floor_program(0);
    for (int32_t f = 0; f < 2; ++f) {
        floor_plan_table[f] = create_floor_plan(nullptr);
        std::snprintf(floor_plan_table[f]->label, sizeof floor_plan_table[f]->label, "Level %d", f + 1);
        floor_plan_table[f]->point_count = 3;
    }
    floor_count = 2;
    HWND list = CreateWindowEx(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 200, 200, frame,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(floor_list_control)), nullptr, nullptr);
    for (const char* text : {"1: Level 1", "2: Level 2", "Full Model"})
        SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    auto pick = [&](int32_t n) {
        SendMessage(list, CB_SETCURSEL, n, 0);
        return results_toolbar_command(view, MAKEWPARAM(floor_list_control, CBN_SELCHANGE), list);
    };
    display_options_block& o = record->display_options;
    record->floor_index = 2;
    record->joint_selection[0] = 0;  // unselected: becomes selected
    record->joint_selection[1] = 2;  // locked: stays
    record->joint_selection[2] = 1;

    EXPECT_EQ(pick(0), 1);
    EXPECT_EQ(record->floor_index, 0);
    EXPECT_EQ(o.member_draw, 1);
    EXPECT_EQ(o.wall_draw, 1);
    EXPECT_NEAR(record->view_dir_y, 1.0, 1e-12);
    EXPECT_EQ(record->joint_selection[0], 1);
    EXPECT_EQ(record->joint_selection[1], 2);
    EXPECT_EQ(record->joint_selection[2], 1);
    char title[40] = {};
    GetWindowText(view, title, sizeof title);
    EXPECT_STREQ(title, "Level 1");

    o.member_draw = 2;
    EXPECT_EQ(pick(0), 1);  // the same floor again
    EXPECT_EQ(o.member_draw, 2);

    EXPECT_EQ(pick(2), 1);
    EXPECT_EQ(record->floor_index, 2);
    EXPECT_EQ(o.member_draw, 3);
    EXPECT_EQ(o.wall_draw, 3);
    EXPECT_LT(std::fabs(record->view_dir_y), 0.99);
    GetWindowText(view, title, sizeof title);
    EXPECT_STREQ(title, "Full Model");

    floor_count = 0;  // no floors: the list is ignored
    EXPECT_EQ(pick(0), 0);
    floor_count = 2;
    DestroyWindow(list);
}

// The member-detail click mode waits while the view shows "Full Model" or an inactive floor.
TEST_F(ViewList, DetailClickModeIsParkedAwayFromActiveFloors)
{
    for (int32_t f = 0; f < 2; ++f)
        floor_plan_table[f] = create_floor_plan(nullptr);
    floor_plan_table[1]->inactive = 1;
    floor_count = 2;
    view_record v = {};
    v.floor_index = 0;
    v.detail_click_mode = 7;
    move_detail_click_mode(v, 1);  // to the inactive floor
    EXPECT_EQ(v.detail_click_mode, 0);
    EXPECT_EQ(v.parked_detail_click_mode, 7);
    v.floor_index = 1;
    move_detail_click_mode(v, 2);  // inactive to "Full Model": stays parked
    EXPECT_EQ(v.parked_detail_click_mode, 7);
    v.floor_index = 2;
    move_detail_click_mode(v, 0);
    EXPECT_EQ(v.detail_click_mode, 7);
    EXPECT_EQ(v.parked_detail_click_mode, 0);
}

// Every armed tool ends with its button released; with none armed only the cut states clear.
TEST_F(ViewList, EndViewToolsReleasesArmedToolsOnly)
{
    TBBUTTON buttons[5] = {};
    const int ids[5] = {4301, 4302, 4303, 4306, 18010};
    for (int i = 0; i < 5; ++i)
        buttons[i] = {0, ids[i], TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0};
    record->edit_toolbar = CreateToolbarEx(view, WS_CHILD | TBSTYLE_FLAT, 352, 5, nullptr, 0, buttons, 5, 0, 0, 18,
                                           17, sizeof(TBBUTTON));
    ASSERT_NE(record->edit_toolbar, nullptr);
    auto pressed = [&](int id) { return SendMessage(record->edit_toolbar, TB_ISBUTTONPRESSED, id, 0) != 0; };

    record->poly_draw_kind = 4;
    record->cut2_state = 2;
    record->contour_cut_state = 1;
    end_view_tools();
    EXPECT_EQ(record->poly_draw_kind, 4);
    EXPECT_EQ(record->cut2_state, 0);
    EXPECT_EQ(record->contour_cut_state, 0);

    for (int id : ids)
        SendMessage(record->edit_toolbar, TB_PRESSBUTTON, id, TRUE);
    record->slab_draw_on = 1;
    record->draw_retaining_wall_state = 2;
    end_view_tools();
    EXPECT_EQ(record->slab_draw_on, 0);
    EXPECT_EQ(record->draw_retaining_wall_state, 0);
    EXPECT_EQ(record->poly_draw_kind, 0);
    EXPECT_FALSE(pressed(4301));
    EXPECT_FALSE(pressed(4306));
    EXPECT_TRUE(pressed(4302));  // its tool was not armed
    EXPECT_TRUE(pressed(18010));
    DestroyWindow(record->edit_toolbar);
    record->edit_toolbar = nullptr;
}

}  // namespace
