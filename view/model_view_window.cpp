#include "view/model_view_window.h"

#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "app/child_windows.h"
#include "app/main_frame.h"
#include "core/alloc_failure.h"
#include "core/frame_windows.h"
#include "core/message_pump.h"
#include "core/product_variant.h"
#include "floor/load_case_store.h"
#include "platform/commctrl.h"
#include "platform/windows.h"
#include "results/contour_cut_record.h"
#include "sheets/sheet_cells.h"
#include "sheets/spreadsheet_open.h"
#include "view/display_option_commands.h"
#include "view/fnd_drawing_tool.h"
#include "view/plan_view_flags.h"
#include "view/view_client.h"
#include "view/view_edit_tools.h"
#include "view/view_commands.h"
#include "view/view_extent.h"
#include "view/view_helpers.h"
#include "view/view_list.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_select_bar.h"
#include "view/view_state.h"
#include "view/view_windows.h"

int32_t middle_button_navigation = 1;
int32_t view_copy_pending = 0;
view_record* view_copy_source = nullptr;
int32_t context_menu_suppressed = 0;
void* current_contour_cut = nullptr;
int32_t animation_pending = 0;
int32_t new_model_zoom_pending = 0;

current_view_scope::current_view_scope(HWND model_view)
    : restore_(active_mdi_child() != model_view), saved_(current_view)
{
    if (view_record* view = view_of_window(model_view))
        current_view = view;
}

void current_view_scope::forget(const view_record* record)
{
    if (saved_ == record)
        saved_ = nullptr;
}

current_view_scope::~current_view_scope()
{
    if (restore_)
        current_view = saved_;
}

namespace {

HWND client_of(HWND window)
{
    return GetDlgItem(window, view_client_control);
}

void send_command(HWND window, int32_t id)
{
    SendMessage(window, WM_COMMAND, id, 0);
}

void on_create(HWND window)
{
    ShowScrollBar(window, SB_BOTH, FALSE);
    RECT r;
    GetClientRect(window, &r);
    const int32_t w = r.right, h = r.bottom;
    view_record* view = new (std::nothrow) view_record();
    if (!view)
        alloc_failure_exit("plot parameters");
    current_view = view;
    view_state_init(view, 0, 0, w - 24, h - 24);
    SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    CreateWindowEx(WS_EX_CLIENTEDGE, "View Client", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 2, 2,
                   w - 4, h - 4, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(view_client_control)),
                   GetModuleHandle(nullptr), nullptr);
}


void on_destroy(HWND window, current_view_scope& scope)
{
    view_record* view = view_of_window(window);
    if (!view)
        return;
    scope.forget(view);
    if (view->mem_dc)
        DeleteDC(view->mem_dc);
    if (view->picture)
        DeleteObject(view->picture);
    view->mem_dc = nullptr;
    view->picture = nullptr;
    if (view->contour_cut) {
        close_contour_cut_windows(view->contour_cut);
        if (current_contour_cut == view->contour_cut)
            current_contour_cut = nullptr;
        free_view_object(static_cast<contour_cut_record*>(view->contour_cut));
        view->contour_cut = nullptr;
    }
    SetWindowLongPtr(window, GWLP_USERDATA, 0);
    view_state_free(view);
    current_view = nullptr;
}

void on_size(HWND window, int32_t w, int32_t h)
{
    view_record* view = view_of_window(window);
    HWND client = client_of(window);
    if (!view || !client)
        return;
    if (view->edit_tools_shown) {
        const int32_t bar = toolbar_height;
        MoveWindow(client, 2, bar, w - 4, h - bar - 2, TRUE);
        if (view->edit_toolbar)
            SendMessage(view->edit_toolbar, TB_AUTOSIZE, 0, 0);
    } else {
        MoveWindow(client, 2, 2, w - 4, h - 4, TRUE);
    }
}

// The prompt of a drawing tool that is still armed when its view comes back.
void restore_tool_prompt(view_record& view)
{
    const bool floor = product_variant == 0;
    const char* prompt = nullptr;
    if (view.draw_member_state) {
        prompt = floor ? "Draw or Modify Beams" : "Draw new members";
        double px, py;
        world_to_client(view.last_pick_x, view.last_pick_y, view.last_pick_z, &px, &py);
        view.rubber_anchor_x = view.rubber_end_x = static_cast<int32_t>(px);
        view.rubber_anchor_y = view.rubber_end_y = static_cast<int32_t>(py);
    } else if (view.draw_plate_state) {
        prompt = "Draw new plates";
    } else if (view.draw_panel_state) {
        prompt = "Draw new Wall Panels";
    } else if (view.draw_area_state) {
        prompt = floor ? "Draw tapered area loads" : "Apply member area loads";
    } else if (view.draw_wall_state) {
        prompt = "Draw or Modify Walls";
    } else if (view.poly_draw_kind == 1 && floor) {
        prompt = "Draw area loads";
    } else if (view.poly_draw_kind == 2 && floor) {
        prompt = "Assign Slab and Deck Properties";
    } else if (view.poly_draw_kind == 3) {
        prompt = "Draw planar polygon to create plate mesh";
    }
    if (prompt)
        set_status_text(0, prompt);
}

