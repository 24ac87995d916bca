#include "sheets/grid_window.h"

#include <algorithm>
#include <cstring>

#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "app/main_frame.h"
#include "core/error_state.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "model/load_lists.h"
#include "model/undo_snapshots.h"
#include "settings/cell_fonts.h"
#include "settings/settings_values.h"
#include "sheets/cell_edit.h"
#include "sheets/grid_navigation.h"
#include "sheets/grid_paint.h"
#include "sheets/control_strip.h"
#include "sheets/grid_tabs.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_rows.h"
#include "sheets/spreadsheet_open.h"
#include "view/other_views_refresh.h"

int32_t block_drag = 0;
int32_t lines_drag = 0;
int32_t editor_focus_toggle = 0;
int32_t shift_marking = 0;
int32_t app_closing = 0;

namespace {

constexpr UINT status_text_message = 1025;

int32_t row_height()
{
    return grid_row_height;
}

void clear_shared_flags()
{
    block_drag = lines_drag = editor_focus_toggle = shift_marking = 0;
}

void clear_marks(grid_def& def)
{
    def.block_row0 = def.block_col0 = def.block_row1 = def.block_col1 = -1;
    def.lines_first = def.lines_last = -1;
    def.drag_row = def.drag_col = -1;
}

int32_t first_enterable_column(const grid_def& def)
{
    for (int32_t k = 0; k < def.col_count; ++k)
        if (def.col_kind[k] >= 0)
            return k;
    return 0;
}

RECT client_rect(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return client;
}

void invalidate(HWND window, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    RECT r{left, top, right, bottom};
    InvalidateRect(window, &r, FALSE);
}

void rebuild_scrollbar(HWND window, grid_def& def)
{
    create_grid_scrollbar(window, def);
}

// Header item of column `column` at header position `position`.
void insert_header_item(HWND header, const grid_def& def, int32_t position, int32_t column)
{
    HDITEM item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.cxy = def.col_left[column + 1] - def.col_left[column];
    item.pszText = const_cast<char*>(def.header_text[column]);
    item.fmt = HDF_CENTER | HDF_STRING;
    SendMessage(header, HDM_INSERTITEM, position, reinterpret_cast<LPARAM>(&item));
}

void place_header(HWND window, const grid_def& def)
{
    if (HWND header = GetDlgItem(window, grid_header_id))
        MoveWindow(header, def.col_left[def.first_col] + 1, def.header_top,
                   def.col_left[def.col_count] - def.col_left[def.first_col], grid_header_height, TRUE);
}

void corner_buttons(HWND window, const grid_def& def)
{
    const int32_t x = (def.row_number_width - 32) / 3;
    const int32_t y = def.header_top + (grid_row_height - 16) / 2;
    const struct {
        int32_t id;
        int32_t x;
        const char* bitmap;
    } buttons[] = {{grid_previous_button_id, x, "LEFTBUTTON"}, {grid_next_button_id, 2 * x + 16, "RIGHTBUTTON"}};
    for (const auto& b : buttons) {
        HWND button = CreateWindowEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_BITMAP | BS_FLAT, b.x, y, 16, 16,
                                     window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), nullptr, nullptr);
        if (HBITMAP picture = find_program_bitmap(b.bitmap))
            SendMessage(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
    }
}

// The window's top-left corner in its MDI client's client coordinates.
POINT position_in_parent(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    POINT at{outer.left, outer.top};
    ScreenToClient(GetParent(window), &at);
    return at;
}

// The window never grows here: it shrinks to the rows plus two, at least six rows high.
void fit_height(HWND window, const grid_def& def, int32_t rows)
{
    RECT outer{}, client = client_rect(window);
    GetWindowRect(window, &outer);
    const int32_t nonclient = (outer.bottom - outer.top) - (client.bottom - client.top);
    const int32_t h = row_height();
    const int32_t wanted = std::max(def.header_top + (rows + 2) * h + grid_header_height + nonclient,
                                    def.header_top + 6 * h + grid_header_height + nonclient);
    if (wanted >= outer.bottom - outer.top)
        return;
    const POINT at = position_in_parent(window);
    MoveWindow(window, at.x, at.y, outer.right - outer.left, wanted, TRUE);
}

