#include "sheets/results_browser.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/main_frame.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "platform/commctrl.h"
#include "results/solution_flags.h"
#include "settings/cell_fonts.h"
#include "settings/settings_values.h"
#include "sheets/browser_commands.h"
#include "sheets/browser_controls.h"
#include "sheets/browser_descriptions.h"
#include "sheets/browser_rows.h"
#include "sheets/cell_edit.h"
#include "sheets/control_strip.h"
#include "sheets/grid_window.h"
#include "sheets/result_cells.h"
#include "sheets/spreadsheet_open.h"
#include "view/view_windows.h"

namespace {

constexpr int32_t tab_strip_id = browser_tab_strip_id;
constexpr int32_t copy_button = 132;
constexpr int32_t block_button = 5015;
constexpr COLORREF warning_colour = RGB(128, 0, 0);

// Shared drag state of the browsers (one window is dragged at a time).
int32_t cell_drag = 0;   // 0 none, 1 button down on a cell, 2 block drag started
int32_t line_drag = 0;   // 0 none, 1 button down on a row number, 2 dragging
int32_t shift_block = 0; // a block anchored by Shift is being extended

result_grid_def* table_of(HWND window)
{
    const int32_t id = static_cast<int32_t>(GetWindowLongPtr(window, GWLP_USERDATA));
    return id ? browser_table_for_id(id) : nullptr;
}

int32_t row_height()
{
    return grid_row_height > 0 ? grid_row_height : 18;
}

int32_t header_height()
{
    return grid_header_height > 0 ? grid_header_height : 18;
}

RECT client_of(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    return r;
}

void create_header(HWND window, result_grid_def& def)
{
    if (HWND old = GetDlgItem(window, grid_header_id))
        DestroyWindow(old);
    grid_def& g = def.grid;
    HWND header = CreateWindowEx(0, "SysHeader32", nullptr, WS_CHILD | WS_VISIBLE | HDS_HORZ | HDS_BUTTONS, 0,
                                 def.tab_strip_height, g.col_left[g.col_count], header_height(), window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(grid_header_id)), nullptr, nullptr);
    // The first item stands over the row numbers.
    HDITEM corner{};
    corner.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    corner.cxy = g.row_number_width;
    corner.pszText = const_cast<char*>("");
    corner.fmt = HDF_CENTER | HDF_STRING;
    SendMessage(header, HDM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&corner));
    for (int32_t c = 0; c < g.col_count; ++c) {
        HDITEM item{};
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
        item.cxy = g.col_width[c];
        item.pszText = g.header_text[c];
        item.fmt = HDF_CENTER | HDF_STRING;
        SendMessage(header, HDM_INSERTITEM, static_cast<WPARAM>(c + 1), reinterpret_cast<LPARAM>(&item));
    }
}

void update_scroll(HWND window, result_grid_def& def)
{
    grid_def& g = def.grid;
    HWND bar = GetDlgItem(window, grid_scrollbar_id);
    if (!bar) {
        const RECT client = client_of(window);
        bar = CreateWindowEx(0, "Scrollbar", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, g.col_left[g.col_count] + 1,
                             g.rows_top, grid_scrollbar_width, std::max<int32_t>(0, client.bottom - g.rows_top), window,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(grid_scrollbar_id)), nullptr, nullptr);
    }
    g.scroll_info = SCROLLINFO{};
    g.scroll_info.cbSize = sizeof(SCROLLINFO);
    g.scroll_info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    g.scroll_info.nMax = std::max(0, def.row_count - 1);
    g.scroll_info.nPage = static_cast<UINT>(std::max(1, g.visible_rows));
    g.scroll_info.nPos = g.first_row;
    SetScrollInfo(bar, SB_CTL, &g.scroll_info, TRUE);
}

void show_current(HWND window, result_grid_def& def)
{
    update_scroll(window, def);
    browser_column_descriptions(def.grid.table_id, def.grid.cur_col, def.row_count);
    InvalidateRect(window, nullptr, FALSE);
}