void on_activate(HWND window, HWND losing, HWND gaining)
{
    view_record* view = view_of_window(window);
    if (!view)
        return;
    HMENU menu = main_window ? GetMenu(main_window) : nullptr;
    if (losing == window) {
        end_view_modes(*view);
        if (view->region_state == 3) {
            view->region_state = 1;
            redraw_view(client_of(window));
            view->region_redraw = 0;
            ReleaseCapture();
        }
        if (tool_dialog) {
            DestroyWindow(tool_dialog);
            tool_dialog = nullptr;
            if (gaining) {
                ShowWindow(gaining, SW_RESTORE);
                SetFocus(gaining);
            }
        }
        status_help_text(0, 0, 0, 0);
        if (!gaining)
            rebuild_results_toolbar(840);
        if (menu)
            EnableMenuItem(menu, 139, MF_BYCOMMAND | MF_GRAYED);
    }
    if (gaining == window) {
        if (menu)
            EnableMenuItem(menu, 139, MF_BYCOMMAND | MF_ENABLED);
        current_view = view;
        if (product_variant == 0 && view->floor_index >= 0)
            new_view_floor = view->floor_index;
        redraw_view(client_of(window));
        if (main_toolbar)
            SendMessage(main_toolbar, TB_ENABLEBUTTON, 132, TRUE);
        rebuild_results_toolbar(841);
        create_selection_toolbar(view);
        status_help_text(0, 0, 0, 0);
        view->marker_shown = 0;
        if (view->zoom_box_state == 1) {
            if (view_toolbar)
                SendMessage(view_toolbar, TB_PRESSBUTTON, 5614, TRUE);
            set_view_cursor(view);
            set_status_text(0, "Draw a box around the part of the model to be zoomed");
        } else {
            restore_tool_prompt(*view);
        }
        if (animation_pending) {
            // The animation opened over this view keeps the front.
            animation_pending = 0;
            if (animation_window && IsWindow(animation_window)) {
                // Posted: this activation finishes first, then the animation takes the front.
                PostMessage(mdi_client_window, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(animation_window), 0);
                SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
        }
        if (new_model_zoom_pending == 1) {
            new_model_zoom_pending = 2;
        } else if (new_model_zoom_pending == 2) {
            new_model_zoom_pending = 0;
            if (main_window)
                SendMessage(main_window, WM_COMMAND, 5617, 0);
        }
    }
}

void on_key(HWND window, WPARAM key)
{
    view_record* view = view_of_window(window);
    const bool control = GetKeyState(VK_CONTROL) < 0, alt = GetKeyState(VK_MENU) < 0;
    if (control && alt) {
        open_spreadsheet_by_key(static_cast<int32_t>(key));
        return;
    }
    if (control) {
        const struct {
            WPARAM key;
            int32_t command;
        } keys[] = {{'D', 950}, {'G', 5618}, {'A', 5700}, {'U', 5701}, {'I', 5708}, {'L', 5710}};
        for (const auto& k : keys)
            if (k.key == key) {
                send_command(window, k.command);
                return;
            }
    }
    switch (key) {
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        SendMessage(client_of(window), WM_KEYDOWN, key, 0);
        return;
    case VK_ADD: send_command(window, 5612); return;
    case VK_SUBTRACT: send_command(window, 5613); return;
    case VK_F1: send_command(window, 5020); return;
    case VK_F2: send_command(window, 5601); return;
    case VK_F5:
        if (view) {
            set_status_text(0, "Pick First Point ...");
            set_status_text(1, "");
            view->distance_state = 3;
            redraw_view(client_of(window));
            set_view_cursor(view);
        }
        return;
    }
}

void on_wheel(HWND window, WPARAM wparam, LPARAM lparam)
{
    view_record* view = view_of_window(window);
    HWND client = client_of(window);
    if (!middle_button_navigation || !view || !client)
        return;
    RECT r;
    GetClientRect(client, &r);
    POINT cursor = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    ScreenToClient(client, &cursor);
    wheel_zoom(*view, cursor.x, cursor.y, r.right, r.bottom, GET_WHEEL_DELTA_WPARAM(wparam));
    view_model_extent(0, 1.0);
    update_view_scrollbars(client);
    redraw_view(client);
    if (view->region_state == 3)
        view->region_redraw = 1;
}

void on_refresh(HWND window)
{
    store_current_blc_loads(0);
    if (product_variant == 0)
        if (view_record* view = view_of_window(window))
            retitle_floor_view(window, *view);
    GdiFlush();
    redraw_view(client_of(window));
    layout_legends(window, -1);
}

}  // namespace

