#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/dynamic_results.h"
#include "analysis/frame_solution_state.h"
#include "core/number_format.h"
#include "floor/floor_plans.h"
#include "results/solution_flags.h"
#include "view/view_record.h"
#include "design/retaining_wall_design.h"
#include "model/fnd_tables.h"
#include "app/main_frame.h"
#include "model/frame_tables.h"
#include "settings/global_params.h"
#include "reports/print_data.h"
#include "sheets/browser_controls.h"
#include "sheets/label_lookup.h"
#include "platform/clipboard.h"
#include "platform/commctrl.h"
#include "platform/memory.h"
#include "platform/testing_answers.h"
#include "sheets/results_browser.h"
#include "tests/results/browser_results_fixture.h"
#include "tests/sheets/grid_test_fixture.h"
#include "view/grid_refresh.h"

namespace {

int32_t browser_count()
{
    int32_t n = 0;
    for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassName(child, name, sizeof name);
        n += std::string(name) == "Browser Window";
    }
    return n;
}

std::string caption(HWND window)
{
    char text[200] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

int32_t reopen_requests = 0;

// A frame that replaces a browser by a new one of its table when asked, as the program's does.
LRESULT CALLBACK reopening_frame(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == open_result_message) {
        ++reopen_requests;
        DestroyWindow(reinterpret_cast<HWND>(wparam));
        open_results_browser(static_cast<int32_t>(lparam), -1, -1, -1, -1);
        return 0;
    }
    return DefFrameProc(window, mdi_client_window, message, wparam, lparam);
}

POINT centre_of(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string header_item(HWND browser, int32_t item)
{
    char text[64] = {};
    HDITEM h{};
    h.mask = HDI_TEXT;
    h.pszText = text;
    h.cchTextMax = sizeof text;
    SendMessage(GetDlgItem(browser, grid_header_id), HDM_GETITEM, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&h));
    return text;
}

} // namespace

class results_browser_window_test : public grid_window_test {
protected:
    product_variant_guard variant_{3};

    void SetUp() override
    {
        grid_window_test::SetUp();
        ASSERT_TRUE(register_browser_window_class());
        use_foot_kip_units();
        clear_result_tables();
        clear_fnd_results_store();
        clear_warning_log(error_log_strings.foundation);
        fnd_results_available = 0;
        results_listed_by_item = 0;
        envelope_solution_done = 0;
        clear_browser_groups();
        set_group_current_tab(30146, 0);
    }
    void TearDown() override
    {
        grid_window_test::TearDown();
        clear_browser_groups();
        set_group_current_tab(30146, 0);
        clear_result_tables();
        clear_fnd_results_store();
        clear_warning_log(error_log_strings.foundation);
        fnd_results_available = 0;
    }
    HWND open_result(int32_t command)
    {
        open_results_browser(command, -1, -1, -1, -1);
        plat_run_pending();
        return active();
    }
    static result_grid_def& table(int32_t id) { return *browser_table_for_id(id); }
    static int32_t current(int32_t id) { return table(id).grid.first_row + table(id).grid.cur_row; }
    // Reactions of `points` points in `combinations` solved service combinations.
    void solve(int32_t points, int32_t combinations)
    {
        for (int32_t k = 0; k < points; ++k) {
            fnd_point& p = fnd_points[fnd_point_count++];
            init_fnd_point(&p);
            std::snprintf(p.label, sizeof p.label, "P%d", k + 1);
        }
        for (int32_t k = 0; k < combinations; ++k) {
            fnd_LC_data[fnd_LC_count].service = 1;
            fnd_LC_data[fnd_LC_count].solved = 1;
            fnd_combination_results& r = fnd_results_for_combination(fnd_LC_count++);
            for (int32_t p = 0; p <= points; ++p) {
                reaction_result row;
                init_reaction_result(&row);
                row.item = p < points ? p + 1 : reaction_total_number;
                row.state = 1;
                row.rank = -1;
                r.reactions.push_back(row);
            }
            r.node_stresses.assign(static_cast<size_t>(points), node_stress_result{});
        }
        fnd_results_available = 1;
    }
};

TEST_F(results_browser_window_test, without_a_solution_only_the_warning_log_opens_once)
{
    add_warning_message("Check the soil springs");
    EXPECT_EQ(open_result(30110), nullptr);
    EXPECT_EQ(open_result(30103), nullptr);
    HWND log = open_result(12062);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(caption(log), " Warning Log");  // the leading blank stays
    // A second request restores the same window.
    ShowWindow(log, SW_MINIMIZE);
    EXPECT_EQ(open_result(12062), log);
    EXPECT_FALSE(IsIconic(log));
    EXPECT_EQ(browser_count(), 1);
    EXPECT_TRUE(plat_message_box_log().empty());
}