// Keeps positions, block and marks inside the rows after they may have changed.
void normalise(result_grid_def& def)
{
    grid_def& g = def.grid;
    const int32_t last = def.row_count - 1;
    if (g.first_row + g.cur_row > last)
        g.first_row = g.cur_row = 0;
    if (g.lines_first > g.lines_last)
        std::swap(g.lines_first, g.lines_last);
    if (g.lines_first > last)
        g.lines_first = g.lines_last = -1;
    else if (g.lines_last > last)
        g.lines_last = last;
    if (g.block_row0 > g.block_row1)
        std::swap(g.block_row0, g.block_row1);
    if (g.block_col0 > g.block_col1)
        std::swap(g.block_col0, g.block_col1);
    if (g.block_row0 > last)
        g.block_row0 = g.block_row1 = g.block_col0 = g.block_col1 = -1;
    else if (g.block_row1 > last)
        g.block_row1 = last;
}

void reset_view(result_grid_def& def)
{
    grid_def& g = def.grid;
    g.first_row = g.cur_row = g.cur_col = g.first_col = 0;
    g.block_row0 = g.block_col0 = g.block_row1 = g.block_col1 = -1;
    g.lines_first = g.lines_last = -1;
    g.drag_row = g.drag_col = -1;
}

void clear_block(grid_def& g)
{
    g.block_row0 = g.block_col0 = g.block_row1 = g.block_col1 = -1;
}

// Moves the current cell to absolute row `row` and column `column`, scrolling as little as needed.
void move_to(HWND window, result_grid_def& def, int32_t row, int32_t column, bool shift)
{
    grid_def& g = def.grid;
    const int32_t old_row = g.first_row + g.cur_row;
    const int32_t old_col = g.cur_col;
    row = std::clamp(row, 0, std::max(0, def.row_count - 1));
    column = std::clamp(column, 0, std::max(0, g.col_count - 1));
    if (shift) {
        if (!shift_block || g.block_row0 < 0) {
            g.block_row0 = old_row;
            g.block_col0 = old_col;
            shift_block = 1;
        }
        g.block_row1 = row;
        g.block_col1 = column;
        set_frame_button_state(copy_button, true);
        set_frame_button_state(block_button, true);
    } else {
        if (g.block_row0 >= 0) {
            set_frame_button_state(copy_button, false);
            set_frame_button_state(block_button, false);
        }
        clear_block(g);
        shift_block = 0;
    }
    const int32_t visible = std::max(1, g.visible_rows);
    if (row < g.first_row)
        g.first_row = row;
    else if (row >= g.first_row + visible)
        g.first_row = row - visible + 1;
    g.first_row = std::clamp(g.first_row, 0, std::max(0, def.row_count - 1));
    g.cur_row = row - g.first_row;
    g.cur_col = column;
    show_current(window, def);
}

bool selectable(const grid_def& g, int32_t column)
{
    return column >= 0 && column < g.col_count && g.col_kind[column] >= 0;
}

// The next (step 1) or previous (step -1) selectable column from `column`, or -1 past the end.
int32_t next_selectable(const grid_def& g, int32_t column, int32_t step)
{
    for (int32_t c = column + step; c >= 0 && c < g.col_count; c += step)
        if (selectable(g, c))
            return c;
    return -1;
}

int32_t first_selectable(const grid_def& g)
{
    return std::max(0, next_selectable(g, -1, 1));
}

int32_t last_selectable(const grid_def& g)
{
    return std::max(0, next_selectable(g, g.col_count, -1));
}

void set_block_buttons(bool block)
{
    set_frame_button_state(block_button, block);
    set_frame_button_state(copy_button, block);
}

// The previous selectable column, or the last of the previous row (the row stays on row 0).
void move_previous_column(HWND window, result_grid_def& def, bool shift)
{
    grid_def& g = def.grid;
    const int32_t row = g.first_row + g.cur_row;
    const int32_t previous = next_selectable(g, g.cur_col, -1);
    if (previous >= 0)
        move_to(window, def, row, previous, shift);
    else if (row > 0)
        move_to(window, def, row - 1, last_selectable(g), shift);
}

// The next selectable column, or the first of the next row (the row stays on the last row).
void move_next_column(HWND window, result_grid_def& def, bool shift)
{
    grid_def& g = def.grid;
    const int32_t row = g.first_row + g.cur_row;
    const int32_t next = next_selectable(g, g.cur_col, 1);
    if (next >= 0)
        move_to(window, def, row, next, shift);
    else if (row < def.row_count - 1)
        move_to(window, def, row + 1, first_selectable(g), shift);
}

