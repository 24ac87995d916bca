#include "sheets/grid_navigation.h"

#include "sheets/sheet_defaults.h"

#include <algorithm>

#include "app/error_dialog.h"
#include "app/save_check.h"
#include "core/error_state.h"
#include "core/frame_windows.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/undo_snapshots.h"
#include "settings/cell_fonts.h"
#include "settings/settings_values.h"
#include "sheets/cell_edit.h"
#include "sheets/grid_window.h"
#include "sheets/row_insert.h"
#include "sheets/sheet_defaults.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_rows.h"
#include "sheets/spreadsheet_open.h"

namespace {

int32_t row_height()
{
    return grid_row_height;
}

bool key_held(int virtual_key)
{
    return (GetKeyState(virtual_key) & 0x8000) != 0;
}

// The wall-panel load sheets, whose rows the grid does not insert.
bool rows_come_from_elsewhere(int32_t table_id)
{
    return table_id == 621 || table_id == 636;
}

int32_t absolute_row(const grid_def& def)
{
    return def.first_row + def.cur_row;
}

int32_t first_enterable(const grid_def& def)
{
    for (int32_t c = 0; c < def.col_count; ++c)
        if (def.col_kind[c] >= 0)
            return c;
    return 0;
}

int32_t last_enterable(const grid_def& def)
{
    for (int32_t c = def.col_count - 1; c >= 0; --c)
        if (def.col_kind[c] >= 0)
            return c;
    return 0;
}

int32_t next_enterable(const grid_def& def, int32_t column)
{
    for (int32_t c = column + 1; c < def.col_count; ++c)
        if (def.col_kind[c] >= 0)
            return c;
    return -1;
}

int32_t previous_enterable(const grid_def& def, int32_t column)
{
    for (int32_t c = column - 1; c >= 0; --c)
        if (def.col_kind[c] >= 0)
            return c;
    return -1;
}

bool start_move(HWND window, grid_def& def, bool keep_block)
{
    if (!finish_cell_edit(window, def))
        return false;
    if (!keep_block)
        unmark_block(window, def);
    return true;
}

void show_column_help(const grid_def& def)
{
    status_help_text(def.table_id, def.cur_col, def.first_row + def.cur_row, grid_row_count(def));
}

// One row down in the view, scrolling at its bottom.
void step_row_down(HWND window, grid_def& def)
{
    ++def.cur_row;
    if (def.cur_row >= def.visible_rows) {
        def.cur_row = std::max(0, def.visible_rows - 1);
        ++def.first_row;
        scroll_grid_rows(window, def);
    }
}

void step_row_up(HWND window, grid_def& def)
{
    --def.cur_row;
    if (def.cur_row < 0) {
        def.cur_row = 0;
        if (def.first_row > 0) {
            --def.first_row;
            scroll_grid_rows_up(window, def);
        }
    }
}

void move_next_cell(HWND window, grid_def& def, bool keep_block)
{
    if (!start_move(window, def, keep_block))
        return;
    const int32_t next = next_enterable(def, def.cur_col);
    if (next >= 0) {
        def.cur_col = next;
    } else {
        def.cur_col = first_enterable(def);
        if (absolute_row(def) < grid_row_count(def) - 1)
            step_row_down(window, def);
    }
    scroll_grid_to_column(window, def, def.cur_col);
    begin_cell_edit(window, def);
    show_column_help(def);
}

void move_previous_cell(HWND window, grid_def& def, bool keep_block)
{
    if (!start_move(window, def, keep_block))
        return;
    const int32_t previous = previous_enterable(def, def.cur_col);
    if (previous >= 0) {
        def.cur_col = previous;
    } else {
        def.cur_col = last_enterable(def);
        if (absolute_row(def) > 0)
            step_row_up(window, def);
    }
    scroll_grid_to_column(window, def, def.cur_col);
    begin_cell_edit(window, def);
    show_column_help(def);
}

void move_up(HWND window, grid_def& def, bool keep_block)
{
    if (absolute_row(def) <= 0 || !start_move(window, def, keep_block))
        return;
    step_row_up(window, def);
    begin_cell_edit(window, def);
}

void move_down(HWND window, grid_def& def, bool keep_block)
{
    if (absolute_row(def) >= grid_row_count(def) - 1 || !start_move(window, def, keep_block))
        return;
    step_row_down(window, def);
    begin_cell_edit(window, def);
}

void page_up(HWND window, grid_def& def, bool keep_block)
{
    if (!start_move(window, def, keep_block))
        return;
    def.first_row = def.first_row - def.visible_rows + 1;
    if (def.first_row < 0)
        def.first_row = def.cur_row = 0;
    update_grid_scroll(window, def);
    UpdateWindow(window);
    begin_cell_edit(window, def);
}

void page_down(HWND window, grid_def& def, bool keep_block)
{
    if (!start_move(window, def, keep_block))
        return;
    const int32_t rows = grid_row_count(def);
    def.first_row = def.first_row + def.visible_rows - 1;
    if (rows - def.first_row < def.visible_rows) {
        def.first_row = rows - def.visible_rows;
        def.cur_row = def.visible_rows - 1;
        if (def.first_row < 0) {
            def.first_row = 0;
            def.cur_row = rows - 1;
        }
    }
    update_grid_scroll(window, def);
    UpdateWindow(window);
    begin_cell_edit(window, def);
}

void move_home(HWND window, grid_def& def, bool keep_block)
{
    if (!start_move(window, def, keep_block))
        return;
    def.first_row = def.cur_row = 0;
    def.cur_col = first_enterable(def);
    update_grid_scroll(window, def);
    scroll_grid_to_column(window, def, def.cur_col);
    begin_cell_edit(window, def);
    show_column_help(def);
}

void move_end(HWND window, grid_def& def, bool keep_block)
{
    if (!start_move(window, def, keep_block))
        return;
    const int32_t rows = grid_row_count(def);
    def.cur_col = first_enterable(def);
    def.first_row = rows - def.visible_rows;
    def.cur_row = def.visible_rows - 1;
    if (def.first_row < 0) {
        def.first_row = 0;
        def.cur_row = rows - 1;
    }
    update_grid_scroll(window, def);
    scroll_grid_to_column(window, def, def.cur_col);
    begin_cell_edit(window, def);
    show_column_help(def);
}

void press_enter(HWND window, grid_def& def, bool keep_block)
{
    if (!start_move(window, def, keep_block))
        return;
    def.cur_col = first_enterable(def);
    show_column_help(def);
    scroll_grid_to_column(window, def, def.cur_col);
    if (absolute_row(def) < grid_row_count(def) - 1) {
        step_row_down(window, def);
        begin_cell_edit(window, def);
        return;
    }
    const bool drawn_only = def.table_id == 30006 || def.table_id == 30007;
    if ((!drawn_only && !confirm_clear_results(0)) || rows_come_from_elsewhere(def.table_id)) {
        begin_cell_edit(window, def);
        return;
    }
    grid_insert_line(window, def, true, false);
}

// Esc: the stored text goes back into the editor, whose commit then stores it unchanged.
void restore_cell(HWND window, grid_def& def)
{
    if (HWND editor = GetDlgItem(window, grid_editor_id)) {
        char text[grid_title_size] = {};
        COLORREF colour = 0;
        int32_t flag = 0;
        input_cell_texts(&def, absolute_row(def), def.cur_col, def.floor_index, text, &colour, &flag);
        SetWindowText(editor, text);
    }
    end_cell_edit(window, def);
    error_id = 0;
    begin_cell_edit(window, def);
}

// Moves the focus into the editor with one blank in it, so that typing starts a new entry.
HWND start_new_entry(HWND window)
{
    HWND editor = GetDlgItem(window, grid_editor_id);
    if (!editor)
        return nullptr;
    SetFocus(editor);
    SetWindowText(editor, " ");
    SendMessage(editor, EM_SETSEL, 1, 1);
    return editor;
}

void set_check_cell(HWND window, grid_def& def, int32_t value)
{
    if (!sheet_edit_allowed(def.table_id))
        return;
    save_undo_state();
    model_saved = 0;
    const int32_t row = absolute_row(def);
    const int32_t now = check_cell_value(&def, row, def.cur_col);
    set_check_cell_value(&def, row, def.cur_col, value == 2 ? !now : value);
    invalidate_cell_rect(window, def, def.cur_row, def.cur_col);
    if (HWND editor = GetDlgItem(window, grid_editor_id))
        InvalidateRect(editor, nullptr, TRUE);
    UpdateWindow(window);
}

void insert_first_row(HWND window, grid_def& def)
{
    if (!confirm_clear_results(0))
        return;
    grid_insert_line(window, def, true, false);
}

bool is_navigation_key(WPARAM key)
{
    switch (key) {
    case VK_RETURN: case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_LEFT: case VK_RIGHT:
    case VK_UP: case VK_DOWN:
        return true;
    }
    return false;
}

void invalidate_block_span(HWND window, const grid_def& def, int32_t row_a, int32_t row_b, int32_t row_c,
                           int32_t col_a, int32_t col_b, int32_t col_c)
{
    const int32_t row0 = std::max(std::min({row_a, row_b, row_c}), def.first_row);
    const int32_t row1 = std::min(std::max({row_a, row_b, row_c}), def.first_row + def.visible_rows);
    const int32_t col0 = std::max(0, std::min({col_a, col_b, col_c}));
    const int32_t col1 = std::min(def.col_count - 1, std::max({col_a, col_b, col_c}));
    if (row1 < row0 || col1 < col0)
        return;
    RECT r{def.col_left[col0], def.rows_top + (row0 - def.first_row) * row_height(), def.col_left[col1 + 1],
           def.rows_top + (row1 - def.first_row + 1) * row_height()};
    InvalidateRect(window, &r, FALSE);
}

void select_all(HWND window, grid_def& def)
{
    if (!finish_cell_edit(window, def))
        return;
    def.block_row0 = 0;
    def.block_col0 = 0;
    def.block_row1 = grid_row_count(def) - 1;
    def.block_col1 = def.col_count - 1;
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    begin_cell_edit(window, def);
}

void mark_all_lines(HWND window, grid_def& def)
{
    if (!finish_cell_edit(window, def))
        return;
    def.lines_first = 0;
    def.lines_last = grid_row_count(def) - 1;
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    begin_cell_edit(window, def);
    set_line_buttons(true);
}

void invalidate_lines(HWND window, const grid_def& def)
{
    if (def.lines_first < 0)
        return;
    const int32_t first = std::max(std::min(def.lines_first, def.lines_last) - def.first_row, 0);
    const int32_t last = std::min(std::max(def.lines_first, def.lines_last) - def.first_row, def.visible_rows);
    if (last < first)
        return;
    RECT r{0, def.rows_top + first * row_height(), def.col_left[def.col_count],
           def.rows_top + (last + 1) * row_height()};
    InvalidateRect(window, &r, FALSE);
}

void unmark_lines(HWND window, grid_def& def)
{
    if (!finish_cell_edit(window, def))
        return;
    invalidate_lines(window, def);
    def.lines_first = def.lines_last = -1;
    begin_cell_edit(window, def);
    set_line_buttons(false);
}

// Summary cells of the load-category sheet open the load sheet of the clicked category.
bool open_summary_sheet(grid_def& def, int32_t screen_row, int32_t column)
{
    if (def.table_id != 30014 || column < 1 || column > 3)
        return false;
    const int32_t row = def.first_row + screen_row;
    if (row < 0 || row >= grid_row_count(def))
        return false;
    const int32_t category = used_category_list[row];
    static const int32_t sheets[] = {30004, 30005, 30003};
    static const int32_t kinds[] = {2, 3, 6};
    if (column == 1)
        cur_point_load_category = category;
    else if (column == 2)
        cur_line_load_category = category;
    else
        cur_area_load_category = category;
    load_current_blc_loads(kinds[column - 1]);
    open_spreadsheet(sheets[column - 1], -1, -1, -1, -1);
    return true;
}

// The foundation sheets whose rows only come from drawing take no clicks while empty.
bool clicks_ignored(const grid_def& def, int32_t rows)
{
    switch (def.table_id) {
    case 30002: case 30040: case 30008: case 30006: case 30007:
        return rows == 0;
    case 621:
        return count_point_loads_of_kind(7) == 0;
    case 636:
        return count_direct_dist_loads_of_kind(7) == 0;
    }
    return false;
}

// One pass of a drag: hit test, auto-scroll, move the marks. True when it scrolled.
bool drag_pass(HWND window, grid_def& def, int32_t x, int32_t y)
{
    if (!finish_cell_edit(window, def))
        return false;
    const int32_t rows = grid_row_count(def);
    int32_t row = -3, column = -3;
    grid_cell_at_point(window, def, x, y, &row, &column);
    // The pressed cell, taken before this pass scrolls, so the block starts where it was pressed.
    const int32_t anchor_row = def.drag_row >= 0 ? def.first_row + def.drag_row : -1;
    bool scrolled = false;
    const int32_t last_page_first = std::max(0, rows - def.visible_rows);
    if (row == -2 && def.first_row > 0) {
        def.first_row = std::max(0, def.first_row - def.visible_rows + 1);
        row = 0;
        scrolled = true;
    } else if (row == -1 && def.first_row > 0) {
        --def.first_row;
        row = 0;
        scrolled = true;
    } else if (row == def.visible_rows + 1 && def.first_row < last_page_first) {
        def.first_row = std::min(last_page_first, def.first_row + def.visible_rows - 1);
        row = def.visible_rows - 1;
        scrolled = true;
    } else if (row == def.visible_rows && def.first_row < last_page_first) {
        ++def.first_row;
        row = def.visible_rows - 1;
        scrolled = true;
    }
    if (scrolled) {
        update_grid_scroll(window, def);
        UpdateWindow(window);
        Sleep(100);
    }
    if (row >= def.visible_rows)
        row = -3;
    if (lines_drag > 0) {
        unmark_block(window, def);
        lines_drag = 2;
        if (row >= 0) {
            const int32_t hovered = std::min(def.first_row + row, rows - 1);
            if (hovered != def.lines_last) {
                invalidate_lines(window, def);
                def.lines_last = hovered;
                invalidate_lines(window, def);
            }
        }
    } else if (block_drag >= 1 && row >= 0 && column >= -2) {
        if (column == def.col_count && def.block_row0 >= 0) {
            const int32_t next = std::min(def.block_col1 + 1, def.col_count - 1);
            scroll_grid_to_column(window, def, next);
            column = next;
        } else if (column == -2 && def.block_row0 >= 0) {
            const int32_t previous = std::max(def.block_col1 - 1, 0);
            scroll_grid_to_column(window, def, previous);
            column = previous;
        }
        if (column >= 0 && column < def.col_count) {
            if (def.drag_row >= 0 && (row != def.drag_row || column != def.drag_col)) {
                unmark_block(window, def);
                def.block_row0 = anchor_row;
                def.block_col0 = def.drag_col;
                def.block_row1 = def.block_row0;
                def.block_col1 = def.block_col0;
                def.drag_row = def.drag_col = -1;
            }
            if (def.block_row0 >= 0) {
                block_drag = 2;
                const int32_t hovered = std::clamp(def.first_row + row, 0, rows - 1);
                if (hovered != def.block_row1 || column != def.block_col1) {
                    invalidate_block_span(window, def, def.block_row0, def.block_row1, hovered, def.block_col0,
                                          def.block_col1, column);
                    def.block_row1 = hovered;
                    def.block_col1 = column;
                }
            }
        }
    }
    if (def.has_vscroll) {
        def.scroll_info.fMask = SIF_POS;
        def.scroll_info.nPos = def.first_row;
        if (HWND bar = GetDlgItem(window, grid_scrollbar_id))
            SetScrollInfo(bar, SB_CTL, &def.scroll_info, TRUE);
    }
    return scrolled;
}

bool mouse_message_waiting()
{
    MSG msg{};
    return PeekMessage(&msg, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE) ||
           PeekMessage(&msg, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE);
}

} // namespace

