#include "app/child_windows.h"

#include "app/main_frame.h"
#include "core/warning_log.h"
#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "sheets/results_browser.h"
#include "view/grid_refresh.h"
#include "view/view_record.h"
#include "view/view_windows.h"

#include <cstring>

HWND animation_window = nullptr;
int32_t animation_running = 0;

browser_reopen_list browser_reopen_lists[3] = {};

namespace {

bool class_is(HWND window, const char* name)
{
    char class_name[64] = "";
    GetClassName(window, class_name, sizeof class_name);
    return std::strcmp(class_name, name) == 0;
}

// The walks run over every descendant of the MDI client; only its own children are MDI children.
bool is_mdi_child(HWND window)
{
    return mdi_client_window && GetParent(window) == mdi_client_window;
}

HWND active_child()
{
    return (HWND)SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0);
}

browser_reopen_list& reopen_list_of_variant()
{
    if (product_variant == 0)
        return browser_reopen_lists[0];
    if (product_variant == 3)
        return browser_reopen_lists[2];
    return browser_reopen_lists[1];
}

void destroy_child(HWND window)
{
    SendMessage(mdi_client_window, WM_MDIDESTROY, (WPARAM)window, 0);
}

HWND create_animation(const char* name, int32_t width, int32_t height)
{
    HWND window = CreateMDIWindow(name, name, 0, CW_USEDEFAULT, CW_USEDEFAULT, width, height, mdi_client_window,
                                  GetModuleHandle(nullptr), 0);
    animation_window = window;
    if (!window)
        animation_running = 0;
    return window;
}

// Moves the selection marks at row..count-2 up by one and selects the new item at row.
void insert_select_slot(uint8_t* selection, int32_t count, LPARAM row)
{
    if (!selection || row < 0 || row >= count)
        return;
    for (int32_t i = count - 1; i > row; --i)
        selection[i] = selection[i - 1];
    selection[row] = 1;
}

view_record* model_view_record(HWND window)
{
    if (!is_mdi_child(window) || !class_is(window, "Model View"))
        return nullptr;
    return (view_record*)GetWindowLongPtr(window, GWLP_USERDATA);
}

} // namespace

void create_model_view_window(HWND* window, int32_t x, int32_t y, int32_t width, int32_t height)
{
    *window = CreateMDIWindow("Model View", "Model View", 0, x, y, width, height, mdi_client_window,
                              GetModuleHandle(nullptr), 0);
    if (!*window) {
        MessageBox(main_window, "Could not open a Model View !", "Warning", MB_OK);
        return;
    }
    SetFocus(*window);
}

void open_model_animation(int32_t width, int32_t height)
{
    create_animation("Model Animation", width, height);
}

void open_moving_load_animation(int32_t width, int32_t height)
{
    create_animation("Moving Load Animation", width, height);
}

BOOL CALLBACK close_child_window_cb(HWND window, LPARAM)
{
    if (is_mdi_child(window))
        destroy_child(window);
    return TRUE;
}

BOOL CALLBACK any_child_cb(HWND, LPARAM)
{
    return TRUE;
}

BOOL CALLBACK reset_child_windows_cb(HWND window, LPARAM argument)
{
    if (!is_mdi_child(window))
        return TRUE;
    const bool results_cleared = argument == 0;
    if (class_is(window, "Model View")) {
        if (results_cleared) {
            SendMessage(window, refresh_message, 0, 0);
            if (window == active_child())
                rebuild_results_toolbar(841);
        }
    } else if (class_is(window, "Grid Window")) {
        if (results_cleared && window != active_child())
            SendMessage(window, refresh_message, 0, 0);
    } else if (class_is(window, "Browser Window")) {
        browser_reopen_list& list = reopen_list_of_variant();
        const LONG_PTR record = GetWindowLongPtr(window, GWLP_USERDATA);
        if (record && list.count < browser_reopen_capacity)
            list.records[list.count++] = record;
        destroy_child(window);
    } else if (class_is(window, "Beam Detail") || class_is(window, "Wall Panel Detail") ||
               class_is(window, "Detail Expand") || class_is(window, "Model Animation") ||
               class_is(window, "Diaphragm Report")) {
        destroy_child(window);
    } else if (class_is(window, "Footing Detail") && results_cleared) {
        destroy_child(window);
    }
    return TRUE;
}

BOOL CALLBACK insert_joint_select_slot_cb(HWND window, LPARAM row)
{
    if (view_record* view = model_view_record(window))
        insert_select_slot(view->joint_selection, joint_count, row);
    return TRUE;
}

BOOL CALLBACK insert_member_select_slot_cb(HWND window, LPARAM row)
{
    if (view_record* view = model_view_record(window))
        insert_select_slot(view->member_selection, member_count, row);
    return TRUE;
}

BOOL CALLBACK insert_plate_select_slot_cb(HWND window, LPARAM row)
{
    if (view_record* view = model_view_record(window))
        insert_select_slot(view->plate_selection, plate_count, row);
    return TRUE;
}

void close_all_child_windows()
{
    if (mdi_client_window)
        EnumChildWindows(mdi_client_window, close_child_window_cb, 0);
}

void open_warning_log()
{
    const warning_list& log = current_warning_log();
    if (log.count > 0) {
        if (product_variant == 3)
            open_results_browser(12062, -1, -1, -1, -1);
        else
            open_results_browser(12061, -1, -1, -1, -1);
    }
    refresh_all_grids(0);
}
