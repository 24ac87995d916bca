// The grid window: creation and sizing, scrolling, the header's column widths, the refresh and
// reset messages, the commit of the cell editor and the placement kept on closing.
#include "tests/sheets/grid_test_fixture.h"

#include <algorithm>

#include "platform/commctrl.h"

namespace {

using grid_test::add_footings;
using grid_test::add_points;

constexpr int32_t footings = 697;
constexpr int32_t points = 30000;

int32_t window_height(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r.bottom - r.top;
}

int32_t nonclient_height(HWND window)
{
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    return (outer.bottom - outer.top) - (client.bottom - client.top);
}

} // namespace

// The window shrinks on creation to its tab strip and rows plus two (never below six rows) and is
// never made taller; a sheet whose rows fit has no scroll bar.
TEST_F(grid_window_test, CreationShrinksToRowsPlusTwoAtLeastSix)
{
    struct case_row {
        int32_t rows;
        int32_t shown_rows;
    } cases[] = {{0, 6}, {1, 6}, {4, 6}, {5, 7}, {12, 14}};
    for (const case_row& c : cases) {
        SCOPED_TRACE(c.rows);
        restore_fnd_startup_state();
        add_footings(c.rows);
        def(footings).win_h = 600;
        HWND grid = open(footings);
        ASSERT_NE(grid, nullptr);
        const int32_t expected =
            def(footings).header_top + c.shown_rows * grid_row_height + grid_header_height + nonclient_height(grid);
        EXPECT_EQ(window_height(grid), expected);
        EXPECT_EQ(def(footings).has_vscroll, 0);
        EXPECT_EQ(GetDlgItem(grid, grid_scrollbar_id), nullptr);
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(grid), 0);
    }
}

TEST_F(grid_window_test, WindowSmallerThanItsRowsKeepsItsHeightAndScrolls)
{
    add_points(40);
    def(points).win_w = 600;
    def(points).win_h = 200;
    HWND grid = open(points);
    EXPECT_EQ(window_height(grid), 200);
    const grid_def& d = def(points);
    RECT client{};
    GetClientRect(grid, &client);
    EXPECT_EQ(d.visible_rows, (client.bottom - d.rows_top) / grid_row_height);
    EXPECT_EQ(d.has_vscroll, 1);
    HWND bar = GetDlgItem(grid, grid_scrollbar_id);
    ASSERT_NE(bar, nullptr);
    RECT bar_rect{};
    GetWindowRect(bar, &bar_rect);
    MapWindowPoints(nullptr, grid, reinterpret_cast<POINT*>(&bar_rect), 2);
    EXPECT_EQ(bar_rect.left, d.col_left[d.col_count] + 1);
    EXPECT_EQ(bar_rect.top, d.rows_top);
}