void grid_move_up(HWND window, grid_def& def)
{
    move_up(window, def, false);
}
void grid_move_down(HWND window, grid_def& def)
{
    move_down(window, def, false);
}
void grid_page_up(HWND window, grid_def& def)
{
    page_up(window, def, false);
}
void grid_page_down(HWND window, grid_def& def)
{
    page_down(window, def, false);
}

void grid_insert_line(HWND window, grid_def& def, bool below, bool copy_previous)
{
    if (!finish_cell_edit(window, def))
        return;
    save_undo_state();
    const int32_t rows = grid_row_count(def);
    const int32_t row = rows == 0 ? 0 : absolute_row(def);
    addline(copy_previous ? 1 : 0, &def, row, rows, below ? 1 : 0);
    if (error_id != 0) {
        show_error_dialog();
        error_id = 0;
        begin_cell_edit(window, def);
        return;
    }
    if (rows > 0 && below)
        step_row_down(window, def);
    update_grid_scroll(window, def);
    create_grid_scrollbar(window, def);
    begin_cell_edit(window, def);
    show_column_help(def);
    refresh_other_windows(window);
}

LRESULT grid_key_down(HWND window, grid_def& def, WPARAM key)
{
    block_drag = lines_drag = 0;
    ReleaseCapture();
    const bool control = key_held(VK_CONTROL);
    const bool shift = key_held(VK_SHIFT);
    if (control && key_held(VK_MENU)) {
        open_spreadsheet_by_key(static_cast<int32_t>(key));
        return 0;
    }
    const int32_t rows = grid_row_count(def);
    if (rows == 0) {
        if (key == VK_F3 && !rows_come_from_elsewhere(def.table_id))
            insert_first_row(window, def);
        return 0;
    }
    if (control) {
        switch (key) {
        case 'A': select_all(window, def); return 0;
        case 'L': unmark_lines(window, def); return 0;
        case 'F': case 'M': case 'S': case 'U': case 'D':
            return 0;  // block fill, block math, view selection and deletion come with their commands
        case VK_RETURN:
            return 0;  // the cell button's dialog comes with the cell buttons
        default:
            break;
        }
    }
    const bool navigation = is_navigation_key(key);
    const bool extend = navigation && shift;
    if (extend && !shift_marking) {
        unmark_block(window, def);
        shift_marking = 1;
        def.block_row0 = def.block_row1 = absolute_row(def);
        def.block_col0 = def.block_col1 = def.cur_col;
    } else if (navigation && !shift) {
        shift_marking = 0;
    }
    const int32_t old_row1 = def.block_row1;
    const int32_t old_col1 = def.block_col1;
    switch (key) {
    case VK_TAB:
        if (shift)
            move_previous_cell(window, def, false);
        else
            move_next_cell(window, def, false);
        break;
    case VK_RETURN: press_enter(window, def, extend); break;
    case VK_ESCAPE: restore_cell(window, def); break;
    case VK_PRIOR: page_up(window, def, extend); break;
    case VK_NEXT: page_down(window, def, extend); break;
    case VK_HOME: move_home(window, def, extend); break;
    case VK_END: move_end(window, def, extend); break;
    case VK_LEFT: move_previous_cell(window, def, extend); break;
    case VK_RIGHT: move_next_cell(window, def, extend); break;
    case VK_UP: move_up(window, def, extend); break;
    case VK_DOWN: move_down(window, def, extend); break;
    case VK_INSERT:
    case VK_F3:
        if (!rows_come_from_elsewhere(def.table_id))
            SendMessage(window, WM_COMMAND, cmd_insert_line, 0);
        break;
    case VK_DELETE:
        if (!rows_come_from_elsewhere(def.table_id))
            start_new_entry(window);
        break;
    case VK_F2:
        if (HWND editor = GetDlgItem(window, grid_editor_id)) {
            editor_focus_toggle = editor_focus_toggle ? 0 : 1;
            SetFocus(editor_focus_toggle ? editor : window);
        }
        break;
    case VK_F8:
        if (!rows_come_from_elsewhere(def.table_id))
            SendMessage(window, WM_COMMAND, cmd_repeat_line, 0);
        break;
    default:
        break;
    }
    if (extend && def.block_row0 >= 0) {
        def.block_row1 = absolute_row(def);
        def.block_col1 = def.cur_col;
        invalidate_block_span(window, def, def.block_row0, old_row1, def.block_row1, def.block_col0, old_col1,
                              def.block_col1);
    }
    return 0;
}