// The browser's own keyboard shortcuts: the command of a Ctrl key or function key, or 0.
int32_t shortcut_command(WPARAM key)
{
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (control) {
        switch (key) {
        case 'A': return 5009;
        case 'L': return 5014;
        case 'S': return 5050;
        case 'U': return 5051;
        default: return 0;
        }
    }
    switch (key) {
    case VK_F1: return 5020;
    case VK_F5: return 5024;
    case VK_F9: return 5004;
    default: return 0;
    }
}

LRESULT key_down(HWND window, result_grid_def& def, WPARAM key)
{
    grid_def& g = def.grid;
    if (GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) < 0 && key >= 'A' && key <= 'Z') {
        open_spreadsheet_by_key(static_cast<int32_t>(key));
        return 0;
    }
    if (def.row_count < 1)
        return 0;
    if (const int32_t command = shortcut_command(key)) {
        SendMessage(window, WM_COMMAND, static_cast<WPARAM>(command), 0);
        return 0;
    }
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const int32_t row = g.first_row + g.cur_row;
    const int32_t last = def.row_count - 1;
    const int32_t visible = std::max(1, g.visible_rows);
    switch (key) {
    case VK_UP: if (row > 0) move_to(window, def, row - 1, g.cur_col, shift); break;
    case VK_DOWN: if (row < last) move_to(window, def, row + 1, g.cur_col, shift); break;
    case VK_LEFT: move_previous_column(window, def, shift); break;
    case VK_TAB:
        if (shift)
            move_previous_column(window, def, false);
        else
            move_next_column(window, def, false);
        break;
    case VK_RIGHT: move_next_column(window, def, shift); break;
    case VK_RETURN: move_to(window, def, std::min(row + 1, last), first_selectable(g), shift); break;
    case VK_PRIOR: {
        const int32_t top = std::max(0, g.first_row - (visible - 1));
        const int32_t cur = top == 0 && g.first_row - (visible - 1) < 0 ? 0 : top + g.cur_row;
        g.first_row = top;
        move_to(window, def, cur, g.cur_col, shift);
        break;
    }
    case VK_NEXT: {
        int32_t top = g.first_row + (visible - 1);
        if (top + visible > def.row_count) {
            // The last full window, the current row at its bottom.
            g.first_row = std::max(0, def.row_count - visible);
            move_to(window, def, last, g.cur_col, shift);
            break;
        }
        g.first_row = top;
        move_to(window, def, top + g.cur_row, g.cur_col, shift);
        break;
    }
    case VK_HOME: g.first_row = 0; move_to(window, def, 0, first_selectable(g), shift); break;
    case VK_END:
        g.first_row = std::max(0, def.row_count - visible);
        move_to(window, def, last, first_selectable(g), shift);
        break;
    default: return DefMDIChildProc(window, WM_KEYDOWN, key, 0);
    }
    return 0;
}

// The absolute row and the column under a client point; false outside the rows and columns.
bool hit(const result_grid_def& def, int32_t x, int32_t y, int32_t* row, int32_t* column)
{
    const grid_def& g = def.grid;
    if (y < g.rows_top)
        return false;
    *row = g.first_row + (y - g.rows_top) / row_height();
    if (*row >= def.row_count)
        return false;
    *column = -1;
    for (int32_t c = 0; c < g.col_count; ++c)
        if (x >= g.col_left[c] && x < g.col_left[c + 1])
            *column = c;
    return true;
}

LRESULT left_button_down(HWND window, result_grid_def& def, LPARAM lparam)
{
    grid_def& g = def.grid;
    SetFocus(window);
    int32_t row = 0, column = 0;
    if (!hit(def, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), &row, &column))
        return 0;
    if (GET_X_LPARAM(lparam) < g.row_number_width) {
        if (g.lines_first >= 0)
            InvalidateRect(window, nullptr, FALSE);
        // The partly shown row under the last full one scrolls into view.
        if (row >= g.first_row + g.visible_rows && g.visible_rows > 0) {
            g.first_row = row - g.visible_rows + 1;
            g.cur_row = std::max(0, g.cur_row - 1);
            update_scroll(window, def);
        }
        g.lines_first = g.lines_last = row;
        line_drag = 1;
        set_line_buttons(true);
        SetCapture(window);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    }
    if (column < 0 || !selectable(g, column))
        return 0;
    clear_block(g);
    shift_block = 0;
    g.drag_row = row;
    g.drag_col = column;
    cell_drag = 1;
    SetCapture(window);
    move_to(window, def, row, column, false);
    return 0;
}