// The "Contour Cut Distribution" windows that show the cut go with it.
void close_contour_cut_windows(const void* cut)
{
    if (!mdi_client_window)
        return;
    std::vector<HWND> windows;
    for (HWND child = GetWindow(mdi_client_window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "", title[64] = "";
        GetClassName(child, name, sizeof name);
        GetWindowText(child, title, sizeof title);
        if (std::strcmp(name, "Detail Expand") == 0 && std::strcmp(title, contour_cut_window_title) == 0 &&
            reinterpret_cast<const void*>(GetWindowLongPtr(child, GWLP_USERDATA)) == cut)
            windows.push_back(child);
    }
    for (HWND child : windows)
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
}

void wheel_zoom(view_record& v, int32_t mx, int32_t my, int32_t w, int32_t h, int32_t delta)
{
    if (delta == 0)
        return;
    const double f = delta > 0 ? 0.9 : 1.1;
    int32_t x0 = static_cast<int32_t>(mx - f * mx), y0 = static_cast<int32_t>(my - f * my);
    int32_t x1 = static_cast<int32_t>(f * w + x0), y1 = static_cast<int32_t>(f * h + y0);
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    v.pan_x += ((v.draw_right - v.draw_left) / 2 + v.draw_left - (x1 - x0) / 2 - x0) / v.scale;
    v.pan_y += ((v.draw_bottom - v.draw_top) / 2 + v.draw_top - (y1 - y0) / 2 - y0) / v.scale;
    const double dx = x1 - x0, dy = y1 - y0;
    const double sx = dx * dx > 1e-7 ? (v.draw_right - v.draw_left) / dx : 1.0;
    const double sy = dy * dy > 1e-7 ? (v.draw_bottom - v.draw_top) / dy : 1.0;
    v.scale *= sx < sy ? sx : sy;
}

LRESULT CALLBACK model_view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    GdiFlush();
    current_view_scope scope(window);
    switch (message) {
    case WM_CREATE:
        on_create(window);
        if (!client_of(window))
            return -1;
        break;
    case WM_DESTROY:
        on_destroy(window, scope);
        break;
    case WM_SIZE:
        if (wparam != SIZE_MINIMIZED)
            on_size(window, LOWORD(lparam), HIWORD(lparam));
        break;
    case WM_SETFOCUS:
        if (view_record* view = view_of_window(window))
            current_contour_cut = view->contour_cut;
        break;
    case WM_MDIACTIVATE:
        on_activate(window, reinterpret_cast<HWND>(wparam), reinterpret_cast<HWND>(lparam));
        break;
    case WM_NOTIFY: {
        // Tool tips of the view's toolbars: the string whose id is the control's.
        NMHDR* header = reinterpret_cast<NMHDR*>(lparam);
        if (header && header->code == TTN_GETDISPINFO) {
            NMTTDISPINFO* info = reinterpret_cast<NMTTDISPINFO*>(lparam);
            info->hinst = GetModuleHandle(nullptr);
            info->lpszText = MAKEINTRESOURCE(header->idFrom);
            return 0;
        }
        break;
    }
    case WM_CONTEXTMENU:
        model_view_context_menu(window, lparam);
        return 0;
    case WM_COMMAND:
        if (route_to_edit_tools(window, wparam, lparam))
            return 0;
        if (LOWORD(wparam) == 844 || LOWORD(wparam) == 847) {
            if (results_toolbar_command(window, wparam, reinterpret_cast<HWND>(lparam)))
                finish_view_command(window);
            return 0;
        }
        if (display_option_command(window, LOWORD(wparam)))
            return 0;
        if (model_view_command(window, LOWORD(wparam)))
            return 0;
        break;
    case WM_KEYDOWN:
        if (wparam == VK_F3 || wparam == VK_F4 || wparam == VK_F12)
            break;
        on_key(window, wparam);
        return 0;
    case WM_MENUSELECT: {
        char text[256] = "";
        if (LOWORD(wparam))
            LoadString(GetModuleHandle(nullptr), LOWORD(wparam), text, sizeof text);
        set_status_text(0, text);
        break;
    }
    case WM_MOUSEMOVE:
        if (wparam & MK_LBUTTON)
            SetCapture(window);
        break;
    case WM_LBUTTONUP:
        ReleaseCapture();
        break;
    case WM_MOUSEWHEEL:
        on_wheel(window, wparam, lparam);
        return 0;
    case view_refresh_message:
        on_refresh(window);
        return 0;
    }
    return DefMDIChildProc(window, message, wparam, lparam);
}
