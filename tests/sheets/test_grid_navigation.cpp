// Moving the current cell with keys, wheel and clicks; marking blocks, lines and columns; typing
// into cells.
#include "tests/sheets/grid_test_fixture.h"

#include "app/main_frame.h"
#include "platform/commctrl.h"

namespace {

using grid_test::add_footings;
using grid_test::add_points;

constexpr int32_t footings = 697;    // ten enterable columns, the last a check column
constexpr int32_t points = 30000;    // three enterable columns

struct key_case {
    const char* name;
    int32_t table;
    int32_t rows;
    int32_t start_row;
    int32_t start_col;
    int key;
    unsigned modifiers;
    int32_t row;   // absolute current row after the key
    int32_t col;
    int32_t rows_after;
};

class grid_keys : public grid_window_test, public ::testing::WithParamInterface<key_case> {};

// Puts the current cell at (row, col) the way a user would: Home, then Down and Right.
void go_to(grid_window_test& test, int32_t row, int32_t col, void (*press)(grid_window_test&, int))
{
    press(test, VK_HOME);
    for (int32_t r = 0; r < row; ++r)
        press(test, VK_DOWN);
    for (int32_t c = 0; c < col; ++c)
        press(test, VK_RIGHT);
}

} // namespace

TEST_P(grid_keys, MoveTheCurrentCell)
{
    const key_case& c = GetParam();
    if (c.table == footings)
        add_footings(c.rows);
    else
        add_points(c.rows);
    def(c.table).win_h = c.table == points ? 200 : 600;
    open(c.table);
    go_to(*this, c.start_row, c.start_col, [](grid_window_test&, int key) {
        plat_press_key(key);
        plat_run_pending();
    });
    ASSERT_EQ(current_row(c.table), c.start_row);
    ASSERT_EQ(def(c.table).cur_col, c.start_col);
    press(c.key, c.modifiers);
    EXPECT_EQ(current_row(c.table), c.row);
    EXPECT_EQ(def(c.table).cur_col, c.col);
    EXPECT_EQ(sheet_row_count(&def(c.table)), c.rows_after);
    EXPECT_GE(def(c.table).cur_row, 0);
    EXPECT_LT(def(c.table).cur_row, def(c.table).visible_rows);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, grid_keys,
    ::testing::Values(
        key_case{"LeftAtFirstColumnOfFirstRowWrapsInTheRow", footings, 4, 0, 0, VK_LEFT, 0, 0, 9, 4},
        key_case{"LeftAtFirstColumnGoesToThePreviousRow", footings, 4, 2, 0, VK_LEFT, 0, 1, 9, 4},
        key_case{"RightAtTheEndOfTheLastRowWrapsInTheRow", footings, 4, 3, 9, VK_RIGHT, 0, 3, 0, 4},
        key_case{"RightAtTheEndGoesToTheNextRow", footings, 4, 1, 9, VK_RIGHT, 0, 2, 0, 4},
        key_case{"TabIsNextCell", points, 5, 1, 2, VK_TAB, 0, 2, 0, 5},
        key_case{"ShiftTabIsPreviousCell", points, 5, 1, 0, VK_TAB, PLAT_SHIFT, 0, 2, 5},
        key_case{"DownOnTheLastRowDoesNothing", footings, 4, 3, 2, VK_DOWN, 0, 3, 2, 4},
        key_case{"UpOnTheFirstRowDoesNothing", footings, 4, 0, 2, VK_UP, 0, 0, 2, 4},
        key_case{"EnterGoesToTheFirstColumnOfTheNextRow", footings, 4, 1, 3, VK_RETURN, 0, 2, 0, 4},
        key_case{"EnterOnTheLastRowAppendsARow", footings, 4, 3, 3, VK_RETURN, 0, 4, 0, 5},
        key_case{"HomeGoesToTheFirstCell", points, 40, 30, 2, VK_HOME, 0, 0, 0, 40},
        key_case{"EndGoesToTheLastRow", points, 40, 3, 2, VK_END, 0, 39, 0, 40},
        key_case{"PageDownNearTheEndShowsTheLastPage", points, 40, 37, 1, VK_NEXT, 0, 39, 1, 40},
        key_case{"PageUpAtTheTopGoesToTheFirstRow", points, 40, 2, 1, VK_PRIOR, 0, 0, 1, 40},
        key_case{"InsertPutsANewRowBeforeTheCurrentOne", points, 5, 2, 1, VK_INSERT, 0, 2, 1, 6},
        key_case{"F8RepeatsTheCurrentRowAfterIt", points, 5, 2, 1, VK_F8, 0, 3, 1, 6}),
    [](const ::testing::TestParamInfo<key_case>& info) { return info.param.name; });