LRESULT on_create(HWND window, LPARAM lparam)
{
    const auto* create = reinterpret_cast<const CREATESTRUCT*>(lparam);
    grid_def* found = grid_definition_by_title(create && create->lpszName ? create->lpszName : "");
    if (!found)
        return -1;
    grid_def& def = *found;
    SetWindowLongPtr(window, GWL_USERDATA, def.table_id);
    clear_shared_flags();
    def.first_row = def.cur_row = 0;
    def.cur_col = first_enterable_column(def);
    def.first_col = 0;
    def.editing = 0;
    def.rows_top = def.header_top + grid_header_height;
    clear_marks(def);
    def.has_vscroll = 0;
    def.col_left[0] = def.row_number_width;
    for (int32_t k = 1; k <= def.col_count; ++k)
        def.col_left[k] = def.col_left[k - 1] + def.col_width[k - 1];
    grid_toolbar_strip(window, def.tab_group, def.table_id, def.row_number_width);
    create_grid_header(window, def);
    corner_buttons(window, def);
    const int32_t rows = grid_row_count(def);
    if (rows == 0)
        InvalidateRect(window, nullptr, FALSE);
    begin_cell_edit(window, def);
    status_help_text(def.table_id, def.cur_col, def.first_row + def.cur_row, rows);
    fit_height(window, def, rows);
    return 0;
}

void on_destroy(HWND window, grid_def& def)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    const POINT at = position_in_parent(window);
    def.win_x = at.x;
    def.win_y = at.y;
    def.win_w = outer.right - outer.left;
    def.win_h = outer.bottom - outer.top;
    def.editing = 0;
}

void on_size(HWND window, grid_def& def)
{
    const RECT client = client_rect(window);
    const int32_t fit = (client.bottom - def.rows_top) / row_height();
    if (fit < 1)
        return;
    if (!finish_cell_edit(window, def))
        return;
    unmark_block(window, def);
    const int32_t rows = grid_row_count(def);
    if (fit < def.visible_rows && def.cur_row >= fit) {
        def.first_row += def.cur_row - fit + 1;
        def.cur_row = fit - 1;
    } else if (fit > def.visible_rows && rows - def.first_row < fit) {
        const int32_t absolute = def.first_row + def.cur_row;
        def.cur_row = def.cur_row + def.first_row - (rows - fit);
        def.first_row = rows - fit;
        if (def.first_row < 0) {
            def.first_row = 0;
            def.cur_row = absolute;
        }
    }
    def.visible_rows = fit;
    if (!scroll_grid_to_column(window, def, def.cur_col))
        update_grid_scroll(window, def);
    begin_cell_edit(window, def);
    rebuild_scrollbar(window, def);
}