// One step of a drag: extends the marked lines or the block to the cell under the mouse; above or
// below the rows it first scrolls one row (a page when far outside). True when it scrolled.
bool drag_step(HWND window, result_grid_def& def, int32_t x, int32_t y)
{
    grid_def& g = def.grid;
    if (def.row_count < 1)
        return false;
    int32_t row = -3, column = -3;
    grid_cell_at_point(window, g, x, y, &row, &column);
    const int32_t visible = std::max(1, g.visible_rows);
    const int32_t last_top = std::max(0, def.row_count - visible);
    bool scrolled = false;
    if (row == -2 && g.first_row > 0) {
        g.first_row = std::max(0, g.first_row - (visible - 1));
        scrolled = true;
    } else if (row == -1 && g.first_row > 0) {
        --g.first_row;
        scrolled = true;
    } else if (row == visible + 1 && g.first_row < last_top) {
        g.first_row = std::min(last_top, g.first_row + visible - 1);
        scrolled = true;
    } else if (row == visible && g.first_row < last_top) {
        ++g.first_row;
        scrolled = true;
    }
    if (row < 0)
        row = 0;
    else if (row >= visible)
        row = visible - 1;
    const int32_t hovered = std::clamp(g.first_row + row, 0, def.row_count - 1);
    if (line_drag) {
        line_drag = 2;
        g.lines_last = hovered;
    } else if (cell_drag) {
        if (column == -2 || column == -1)
            column = first_selectable(g);
        else if (column >= g.col_count)
            column = last_selectable(g);
        if (selectable(g, column) && g.drag_row >= 0) {
            if (cell_drag == 1 && (hovered != g.drag_row || column != g.drag_col)) {
                cell_drag = 2;
                set_block_buttons(true);
            }
            if (cell_drag == 2) {
                g.block_row0 = g.drag_row;
                g.block_col0 = g.drag_col;
                g.block_row1 = hovered;
                g.block_col1 = column;
            }
        }
    }
    g.cur_row = std::clamp(g.cur_row, 0, visible - 1);
    InvalidateRect(window, nullptr, FALSE);
    if (scrolled) {
        update_scroll(window, def);
        UpdateWindow(window);
        Sleep(100);
    }
    return scrolled;
}

bool mouse_message_waiting()
{
    MSG msg{};
    return PeekMessage(&msg, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_NOREMOVE) ||
           PeekMessage(&msg, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE);
}

LRESULT mouse_move(HWND window, result_grid_def& def, WPARAM wparam, LPARAM lparam)
{
    if (!cell_drag && !line_drag)
        return 0;
    if (!(wparam & MK_LBUTTON)) {
        cell_drag = line_drag = 0;
        if (GetCapture() == window)
            ReleaseCapture();
        return 0;
    }
    // Outside the rows the window keeps scrolling, one step per 100 ms, until the mouse moves
    // again or the button comes up.
    while (drag_step(window, def, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)) && !mouse_message_waiting()) {
    }
    return 0;
}

LRESULT left_button_up(HWND window, result_grid_def& def)
{
    grid_def& g = def.grid;
    if (cell_drag == 2 && g.block_row1 >= 0) {
        const int32_t row = g.block_row1, column = g.block_col1;
        const int32_t r0 = g.block_row0, c0 = g.block_col0;
        move_to(window, def, row, column, false);
        g.block_row0 = r0, g.block_col0 = c0, g.block_row1 = row, g.block_col1 = column;
        set_block_buttons(true);
    }
    if (line_drag && g.lines_first > g.lines_last)
        std::swap(g.lines_first, g.lines_last);
    cell_drag = line_drag = 0;
    if (GetCapture() == window)
        ReleaseCapture();
    return 0;
}

// A header click on a column of positive kind selects the whole column.
LRESULT header_click(HWND window, result_grid_def& def, int32_t item)
{
    grid_def& g = def.grid;
    const int32_t column = g.first_col + item - 1;  // item 0 stands over the row numbers
    if (column < 0 || column >= g.col_count || g.col_kind[column] <= 0 || def.row_count < 1)
        return 0;
    shift_block = 0;
    g.first_row = g.cur_row = 0;
    g.cur_col = column;
    g.block_row0 = 0;
    g.block_row1 = def.row_count - 1;
    g.block_col0 = g.block_col1 = column;
    set_frame_button_state(copy_button, true);
    show_current(window, def);
    return 0;
}