TEST_F(grid_window_test, WheelMovesOneRowPerNotch)
{
    add_points(10);
    HWND grid = open(points);
    plat_wheel(grid, 100, 100, 120);  // up in the first row: nothing
    plat_run_pending();
    EXPECT_EQ(current_row(points), 0);
    plat_wheel(grid, 100, 100, -120);
    plat_wheel(grid, 100, 100, -120);
    plat_run_pending();
    EXPECT_EQ(current_row(points), 2);
    plat_wheel(grid, 100, 100, 120);
    plat_run_pending();
    EXPECT_EQ(current_row(points), 1);
}

// Marking: Shift with navigation keys extends a block from its anchor; a plain move drops it;
// the row numbers mark lines; a header click marks a column of positive kind only; Select All.
TEST_F(grid_window_test, MarkingBlocksLinesAndColumns)
{
    add_footings(8);
    HWND grid = open(footings);
    grid_def& d = def(footings);
    struct step {
        const char* what;
        void (*act)(grid_window_test&, HWND);
        int32_t row0, col0, row1, col1, lines_first, lines_last;
    } steps[] = {
        {"Shift+Down x3 from (2, 1)",
         [](grid_window_test& t, HWND) {
             t.press(VK_DOWN), t.press(VK_DOWN), t.press(VK_RIGHT);
             for (int k = 0; k < 3; ++k)
                 t.press(VK_DOWN, PLAT_SHIFT);
         },
         2, 1, 5, 1, -1, -1},
        {"a plain Down unmarks", [](grid_window_test& t, HWND) { t.press(VK_DOWN); }, -1, -1, -1, -1, -1, -1},
        {"Shift+Right widens the block",
         [](grid_window_test& t, HWND) { t.press(VK_RIGHT, PLAT_SHIFT), t.press(VK_RIGHT, PLAT_SHIFT); }, 6, 1, 6, 3,
         -1, -1},
        {"Ctrl+A marks everything", [](grid_window_test& t, HWND) { t.press('A', PLAT_CONTROL); }, 0, 0, 7, 9, -1, -1},
        {"a row-number click marks one line",
         [](grid_window_test&, HWND g) {
             plat_click(g, 20, def(footings).rows_top + 3 * grid_row_height + 9);
             plat_run_pending();
         },
         -1, -1, -1, -1, 3, 3},
        {"dragging down the row numbers marks lines",
         [](grid_window_test&, HWND g) {
             const int32_t top = def(footings).rows_top;
             plat_drag(g, {20, top + 1 * grid_row_height + 9}, {20, top + 4 * grid_row_height + 9});
             plat_run_pending();
         },
         -1, -1, -1, -1, 1, 4},
        {"Ctrl+L unmarks the lines", [](grid_window_test& t, HWND) { t.press('L', PLAT_CONTROL); }, -1, -1, -1, -1, -1,
         -1},
        {"dragging across cells marks a block",
         [](grid_window_test& t, HWND g) {
             plat_drag(g, t.cell_point(footings, 1, 2), t.cell_point(footings, 3, 4));
             plat_run_pending();
         },
         1, 2, 3, 4, -1, -1},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(*this, grid);
        EXPECT_EQ(std::min(d.block_row0, d.block_row1), s.row0);
        EXPECT_EQ(std::min(d.block_col0, d.block_col1), s.col0);
        EXPECT_EQ(std::max(d.block_row0, d.block_row1), s.row1);
        EXPECT_EQ(std::max(d.block_col0, d.block_col1), s.col1);
        EXPECT_EQ(std::min(d.lines_first, d.lines_last), s.lines_first);
        EXPECT_EQ(std::max(d.lines_first, d.lines_last), s.lines_last);
    }
    // After a block drag the current cell is the moving corner.
    EXPECT_EQ(current_row(footings), 3);
    EXPECT_EQ(d.cur_col, 4);
}

