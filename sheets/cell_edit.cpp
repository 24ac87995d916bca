#include "sheets/cell_edit.h"

#include <algorithm>
#include <strings.h>

#include "app/child_windows.h"
#include "app/drawing_resources.h"
#include "core/frame_windows.h"
#include "core/product_variant.h"
#include "core/error_state.h"
#include "settings/cell_fonts.h"
#include "settings/settings_values.h"
#include "sheets/grid_window.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_rows.h"
#include "view/view_record.h"

int32_t refused_commit_error = 0;

namespace {

// The system procedures of the subclassed controls, taken when the first of each is subclassed.
WNDPROC edit_system_proc = nullptr;
WNDPROC combo_system_proc = nullptr;
WNDPROC button_system_proc = nullptr;

WNDPROC system_proc_of(HWND control)
{
    char name[32] = {};
    GetClassName(control, name, sizeof name);
    if (strcasecmp(name, "Edit") == 0)
        return edit_system_proc;
    if (strcasecmp(name, "ComboBox") == 0)
        return combo_system_proc;
    return button_system_proc;
}

void subclass(HWND control, WNDPROC proc, WNDPROC& system)
{
    const auto old = reinterpret_cast<WNDPROC>(SetWindowLongPtr(control, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
    if (!system)
        system = old;
}

bool navigation_key_to_grid(WPARAM key)
{
    switch (key) {
    case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_PRIOR: case VK_NEXT: case VK_UP: case VK_DOWN:
    case VK_F1: case VK_F2: case VK_F3: case VK_F4: case VK_F5: case VK_F6: case VK_F8: case VK_F9:
    case VK_F10: case VK_F11: case VK_F12:
        return true;
    }
    return false;
}

bool ctrl_and_alt_held()
{
    return (GetKeyState(VK_CONTROL) & 0x8000) && (GetKeyState(VK_MENU) & 0x8000);
}

// Passes a message on to the control's own procedure unless the grid destroyed it meanwhile.
LRESULT pass_on(HWND control, WNDPROC system, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (!IsWindow(control) || !system)
        return 0;
    return CallWindowProc(system, control, message, wparam, lparam);
}

HWND grid_of(HWND control)
{
    return GetParent(control);
}

// Typing into a cell makes the results stale: the result browsers close (and are listed to open
// again after the next solution), as do the detail and animation windows.
void close_result_windows_for_editing()
{
    if (!mdi_client_window)
        return;
    browser_reopen_list& list = browser_reopen_lists[product_variant == 0 ? 0 : product_variant == 3 ? 2 : 1];
    list.recording = 1;
    list.count = 0;
    view_record* view = current_view;
    EnumChildWindows(mdi_client_window, reset_child_windows_cb, 1);
    current_view = view;
}

int32_t column_kind(const grid_def& def)
{
    return def.cur_col >= 0 && def.cur_col < def.col_count ? def.col_kind[def.cur_col] : -1;
}

} // namespace

bool begin_cell_edit(HWND window, grid_def& def)
{
    const int32_t rows = grid_row_count(def);
    if (rows == 0)
        return false;
    if (def.first_row >= rows)
        def.first_row = std::max(0, rows - 1);
    while (def.cur_row > 0 && def.first_row + def.cur_row >= rows)
        --def.cur_row;
    if (def.host_kind == 0 && !is_active_grid(window))
        return false;
    const int32_t kind = column_kind(def);
    if (kind > col_kind_browser || def.cur_col >= def.col_count || GetDlgItem(window, grid_editor_id))
        return false;
    const int32_t h = grid_row_height;
    const int32_t x = def.col_left[def.cur_col] + 1;
    const int32_t y = def.rows_top + def.cur_row * h + 1;
    int32_t width = def.col_width[def.cur_col] - 1;
    RECT client{};
    GetClientRect(window, &client);
    if (def.has_vscroll && def.col_left[def.cur_col] + def.col_width[def.cur_col] > client.right - grid_scrollbar_width - 1)
        width = client.right - grid_scrollbar_width - x;
    HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(grid_editor_id));
    HWND editor = nullptr;
    if (kind == col_kind_check) {
        editor = CreateWindowEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, x, y, width, h - 1, window, id,
                                nullptr, nullptr);
        subclass(editor, check_cell_button_proc, button_system_proc);
    } else if (kind == col_kind_list) {
        editor = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_DROPDOWNLIST, x,
                                y, width, h - 1 + 150, window, id, nullptr, nullptr);
        subclass(editor, cell_edit_proc, combo_system_proc);
    } else {
        const int32_t text_width = kind == col_kind_button ? width - 12 : width;
        editor = CreateWindowEx(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, x, y, text_width,
                                h - 1, window, id, nullptr, nullptr);
        subclass(editor, cell_edit_proc, edit_system_proc);
    }
    if (!editor)
        return false;
    SendMessage(editor, WM_SETFONT, reinterpret_cast<WPARAM>(grid_bold_font), FALSE);
    if (kind == col_kind_list) {
        fill_cell_choices(editor, def.table_id, def.cur_col, def.cur_row, def.first_row);
    } else if (kind != col_kind_check) {
        char text[grid_title_size] = {};
        COLORREF colour = 0;
        int32_t flag = 0;
        input_cell_texts(&def, def.first_row + def.cur_row, def.cur_col, def.floor_index, text, &colour, &flag);
        SetWindowText(editor, text);
    }
    if (def.host_kind == 1) {
        SetFocus(editor);
        SendMessage(editor, EM_SETSEL, 0, -1);
    }
    if (kind == col_kind_button) {
        HWND button = CreateWindowEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_BITMAP, x + width - 12, y, 12, h - 1,
                                     window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(grid_cell_button_id)),
                                     nullptr, nullptr);
        if (HBITMAP picture = find_program_bitmap("CELLBUTTON"))
            SendMessage(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
    }
    def.editing = 1;
    return true;
}