LRESULT vertical_scroll(HWND window, result_grid_def& def, WPARAM wparam)
{
    grid_def& g = def.grid;
    const int32_t visible = std::max(1, g.visible_rows);
    const int32_t last_top = std::max(0, def.row_count - visible);
    const int32_t row = g.first_row + g.cur_row;
    switch (LOWORD(wparam)) {
    case SB_LINEUP:
        if (g.first_row > 0) { --g.first_row; g.cur_row = std::min(row - g.first_row, visible - 1); }
        else if (row > 0) move_to(window, def, row - 1, g.cur_col, false);
        break;
    case SB_LINEDOWN:
        if (g.first_row < last_top) { ++g.first_row; g.cur_row = std::max(0, row - g.first_row); }
        else move_to(window, def, std::min(row + 1, def.row_count - 1), g.cur_col, false);
        break;
    case SB_PAGEUP: return key_down(window, def, VK_PRIOR);
    case SB_PAGEDOWN: return key_down(window, def, VK_NEXT);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        g.first_row = std::clamp(static_cast<int32_t>(HIWORD(wparam)), 0, last_top);
        g.cur_row = g.first_row == 0 ? 0 : (g.first_row == last_top ? std::min(visible, def.row_count) - 1 : 0);
        break;
    default: break;
    }
    show_current(window, def);
    return 0;
}

bool in_block(const grid_def& g, int32_t row, int32_t column)
{
    if (g.block_row0 < 0)
        return false;
    return row >= std::min(g.block_row0, g.block_row1) && row <= std::max(g.block_row0, g.block_row1) &&
           column >= std::min(g.block_col0, g.block_col1) && column <= std::max(g.block_col0, g.block_col1);
}

