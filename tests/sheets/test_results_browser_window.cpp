#include <gtest/gtest.h>

#include <string>

#include "analysis/frame_solution_state.h"
#include "app/main_frame.h"
#include "platform/commctrl.h"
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
    }
    void TearDown() override
    {
        grid_window_test::TearDown();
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