// Line-down moves the view one row; at the end it acts as Down; the thumb puts the view at its
// position and keeps the last page full.
TEST_F(grid_window_test, ScrollBarMovesTheViewByRows)
{
    add_points(40);
    def(points).win_w = 600;
    def(points).win_h = 200;
    HWND grid = open(points);
    grid_def& d = def(points);
    const int32_t visible = d.visible_rows;
    HWND bar = GetDlgItem(grid, grid_scrollbar_id);
    SendMessage(grid, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(d.first_row, 1);
    EXPECT_EQ(d.cur_row, 0);
    SendMessage(grid, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 39), reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(d.first_row, 40 - visible);
    EXPECT_EQ(d.cur_row, visible - 1);
    SendMessage(grid, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(d.first_row, 40 - visible);
    EXPECT_EQ(current_row(points), 39);
    SendMessage(grid, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(d.first_row, 0);
    EXPECT_EQ(d.cur_row, 0);
}

// Growing a window scrolled to the bottom pulls the view back so that no empty rows follow the
// last row; shrinking keeps the current row visible.
TEST_F(grid_window_test, SizingKeepsTheCurrentRowAndFillsTheView)
{
    add_points(40);
    def(points).win_w = 600;
    def(points).win_h = 300;
    HWND grid = open(points);
    grid_def& d = def(points);
    press(VK_END);
    ASSERT_EQ(current_row(points), 39);
    RECT r{};
    GetWindowRect(grid, &r);
    MoveWindow(grid, 0, 0, r.right - r.left, 150, TRUE);
    plat_run_pending();
    EXPECT_EQ(current_row(points), 39);
    EXPECT_LT(d.cur_row, d.visible_rows);
    MoveWindow(grid, 0, 0, r.right - r.left, 500, TRUE);
    plat_run_pending();
    EXPECT_EQ(d.first_row + d.visible_rows, 40);
    EXPECT_EQ(current_row(points), 39);
}

// Dragging a divider to below 10 pixels leaves the column 10 pixels wide; the right button never
// starts a drag.
TEST_F(grid_window_test, HeaderDividerSnapsAtTenPixelsAndRefusesTheRightButton)
{
    add_footings(3);
    HWND grid = open(footings);
    grid_def& d = def(footings);
    HWND header = GetDlgItem(grid, grid_header_id);
    ASSERT_NE(header, nullptr);
    RECT item{};
    SendMessage(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    const int32_t right_edge_before = d.col_left[3];
    plat_drag(header, {item.right, 5}, {item.left + 3, 5});
    plat_run_pending();
    EXPECT_EQ(d.col_width[1], min_col_width);
    EXPECT_EQ(d.col_left[2] - d.col_left[1], min_col_width);
    EXPECT_EQ(d.col_left[3], right_edge_before - (item.right - item.left) + min_col_width);

    NMHEADER right{};
    right.hdr.hwndFrom = header;
    right.hdr.idFrom = grid_header_id;
    right.hdr.code = HDN_BEGINTRACK;
    right.iItem = 0;
    right.iButton = 1;
    EXPECT_EQ(SendMessage(grid, WM_NOTIFY, grid_header_id, reinterpret_cast<LPARAM>(&right)), 1);
    right.iButton = 0;
    EXPECT_EQ(SendMessage(grid, WM_NOTIFY, grid_header_id, reinterpret_cast<LPARAM>(&right)), 0);
}

// A column beyond the client area scrolls the columns by whole columns; going back brings them
// back.
TEST_F(grid_window_test, HorizontalScrollingMovesWholeColumns)
{
    add_footings(3);
    def(footings).win_w = 300;
    HWND grid = open(footings);
    MoveWindow(grid, 0, 0, 300, 300, TRUE);
    plat_run_pending();
    grid_def& d = def(footings);
    for (int32_t k = 0; k < d.col_count - 1; ++k)
        press(VK_RIGHT);
    EXPECT_EQ(d.cur_col, d.col_count - 1);
    EXPECT_GT(d.first_col, 0);
    EXPECT_GE(d.col_left[d.first_col], d.row_number_width);
    RECT client{};
    GetClientRect(grid, &client);
    EXPECT_LE(d.col_left[d.cur_col] + d.col_width[d.cur_col], client.right - grid_scrollbar_width - 1);
    HWND header = GetDlgItem(grid, grid_header_id);
    EXPECT_EQ(SendMessage(header, HDM_GETITEMCOUNT, 0, 0), d.col_count - d.first_col);
    press(VK_HOME);
    EXPECT_EQ(d.first_col, 0);
    EXPECT_EQ(d.col_left[0], d.row_number_width);
    EXPECT_EQ(SendMessage(header, HDM_GETITEMCOUNT, 0, 0), d.col_count);
}

// Closing a window whose editor holds a typed value stores the value first.
TEST_F(grid_window_test, ClosingStoresTheValueInTheEditor)
{
    add_footings(2);
    HWND grid = open(footings);
    press(VK_RIGHT);  // Max Length
    plat_type_text("77");
    plat_run_pending();
    EXPECT_EQ(fnd_footing_defs[0].max_length, 10.0);
    SendMessage(grid, WM_CLOSE, 0, 0);
    plat_run_pending();
    EXPECT_EQ(fnd_footing_defs[0].max_length, 77.0);
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(active(), nullptr);
}

// A refused value is shown through the error dialog and leaves the model as it was.
TEST_F(grid_window_test, RefusedCommitShowsTheErrorAndKeepsTheModel)
{
    add_footings(2);
    HWND grid = open(footings);
    plat_type_text("Footing 2");
    plat_run_pending();
    ASSERT_EQ(editor_text(grid), " Footing 2");
    ASSERT_EQ(GetFocus(), GetDlgItem(grid, grid_editor_id));
    bool shown = false;
    plat_when_dialog("ERRORDLG", [&shown](HWND) {
        shown = true;
        plat_press_key(VK_RETURN);
    });
    press(VK_DOWN);
    EXPECT_TRUE(shown);
    EXPECT_EQ(grid_test::trimmed(fnd_footing_defs[0].label), "Footing 1");
    EXPECT_EQ(current_row(footings), 0);  // the refused move stays where it was
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(editor_text(grid), "Footing 1");
}

// Destroying the window keeps its rectangle; the next window opens there.
TEST_F(grid_window_test, PlacementIsKeptBetweenWindows)
{
    add_footings(3);
    HWND grid = open(footings);
    MoveWindow(grid, 40, 30, 900, 150, TRUE);
    plat_run_pending();
    SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(grid), 0);
    const grid_def& d = def(footings);
    EXPECT_EQ(d.win_x, 40);
    EXPECT_EQ(d.win_y, 30);
    EXPECT_EQ(d.win_w, 900);
    EXPECT_EQ(d.win_h, 150);
    grid = open(footings);
    POINT at{0, 0};
    MapWindowPoints(grid, mdi_client_window, &at, 1);
    RECT r{};
    GetWindowRect(grid, &r);
    EXPECT_EQ(r.right - r.left, 900);
    EXPECT_EQ(r.bottom - r.top, 150);
}

// Refresh: the active window keeps its current row inside the table after rows went elsewhere;
// reset goes back to the first cell and drops the marks.
TEST_F(grid_window_test, RefreshAndResetFollowTheTable)
{
    add_footings(6);
    HWND grid = open(footings);
    grid_def& d = def(footings);
    press(VK_END);
    ASSERT_EQ(current_row(footings), 5);
    fnd_footing_def_count = 3;
    SendMessage(grid, grid_refresh_message, 0, 0);
    EXPECT_EQ(current_row(footings), 2);
    press(VK_DOWN, PLAT_SHIFT);
    d.lines_first = d.lines_last = 1;
    SendMessage(grid, grid_reset_message, 0, 0);
    EXPECT_EQ(current_row(footings), 0);
    EXPECT_EQ(d.cur_col, 0);
    EXPECT_EQ(d.block_row0, -1);
    EXPECT_EQ(d.lines_first, -1);
    fnd_footing_def_count = 0;
    SendMessage(grid, grid_reset_message, 0, 0);
    EXPECT_EQ(GetDlgItem(grid, grid_scrollbar_id), nullptr);
    EXPECT_EQ(GetDlgItem(grid, grid_editor_id), nullptr);
    EXPECT_EQ(d.has_vscroll, 0);
}

// Committing a cell tells the other windows to refresh.
TEST_F(grid_window_test, CommitRefreshesTheOtherWindows)
{
    add_footings(2);
    add_points(2);
    HWND other = open(points);
    HWND grid = open(footings);
    ASSERT_NE(other, grid);
    plat_type_text("Base");
    plat_run_pending();
    int refreshed = 0;
    const WNDPROC old = reinterpret_cast<WNDPROC>(GetWindowLongPtr(other, GWL_WNDPROC));
    static int* counter;
    static WNDPROC chained;
    counter = &refreshed;
    chained = old;
    SetWindowLongPtr(other, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == grid_refresh_message)
            ++*counter;
        return CallWindowProc(chained, w, m, wp, lp);
    }));
    press(VK_DOWN);
    EXPECT_EQ(grid_test::trimmed(fnd_footing_defs[0].label), "Base");
    EXPECT_EQ(refreshed, 1);
    SetWindowLongPtr(other, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(old));
}

// The popup's line commands are greyed while no lines are marked.
TEST_F(grid_window_test, PopupGreysLineCommandsWithoutMarkedLines)
{
    add_footings(3);
    HWND grid = open(footings);
    const UINT line_commands[] = {5014, 5012, 5050, 5051, 5525};
    for (int marked : {0, 1}) {
        SCOPED_TRACE(marked);
        def(footings).lines_first = def(footings).lines_last = marked ? 1 : -1;
        HMENU menu = CreatePopupMenu();
        for (UINT id : line_commands)
            AppendMenu(menu, MF_STRING, id, "x");
        AppendMenu(menu, MF_STRING, 5000, "Insert");
        SendMessage(grid, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
        for (UINT id : line_commands)
            EXPECT_EQ((GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0, !marked) << id;
        EXPECT_EQ(GetMenuState(menu, 5000, MF_BYCOMMAND) & MF_GRAYED, 0u);
        DestroyMenu(menu);
    }
}