void paint(HWND window, result_grid_def& def)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    const grid_def& g = def.grid;
    const RECT client = client_of(window);
    RECT area{0, g.rows_top, client.right, client.bottom};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    if (grid_fonts[0])
        SelectObject(dc, grid_fonts[0]);
    // One row buffer for the whole paint.
    std::vector<result_cell> cells(static_cast<size_t>(g.col_count + 1));
    const int32_t h = row_height();
    for (int32_t r = 0; r <= g.visible_rows && g.first_row + r < def.row_count; ++r) {
        const int32_t row = g.first_row + r;
        const int32_t top = g.rows_top + r * h;
        clear_result_row(cells.data(), g.col_count + 1);
        results_cell_dispatch(g.table_id, row, g.floor_index, cells.data());
        const bool marked = g.lines_first >= 0 && row >= std::min(g.lines_first, g.lines_last) &&
                            row <= std::max(g.lines_first, g.lines_last);
        RECT number{0, top, g.row_number_width, top + h};
        FillRect(dc, &number, static_cast<HBRUSH>(GetStockObject(marked ? GRAY_BRUSH : LTGRAY_BRUSH)));
        char text[16];
        std::snprintf(text, sizeof text, "%d", row + 1);
        SetTextColor(dc, RGB(0, 0, 0));
        DrawText(dc, text, -1, &number, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        for (int32_t c = g.first_col; c < g.col_count; ++c) {
            RECT cell{g.col_left[c], top, g.col_left[c + 1], top + h};
            const bool current = def.paint_mode == 1 && r == g.cur_row && c == g.cur_col;
            if (in_block(g, row, c) || marked)
                FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
            SetTextColor(dc, result_row_highlight ? warning_colour : RGB(0, 0, 0));
            DrawText(dc, cells[static_cast<size_t>(c)].text, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            if (current)
                FrameRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
    }
    EndPaint(window, &ps);
}

// Tables 720, 881, 916 and 917 show their tabs only when the solution mixes overstrength and
// ordinary combinations; the other tabbed tables always.
int32_t tab_strip_height_of(const result_grid_def& def)
{
    const int32_t id = def.grid.table_id;
    if (id == 720 || id == 881 || id == 916 || id == 917)
        return mixed_overstrength_solution ? browser_tab_strip_height : 0;
    return def.grid.tab_group > 0 && browser_tab_table(def.grid.tab_group, 0) ? def.grid_top : 0;
}

void on_create(HWND window, LPARAM lparam)
{
    const char* icon = product_variant == 0 ? "KAZMIRAICON" : product_variant == 3 ? "GRUNDOICON" : "TELLARICON";
    SetClassLongPtr(window, GCLP_HICON, reinterpret_cast<LONG_PTR>(LoadIcon(GetModuleHandle(nullptr), icon)));
    const CREATESTRUCT* create = reinterpret_cast<const CREATESTRUCT*>(lparam);
    result_grid_def* def = create && create->lpszName ? browser_table_for_title(create->lpszName) : nullptr;
    if (!def) {
        MessageBox(mdi_client_window, " return 4 ", "", MB_OK);
        return;
    }
    SetWindowLongPtr(window, GWLP_USERDATA, def->grid.table_id);
    grid_def& g = def->grid;
    cell_drag = line_drag = shift_block = 0;
    reset_view(*def);
    def->tab_strip_height = tab_strip_height_of(*def);
    g.rows_top = def->tab_strip_height + header_height();
    set_browser_column_edges(g);
    browser_rows_build(g.table_id, g.floor_index);
    browser_lut_build(g.table_id, g.floor_index);
    create_header(window, *def);
    create_browser_corner_buttons(window, *def);
    grid_toolbar_strip(window, g.tab_group, g.table_id, g.row_number_width);
    const RECT client = client_of(window);
    g.visible_rows = std::max(0, (static_cast<int32_t>(client.bottom) - g.rows_top) / row_height());
    update_scroll(window, *def);
    if (def->row_count < 1)
        InvalidateRect(window, nullptr, TRUE);
    browser_column_descriptions(g.table_id, 0, def->row_count);
    // Height fit: the rows and the header, at least four rows.
    RECT outer{};
    GetWindowRect(window, &outer);
    const int32_t frame = (outer.bottom - outer.top) - client.bottom;
    const int32_t wanted = std::max(def->tab_strip_height + (def->row_count + 1) * row_height() + header_height() + frame,
                                    def->tab_strip_height + 4 * row_height() + header_height() + frame);
    if (wanted < outer.bottom - outer.top) {
        POINT at{outer.left, outer.top};
        ScreenToClient(mdi_client_window, &at);
        MoveWindow(window, at.x, at.y, outer.right - outer.left, wanted - 2, TRUE);
    }
}

void on_destroy(HWND window, result_grid_def& def)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    POINT at{outer.left, outer.top};
    ScreenToClient(mdi_client_window, &at);
    def.grid.win_x = at.x;
    def.grid.win_y = at.y;
    def.grid.win_w = outer.right - outer.left;
    def.grid.win_h = outer.bottom - outer.top;
    if (def.grid.tab_group > 0) {
        browser_group_place& place = browser_group_record(def.grid.tab_group);
        place.left = def.grid.win_x;
        place.top = def.grid.win_y;
    }
    destroy_browser_tool_tip(window);
    if (browser_waiting_window == window) {
        browser_waiting_window = nullptr;
        browser_waiting_nudged = 0;
    }
    browser_lut_free(def);
}

void on_size(HWND window, result_grid_def& def)
{
    grid_def& g = def.grid;
    RECT outer{};
    GetWindowRect(window, &outer);
    const int32_t minimum = std::max(tab_strip_width(window), browser_table_width(g));
    if (outer.right - outer.left < minimum) {
        POINT at{outer.left, outer.top};
        ScreenToClient(mdi_client_window, &at);
        MoveWindow(window, at.x, at.y, minimum, outer.bottom - outer.top, TRUE);
        return;
    }
    const RECT client = client_of(window);
    const int32_t visible = (static_cast<int32_t>(client.bottom) - g.rows_top) / row_height();
    if (visible < 1)
        return;
    if (g.block_row0 >= 0)
        set_block_buttons(false);
    clear_block(g);
    if (g.cur_row >= visible) {
        g.first_row += g.cur_row - visible + 1;
        g.cur_row = visible - 1;
    } else if (visible > g.visible_rows && g.first_row + visible > def.row_count) {
        const int32_t top = std::max(0, def.row_count - visible);
        g.cur_row += g.first_row - top;
        g.first_row = top;
    }
    g.visible_rows = visible;
    if (HWND bar = GetDlgItem(window, grid_scrollbar_id))
        DestroyWindow(bar);
    update_scroll(window, def);
    InvalidateRect(window, nullptr, FALSE);
}

void refresh(HWND window, result_grid_def& def)
{
    cell_drag = line_drag = shift_block = 0;
    normalise(def);
    rebuild_results_toolbar(def.grid.toolbar_kind);
    set_block_buttons(def.grid.block_row0 >= 0);
    set_line_buttons(def.grid.lines_first >= 0);
    fill_force_selector(window, def.grid.table_id, def.grid.floor_index);
    if (HWND bar = GetDlgItem(window, grid_scrollbar_id))
        DestroyWindow(bar);
    show_current(window, def);
}

void on_mdi_activate(HWND window, result_grid_def& def, WPARAM losing, LPARAM gaining)
{
    if (reinterpret_cast<HWND>(losing) == window) {
        cell_drag = line_drag = 0;
        if (status_bar) {
            SendMessage(status_bar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
            SendMessage(status_bar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>(""));
        }
        if (!gaining)
            rebuild_results_toolbar(840);
    }
    if (reinterpret_cast<HWND>(gaining) == window &&
        (browser_switch_table == 0 || browser_switch_table == def.grid.table_id))
        refresh(window, def);
}

// The window left by a presentation switch goes at the next message of another browser; the
// waiting window itself nudges the active browser once so that this happens soon.
bool settle_waiting_window(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result)
{
    HWND waiting = browser_waiting_window;
    // Its own destruction runs as usual: the place is saved and the tool tip goes with it.
    if (!waiting || (waiting == window && message == WM_DESTROY))
        return false;
    if (waiting != window) {
        browser_waiting_window = nullptr;
        browser_waiting_nudged = 0;
        if (IsWindow(waiting)) {
            EnableWindow(waiting, FALSE);
            ShowWindow(waiting, SW_HIDE);
            SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(waiting), 0);
        }
        return false;
    }
    if (!browser_waiting_nudged) {
        browser_waiting_nudged = 1;
        HWND active = mdi_client_window
                          ? reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0))
                          : nullptr;
        if (active && active != window)
            SendMessage(active, WM_RBUTTONDOWN, 0, 0);
    }
    *result = IsWindow(window) ? DefMDIChildProc(window, message, wparam, lparam) : 0;
    return true;
}