LRESULT on_commit(HWND window, grid_def& def, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Check cells are set by clicks and keys, not by the text of their button.
    if (def.cur_col < 0 || def.cur_col >= def.col_count || def.col_kind[def.cur_col] == col_kind_check)
        return 0;
    save_undo_state();
    char text[grid_title_size] = {};
    if (HWND editor = GetDlgItem(window, grid_editor_id))
        GetWindowText(editor, text, sizeof text);
    int32_t result = 0;
    store_cell_value(&def, def.first_row + def.cur_row, def.cur_col, &result, text);
    if (error_id != 0) {
        if (app_closing)
            return DefMDIChildProc(window, message, wparam, lparam);
        refused_commit_error = error_id;
        show_error_dialog();
        error_id = 0;
        return 0;
    }
    if (result == 1)
        redraw_current_row(window, def);
    else if (result == 2) {
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
    if (result)
        refresh_other_windows(window);
    return 0;
}

void on_refresh(HWND window, grid_def& def)
{
    if (!is_active_grid(window)) {
        update_grid_scroll(window, def);
        fill_force_selector(window, def.table_id, def.floor_index);
        return;
    }
    end_cell_edit(window, def);
    error_id = 0;
    const int32_t rows = grid_row_count(def);
    if (def.first_row >= rows)
        def.first_row = 0;
    while (def.cur_row > 0 && def.first_row + def.cur_row >= rows)
        --def.cur_row;
    update_grid_scroll(window, def);
    begin_cell_edit(window, def);
    rebuild_scrollbar(window, def);
    fill_force_selector(window, def.table_id, def.floor_index);
}

void on_reset(HWND window, grid_def& def)
{
    // The rows shown change under the editor: it goes without reopening before the resync.
    end_cell_edit(window, def);
    error_id = 0;
    def.first_row = def.cur_row = def.cur_col = def.first_col = 0;
    clear_marks(def);
    resynchronise_grid(window, def, false);
}

void on_mdi_activate(HWND window, grid_def& def, LPARAM activated)
{
    if (reinterpret_cast<HWND>(activated) != window) {
        clear_shared_flags();
        end_cell_edit(window, def, false);
        error_id = 0;
        status_help_text(0, 0, 0, 0);
        return;
    }
    resynchronise_grid(window, def, true);
}

void on_vscroll(HWND window, grid_def& def, WPARAM wparam)
{
    const int32_t rows = grid_row_count(def);
    switch (LOWORD(wparam)) {
    case SB_LINEUP:
        if (def.first_row == 0) {
            grid_move_up(window, def);
            return;
        }
        if (!finish_cell_edit(window, def))
            return;
        unmark_block(window, def);
        --def.first_row;
        scroll_grid_rows_up(window, def);
        begin_cell_edit(window, def);
        return;
    case SB_LINEDOWN:
        if (def.first_row + def.visible_rows >= rows) {
            grid_move_down(window, def);
            return;
        }
        if (!finish_cell_edit(window, def))
            return;
        unmark_block(window, def);
        ++def.first_row;
        scroll_grid_rows(window, def);
        begin_cell_edit(window, def);
        return;
    case SB_PAGEUP:
        grid_page_up(window, def);
        return;
    case SB_PAGEDOWN:
        grid_page_down(window, def);
        return;
    case SB_THUMBTRACK: {
        const int32_t track = static_cast<int16_t>(HIWORD(wparam));
        if (!finish_cell_edit(window, def))
            return;
        unmark_block(window, def);
        def.first_row = track;
        if (track == 0)
            def.cur_row = 0;
        if (def.first_row == rows - def.visible_rows)
            def.cur_row = def.visible_rows - 1;
        if (rows < def.first_row + def.visible_rows) {
            def.first_row = std::max(0, rows - def.visible_rows);
            def.cur_row = def.visible_rows - 1;
        }
        update_grid_scroll(window, def);
        begin_cell_edit(window, def);
        return;
    }
    default:
        return;
    }
}

LRESULT on_paint(HWND window, grid_def& def)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    const RECT& r = paint.rcPaint;
    if (r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0) {
        EndPaint(window, &paint);
        return 0;
    }
    paint_grid(dc, r, GetDlgItem(window, grid_scrollbar_id), def, grid_row_count(def));
    EndPaint(window, &paint);
    if (r.top < def.rows_top) {
        for (int32_t id : {grid_header_id, grid_previous_button_id, grid_next_button_id})
            if (HWND child = GetDlgItem(window, id))
                InvalidateRect(child, nullptr, TRUE);
    }
    return 0;
}

LRESULT on_draw_item(HWND, grid_def& def, LPARAM lparam)
{
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    if (!item || item->CtlID != static_cast<UINT>(grid_editor_id))
        return FALSE;
    HGDIOBJ old_brush = SelectObject(item->hDC, second_brushes[colour_lime] ? second_brushes[colour_lime]
                                                                            : GetStockObject(WHITE_BRUSH));
    HGDIOBJ old_pen = SelectObject(item->hDC, GetStockObject(BLACK_PEN));
    const RECT& r = item->rcItem;
    Rectangle(item->hDC, r.left, r.top, r.right, r.bottom);
    SelectObject(item->hDC, old_pen);
    SelectObject(item->hDC, old_brush);
    if (def.col_kind[def.cur_col] == col_kind_check)
        draw_cell_symbol(item->hDC, (r.right - r.left) / 2, (r.bottom - r.top) / 2, 0,
                         check_cell_value(&def, def.first_row + def.cur_row, def.cur_col));
    return TRUE;
}