// The frame programs' names: the frequency table names its mass case, the mode shape table its
// mode and period (1 / frequency), the section tables their length unit.
TEST_F(results_browser_window_test, frame_window_names_carry_the_mass_case_the_mode_and_its_period)
{
    product_variant_guard frame{2};
    auto name_of = [](int32_t id, const char* title) {
        result_grid_def d;
        std::snprintf(d.grid.sheet_title, sizeof d.grid.sheet_title, "%s", title);
        char name[200];
        browser_window_title(id, d, name, sizeof name);
        return std::string(name);
    };
    mode_frequencies[0] = {2.0, 4.0};
    mode_frequencies[3] = {5.0};
    mode_shape_mode = 1;
    const std::string quarter = format_browse_number(1.0 / 4.0);
    EXPECT_EQ(name_of(808, "Frequencies and Participation"), "Frequencies and Participation");
    EXPECT_EQ(name_of(809, "Mode Shape"), "Mode Shape 2 Period " + quarter);
    EXPECT_EQ(name_of(806, "Member Stresses"), "Member Stresses (per ft) (By Combination)");
    EXPECT_EQ(name_of(892, "Member Stresses"), "Member Stresses (per ft)");
    EXPECT_EQ(name_of(740, "Suggested Shapes "), "Suggested Shapes");
    EXPECT_EQ(name_of(720, "Joint Reactions"), "Joint Reactions (By Combination)");

    floor_3d_mode = 1;
    frequency_mass_case = 2;
    mode_shape_mass_case = 3;
    mode_shape_mode = 0;
    EXPECT_EQ(name_of(808, "Frequencies"), "Frequencies (Minus X Mass)");
    EXPECT_EQ(name_of(809, "Mode Shape"), "Mode Shape 1 Period " + std::string(format_browse_number(0.2)) + " (Plus Z Mass)");
    mode_shape_mode = 4;  // a mode the case does not have shows no period
    EXPECT_EQ(name_of(809, "Mode Shape"), "Mode Shape 5 Period " + std::string(format_browse_number(0.0)) + " (Plus Z Mass)");
    floor_3d_mode = 0;
    frequency_mass_case = mode_shape_mass_case = mode_shape_mode = 0;
    for (std::vector<double>& f : mode_frequencies)
        f.clear();
}

// The floor program opens a table on the floor of the active model view.
TEST_F(results_browser_window_test, the_floor_program_takes_the_floor_of_the_active_view)
{
    product_variant_guard floor_program{0};
    for (const char* label : {"A", "B", "C"}) {
        floor_plan* plan = create_floor_plan(nullptr);
        set_padded_text(plan->label, label, label_size - 1);
        floor_plan_table[floor_count++] = plan;
    }
    floor_solution_state = 1;
    WNDCLASS view_class{};
    view_class.lpfnWndProc = DefMDIChildProc;
    view_class.lpszClassName = "Model View";
    RegisterClass(&view_class);
    view_record record{};
    record.floor_index = 2;
    MDICREATESTRUCT create = {"Model View", "view", nullptr, CW_USEDEFAULT, CW_USEDEFAULT, 300, 200, 0, 0};
    HWND view = reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    SetWindowLongPtr(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&record));
    solve(2, 1);
    ASSERT_NE(open_result(30110), nullptr);
    EXPECT_EQ(table(30110).grid.floor_index, 2);

    record.floor_index = 7;  // a floor that is gone
    SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(view), 0);
    open_result(30110);
    EXPECT_EQ(table(30110).grid.floor_index, 0);
    floor_solution_state = 0;
    clear_floor_plans();
}