bool end_cell_edit(HWND window, grid_def& def, bool keep_focus)
{
    if (!def.editing)
        return false;
    HWND editor = GetDlgItem(window, grid_editor_id);
    HWND focus = GetFocus();
    refused_commit_error = 0;
    // An editor holding the focus commits as it loses it: the text is stored before it goes. A
    // window being deactivated keeps the focus where the user put it.
    if (editor && focus && (focus == editor || IsChild(editor, focus))) {
        SetWindowLongPtr(editor, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(system_proc_of(editor)));
        SendMessage(window, grid_commit_message, 0, 0);
        if (keep_focus)
            SetFocus(window);
    }
    editor = GetDlgItem(window, grid_editor_id);
    if (editor)
        DestroyWindow(editor);
    if (HWND button = GetDlgItem(window, grid_cell_button_id))
        DestroyWindow(button);
    const int32_t h = grid_row_height;
    const int32_t top = def.rows_top + def.cur_row * h;
    if (column_kind(def) == col_kind_list) {
        RECT r{def.col_left[def.cur_col], top, def.col_left[def.cur_col + 1], top + h + h / 2};
        InvalidateRect(window, &r, FALSE);
    }
    UpdateWindow(window);
    if (def.has_vscroll && def.col_left[def.cur_col + 1] >= def.grid_right)
        if (HWND bar = GetDlgItem(window, grid_scrollbar_id))
            InvalidateRect(bar, nullptr, TRUE);
    def.editing = 0;
    if (refused_commit_error && error_id == 0)
        error_id = refused_commit_error;
    refused_commit_error = 0;
    return true;
}

bool finish_cell_edit(HWND window, grid_def& def)
{
    end_cell_edit(window, def);
    if (error_id == 0)
        return true;
    error_id = 0;
    begin_cell_edit(window, def);
    return false;
}