LRESULT on_notify(HWND window, grid_def& def, LPARAM lparam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lparam);
    if (header && header->idFrom == static_cast<UINT_PTR>(grid_tab_control_id)) {
        if (header->code == static_cast<UINT>(TCN_SELCHANGE))
            switch_sheet_tab(window, def, static_cast<int32_t>(SendMessage(header->hwndFrom, TCM_GETCURSEL, 0, 0)));
        return 0;
    }
    if (!header || header->idFrom != static_cast<UINT_PTR>(grid_header_id))
        return 0;
    const auto& notification = *reinterpret_cast<const NMHEADER*>(lparam);
    if (header->code == HDN_ITEMCLICK)
        return grid_header_click(window, def, notification.iItem);
    return grid_header_notify(window, def, notification);
}

void on_context_menu(HWND window, grid_def& def, LPARAM lparam)
{
    if (!is_active_grid(window)) {
        SendMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
        return;
    }
    HMENU menu = LoadMenu(GetModuleHandle(nullptr), def.popup_menu);
    if (!menu)
        return;
    const int32_t command = TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                           GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), 0, window, nullptr);
    DestroyMenu(menu);
    if (main_window)
        SendMessage(main_window, status_text_message, 0, reinterpret_cast<LPARAM>(""));
    if (command)
        SendMessage(window, WM_COMMAND, command, 0);
}

// The line commands need marked lines; Sort of the floor list sorts by its first two columns;
// the wall-panel load sheets take no new lines.
void on_init_menu_popup(HMENU menu, const grid_def& def)
{
    if (def.lines_first < 0)
        for (UINT id : {5014u, 5012u, 5050u, 5051u, 5525u})
            EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
    if (def.table_id == floor_list_table_id && def.cur_col != 0 && def.cur_col != 1)
        EnableMenuItem(menu, 5004, MF_BYCOMMAND | MF_GRAYED);
    if (def.table_id == 621 || def.table_id == 636)
        for (UINT id : {5000u, 5002u})
            EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
}

// The status line describes the highlighted menu item with the string of its id.
void on_menu_select(WPARAM wparam)
{
    char text[201] = {};
    if (!LoadString(GetModuleHandle(nullptr), LOWORD(wparam), text, sizeof text))
        text[0] = '\0';
    if (main_window)
        SendMessage(main_window, status_text_message, 0, reinterpret_cast<LPARAM>(text));
}

void on_close(HWND window, grid_def& def)
{
    if (GetFocus() != window)
        end_cell_edit(window, def);
    error_id = 0;
}

LRESULT on_control_colour(HWND control, HDC dc, UINT message)
{
    HWND parent = GetParent(control);
    const bool editor = GetDlgCtrlID(control) == grid_editor_id ||
                        (parent && GetDlgCtrlID(parent) == grid_editor_id);
    if (editor) {
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(0, 255, 0));
        return reinterpret_cast<LRESULT>(second_brushes[colour_lime] ? second_brushes[colour_lime]
                                                                     : GetStockObject(WHITE_BRUSH));
    }
    if (message == WM_CTLCOLORBTN || message == WM_CTLCOLORSTATIC) {
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(192, 192, 192));
        return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
    }
    return 0;
}

} // namespace

grid_def* grid_def_of_window(HWND window)
{
    return grid_definition_of(static_cast<int32_t>(GetWindowLongPtr(window, GWL_USERDATA)));
}

int32_t grid_row_count(const grid_def& def)
{
    return sheet_row_count(&def);
}

void set_frame_button_state(int32_t id, bool enabled)
{
    const LPARAM state = MAKELONG(enabled ? TBSTATE_ENABLED : TBSTATE_INDETERMINATE, 0);
    for (HWND toolbar : {main_toolbar, view_toolbar})
        if (toolbar)
            SendMessage(toolbar, TB_SETSTATE, static_cast<WPARAM>(id), state);
}