LRESULT on_notify(HWND window, result_grid_def& def, WPARAM wparam, LPARAM lparam)
{
    auto* header = reinterpret_cast<NMHDR*>(lparam);
    if (!header)
        return 0;
    if (header->code == TTN_GETDISPINFO) {
        browser_tool_tip_text(header);
        return 0;
    }
    if (header->idFrom == static_cast<UINT_PTR>(tab_strip_id) && header->code == TCN_SELCHANGE) {
        const int32_t tab = static_cast<int32_t>(SendMessage(header->hwndFrom, TCM_GETCURSEL, 0, 0));
        if (switch_browser_presentation(window, def, tab)) {
            browser_waiting_window = window;
            browser_waiting_nudged = 0;
        }
        return 0;
    }
    if (header->idFrom == static_cast<UINT_PTR>(grid_header_id) && header->code == HDN_ITEMCLICK)
        return header_click(window, def, reinterpret_cast<NMHEADER*>(lparam)->iItem);
    return DefMDIChildProc(window, WM_NOTIFY, wparam, lparam);
}

// The column buttons, the cell check control and the selector; every other command belongs to
// the browser's command set.
LRESULT on_command(HWND window, result_grid_def& def, WPARAM wparam, LPARAM lparam)
{
    const int32_t id = LOWORD(wparam);
    switch (id) {
    case grid_previous_button_id:
        SetFocus(window);
        if (def.row_count > 0)
            move_previous_column(window, def, false);
        return 0;
    case grid_next_button_id:
        SetFocus(window);
        if (def.row_count > 0)
            move_next_column(window, def, false);
        return 0;
    case grid_editor_id:
        return 0;
    case grid_floor_chooser_id:
        if (HIWORD(wparam) == CBN_SELCHANGE)
            browser_selector_changed(window, def, reinterpret_cast<HWND>(lparam));
        return 0;
    default:
        return browser_command(window, def, id);
    }
}