TEST_F(grid_window_test, HeaderClickMarksOnlyColumnsOfPositiveKind)
{
    add_footings(5);
    HWND grid = open(footings);
    grid_def& d = def(footings);
    HWND header = GetDlgItem(grid, grid_header_id);
    auto click_item = [header](int item) {
        RECT r{};
        SendMessage(header, HDM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
        plat_click(header, (r.left + r.right) / 2, 5);
        plat_run_pending();
    };
    d.col_kind[1] = 0;  // Max Length shown as a text column
    click_item(1);
    EXPECT_EQ(d.block_row0, -1);
    click_item(9);  // Force Square: check column
    EXPECT_EQ(d.block_row0, 0);
    EXPECT_EQ(d.block_row1, 4);
    EXPECT_EQ(d.block_col0, 9);
    EXPECT_EQ(d.block_col1, 9);
    EXPECT_EQ(d.cur_col, 9);
}

// Typing replaces the cell's text: the editor gets a blank and the character; Esc brings the
// stored text back; a click on a check cell or a blank typed there toggles it, "n" clears it.
TEST_F(grid_window_test, TypingStartsANewEntryAndChecksToggle)
{
    add_footings(3);
    HWND grid = open(footings);
    press(VK_RIGHT);
    plat_type_text("x");
    plat_run_pending();
    EXPECT_EQ(editor_text(grid), " x");
    press(VK_ESCAPE);
    EXPECT_EQ(editor_text(grid), "10");
    EXPECT_EQ(fnd_footing_defs[0].max_length, 10.0);

    const POINT check = cell_point(footings, 1, 9);
    plat_click(grid, check.x, check.y);
    plat_run_pending();
    EXPECT_EQ(fnd_footing_defs[1].option_a, 1);
    plat_type_text(" ");
    plat_run_pending();
    EXPECT_EQ(fnd_footing_defs[1].option_a, 0);
    plat_type_text("y");
    plat_run_pending();
    EXPECT_EQ(fnd_footing_defs[1].option_a, 1);
    plat_type_text("n");
    plat_run_pending();
    EXPECT_EQ(fnd_footing_defs[1].option_a, 0);
}

// The editor of a kind-5 cell is 12 pixels narrower, with the cell button flush right; a list
// column gets a drop-down holding the choices.
TEST_F(grid_window_test, EditorsFollowTheColumnKind)
{
    add_points(3);
    fnd_beam_count = 1;
    init_fnd_member(&fnd_beams[0]);
    std::snprintf(fnd_beams[0].shape, sizeof fnd_beams[0].shape, "CRECT8X8");
    HWND grid = open(30001);
    for (int k = 0; k < 3; ++k)
        press(VK_RIGHT);
    const grid_def& d = def(30001);
    ASSERT_EQ(d.col_kind[d.cur_col], col_kind_button);
    HWND editor = GetDlgItem(grid, grid_editor_id);
    HWND button = GetDlgItem(grid, grid_cell_button_id);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(button, nullptr);
    RECT e{}, b{};
    GetWindowRect(editor, &e);
    GetWindowRect(button, &b);
    EXPECT_EQ(e.right - e.left, d.col_width[d.cur_col] - 1 - 12);
    EXPECT_EQ(b.right - b.left, 12);
    EXPECT_EQ(b.left, e.right);
    MapWindowPoints(nullptr, grid, reinterpret_cast<POINT*>(&b), 2);
    EXPECT_EQ(b.right, d.col_left[d.cur_col + 1]);

    fnd_pile_def_count = 1;
    init_pile(&fnd_pile_defs[0]);
    HWND piles = open(30016);
    press(VK_RIGHT);
    HWND list = GetDlgItem(piles, grid_editor_id);
    char name[32] = {};
    GetClassName(list, name, sizeof name);
    EXPECT_STRCASEEQ(name, "ComboBox");
    EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 0);
}