void set_line_buttons(bool lines_marked)
{
    for (int32_t id : {5014, 5012, 5050, 5051, 5525})
        set_frame_button_state(id, lines_marked);
}

void refresh_other_windows(HWND)
{
    if (auto_refresh)
        refresh_other_views();
}

bool is_active_grid(HWND window)
{
    HWND client = GetParent(window);
    return client && reinterpret_cast<HWND>(SendMessage(client, WM_MDIGETACTIVE, 0, 0)) == window;
}

void create_grid_header(HWND window, grid_def& def)
{
    if (HWND old = GetDlgItem(window, grid_header_id))
        DestroyWindow(old);
    HWND header = CreateWindowEx(0, "SysHeader32", nullptr, WS_CHILD | WS_VISIBLE | HDS_HORZ | HDS_BUTTONS, 0, 0, 0,
                                 0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(grid_header_id)), nullptr,
                                 nullptr);
    SendMessage(header, WM_SETFONT, reinterpret_cast<WPARAM>(grid_fonts[0]), FALSE);
    for (int32_t k = def.first_col; k < def.col_count; ++k)
        insert_header_item(header, def, k - def.first_col, k);
    place_header(window, def);
    const RECT client = client_rect(window);
    def.visible_rows = std::max(0, (static_cast<int32_t>(client.bottom) - def.rows_top) / row_height());
    create_grid_scrollbar(window, def);
}

void create_grid_scrollbar(HWND window, grid_def& def)
{
    const int32_t rows = grid_row_count(def);
    if (HWND old = GetDlgItem(window, grid_scrollbar_id))
        DestroyWindow(old);
    if (def.visible_rows >= rows) {
        def.has_vscroll = 0;
        return;
    }
    def.has_vscroll = 1;
    def.scroll_info = SCROLLINFO{};
    def.scroll_info.cbSize = sizeof(SCROLLINFO);
    def.scroll_info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    def.scroll_info.nMin = 0;
    def.scroll_info.nMax = rows - 1;
    def.scroll_info.nPage = static_cast<UINT>(def.visible_rows);
    def.scroll_info.nPos = def.first_row;
    const RECT client = client_rect(window);
    def.grid_right = std::min(def.col_left[def.col_count] + 1, static_cast<int32_t>(client.right) - grid_scrollbar_width);
    HWND bar = CreateWindowEx(0, "Scrollbar", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, def.grid_right, def.rows_top,
                              grid_scrollbar_width, std::max<int32_t>(0, client.bottom - def.rows_top), window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(grid_scrollbar_id)), nullptr, nullptr);
    SetScrollInfo(bar, SB_CTL, &def.scroll_info, TRUE);
}

namespace {

void set_scroll_position(HWND window, grid_def& def)
{
    if (!def.has_vscroll)
        return;
    def.scroll_info.fMask = SIF_POS;
    def.scroll_info.nPos = def.first_row;
    if (HWND bar = GetDlgItem(window, grid_scrollbar_id))
        SetScrollInfo(bar, SB_CTL, &def.scroll_info, TRUE);
}

void scroll_band(HWND window, grid_def& def, int32_t dy, int32_t band_rows)
{
    const RECT client = client_rect(window);
    const int32_t right = def.has_vscroll ? std::min(static_cast<int32_t>(client.right), def.grid_right)
                                          : static_cast<int32_t>(client.right);
    RECT band{0, def.rows_top, right, def.rows_top + band_rows * row_height()};
    ScrollWindowEx(window, 0, dy, &band, &band, nullptr, nullptr, SW_INVALIDATE);
    UpdateWindow(window);
    set_scroll_position(window, def);
}

} // namespace

void scroll_grid_rows(HWND window, grid_def& def)
{
    scroll_band(window, def, -row_height(), def.visible_rows);
}

void scroll_grid_rows_up(HWND window, grid_def& def)
{
    scroll_band(window, def, row_height(), def.visible_rows + 1);
}