// Sorting by item with one solved combination first offers the presentation by combination; a
// column without a sort key is refused; an accepted sort clears the block and shows the first row.
TEST_F(results_browser_window_test, sort_asks_about_the_presentation_and_refuses_columns_without_a_key)
{
    solve(3, 1);
    results_listed_by_item = 1;
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    plat_answer_message_box(IDNO);
    plat_answer_message_box(IDOK);
    press(VK_F9);  // on the combination number column
    ASSERT_EQ(plat_message_box_log().size(), 2u);
    EXPECT_EQ(plat_message_box_log()[0].text.rfind("Since the program is currently presenting results \"by item\"", 0), 0u);
    EXPECT_EQ(plat_message_box_log()[1].text, "Sorry, you can't sort based on the information in this column!");

    press(VK_RIGHT);  // the point label has a key: only input order
    press(VK_DOWN, PLAT_SHIFT);
    ASSERT_GE(table(30110).grid.block_row0, 0);
    plat_answer_message_box(IDNO);
    std::string sort_caption;
    bool max_enabled = true;
    bool input_checked = false;
    plat_when_dialog("RESSORTDLG", [&](HWND dialog) {
        char text[100] = {};
        GetWindowText(dialog, text, sizeof text);
        sort_caption = text;
        max_enabled = IsWindowEnabled(GetDlgItem(dialog, 990));
        input_checked = IsDlgButtonChecked(dialog, 981) == BST_CHECKED;
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    press(VK_F9);
    EXPECT_EQ(sort_caption, "Sort Point Label");
    EXPECT_FALSE(max_enabled);
    EXPECT_TRUE(input_checked);
    EXPECT_EQ(plat_message_box_log().size(), 3u);
    EXPECT_EQ(table(30110).grid.block_row0, -1);
    EXPECT_EQ(current(30110), 0);

    plat_answer_message_box(IDYES);
    press(VK_F9);
    EXPECT_EQ(results_listed_by_item, 0);
    EXPECT_EQ(plat_message_box_log().size(), 4u);
    EXPECT_EQ(caption(active()), "Point Reactions (By Combination)");
}

TEST_F(results_browser_window_test, missing_items_and_unknown_ids_are_refused_with_their_message)
{
    fnd_results_available = 1;
    struct case_ { int32_t command; const char* message; };
    const case_ cases[] = {
        {30104, "No beams are drawn, can't open the Browser!"},
        {30103, "No service combination solved, can't open Soil Pressure browser!"},
        {30161, "No retaining walls are drawn, can't open the Browser!"},
        {512, "No footings are drawn, can't open the Footing Results Browser!"},
        {12345, "Bad Browser ID : 12345"},
    };
    for (const case_& c : cases) {
        plat_answer_message_box(IDOK);
        open_result(c.command);
        ASSERT_FALSE(plat_message_box_log().empty());
        EXPECT_EQ(plat_message_box_log().back().text, c.message);
        EXPECT_EQ(plat_message_box_log().back().caption, "Error");
    }
    // Beams but no strength combination solved.
    fnd_beam_count = 1;
    plat_answer_message_box(IDOK);
    open_result(30105);
    EXPECT_EQ(plat_message_box_log().back().text, "There should be at least one Strength Combination to open this spreadsheet!");
    EXPECT_EQ(browser_count(), 0);
}

TEST_F(results_browser_window_test, window_names_take_the_presentation_and_lose_trailing_blanks)
{
    char name[200];
    struct case_ { int32_t table; int32_t envelope; int32_t by_item; const char* name; };
    const case_ cases[] = {
        {30110, 0, 0, "Point Reactions (By Combination)"},
        {30110, 0, 1, "Point Reactions (By Item)"},
        {30105, 0, 0, "Beam Design Results  (Envelope)"},
        {30109, 1, 0, "Point Deflections"},   // plain title: its trailing blank goes
        {30114, 0, 0, "Plate Forces  (per ft) (By Combination)"},
        {30129, 0, 0, "Pile Design Checks"},
        {12062, 0, 0, " Warning Log"},
    };
    for (const case_& c : cases) {
        envelope_solution_done = c.envelope;
        results_listed_by_item = c.by_item;
        browser_window_title(c.table, table(c.table), name, sizeof name);
        EXPECT_STREQ(name, c.name);
    }
    envelope_solution_done = 0;
}

TEST_F(results_browser_window_test, a_negative_saved_left_opens_at_zero)
{
    solve(2, 1);
    table(30110).grid.win_x = -5;
    table(30110).grid.win_y = 10;
    table(30110).grid.win_w = 600;
    table(30110).grid.win_h = 300;
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    RECT outer{};
    GetWindowRect(browser, &outer);
    POINT at{outer.left, outer.top};
    ScreenToClient(mdi_client_window, &at);
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 10);
}

TEST_F(results_browser_window_test, keys_move_the_current_cell_within_the_rows)
{
    solve(9, 2);   // 10 reaction rows per combination: 20 rows
    table(30110).grid.win_w = 700;
    table(30110).grid.win_h = 200;
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    const int32_t visible = table(30110).grid.visible_rows;
    ASSERT_GT(visible, 1);
    ASSERT_LT(visible, 20);
    struct step { int key; unsigned modifiers; int32_t row; int32_t column; };
    const step steps[] = {
        {VK_NEXT, 0, visible - 1, 0},
        {VK_END, 0, 19, 0},
        {VK_NEXT, 0, 19, 0},
        {VK_HOME, 0, 0, 0},
        {VK_UP, 0, 0, 0},
        {VK_RIGHT, 0, 0, 1},
        {VK_LEFT, 0, 0, 0},
        {VK_DOWN, 0, 1, 0},
    };
    for (const step& s : steps) {
        press(s.key, s.modifiers);
        EXPECT_EQ(current(30110), s.row) << s.key;
        EXPECT_EQ(table(30110).grid.cur_col, s.column) << s.key;
        EXPECT_LT(table(30110).grid.cur_row, visible);
    }
    // Shift+Down anchors a two-row block; a plain Down clears it.
    press(VK_DOWN, PLAT_SHIFT);
    EXPECT_EQ(table(30110).grid.block_row0, 1);
    EXPECT_EQ(table(30110).grid.block_row1, 2);
    press(VK_DOWN);
    EXPECT_EQ(table(30110).grid.block_row0, -1);
    // The reset message goes back to the first cell.
    SendMessage(browser, browser_reset_message, 0, 0);
    EXPECT_EQ(current(30110), 0);
    // The update message takes the new row count into the scroll bar.
    fnd_results.combinations[1].reactions[0].state = 0;
    SendMessage(browser, browser_update_message, 0, 0);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE;
    GetScrollInfo(GetDlgItem(browser, grid_scrollbar_id), SB_CTL, &info);
    EXPECT_EQ(info.nMax, 18);
}

TEST_F(results_browser_window_test, an_open_browser_receives_new_titles_and_shows_column_descriptions)
{
    solve(2, 1);
    status_bar = CreateWindowEx(0, STATUSCLASSNAME, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, main_window,
                                nullptr, nullptr, nullptr);
    int parts[] = {200, 300, -1};
    SendMessage(status_bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(parts));
    HWND browser = open_result(30103);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(header_item(browser, 4), "Soil Pressure[ksf]");
    units_selection.area_loads = 5;
    refresh_unit_labels();
    refresh_all_grids(1);  // a change of units rebuilds the definitions
    EXPECT_EQ(header_item(browser, 4), "Soil Pressure[kPa]");
    // Moving to column 3 puts its description and unit into the status bar.
    for (int k = 0; k < 3; ++k)
        press(VK_RIGHT);
    char text[100] = {};
    SendMessage(status_bar, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Soil Pressure");
    SendMessage(status_bar, SB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "\tkPa");
    DestroyWindow(status_bar);
    status_bar = nullptr;
}

TEST_F(results_browser_window_test, mouse_marks_lines_selects_blocks_and_the_wheel_moves_the_row)
{
    solve(5, 1);   // 6 rows
    table(30110).grid.win_w = 700;
    table(30110).grid.win_h = 400;
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    const grid_def& g = table(30110).grid;
    auto row_y = [&g](int32_t row) { return g.rows_top + row * grid_row_height + grid_row_height / 2; };
    auto column_x = [&g](int32_t column) { return (g.col_left[column] + g.col_left[column + 1]) / 2; };
    // Drag on the row numbers from row 1 to row 3 marks lines 1-3.
    plat_mouse_down(browser, 10, row_y(1));
    plat_mouse_move(browser, 10, row_y(3));
    plat_mouse_up(browser, 10, row_y(3));
    plat_run_pending();
    EXPECT_EQ(g.lines_first, 1);
    EXPECT_EQ(g.lines_last, 3);
    // A drag over the cells makes a block whose far corner becomes the current cell.
    plat_mouse_down(browser, column_x(1), row_y(0));
    plat_mouse_move(browser, column_x(2), row_y(2));
    plat_mouse_up(browser, column_x(2), row_y(2));
    plat_run_pending();
    EXPECT_EQ(g.block_row0, 0);
    EXPECT_EQ(g.block_col0, 1);
    EXPECT_EQ(g.block_row1, 2);
    EXPECT_EQ(g.block_col1, 2);
    EXPECT_EQ(current(30110), 2);
    EXPECT_EQ(g.cur_col, 2);
    // A click below the last row is ignored.
    plat_click(browser, column_x(0), row_y(8));
    plat_run_pending();
    EXPECT_EQ(current(30110), 2);
    // The wheel moves one row per notch.
    plat_wheel(browser, column_x(0), row_y(0), -120);
    plat_run_pending();
    EXPECT_EQ(current(30110), 3);
    plat_wheel(browser, column_x(0), row_y(0), 120);
    plat_run_pending();
    EXPECT_EQ(current(30110), 2);
}

TEST_F(results_browser_window_test, a_tab_switch_opens_the_other_table_in_place_and_the_old_window_goes_later)
{
    solve(3, 1);
    table(30103).grid.win_x = 40;
    table(30103).grid.win_y = 30;
    HWND soil = open_result(30146);   // the group's current tab: soil pressures
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(caption(soil), "Soil Pressures (By Combination)");
    HWND strip = GetDlgItem(soil, browser_tab_strip_id);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(SendMessage(strip, TCM_GETITEMCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessage(strip, TCM_GETCURSEL, 0, 0), 0);
    char text[64] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(strip, TCM_GETITEM, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "Footing Soil Pressures");
    // The rows start below the tab strip and the header.
    EXPECT_EQ(table(30103).grid.rows_top, browser_tab_strip_height + grid_header_height);
    // A new browser is as wide as its table or its tabs, whichever is wider, and narrowing it
    // snaps it back.
    const grid_def& g = table(30103).grid;
    const int32_t wide = std::max(g.col_left[g.col_count] + grid_scrollbar_width + 10, tab_strip_width(soil));
    EXPECT_GT(tab_strip_width(soil), 20);
    auto width_of = [](HWND window) {
        RECT outer{};
        GetWindowRect(window, &outer);
        return static_cast<int32_t>(outer.right - outer.left);
    };
    EXPECT_EQ(width_of(soil), wide);
    SetWindowPos(soil, nullptr, 0, 0, wide - 50, 300, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(width_of(soil), wide);
    SetWindowPos(soil, nullptr, 0, 0, wide + 50, 300, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(width_of(soil), wide + 50);
    // Clicking the current tab changes nothing.
    RECT r{};
    SendMessage(strip, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    plat_click(strip, centre_of(r).x, centre_of(r).y);
    plat_run_pending();
    EXPECT_EQ(active(), soil);
    EXPECT_EQ(browser_count(), 1);
    // The second tab opens the slab soil pressures where the first window stood; the first
    // window goes at the next message of the new one.
    SendMessage(strip, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    plat_click(strip, centre_of(r).x, centre_of(r).y);
    plat_run_pending();
    HWND slabs = active();
    ASSERT_NE(slabs, soil);
    EXPECT_EQ(caption(slabs), "Slab Soil Pressures (By Combination)");
    EXPECT_FALSE(IsWindow(soil));
    EXPECT_EQ(browser_count(), 1);
    RECT outer{};
    GetWindowRect(slabs, &outer);
    POINT at{outer.left, outer.top};
    ScreenToClient(mdi_client_window, &at);
    EXPECT_EQ(at.x, 40);
    EXPECT_EQ(at.y, 30);
    EXPECT_EQ(group_current_tab(30146), 1);
    EXPECT_EQ(open_result(30146), slabs);   // the group command opens the current tab
    // Back to the first tab, one message at a time: the old window waits until another browser
    // handles a message.
    HWND slab_strip = GetDlgItem(slabs, browser_tab_strip_id);
    SendMessage(slab_strip, TCM_SETCURSEL, 0, 0);
    NMHDR change{slab_strip, static_cast<UINT_PTR>(browser_tab_strip_id), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessage(slabs, WM_NOTIFY, browser_tab_strip_id, reinterpret_cast<LPARAM>(&change));
    HWND again = active();
    EXPECT_EQ(browser_waiting_window, slabs);
    EXPECT_TRUE(IsWindow(slabs));
    EXPECT_EQ(caption(again), "Soil Pressures (By Combination)");   // a message of the new browser
    EXPECT_FALSE(IsWindow(slabs));
    EXPECT_EQ(browser_waiting_window, nullptr);
    EXPECT_EQ(group_current_tab(30146), 0);
}

TEST_F(results_browser_window_test, corner_buttons_move_between_selectable_columns_and_name_themselves)
{
    solve(2, 1);
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    grid_def& g = table(30110).grid;
    HWND previous = GetDlgItem(browser, grid_previous_button_id);
    HWND next = GetDlgItem(browser, grid_next_button_id);
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    RECT r{};
    GetWindowRect(next, &r);
    POINT at{r.left, r.top};
    ScreenToClient(browser, &at);
    EXPECT_EQ(at.x, 2 * ((50 - 32) / 3) + 16);
    EXPECT_EQ(at.y, (grid_row_height - 16) / 2);
    // A column of negative kind is never current.
    g.col_kind[1] = -1;
    plat_click(next, 8, 8);
    plat_run_pending();
    EXPECT_EQ(g.cur_col, 2);
    plat_click(previous, 8, 8);
    plat_run_pending();
    EXPECT_EQ(g.cur_col, 0);
    // Before the first column: the last column of the previous row; row 0 stays.
    plat_click(previous, 8, 8);
    plat_run_pending();
    EXPECT_EQ(g.cur_col, 0);
    press(VK_DOWN);
    press(VK_LEFT);
    EXPECT_EQ(current(30110), 0);
    EXPECT_EQ(g.cur_col, g.col_count - 1);
    // Tool tips take the string named by the control's id.
    NMTTDISPINFO request{};
    request.hdr.hwndFrom = nullptr;
    request.hdr.idFrom = reinterpret_cast<UINT_PTR>(next);
    request.hdr.code = TTN_GETDISPINFO;
    SendMessage(browser, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    ASSERT_TRUE(IS_INTRESOURCE(request.lpszText));
    char tip[64] = {};
    LoadString(request.hinst, static_cast<UINT>(reinterpret_cast<UINT_PTR>(request.lpszText)), tip, sizeof tip);
    EXPECT_STREQ(tip, "Next Column");
}

TEST_F(results_browser_window_test, a_header_click_selects_a_whole_column_of_positive_kind)
{
    solve(4, 1);   // 5 rows
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    grid_def& g = table(30110).grid;
    press(VK_DOWN);
    HWND header = GetDlgItem(browser, grid_header_id);
    auto click_column = [&](int32_t column) {
        RECT r{};
        SendMessage(header, HDM_GETITEMRECT, static_cast<WPARAM>(column + 1), reinterpret_cast<LPARAM>(&r));
        plat_click(header, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        plat_run_pending();
    };
    g.col_kind[1] = 0;
    click_column(1);
    EXPECT_EQ(g.block_row0, -1);
    EXPECT_EQ(current(30110), 1);
    click_column(2);
    EXPECT_EQ(g.block_row0, 0);
    EXPECT_EQ(g.block_row1, 4);
    EXPECT_EQ(g.block_col0, 2);
    EXPECT_EQ(g.block_col1, 2);
    EXPECT_EQ(current(30110), 0);
    EXPECT_EQ(g.cur_col, 2);
}

TEST_F(results_browser_window_test, a_drag_below_the_rows_scrolls_one_row_per_100_ms_to_the_end)
{
    solve(19, 1);   // 20 rows
    table(30110).grid.win_w = 700;
    table(30110).grid.win_h = 200;
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    const grid_def& g = table(30110).grid;
    const int32_t visible = g.visible_rows;
    ASSERT_GT(visible, 2);
    ASSERT_LT(visible, 20);
    const int32_t x = (g.col_left[1] + g.col_left[2]) / 2;
    plat_mouse_down(browser, x, g.rows_top + grid_row_height / 2);
    plat_run_pending();
    const DWORD before = GetTickCount();
    // Just below the last visible row: one row per step until the last full window shows.
    plat_mouse_move(browser, x, g.rows_top + visible * grid_row_height + grid_row_height / 2 + 1);
    plat_run_pending();
    EXPECT_EQ(g.first_row, 20 - visible);
    EXPECT_EQ(GetTickCount() - before, static_cast<DWORD>(100 * (20 - visible)));
    EXPECT_EQ(g.block_row0, 0);
    EXPECT_EQ(g.block_row1, 19);
    EXPECT_EQ(g.block_col1, 1);
    plat_mouse_up(browser, x, g.rows_top + visible * grid_row_height + grid_row_height / 2 + 1);
    plat_run_pending();
    EXPECT_EQ(current(30110), 19);
    // Far above the rows a page per step, back to the top.
    plat_mouse_down(browser, x, g.rows_top + grid_row_height / 2);
    plat_mouse_move(browser, x, g.rows_top - 3 * grid_row_height);
    plat_run_pending();
    EXPECT_EQ(g.first_row, 0);
    plat_mouse_up(browser, x, g.rows_top - 3 * grid_row_height);
    plat_run_pending();
    // Marking the partly shown row under the last full one scrolls it into view.
    RECT client{};
    GetClientRect(browser, &client);
    ASSERT_GT((client.bottom - g.rows_top) % grid_row_height, 2);
    plat_click(browser, 10, g.rows_top + visible * grid_row_height + 2);
    plat_run_pending();
    EXPECT_EQ(g.lines_first, visible);
    EXPECT_EQ(g.first_row, 1);
}

TEST_F(results_browser_window_test, the_popup_menu_switches_the_presentation_and_reopens_the_browser)
{
    solve(2, 2);
    status_bar = CreateWindowEx(0, STATUSCLASSNAME, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, main_window,
                                nullptr, nullptr, nullptr);
    HWND log = open_result(12062);
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    // Only the active browser shows its menu.
    SendMessage(log, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(log), MAKELPARAM(100, 100));
    EXPECT_TRUE(plat_popup_menu_log().empty());
    // The highlighted item's help goes to the status bar.
    char text[100] = {};
    SendMessage(browser, WM_MENUSELECT, MAKEWPARAM(5009, 0), 0);
    SendMessage(status_bar, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Select the whole table");
    // A dismissed menu clears the status line and runs nothing.
    plat_answer_popup_menu(0U);
    SendMessage(browser, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(browser), MAKELPARAM(100, 100));
    ASSERT_EQ(plat_popup_menu_log().size(), 1u);
    SendMessage(status_bar, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "");
    EXPECT_TRUE(IsWindow(browser));
    plat_answer_popup_menu(227);
    SendMessage(browser, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(browser), MAKELPARAM(100, 100));
    plat_run_pending();
    // Every browser is reopened under its new title, this one in front.
    EXPECT_EQ(results_listed_by_item, 1);
    EXPECT_FALSE(IsWindow(browser));
    EXPECT_EQ(caption(active()), "Point Reactions (By Item)");
    EXPECT_EQ(browser_count(), 2);
    // Asking for the presentation in force changes nothing.
    HWND reopened = active();
    plat_answer_popup_menu(227);
    SendMessage(reopened, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(reopened), MAKELPARAM(100, 100));
    plat_run_pending();
    EXPECT_TRUE(IsWindow(reopened));
    DestroyWindow(status_bar);
    status_bar = nullptr;
}

TEST_F(results_browser_window_test, shortcuts_select_the_table_and_mark_lines_and_activation_rebuilds_the_toolbar)
{
    solve(3, 1);   // 4 rows
    show_toolbars = 1;
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    grid_def& g = table(30110).grid;
    press('A', PLAT_CONTROL);
    EXPECT_EQ(g.block_row0, 0);
    EXPECT_EQ(g.block_row1, 3);
    EXPECT_EQ(g.block_col1, g.col_count - 1);
    SendMessage(browser, WM_COMMAND, 5021, 0);
    EXPECT_EQ(g.lines_first, 0);
    EXPECT_EQ(g.lines_last, 3);
    press('L', PLAT_CONTROL);
    EXPECT_EQ(g.lines_first, -1);
    // The refresh of an activated browser builds the results toolbar of its table kind; closing
    // the last browser leaves the empty one.
    ASSERT_NE(view_toolbar, nullptr);
    EXPECT_EQ(GetDlgCtrlID(view_toolbar), g.toolbar_kind);
    SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(browser), 0);
    plat_run_pending();
    ASSERT_NE(view_toolbar, nullptr);
    EXPECT_EQ(GetDlgCtrlID(view_toolbar), 840);
    show_toolbars = 0;
}

TEST_F(results_browser_window_test, frame_tables_follow_the_codes_and_the_solution_and_missing_items_are_refused)
{
    product_variant_guard frame{2};
    const int32_t saved_steel = global_params.steel_code, saved_masonry = global_params.masonry_code;
    struct code_case { int32_t table; int32_t steel_code; int32_t masonry_code; int32_t envelope; int32_t chosen; };
    const code_case cases[] = {
        {801, 5, 0, 0, 712},   {801, 5, 0, 1, 895},  {712, 303, 0, 0, 802}, {801, 72, 0, 0, 801},
        {716, 305, 0, 0, 716}, {750, 9, 2, 0, 753},  {753, 9, 1, 0, 750},   {761, 9, 0, 0, 761},
    };
    for (const code_case& c : cases) {
        global_params.steel_code = c.steel_code;
        global_params.masonry_code = c.masonry_code;
        envelope_solution_done = c.envelope;
        EXPECT_EQ(browser_code_table(c.table), c.chosen) << c.table << " " << c.steel_code;
    }
    global_params.steel_code = saved_steel;
    global_params.masonry_code = saved_masonry;
    // Envelope and per-combination tables swap with the solution.
    struct solution_case { int32_t table; int32_t envelope; int32_t chosen; };
    for (const solution_case& c : {solution_case{760, 1, 883}, solution_case{883, 0, 760}, solution_case{805, 1, 891},
                                   solution_case{730, 0, 730}, solution_case{912, 1, 911}}) {
        envelope_solution_done = c.envelope;
        EXPECT_EQ(browser_solution_table(c.table), c.chosen) << c.table;
    }

    frame_solution_done = 1;
    member_count = 0;
    plate_count = 0;
    struct refusal { int32_t command; int32_t envelope; const char* message; };
    const refusal refusals[] = {
        {760, 0, "No active members are defined, can't open Member Results browser!"},
        {805, 0, "No active plates are defined, can't open Plate Results browser!"},
        {880, 1, "Found only overstrength LCs in the solution, can't open the Browser!"},
    };
    for (const refusal& r : refusals) {
        envelope_solution_done = r.envelope;
        plat_answer_message_box(IDOK);
        open_result(r.command);
        ASSERT_FALSE(plat_message_box_log().empty());
        EXPECT_EQ(plat_message_box_log().back().text, r.message) << r.command;
    }
    // Without static results a static table is not asked for at all.
    frame_solution_done = 0;
    const size_t shown = plat_message_box_log().size();
    open_result(760);
    EXPECT_EQ(plat_message_box_log().size(), shown);
    envelope_solution_done = 0;
}

TEST_F(results_browser_window_test, copy_puts_the_block_or_the_current_cell_on_the_clipboard_as_text)
{
    solve(2, 1);   // rows P1, P2 and the total
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    const grid_def& g = table(30110).grid;
    auto clipboard = [browser]() {
        std::string text;
        if (!OpenClipboard(browser))
            return text;
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            text = static_cast<const char*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
        return text;
    };
    const int32_t saved = ask_about_headers;
    // The current cell alone, without headers.
    ask_about_headers = 0;
    press(VK_DOWN);
    press(VK_RIGHT);
    SendMessage(browser, WM_COMMAND, 132, 0);
    EXPECT_EQ(clipboard(), "P2");
    // A 2 x 2 block: TAB between cells, CR LF between lines and none after the last.
    press(VK_HOME);
    press(VK_DOWN, PLAT_SHIFT);
    press(VK_RIGHT, PLAT_SHIFT);
    SendMessage(browser, WM_COMMAND, 132, 0);
    EXPECT_EQ(clipboard(), "1\tP1\r\n1\tP2");
    // Always with headers, or as the user answers.
    ask_about_headers = 1;
    SendMessage(browser, WM_COMMAND, 132, 0);
    EXPECT_EQ(clipboard(), std::string(g.header_text[0]) + "\t" + g.header_text[1] + "\r\n1\tP1\r\n1\tP2");
    ask_about_headers = -1;
    plat_answer_message_box(IDNO);
    SendMessage(browser, WM_COMMAND, 132, 0);
    EXPECT_EQ(plat_message_box_log().back().text, "Include Column Headers?");
    EXPECT_EQ(clipboard(), "1\tP1\r\n1\tP2");
    ask_about_headers = saved;
}

TEST_F(results_browser_window_test, resetting_the_column_widths_reopens_the_table_at_its_factory_widths)
{
    solve(2, 1);
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    grid_def& g = table(30110).grid;
    const int32_t factory = result_table_layout_of(30110)->columns[1].factory_width;
    g.col_width[1] = factory + 200;
    SetWindowLongPtr(main_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(reopening_frame));
    reopen_requests = 0;
    SendMessage(browser, WM_COMMAND, 5053, 0);
    plat_run_pending();
    EXPECT_EQ(reopen_requests, 1);
    EXPECT_EQ(g.col_width[1], factory);
    EXPECT_EQ(g.col_left[2], g.col_left[1] + factory);
    EXPECT_FALSE(IsWindow(browser));
    EXPECT_EQ(caption(active()), "Point Reactions (By Combination)");
    EXPECT_EQ(browser_count(), 1);
}

TEST_F(results_browser_window_test, a_table_without_rows_opens_four_rows_high_and_ignores_keys)
{
    HWND log = open_result(12062);   // no warnings
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(table(12062).row_count, 0);
    RECT client{};
    GetClientRect(log, &client);
    EXPECT_EQ(client.bottom, 4 * grid_row_height + grid_header_height - 2);
    press(VK_DOWN);
    press('A', PLAT_CONTROL);
    EXPECT_EQ(current(12062), 0);
    EXPECT_EQ(table(12062).grid.block_row0, -1);
}

TEST_F(results_browser_window_test, joint_reactions_show_overstrength_only_for_a_solution_of_overstrength_combinations)
{
    product_variant_guard three_d{2};
    load_combination_record* saved_combinations = LC_data;
    const int32_t saved_count = LC_count;
    std::vector<load_combination_record> combinations(2);
    LC_data = combinations.data();
    LC_count = 2;
    auto solve_with = [&](bool first_overstrength, bool second_overstrength) {
        for (load_combination_record& lc : combinations)
            lc = load_combination_record{};
        combinations[0].solve = combinations[1].solve = 1;
        std::snprintf(combinations[0].entry_labels[0], label_size, "%s", first_overstrength ? "OmE" : "DL");
        std::snprintf(combinations[1].entry_labels[1], label_size, "%s", second_overstrength ? "OmE" : "LL");
        mixed_overstrength_solution = solution_mixes_overstrength();
    };
    envelope_solution_done = 0;
    solve_with(false, false);
    EXPECT_EQ(browser_solution_table(916), 720);
    EXPECT_EQ(group_current_tab(498), 0);
    solve_with(true, true);
    EXPECT_EQ(browser_solution_table(720), 916);
    EXPECT_EQ(group_current_tab(498), 1);
    // A mixed solution keeps the table of the tab.
    solve_with(true, false);
    EXPECT_EQ(mixed_overstrength_solution, 1);
    EXPECT_EQ(browser_solution_table(720), 720);
    EXPECT_EQ(browser_solution_table(916), 916);
    // The envelope tables need one ordinary combination.
    EXPECT_EQ(envelope_lacks_ordinary_combinations(), 1);   // no envelope solution
    envelope_solution_done = 1;
    EXPECT_EQ(envelope_lacks_ordinary_combinations(), 0);
    solve_with(true, true);
    EXPECT_EQ(envelope_lacks_ordinary_combinations(), 1);
    EXPECT_EQ(browser_solution_table(881), 917);
    envelope_solution_done = 0;
    mixed_overstrength_solution = 0;
    set_group_current_tab(498, 0);
    LC_data = saved_combinations;
    LC_count = saved_count;
}

// The popup's Detail Report opens the detail window of the current row's item: here the second
// retaining wall, titled by its label.
TEST_F(results_browser_window_test, detail_report_opens_the_detail_window_of_the_current_row)
{
    solve(2, 1);
    fnd_retaining_wall_count = 2;
    for (int32_t k = 0; k < 2; ++k) {
        fnd_retainingwall_values[k] = {};
        std::snprintf(fnd_retainingwall_values[k].label, sizeof fnd_retainingwall_values[k].label, "RW%d", k + 1);
        fnd_retainingwall_values[k].definition = -1;
    }
    fnd_retwall_results.resize(2);
    HWND browser = open_result(30161);
    ASSERT_NE(browser, nullptr);
    press(VK_DOWN);
    SendMessage(browser, WM_COMMAND, 202, 0);
    plat_run_pending();
    HWND detail = nullptr;
    for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = "";
        GetClassName(child, name, sizeof name);
        if (std::string(name) == "Beam Detail")
            detail = child;
    }
    ASSERT_NE(detail, nullptr) << "no detail window opened";
    char title[120] = "";
    GetWindowText(detail, title, sizeof title);
    EXPECT_EQ(std::string(title), "Detail Report for Retaining Wall RW2");
    SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(detail), 0);
    plat_run_pending();
    fnd_retwall_results.clear();
    fnd_retaining_wall_count = 0;
}

TEST_F(results_browser_window_test, sort_and_find_bring_up_the_rows_the_user_asks_for)
{
    solve(3, 2);
    const double fy[3] = {1.0, 3.0, 2.0};
    for (fnd_combination_results& lc : fnd_results.combinations)
        for (int32_t p = 0; p < 3; ++p)
            lc.reactions[static_cast<size_t>(p)].values[1] = fy[p];
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    for (int32_t k = 0; k < 3; ++k)
        press(VK_RIGHT);  // Y
    press(VK_DOWN);
    plat_when_dialog("RESSORTDLG", [](HWND dialog) {
        CheckRadioButton(dialog, 980, 991, 990);
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    press(VK_F9);
    EXPECT_EQ(result_sort_mode, 1);
    EXPECT_EQ(table(30110).row_key2, (std::vector<int32_t>{1, 2, 0, 3, 1, 2, 0, 3}));
    EXPECT_EQ(current(30110), 0);
    std::vector<result_cell> cells(result_row_cells);
    clear_result_row(cells.data(), result_row_cells);
    results_cell_dispatch(30110, 0, 0, cells.data());
    EXPECT_EQ(std::string(cells[1].text), "P2");

    // Find: the first row that shows the point, in the sorted order.
    std::string prompt;
    plat_when_dialog("FINDDLG", [&](HWND dialog) {
        char text[100] = {};
        GetDlgItemText(dialog, 5034, text, sizeof text);
        prompt = text;
        SetDlgItemText(dialog, 5035, "p3");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    press(VK_F5);
    EXPECT_EQ(prompt, "Point Label to be Found:");
    EXPECT_EQ(current(30110), 1);

    const size_t shown = plat_message_box_log().size();
    plat_when_dialog("FINDDLG", [](HWND dialog) {
        SetDlgItemText(dialog, 5035, "X9");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    plat_answer_message_box(IDOK);
    press(VK_F5);
    ASSERT_EQ(plat_message_box_log().size(), shown + 1);
    EXPECT_EQ(plat_message_box_log().back().text, "Invalid Label!");

    // Excluded after the first row: P3 is no longer shown anywhere.
    press(VK_HOME);
    SendMessage(browser, WM_COMMAND, 5025, 0);
    plat_when_dialog("FINDDLG", [](HWND dialog) {
        SetDlgItemText(dialog, 5035, "P3");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    plat_answer_message_box(IDOK);
    press(VK_F5);
    EXPECT_EQ(plat_message_box_log().back().text, "Couldn't find P3, perhaps it's excluded?");
    EXPECT_EQ(current(30110), 0);

    // A cancelled sort changes nothing but the view; a presentation switch restores input order.
    for (int32_t k = 0; k < 3; ++k)
        press(VK_RIGHT);
    plat_when_dialog("RESSORTDLG", [](HWND dialog) { SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); });
    press(VK_F9);
    EXPECT_EQ(table(30110).row_key2, (std::vector<int32_t>{1}));
    SendMessage(active(), WM_COMMAND, 227, 0);
    SendMessage(active(), WM_COMMAND, 226, 0);
    plat_run_pending();
    browser_rows_build(30110, 0);
    browser_lut_build(30110, 0);
    EXPECT_EQ(table(30110).row_key2, (std::vector<int32_t>{0, 1, 2, 3, 0, 1, 2, 3}));

    // Print hands the marked lines and the table to the data printing dialog.
    SendMessage(active(), WM_COMMAND, 5021, 0);
    plat_when_dialog("PRINTDATA_DIALOG", [](HWND dialog) { SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); });
    SendMessage(active(), WM_COMMAND, 5501, 0);
    EXPECT_EQ(print_data_first_line, 0);
    EXPECT_EQ(print_data_last_line, 7);
    EXPECT_EQ(print_data_table, 30110);

    // The warning log has no Find.
    plat_answer_message_box(IDOK);
    SendMessage(open_result(12062), WM_COMMAND, 5024, 0);
    EXPECT_EQ(plat_message_box_log().back().text, "Sorry, Find is not available here.");
}

TEST_F(results_browser_window_test, marked_lines_select_and_unselect_their_points_in_the_current_view)
{
    WNDCLASS view_class{};
    view_class.lpfnWndProc = DefMDIChildProc;
    view_class.lpszClassName = "Model View";
    RegisterClass(&view_class);
    std::vector<uint8_t> points(fnd_point_capacity, item_selected);
    view_record record{};
    record.joint_selection = points.data();
    MDICREATESTRUCT create = {"Model View", "view", nullptr, CW_USEDEFAULT, CW_USEDEFAULT, 300, 200, 0, 0};
    HWND view = reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    SetWindowLongPtr(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&record));
    view_record* saved = current_view;
    current_view = &record;

    solve(3, 1);  // rows P1, P2, P3 and the total
    HWND browser = open_result(30110);
    ASSERT_NE(browser, nullptr);
    grid_def& g = table(30110).grid;
    g.lines_first = 3;  // marked upwards from the total
    g.lines_last = 1;
    SendMessage(browser, WM_COMMAND, 5051, 0);
    EXPECT_EQ(std::vector<uint8_t>(points.begin(), points.begin() + 4),
              (std::vector<uint8_t>{item_selected, 0, 0, item_selected}));
    g.lines_first = g.lines_last = 2;
    points[2] = item_hidden;
    SendMessage(browser, WM_COMMAND, 5050, 0);  // the hidden mark stays
    EXPECT_EQ(points[2], item_selected | item_hidden);
    EXPECT_EQ(points[1], 0);

    // Without marked lines nothing changes.
    SendMessage(browser, WM_COMMAND, 5014, 0);
    SendMessage(browser, WM_COMMAND, 5050, 0);
    EXPECT_EQ(points[1], 0);
    current_view = saved;
}