LRESULT grid_char(HWND window, grid_def& def, WPARAM character)
{
    if (character == 4)  // Ctrl+D
        return 0;
    if (grid_row_count(def) == 0) {
        if (!rows_come_from_elsewhere(def.table_id))
            insert_first_row(window, def);
        return 0;
    }
    if (character == '\r' || character == 27 || character == '\t' || character < 32 || key_held(VK_CONTROL))
        return 0;
    if (def.col_kind[def.cur_col] == col_kind_check) {
        const int32_t value = (character == 'n' || character == 'N') ? 0 : character == ' ' ? 2 : 1;
        set_check_cell(window, def, value);
        return 0;
    }
    if (HWND editor = start_new_entry(window))
        SendMessage(editor, WM_CHAR, character, 0);
    return 0;
}

LRESULT grid_left_button_down(HWND window, grid_def& def, LPARAM lparam)
{
    const int32_t rows = grid_row_count(def);
    if (clicks_ignored(def, rows))
        return 0;
    SetFocus(window);
    const int32_t x = GET_X_LPARAM(lparam);
    const int32_t y = GET_Y_LPARAM(lparam);
    if (rows == 0) {
        if (y > def.header_top && !rows_come_from_elsewhere(def.table_id))
            insert_first_row(window, def);
        return 0;
    }
    editor_focus_toggle = 0;
    int32_t row = -3, column = -3;
    grid_cell_at_point(window, def, x, y, &row, &column);
    if (column >= 0 && column < def.col_count && def.col_kind[column] < 0 && row >= 0 && row <= def.visible_rows) {
        open_summary_sheet(def, row, column);
        return 0;
    }
    if (row < 0 || row > def.visible_rows || column < -1 || column >= def.col_count ||
        def.first_row + row >= rows)
        return 0;
    if (column == -1) {
        if (!finish_cell_edit(window, def))
            return 0;
        unmark_block(window, def);
        invalidate_lines(window, def);
        if (row == def.visible_rows) {
            ++def.first_row;
            scroll_grid_rows(window, def);
            row = def.visible_rows - 1;
        }
        def.lines_first = def.lines_last = def.first_row + row;
        invalidate_row_to_column(window, def, row, def.col_count);
        lines_drag = 1;
        set_line_buttons(true);
        return 0;
    }
    if (!finish_cell_edit(window, def))
        return 0;
    unmark_block(window, def);
    block_drag = 1;
    def.cur_row = row;
    def.cur_col = column;
    if (def.col_kind[column] == col_kind_check && row < def.visible_rows)
        set_check_cell(window, def, 2);
    if (row == def.visible_rows) {
        def.cur_row = def.visible_rows - 1;
        ++def.first_row;
        scroll_grid_rows(window, def);
        block_drag = 0;
    }
    if (scroll_grid_to_column(window, def, def.cur_col))
        block_drag = 0;
    begin_cell_edit(window, def);
    if (block_drag == 1) {
        def.drag_row = def.cur_row;
        def.drag_col = def.cur_col;
    }
    show_column_help(def);
    return 0;
}