void update_grid_scroll(HWND window, grid_def& def)
{
    const RECT client = client_rect(window);
    invalidate(window, 0, def.rows_top, client.right, client.bottom);
    set_scroll_position(window, def);
}

bool scroll_grid_to_column(HWND window, grid_def& def, int32_t column)
{
    if (column < 0 || column >= def.col_count)
        return false;
    const RECT client = client_rect(window);
    const int32_t old_first = def.first_col;
    auto shift = [&def](int32_t dx) {
        for (int32_t k = 0; k <= def.col_count; ++k)
            def.col_left[k] += dx;
    };
    if (def.col_left[column] < def.row_number_width) {
        while (def.first_col > 0 && def.col_left[column] < def.row_number_width) {
            --def.first_col;
            shift(def.col_width[def.first_col]);
        }
    } else if (def.col_left[column] + def.col_width[column] > client.right - grid_scrollbar_width - 1 &&
               def.first_col < column) {
        while (def.first_col < column &&
               def.col_left[column] + def.col_width[column] > client.right - grid_scrollbar_width - 1) {
            shift(-def.col_width[def.first_col]);
            ++def.first_col;
        }
    }
    if (def.first_col == old_first)
        return false;
    invalidate(window, 0, def.rows_top, client.right, client.bottom);
    set_scroll_position(window, def);
    if (HWND header = GetDlgItem(window, grid_header_id)) {
        for (int32_t k = old_first; k < def.first_col; ++k)
            SendMessage(header, HDM_DELETEITEM, 0, 0);
        for (int32_t k = old_first - 1; k >= def.first_col; --k)
            insert_header_item(header, def, 0, k);
    }
    place_header(window, def);
    rebuild_scrollbar(window, def);
    return true;
}

LRESULT grid_header_notify(HWND window, grid_def& def, const NMHEADER& notification)
{
    static int32_t track_x = -1;
    HWND header = GetDlgItem(window, grid_header_id);
    auto invert_line = [window](int32_t x) {
        if (x < 0)
            return;
        HDC dc = GetDC(window);
        const RECT client = client_rect(window);
        RECT line{x, 0, x + 1, client.bottom};
        InvertRect(dc, &line);
        ReleaseDC(window, dc);
    };
    auto divider_x = [&def, &notification]() {
        const int32_t column = def.first_col + notification.iItem;
        const int32_t width = notification.pitem && (notification.pitem->mask & HDI_WIDTH) ? notification.pitem->cxy
                                                                                             : def.col_width[column];
        return def.col_left[column] + width;
    };
    switch (notification.hdr.code) {
    case HDN_BEGINTRACK:
        if (notification.iButton != 0)
            return 1;
        track_x = divider_x();
        invert_line(track_x);
        return 0;
    case HDN_TRACK:
        invert_line(track_x);
        track_x = divider_x();
        invert_line(track_x);
        return 0;
    case HDN_ENDTRACK:
        invert_line(track_x);
        track_x = -1;
        return 0;
    case HDN_ITEMCHANGED: {
        if (!finish_cell_edit(window, def))
            return 0;
        HDITEM item{};
        item.mask = HDI_WIDTH;
        SendMessage(header, HDM_GETITEM, notification.iItem, reinterpret_cast<LPARAM>(&item));
        if (item.cxy < min_col_width) {
            item.cxy = min_col_width;
            SendMessage(header, HDM_SETITEM, notification.iItem, reinterpret_cast<LPARAM>(&item));
            return 0;
        }
        for (int32_t k = def.first_col; k < def.col_count; ++k) {
            HDITEM each{};
            each.mask = HDI_WIDTH;
            SendMessage(header, HDM_GETITEM, k - def.first_col, reinterpret_cast<LPARAM>(&each));
            def.col_width[k] = each.cxy;
            def.col_left[k + 1] = def.col_left[k] + each.cxy;
        }
        place_header(window, def);
        const RECT client = client_rect(window);
        invalidate(window, def.col_left[def.first_col + notification.iItem], def.rows_top, client.right, client.bottom);
        begin_cell_edit(window, def);
        rebuild_scrollbar(window, def);
        return 0;
    }
    default:
        return 0;
    }
}