LRESULT on_context_menu(HWND window, result_grid_def& def, LPARAM lparam)
{
    if (is_active_grid(window))
        show_browser_popup_menu(window, def, lparam);
    return 0;
}

LRESULT control_colour(WPARAM wparam)
{
    HDC dc = reinterpret_cast<HDC>(wparam);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(192, 192, 192));
    return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
}

} // namespace


int32_t tab_strip_width(HWND window)
{
    HWND tabs = window ? GetDlgItem(window, tab_strip_id) : nullptr;
    if (!tabs)
        return 20;
    int32_t width = 20;
    const int32_t count = static_cast<int32_t>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int32_t k = 0; k < count; ++k) {
        RECT r{};
        SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&r));
        width += r.right - r.left;
    }
    return width;
}

void refresh_browser_header_texts(HWND window, result_grid_def& def)
{
    HWND header = GetDlgItem(window, grid_header_id);
    if (!header)
        return;
    for (int32_t c = def.grid.first_col; c < def.grid.col_count; ++c) {
        HDITEM item{};
        item.mask = HDI_TEXT | HDI_FORMAT;
        item.pszText = def.grid.header_text[c];
        item.fmt = HDF_CENTER | HDF_STRING;
        SendMessage(header, HDM_SETITEM, static_cast<WPARAM>(c - def.grid.first_col + 1), reinterpret_cast<LPARAM>(&item));
    }
}


LRESULT CALLBACK browser_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE) {
        on_create(window, lparam);
        return 0;
    }
    LRESULT settled = 0;
    if (settle_waiting_window(window, message, wparam, lparam, &settled))
        return settled;
    const int32_t id = static_cast<int32_t>(GetWindowLongPtr(window, GWLP_USERDATA));
    if (!id)
        return DefMDIChildProc(window, message, wparam, lparam);
    result_grid_def* def = table_of(window);
    if (!def)
        return 0;
    // The rows of the table as they are now.
    browser_rows_build(id, def->grid.floor_index);
    browser_lut_build(id, def->grid.floor_index);
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (!browser_results_available(id))
            return 0;
        break;
    case WM_MDIACTIVATE:
        if (!browser_results_available(id))
            return 0;
        on_mdi_activate(window, *def, wparam, lparam);
        break;
    case WM_PAINT:
        if (!browser_results_available(id)) {
            PAINTSTRUCT ps;
            BeginPaint(window, &ps);
            EndPaint(window, &ps);
            return 0;
        }
        if (!is_active_grid(window))
            def->paint_mode = 2;
        paint(window, *def);
        def->paint_mode = 1;
        return 0;
    case WM_DESTROY:
        on_destroy(window, *def);
        break;
    case WM_SIZE:
        on_size(window, *def);
        break;
    case WM_NOTIFY:
        return on_notify(window, *def, wparam, lparam);
    case WM_COMMAND:
        return on_command(window, *def, wparam, lparam);
    case WM_CONTEXTMENU:
        return on_context_menu(window, *def, lparam);
    case WM_INITMENUPOPUP:
        if (is_active_grid(window))
            grey_line_commands(reinterpret_cast<HMENU>(wparam), *def);
        return 0;
    case WM_MENUSELECT:
        show_menu_item_help(LOWORD(wparam), HIWORD(wparam));
        return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        return control_colour(wparam);
    case WM_KEYDOWN:
        return key_down(window, *def, wparam);
    case WM_LBUTTONDOWN:
        return left_button_down(window, *def, lparam);
    case WM_MOUSEMOVE:
        return mouse_move(window, *def, wparam, lparam);
    case WM_LBUTTONUP:
        return left_button_up(window, *def);
    case WM_MOUSEWHEEL:
        return key_down(window, *def, GET_WHEEL_DELTA_WPARAM(wparam) > 0 ? VK_UP : VK_DOWN);
    case WM_VSCROLL:
        return vertical_scroll(window, *def, wparam);
    case browser_reset_message:
        reset_view(*def);
        refresh(window, *def);
        return 0;
    case browser_update_message:
        update_scroll(window, *def);
        fill_force_selector(window, id, def->grid.floor_index);
        return 0;
    default:
        break;
    }
    return DefMDIChildProc(window, message, wparam, lparam);
}

bool register_browser_window_class()
{
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = browser_window_proc;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Browser Window";
    return RegisterClass(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}