LRESULT grid_mouse_move(HWND window, grid_def& def, WPARAM wparam, LPARAM lparam)
{
    if (!(wparam & MK_LBUTTON)) {
        block_drag = lines_drag = 0;
        if (GetCapture() == window)
            ReleaseCapture();
        return 0;
    }
    if (block_drag == 0 && lines_drag == 0)
        return 0;
    if (block_drag == 1 || lines_drag == 1)
        SetCapture(window);
    const int32_t x = GET_X_LPARAM(lparam);
    const int32_t y = GET_Y_LPARAM(lparam);
    while (drag_pass(window, def, x, y) && !mouse_message_waiting()) {
    }
    return 0;
}

LRESULT grid_left_button_up(HWND window, grid_def& def)
{
    const bool was_dragging = block_drag || lines_drag;
    if (was_dragging && GetCapture() == window)
        ReleaseCapture();
    if (lines_drag) {
        lines_drag = 0;
        if (!finish_cell_edit(window, def))
            return 0;
        unmark_block(window, def);
        begin_cell_edit(window, def);
        return 0;
    }
    if (block_drag == 2) {
        block_drag = 0;
        if (!finish_cell_edit(window, def))
            return 0;
        def.cur_row = def.block_row1 - def.first_row;
        int32_t column = std::max(def.block_col1, 0);
        if (def.col_kind[column] < 0) {
            const int32_t right = next_enterable(def, column);
            column = right >= 0 ? right : std::max(previous_enterable(def, column), 0);
        }
        def.cur_col = column;
        scroll_grid_to_column(window, def, def.cur_col);
        begin_cell_edit(window, def);
        show_column_help(def);
        return 0;
    }
    block_drag = 0;
    return 0;
}