int32_t header_items_width(HWND header, int32_t count)
{
    int32_t width = 0;
    for (int32_t k = 0; k < count; ++k) {
        HDITEM item{};
        item.mask = HDI_WIDTH;
        SendMessage(header, HDM_GETITEM, k, reinterpret_cast<LPARAM>(&item));
        width += item.cxy;
    }
    return width;
}

void set_grid_header_items(HWND window, grid_def& def)
{
    HWND header = GetDlgItem(window, grid_header_id);
    for (int32_t k = def.first_col; k < def.col_count; ++k) {
        HDITEM item{};
        item.mask = HDI_TEXT | HDI_FORMAT;
        item.pszText = def.header_text[k];
        item.fmt = HDF_CENTER | HDF_STRING;
        SendMessage(header, HDM_SETITEM, k - def.first_col, reinterpret_cast<LPARAM>(&item));
    }
}

void invalidate_cell_rect(HWND window, const grid_def& def, int32_t screen_row, int32_t column)
{
    if (column < 0 || column >= def.col_count)
        return;
    const int32_t top = def.rows_top + screen_row * row_height();
    invalidate(window, def.col_left[column], top, def.col_left[column + 1], top + row_height());
}

void invalidate_row_to_column(HWND window, const grid_def& def, int32_t screen_row, int32_t column)
{
    const int32_t top = def.rows_top + screen_row * row_height();
    invalidate(window, 0, top, def.col_left[std::clamp(column, 0, def.col_count)], top + row_height());
}

void redraw_current_row(HWND window, const grid_def& def)
{
    invalidate_row_to_column(window, def, def.cur_row, def.col_count);
    UpdateWindow(window);
}

void unmark_block(HWND window, grid_def& def)
{
    if (def.block_row0 < 0)
        return;
    const int32_t row0 = std::max(std::min(def.block_row0, def.block_row1), def.first_row);
    const int32_t row1 = std::min(std::max(def.block_row0, def.block_row1), def.first_row + def.visible_rows);
    const int32_t col0 = std::min(def.block_col0, def.block_col1);
    const int32_t col1 = std::max(def.block_col0, def.block_col1);
    def.block_row0 = def.block_col0 = def.block_row1 = def.block_col1 = -1;
    shift_marking = 0;
    set_frame_button_state(5015, false);
    if (row1 >= row0 && col0 >= 0 && col1 < def.col_count) {
        invalidate(window, def.col_left[col0], def.rows_top + (row0 - def.first_row) * row_height(),
                   def.col_left[col1 + 1], def.rows_top + (row1 - def.first_row + 1) * row_height());
        UpdateWindow(window);
    }
}

void resynchronise_grid(HWND window, grid_def& def, bool reload)
{
    clear_shared_flags();
    const int32_t rows = grid_row_count(def);
    if (def.first_row + def.cur_row >= rows)
        def.first_row = def.cur_row = 0;
    if (rows == 0) {
        if (HWND bar = GetDlgItem(window, grid_scrollbar_id))
            DestroyWindow(bar);
        def.first_row = def.cur_row = def.cur_col = def.first_col = 0;
        clear_marks(def);
        def.has_vscroll = 0;
        def.col_left[0] = def.row_number_width;
        for (int32_t k = 1; k <= def.col_count; ++k)
            def.col_left[k] = def.col_left[k - 1] + def.col_width[k - 1];
    }
    if (def.lines_first > def.lines_last)
        std::swap(def.lines_first, def.lines_last);
    def.lines_last = std::min(def.lines_last, rows - 1);
    if (def.lines_first >= rows)
        def.lines_first = def.lines_last = -1;
    if (def.block_row0 > def.block_row1)
        std::swap(def.block_row0, def.block_row1);
    if (def.block_col0 > def.block_col1)
        std::swap(def.block_col0, def.block_col1);
    def.block_row1 = std::min(def.block_row1, rows - 1);
    if (def.block_row0 >= rows)
        def.block_row0 = def.block_col0 = def.block_row1 = def.block_col1 = -1;
    if (def.table_id == 621 || def.table_id == 636)
        for (int32_t id : {5000, 5001, 5002, 5008, 5010, 5012})
            set_frame_button_state(id, false);
    if (def.table_id == 652 || def.table_id == 653 || def.table_id == 655 || def.table_id == 656)
        for (int32_t id : {5000, 5002})
            set_frame_button_state(id, false);
    set_line_buttons(def.lines_first >= 0);
    if (reload) {
        switch (def.table_id) {
        case 30004: load_current_blc_loads(2); break;
        case 30005: load_current_blc_loads(3); break;
        case 30003: load_current_blc_loads(6); break;
        default: break;
        }
    }
    fill_force_selector(window, def.table_id, def.floor_index);
    update_grid_scroll(window, def);
    begin_cell_edit(window, def);
    status_help_text(def.table_id, def.cur_col, def.first_row + def.cur_row, rows);
    rebuild_scrollbar(window, def);
}