bool grid_cell_at_point(HWND window, const grid_def& def, int32_t x, int32_t y, int32_t* row, int32_t* column)
{
    const int32_t h = grid_row_height;
    const int32_t n = def.visible_rows;
    const int32_t t = def.rows_top;
    const int32_t screen_height = GetSystemMetrics(SM_CYSCREEN);
    const int32_t screen_width = GetSystemMetrics(SM_CXSCREEN);
    bool row_found = true;
    if (y < t - h || y > screen_height)
        *row = -2;
    else if (y < t)
        *row = -1;
    else if (y > t + (n + 1) * h)
        *row = n + 1;
    else if (y > t + n * h)
        *row = n;
    else {
        row_found = false;
        for (int32_t i = 0; i < n; ++i)
            if (y > t + i * h && y < t + (i + 1) * h) {
                *row = i;
                row_found = true;
                break;
            }
    }
    RECT client{};
    GetClientRect(window, &client);
    const int32_t limit = std::min<int32_t>(def.has_vscroll ? def.grid_right : client.right, def.col_left[def.col_count]);
    bool column_found = true;
    if (x < 0 || x > screen_width)
        *column = -2;
    else if (x > limit)
        *column = def.col_count;
    else if (x < def.row_number_width)
        *column = -1;
    else {
        column_found = false;
        for (int32_t c = def.first_col; c < def.col_count; ++c)
            if (def.col_left[c] < x && x < def.col_left[c + 1] && def.col_left[c] < limit) {
                *column = c;
                column_found = true;
                break;
            }
    }
    return row_found && column_found;
}

LRESULT CALLBACK cell_edit_proc(HWND editor, UINT message, WPARAM wparam, LPARAM lparam)
{
    const WNDPROC system = system_proc_of(editor);
    HWND grid = grid_of(editor);
    switch (message) {
    case WM_SETFOCUS:
        close_result_windows_for_editing();
        break;
    case WM_KILLFOCUS:
        SendMessage(grid, grid_commit_message, 0, 0);
        break;
    case WM_CONTEXTMENU:
        return SendMessage(grid, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid), lparam);
    case WM_LBUTTONDOWN:
        SetFocus(editor);
        break;
    case WM_LBUTTONUP:
        block_drag = lines_drag = 0;
        break;
    case WM_KEYDOWN: {
        if (ctrl_and_alt_held())
            return SendMessage(grid, WM_KEYDOWN, wparam, lparam);
        if (navigation_key_to_grid(wparam)) {
            SendMessage(grid, WM_KEYDOWN, wparam, lparam);
            return pass_on(editor, system, message, wparam, lparam);
        }
        if (wparam == VK_RIGHT) {
            if (system != edit_system_proc) {
                SendMessage(grid, WM_KEYDOWN, wparam, lparam);
                return pass_on(editor, system, message, wparam, lparam);
            }
            DWORD before = 0, after = 0;
            SendMessage(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&before), 0);
            LRESULT result = pass_on(editor, system, message, wparam, lparam);
            SendMessage(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&after), 0);
            // The caret stood at the end of the text: the key moves to the next cell.
            if (before == after)
                SendMessage(grid, WM_KEYDOWN, wparam, lparam);
            return result;
        }
        break;
    }
    case WM_CHAR:
        // Enter and Tab were handled as keys; the control would only beep.
        if (wparam == '\r' || wparam == '\t' || wparam == 27)
            return 0;
        break;
    default:
        break;
    }
    return pass_on(editor, system, message, wparam, lparam);
}

LRESULT CALLBACK check_cell_button_proc(HWND button, UINT message, WPARAM wparam, LPARAM lparam)
{
    HWND grid = grid_of(button);
    switch (message) {
    case WM_KEYDOWN:
        switch (wparam) {
        case VK_TAB: case VK_RETURN: case VK_ESCAPE: case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME:
        case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_F2:
            SendMessage(grid, WM_KEYDOWN, wparam, lparam);
            return pass_on(button, button_system_proc, message, wparam, lparam);
        }
        break;
    case WM_LBUTTONUP:
        block_drag = lines_drag = 0;
        break;
    default:
        break;
    }
    return pass_on(button, button_system_proc, message, wparam, lparam);
}