LRESULT grid_mouse_wheel(HWND window, grid_def& def, WPARAM wparam)
{
    block_drag = lines_drag = 0;
    ReleaseCapture();
    const int delta = GET_WHEEL_DELTA_WPARAM(wparam);
    if (delta > 0)
        move_up(window, def, false);
    else if (delta < 0)
        move_down(window, def, false);
    return 0;
}

LRESULT grid_header_click(HWND window, grid_def& def, int32_t item)
{
    const int32_t column = def.first_col + item;
    if (column < 0 || column >= def.col_count || def.col_kind[column] <= 0)
        return 0;
    if (!finish_cell_edit(window, def))
        return 1;
    unmark_block(window, def);
    def.first_row = def.cur_row = 0;
    def.cur_col = column;
    def.block_row0 = 0;
    def.block_row1 = grid_row_count(def) - 1;
    def.block_col0 = def.block_col1 = column;
    scroll_grid_to_column(window, def, column);
    InvalidateRect(window, nullptr, FALSE);
    begin_cell_edit(window, def);
    show_column_help(def);
    return 1;
}

bool grid_navigation_command(HWND window, grid_def& def, int32_t id)
{
    switch (id) {
    case grid_previous_button_id:
        SetFocus(window);
        move_previous_cell(window, def, false);
        return true;
    case grid_next_button_id:
        SetFocus(window);
        move_next_cell(window, def, false);
        return true;
    case grid_editor_id:
        if (def.col_kind[def.cur_col] == col_kind_check)
            set_check_cell(window, def, 2);
        return true;
    case cmd_select_all:
        select_all(window, def);
        return true;
    case cmd_mark_all_lines:
        mark_all_lines(window, def);
        return true;
    case cmd_unmark_lines:
        unmark_lines(window, def);
        return true;
    case cmd_insert_line:
        if (!rows_come_from_elsewhere(def.table_id) && confirm_clear_results(0))
            grid_insert_line(window, def, false, false);
        return true;
    case cmd_repeat_line:
        if (!rows_come_from_elsewhere(def.table_id) && confirm_clear_results(0))
            grid_insert_line(window, def, true, true);
        return true;
    case cmd_save_defaults:
        // The typed text of an open editor belongs to the rows being saved.
        SendMessage(window, grid_commit_message, 0, 0);
        save_grid_defaults(def.table_id);
        return true;
    default:
        return false;
    }
}