LRESULT CALLBACK grid_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE)
        return on_create(window, lparam);
    grid_def* def = grid_def_of_window(window);
    if (!def)
        return DefMDIChildProc(window, message, wparam, lparam);
    switch (message) {
    case WM_DESTROY:
        on_destroy(window, *def);
        break;
    case WM_SIZE:
        on_size(window, *def);
        break;
    case WM_SETFOCUS:
        clear_shared_flags();
        break;
    case WM_PAINT:
        return on_paint(window, *def);
    case WM_CLOSE:
        on_close(window, *def);
        break;
    case WM_DRAWITEM:
        return on_draw_item(window, *def, lparam);
    case WM_NOTIFY:
        return on_notify(window, *def, lparam);
    case WM_CONTEXTMENU:
        on_context_menu(window, *def, lparam);
        return 0;
    case WM_KEYDOWN:
        return grid_key_down(window, *def, wparam);
    case WM_CHAR:
        return grid_char(window, *def, wparam);
    case WM_COMMAND:
        if (grid_strip_command(window, *def, wparam, lparam) || grid_navigation_command(window, *def, LOWORD(wparam)))
            return 0;
        break;
    case WM_VSCROLL:
        on_vscroll(window, *def, wparam);
        return 0;
    case WM_INITMENUPOPUP:
        on_init_menu_popup(reinterpret_cast<HMENU>(wparam), *def);
        return 0;
    case WM_MENUSELECT:
        on_menu_select(wparam);
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        if (LRESULT brush = on_control_colour(reinterpret_cast<HWND>(lparam), reinterpret_cast<HDC>(wparam), message))
            return brush;
        break;
    case WM_MOUSEMOVE:
        return grid_mouse_move(window, *def, wparam, lparam);
    case WM_LBUTTONDOWN:
        return grid_left_button_down(window, *def, lparam);
    case WM_LBUTTONUP:
        return grid_left_button_up(window, *def);
    case WM_MOUSEWHEEL:
        return grid_mouse_wheel(window, *def, wparam);
    case WM_MDIACTIVATE:
        on_mdi_activate(window, *def, lparam);
        break;
    case grid_commit_message:
        return on_commit(window, *def, message, wparam, lparam);
    case grid_reset_message:
        on_reset(window, *def);
        return 0;
    case grid_refresh_message:
        on_refresh(window, *def);
        return 0;
    default:
        break;
    }
    return DefMDIChildProc(window, message, wparam, lparam);
}

bool register_grid_window_class()
{
    HINSTANCE instance = GetModuleHandle(nullptr);
    WNDCLASS window_class{};
    GetClassInfo(instance, "Grid Window", &window_class);
    UnregisterClass("Grid Window", instance);
    window_class = WNDCLASS{};
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = grid_window_proc;
    window_class.hInstance = instance;
    const char* icon = product_variant == 0 ? "KAZMIRAICON" : product_variant == 3 ? "GRUNDOICON" : "TELLARICON";
    window_class.hIcon = LoadIcon(instance, icon);
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    window_class.lpszClassName = "Grid Window";
    return RegisterClass(&window_class) != 0;
}