// Giving the focus to a cell editor closes the result browsers and the detail windows.
TEST_F(grid_window_test, EditingClosesResultWindows)
{
    add_points(2);
    WNDCLASS browser_class = {};
    browser_class.lpfnWndProc = DefMDIChildProc;
    browser_class.lpszClassName = "Browser Window";
    RegisterClass(&browser_class);
    browser_class.lpszClassName = "Beam Detail";
    RegisterClass(&browser_class);
    HWND browser = CreateMDIWindow("Browser Window", "Reactions", 0, 0, 0, 300, 200, mdi_client_window, nullptr, 0);
    HWND detail = CreateMDIWindow("Beam Detail", "Detail", 0, 0, 0, 300, 200, mdi_client_window, nullptr, 0);
    HWND grid = open(30000);
    ASSERT_TRUE(IsWindow(browser));
    plat_type_text("P");
    plat_run_pending();
    EXPECT_FALSE(IsWindow(browser));
    EXPECT_FALSE(IsWindow(detail));
    EXPECT_TRUE(IsWindow(grid));
    EXPECT_EQ(editor_text(grid), " P");
}

// A block dragged onto the partial row below the view scrolls one row per 100 ms while the mouse
// stays there, up to the last row, and the block follows.
TEST_F(grid_window_test, DraggingBelowTheViewScrollsOneRowPer100Ms)
{
    add_points(30);
    def(points).win_w = 600;
    def(points).win_h = 200;
    HWND grid = open(points);
    grid_def& d = def(points);
    const int32_t visible = d.visible_rows;
    const POINT from = cell_point(points, 1, 1);
    plat_mouse_down(grid, from.x, from.y);
    plat_run_pending();
    const DWORD before = GetTickCount();
    plat_mouse_move(grid, from.x, d.rows_top + visible * grid_row_height + grid_row_height / 2);
    plat_run_pending();
    EXPECT_EQ(d.first_row, 30 - visible);
    EXPECT_EQ(GetTickCount() - before, 100u * (30 - visible));
    plat_mouse_up(grid, from.x, d.rows_top + visible * grid_row_height + grid_row_height / 2);
    plat_run_pending();
    EXPECT_EQ(std::min(d.block_row0, d.block_row1), 1);
    EXPECT_EQ(std::max(d.block_row0, d.block_row1), 29);
    EXPECT_EQ(current_row(points), 29);
    EXPECT_EQ(GetCapture(), nullptr);
}

// The frame toolbar's buttons of the commands on marked lines follow the marks.
TEST_F(grid_window_test, LineButtonsFollowTheMarkedLines)
{
    add_points(5);
    TBBUTTON buttons[5] = {};
    const int ids[] = {5014, 5012, 5050, 5051, 5525};
    for (int k = 0; k < 5; ++k) {
        buttons[k].idCommand = ids[k];
        buttons[k].fsState = TBSTATE_ENABLED;
        buttons[k].fsStyle = TBSTYLE_BUTTON;
    }
    main_toolbar = CreateWindowEx(0, TOOLBARCLASSNAME, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 300, 30, main_window,
                                  nullptr, nullptr, nullptr);
    SendMessage(main_toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessage(main_toolbar, TB_ADDBUTTONS, 5, reinterpret_cast<LPARAM>(buttons));
    HWND grid = open(points);
    auto state = [](int id) { return SendMessage(main_toolbar, TB_GETSTATE, id, 0); };
    for (int id : ids)
        EXPECT_EQ(state(id) & TBSTATE_INDETERMINATE, TBSTATE_INDETERMINATE) << id;
    plat_click(grid, 20, def(points).rows_top + grid_row_height + 9);
    plat_run_pending();
    for (int id : ids)
        EXPECT_EQ(state(id) & (TBSTATE_ENABLED | TBSTATE_INDETERMINATE), TBSTATE_ENABLED) << id;
    press('L', PLAT_CONTROL);
    for (int id : ids)
        EXPECT_EQ(state(id) & TBSTATE_INDETERMINATE, TBSTATE_INDETERMINATE) << id;
    DestroyWindow(main_toolbar);
    main_toolbar = nullptr;
}
