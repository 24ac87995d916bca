// The MDI client and its children. The client keeps, per MDICLIENT window, the list of children
// in creation order (their numbers in the window menu), their activation order (for "next
// window") and which child's system menu it has put into the frame's menu bar.
//
// A maximised child is the platform's "all children maximised" state: activating another
// child maximises that one and restores the previous, so the bar always carries the system
// menu of the active child while it is maximised.
#include "platform/internal/menu_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/windows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

struct mdi_client {
    HWND client = nullptr;
    HWND frame = nullptr;
    HMENU window_menu = nullptr;
    UINT first_id = 0;
    bool all_child_styles = false;
    std::vector<HWND> children;   // creation order: window-menu order and ids
    std::vector<HWND> z_order;    // most recently active first
    HWND active = nullptr;
    HWND bar_child = nullptr;     // whose system menu sits at position 0 of bar_menu
    HMENU bar_menu = nullptr;
    std::string frame_title;      // the frame's own title, without " - [child]"
    std::vector<UINT> listed_ids; // window-menu items we added (after a separator of ours)
    bool switching = false;       // inside an activation: children's own requests wait
    bool closing = false;         // the client is being destroyed with its children
};

std::map<HWND, mdi_client>& clients()
{
    static std::map<HWND, mdi_client> all;
    return all;
}

mdi_client* client_state(HWND client)
{
    auto found = clients().find(client);
    return found == clients().end() ? nullptr : &found->second;
}

mdi_client* client_of_child(HWND child)
{
    return client_state(GetParent(child));
}

bool is_listed(const mdi_client& state, HWND child)
{
    return std::find(state.children.begin(), state.children.end(), child) != state.children.end();
}

void erase_from(std::vector<HWND>& list, HWND window)
{
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

std::string window_text(HWND window)
{
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// ---------------------------------------------------------------------------------------------
// The window list in the window menu: a separator, then "&1 title", "&2 title", ... with ids
// from idFirstChild, the active child checked.

void remove_window_list(mdi_client& state)
{
    HMENU menu = state.window_menu;
    if (!IsMenu(menu) || state.listed_ids.empty()) {
        state.listed_ids.clear();
        return;
    }
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        UINT id = GetMenuItemID(menu, position);
        if (id != 0 && std::find(state.listed_ids.begin(), state.listed_ids.end(), id) != state.listed_ids.end())
            DeleteMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
    }
    // Our separator went in right before the list, so it is the last item now.
    int last = GetMenuItemCount(menu) - 1;
    if (last >= 0 && (GetMenuState(menu, static_cast<UINT>(last), MF_BYPOSITION) & MF_SEPARATOR))
        DeleteMenu(menu, static_cast<UINT>(last), MF_BYPOSITION);
    state.listed_ids.clear();
}

void refresh_window_list(mdi_client& state)
{
    remove_window_list(state);
    for (size_t i = 0; i < state.children.size(); ++i)
        SetWindowLongPtr(state.children[i], GWL_ID, static_cast<LONG_PTR>(state.first_id + i));
    if (!IsMenu(state.window_menu) || state.children.empty())
        return;
    AppendMenuA(state.window_menu, MF_SEPARATOR, 0, nullptr);
    for (size_t i = 0; i < state.children.size(); ++i) {
        HWND child = state.children[i];
        std::string text = "&" + std::to_string(i + 1) + " " + window_text(child);
        UINT id = state.first_id + static_cast<UINT>(i);
        AppendMenuA(state.window_menu, MF_STRING | (child == state.active ? MF_CHECKED : MF_UNCHECKED), id,
                    text.c_str());
        state.listed_ids.push_back(id);
    }
}

// ---------------------------------------------------------------------------------------------
// The frame's menu bar and title while a child is maximised.

void set_frame_text(const mdi_client& state, const std::string& text)
{
    // Straight to the default procedure: the frame's own procedure would take the composed
    // title for its new own title.
    DefWindowProcA(state.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void show_frame_title(mdi_client& state)
{
    if (state.bar_child)
        set_frame_text(state, state.frame_title + " - [" + window_text(state.bar_child) + "]");
    else
        set_frame_text(state, state.frame_title);
}

void take_system_menu_out(mdi_client& state)
{
    if (!state.bar_child)
        return;
    HMENU system = GetSystemMenu(state.bar_child, FALSE);
    if (IsMenu(state.bar_menu) && GetSubMenu(state.bar_menu, 0) == system)
        RemoveMenu(state.bar_menu, 0, MF_BYPOSITION);
    state.bar_child = nullptr;
    state.bar_menu = nullptr;
}

void put_system_menu_in(mdi_client& state, HWND child)
{
    HMENU bar = GetMenu(state.frame);
    if (state.bar_child == child && state.bar_menu == bar)
        return;
    if (!state.bar_child)
        state.frame_title = window_text(state.frame);
    take_system_menu_out(state);
    state.bar_child = child;
    if (IsMenu(bar)) {
        HMENU system = GetSystemMenu(child, FALSE);
        InsertMenuA(bar, 0, MF_BYPOSITION | MF_POPUP | MF_BITMAP, reinterpret_cast<UINT_PTR>(system), nullptr);
        state.bar_menu = bar;
    }
    DrawMenuBar(state.frame);
    show_frame_title(state);
}

void child_maximised(mdi_client& state, HWND child)
{
    put_system_menu_in(state, child);
}

void child_restored(mdi_client& state, HWND child)
{
    if (state.bar_child != child)
        return;
    take_system_menu_out(state);
    DrawMenuBar(state.frame);
    show_frame_title(state);
}

// ---------------------------------------------------------------------------------------------
// Activation.

bool focus_inside_frame(const mdi_client& state)
{
    HWND focus = GetFocus();
    return GetActiveWindow() == state.frame || focus == state.frame || (focus && IsChild(state.frame, focus));
}

void bring_to_front(mdi_client& state, HWND child)
{
    erase_from(state.z_order, child);
    state.z_order.insert(state.z_order.begin(), child);
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The maximised state passes from the child losing activation to the one gaining it.
void pass_maximised_state(mdi_client& state, HWND losing, HWND gaining)
{
    if (!losing || !IsWindow(losing) || !IsZoomed(losing) || IsZoomed(gaining))
        return;
    ShowWindow(gaining, SW_MAXIMIZE);
    child_maximised(state, gaining);
    ShowWindow(losing, SW_RESTORE); // a child's ShowWindow never activates it
}

// WM_MDIACTIVATE goes to the child losing activation first, then to the one gaining it; both
// get wParam = losing, lParam = gaining.
void activate(mdi_client& state, HWND child)
{
    if (!is_listed(state, child) || child == state.active)
        return;
    HWND losing = state.active;
    state.switching = true;
    state.active = child;
    pass_maximised_state(state, losing, child);
    bring_to_front(state, child);
    refresh_window_list(state);
    if (losing && IsWindow(losing))
        SendMessageA(losing, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(losing), reinterpret_cast<LPARAM>(child));
    SendMessageA(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(losing), reinterpret_cast<LPARAM>(child));
    if (focus_inside_frame(state) && !IsIconic(child))
        SetFocus(child);
    state.switching = false;
}

// The active child leaves: the next one in activation order takes over, or, when none is
// left, the leaving child alone hears that it lost activation.
void hand_over_activation(mdi_client& state, HWND leaving)
{
    if (state.active != leaving)
        return;
    HWND next = nullptr;
    for (HWND candidate : state.z_order)
        if (candidate != leaving && IsWindow(candidate)) {
            next = candidate;
            break;
        }
    if (next) {
        activate(state, next);
        return;
    }
    state.active = nullptr;
    SendMessageA(leaving, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(leaving), 0);
}

// Takes `child` off the client's lists; the window itself is the caller's to destroy.
void forget_child(mdi_client& state, HWND child)
{
    if (!is_listed(state, child))
        return;
    if (!state.closing) {
        hand_over_activation(state, child);
        child_restored(state, child);
    }
    if (state.active == child)
        state.active = nullptr;
    erase_from(state.children, child);
    erase_from(state.z_order, child);
    if (!state.closing)
        refresh_window_list(state);
}

void destroy_child(mdi_client& state, HWND child)
{
    if (!is_listed(state, child))
        return;
    forget_child(state, child);
    DestroyWindow(child);
}

// A new child joins the list and becomes active, maximised when the active one was.
void adopt(mdi_client& state, HWND child, bool maximise)
{
    if (is_listed(state, child))
        return;
    state.children.push_back(child);
    state.z_order.push_back(child);
    activate(state, child);
    if (maximise && !IsZoomed(child)) {
        ShowWindow(child, SW_MAXIMIZE);
        child_maximised(state, child);
    }
}

// ---------------------------------------------------------------------------------------------
// Arrangement: tile, cascade, icons, default placement.

int cascade_step()
{
    return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYSIZEFRAME);
}

RECT client_area(const mdi_client& state)
{
    RECT area = {};
    GetClientRect(state.client, &area);
    return area;
}

void restore_maximised(mdi_client& state)
{
    if (state.active && IsZoomed(state.active)) {
        ShowWindow(state.active, SW_RESTORE);
        child_restored(state, state.active);
    }
}

std::vector<HWND> arrangeable(const mdi_client& state, bool skip_disabled)
{
    std::vector<HWND> windows;
    for (HWND child : state.z_order)
        if (IsWindowVisible(child) && !IsIconic(child) && (!skip_disabled || IsWindowEnabled(child)))
            windows.push_back(child);
    return windows;
}

void place(HWND child, int left, int top, int right, int bottom)
{
    SetWindowPos(child, nullptr, left, top, right - left, bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Horizontal tiling stacks wide windows in floor(sqrt(n)) columns; vertical tiling puts tall
// windows side by side in floor(sqrt(n)) rows. Lines that cannot share n evenly take one more
// window each, counted from the last line.
BOOL tile(mdi_client& state, UINT how)
{
    restore_maximised(state);
    std::vector<HWND> windows = arrangeable(state, (how & MDITILE_SKIPDISABLED) != 0);
    int count = static_cast<int>(windows.size());
    if (count == 0)
        return FALSE;
    bool horizontal = (how & MDITILE_HORIZONTAL) != 0;
    RECT area = client_area(state);
    int across = horizontal ? area.right : area.bottom; // the extent the lines share
    int along = horizontal ? area.bottom : area.right;  // the extent inside one line
    int lines = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(count))));
    int per_line = count / lines;
    int longer_lines = count % lines;
    int next = 0;
    for (int line = 0; line < lines; ++line) {
        int in_line = per_line + (line >= lines - longer_lines ? 1 : 0);
        int line_start = across * line / lines, line_end = across * (line + 1) / lines;
        for (int slot = 0; slot < in_line; ++slot) {
            int slot_start = along * slot / in_line, slot_end = along * (slot + 1) / in_line;
            if (horizontal)
                place(windows[next++], line_start, slot_start, line_end, slot_end);
            else
                place(windows[next++], slot_start, line_start, slot_end, line_end);
        }
    }
    return TRUE;
}

// Each window one caption-and-frame step below and right of the one behind it, all of the
// same size: the client less the steps taken, but never below half the client. The active
// child ends in front.
BOOL cascade(mdi_client& state, UINT how)
{
    restore_maximised(state);
    std::vector<HWND> windows = arrangeable(state, (how & MDITILE_SKIPDISABLED) != 0);
    int count = static_cast<int>(windows.size());
    if (count == 0)
        return FALSE;
    RECT area = client_area(state);
    int step = cascade_step();
    int width = std::max(area.right - step * (count - 1), area.right / 2);
    int height = std::max(area.bottom - step * (count - 1), area.bottom / 2);
    int steps = std::max(1, std::min(area.right - width, area.bottom - height) / step + 1);
    for (int i = 0; i < count; ++i) {
        HWND child = windows[count - 1 - i];
        int offset = (i % steps) * step;
        SetWindowPos(child, HWND_TOP, offset, offset, width, height, SWP_NOACTIVATE);
    }
    return TRUE;
}

// Minimised children in a row along the bottom of the client, left to right.
BOOL arrange_icons(mdi_client& state)
{
    RECT area = client_area(state);
    int width = GetSystemMetrics(SM_CXMINIMIZED), height = GetSystemMetrics(SM_CYMINIMIZED);
    int x = 0;
    for (HWND child : state.children) {
        if (!IsIconic(child))
            continue;
        SetWindowPos(child, nullptr, x, area.bottom - height, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        x += width;
    }
    return TRUE;
}

// CW_USEDEFAULT places a new child one cascade step further than the last (starting over when
// it would leave the client) and sizes it to three quarters of the client. The width and the
// height take their defaults each on its own, as MDICREATESTRUCT's cx and cy do.
void default_placement(const mdi_client& state, int& x, int& y, int& width, int& height)
{
    RECT area = client_area(state);
    if (width == CW_USEDEFAULT)
        width = area.right * 3 / 4;
    if (height == CW_USEDEFAULT)
        height = area.bottom * 3 / 4;
    if (x == CW_USEDEFAULT) {
        int step = cascade_step();
        int room = std::min(area.right - width, area.bottom - height);
        int steps = room >= step ? room / step + 1 : 1;
        x = y = static_cast<int>(state.children.size() % static_cast<size_t>(steps)) * step;
    }
}

HWND create_child(mdi_client& state, const MDICREATESTRUCTA* create)
{
    if (!create)
        return nullptr;
    DWORD style = create->style | WS_CHILD | WS_VISIBLE;
    if (!state.all_child_styles)
        style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX |
                 WS_MAXIMIZEBOX;
    bool maximise = (style & WS_MAXIMIZE) || (state.active && IsZoomed(state.active));
    int x = create->x, y = create->y, width = create->cx, height = create->cy;
    default_placement(state, x, y, width, height);
    UINT id = state.first_id + static_cast<UINT>(state.children.size());
    HWND child = CreateWindowExA(WS_EX_MDICHILD, create->szClass, create->szTitle, style & ~WS_MAXIMIZE, x, y,
                                 width, height, state.client, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                 static_cast<HINSTANCE>(create->hOwner),
                                 const_cast<MDICREATESTRUCTA*>(create));
    if (!child)
        return nullptr;
    if (!IsWindow(child))
        return nullptr;
    adopt(state, child, maximise); // joined already through WM_PARENTNOTIFY unless the child refused it
    if (maximise && !IsZoomed(child)) {
        ShowWindow(child, SW_MAXIMIZE);
        child_maximised(state, child);
    }
    return child;
}

// ---------------------------------------------------------------------------------------------
// The client's messages.

HWND next_child(mdi_client& state, HWND from, bool previous)
{
    if (!from)
        from = state.active;
    std::vector<HWND> order;
    for (HWND child : state.z_order)
        if (child != from && IsWindowEnabled(child) && IsWindowVisible(child))
            order.push_back(child);
    if (order.empty() || !is_listed(state, from))
        return nullptr;
    return previous ? order.back() : order.front();
}

// "Next" sends the current child to the back, so repeated steps visit every child in turn.
void step_to_next(mdi_client& state, HWND from, bool previous)
{
    if (!from)
        from = state.active;
    HWND target = next_child(state, from, previous);
    if (!target)
        return;
    activate(state, target);
    if (!previous) {
        erase_from(state.z_order, from);
        state.z_order.push_back(from);
    }
}

void maximise(mdi_client& state, HWND child)
{
    if (!is_listed(state, child))
        return;
    activate(state, child);
    if (!IsZoomed(child))
        ShowWindow(child, SW_MAXIMIZE);
    child_maximised(state, child);
}

void restore(mdi_client& state, HWND child)
{
    if (!is_listed(state, child))
        return;
    if (IsZoomed(child) || IsIconic(child))
        ShowWindow(child, SW_RESTORE);
    child_restored(state, child);
}

LRESULT set_menus(mdi_client& state, HMENU frame_menu, HMENU window_menu)
{
    HMENU old_bar = GetMenu(state.frame);
    if (frame_menu && !IsMenu(frame_menu))
        return 0;
    if (window_menu && !IsMenu(window_menu))
        return 0;
    if (frame_menu && frame_menu != old_bar) {
        HWND maximised = state.bar_child;
        take_system_menu_out(state);
        SetMenu(state.frame, frame_menu);
        if (maximised) {
            state.bar_child = nullptr;
            put_system_menu_in(state, maximised);
        }
    }
    if (window_menu && window_menu != state.window_menu) {
        remove_window_list(state);
        state.window_menu = window_menu;
    }
    refresh_window_list(state);
    return reinterpret_cast<LRESULT>(old_bar);
}

LRESULT on_client_create(HWND client, const CREATESTRUCTA* create)
{
    mdi_client& state = clients()[client];
    state = mdi_client{};
    state.client = client;
    state.frame = GetParent(client);
    state.all_child_styles = (create->style & MDIS_ALLCHILDSTYLES) != 0;
    if (const auto* params = static_cast<const CLIENTCREATESTRUCT*>(create->lpCreateParams)) {
        state.window_menu = static_cast<HMENU>(params->hWindowMenu);
        state.first_id = params->idFirstChild;
    }
    return 0;
}

void on_client_destroy(mdi_client& state)
{
    state.closing = true;
    take_system_menu_out(state);
}

void on_client_size(mdi_client& state)
{
    // A maximised child follows the client's size.
    if (state.active && IsZoomed(state.active))
        ShowWindow(state.active, SW_MAXIMIZE);
}

// A window made with WS_EX_MDICHILD straight through CreateWindowEx joins the client here, once
// its WM_CREATE succeeded, and becomes the active child as on the platform.
void on_client_parent_notify(mdi_client& state, WPARAM wparam, LPARAM lparam)
{
    UINT event = LOWORD(wparam);
    if (event == WM_CREATE) {
        HWND child = reinterpret_cast<HWND>(lparam);
        if (GetParent(child) == state.client && (GetWindowLongPtr(child, GWL_EXSTYLE) & WS_EX_MDICHILD))
            adopt(state, child, (GetWindowLongPtr(child, GWL_STYLE) & WS_MAXIMIZE) != 0);
        return;
    }
    if (event != WM_LBUTTONDOWN && event != WM_RBUTTONDOWN && event != WM_MBUTTONDOWN)
        return;
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    HWND child = ChildWindowFromPoint(state.client, point);
    if (child && child != state.client)
        activate(state, child);
}

LRESULT get_active(const mdi_client& state, LPARAM lparam)
{
    if (lparam)
        *reinterpret_cast<BOOL*>(lparam) = state.active && IsZoomed(state.active) ? TRUE : FALSE;
    return reinterpret_cast<LRESULT>(state.active);
}

LRESULT CALLBACK mdi_client_proc(HWND client, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE)
        return on_client_create(client, reinterpret_cast<const CREATESTRUCTA*>(lparam));
    if (message == WM_NCDESTROY)
        clients().erase(client);
    mdi_client* state = client_state(client);
    if (!state)
        return DefWindowProcA(client, message, wparam, lparam);
    switch (message) {
    case WM_MDICREATE:
        return reinterpret_cast<LRESULT>(create_child(*state, reinterpret_cast<const MDICREATESTRUCTA*>(lparam)));
    case WM_MDIDESTROY:
        destroy_child(*state, reinterpret_cast<HWND>(wparam));
        return 0;
    case WM_MDIACTIVATE:
        activate(*state, reinterpret_cast<HWND>(wparam));
        return 0;
    case WM_MDIGETACTIVE:
        return get_active(*state, lparam);
    case WM_MDINEXT:
        step_to_next(*state, reinterpret_cast<HWND>(wparam), lparam != 0);
        return 0;
    case WM_MDIMAXIMIZE:
        maximise(*state, reinterpret_cast<HWND>(wparam));
        return 0;
    case WM_MDIRESTORE:
        restore(*state, reinterpret_cast<HWND>(wparam));
        return 0;
    case WM_MDITILE:
        return tile(*state, static_cast<UINT>(wparam));
    case WM_MDICASCADE:
        return cascade(*state, static_cast<UINT>(wparam));
    case WM_MDIICONARRANGE:
        return arrange_icons(*state);
    case WM_MDISETMENU:
        return set_menus(*state, reinterpret_cast<HMENU>(wparam), reinterpret_cast<HMENU>(lparam));
    case WM_MDIREFRESHMENU:
        refresh_window_list(*state);
        return reinterpret_cast<LRESULT>(GetMenu(state->frame));
    case WM_SETFOCUS:
        if (state->active && !IsIconic(state->active))
            SetFocus(state->active);
        return 0;
    case WM_SIZE:
        on_client_size(*state);
        break;
    case WM_PARENTNOTIFY:
        on_client_parent_notify(*state, wparam, lparam);
        return 0;
    case WM_DESTROY:
        on_client_destroy(*state);
        break;
    }
    return DefWindowProcA(client, message, wparam, lparam);
}

} // namespace

ATOM plat_register_mdi_client_class()
{
    WNDCLASSEX window_class = {};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = mdi_client_proc;
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_APPWORKSPACE + 1));
    window_class.lpszClassName = "MDICLIENT";
    return plat_register_system_class(&window_class);
}

namespace {

// ---------------------------------------------------------------------------------------------
// The frame's and the children's default handling.

LRESULT frame_command(HWND frame, HWND client, WPARAM wparam, LPARAM lparam)
{
    mdi_client* state = client_state(client);
    UINT id = LOWORD(wparam);
    if (state && id >= state->first_id && id < state->first_id + state->children.size()) {
        HWND child = state->children[id - state->first_id];
        if (IsIconic(child))
            ShowWindow(child, SW_RESTORE);
        SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
        return 0;
    }
    // Items of the maximised child's system menu in the bar are the child's commands.
    if (state && state->bar_child && id >= 0xF000) {
        SendMessageA(state->bar_child, WM_SYSCOMMAND, wparam, lparam);
        return 0;
    }
    return DefWindowProcA(frame, WM_COMMAND, wparam, lparam);
}

LRESULT frame_set_text(HWND frame, HWND client, LPARAM lparam)
{
    mdi_client* state = client_state(client);
    if (!state || !state->bar_child)
        return DefWindowProcA(frame, WM_SETTEXT, 0, lparam);
    state->frame_title = lparam ? reinterpret_cast<LPCSTR>(lparam) : "";
    show_frame_title(*state);
    return TRUE;
}

// The largest a child grows: its client area covers the MDI client, its frame lies outside.
void child_max_info(HWND child, LPMINMAXINFO info)
{
    RECT area = {};
    GetClientRect(GetParent(child), &area);
    AdjustWindowRectEx(&area, static_cast<DWORD>(GetWindowLongPtr(child, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtr(child, GWL_EXSTYLE)));
    info->ptMaxPosition = {area.left, area.top};
    info->ptMaxSize = {area.right - area.left, area.bottom - area.top};
    info->ptMaxTrackSize.x = std::max(info->ptMaxTrackSize.x, info->ptMaxSize.x);
    info->ptMaxTrackSize.y = std::max(info->ptMaxTrackSize.y, info->ptMaxSize.y);
}

LRESULT child_sys_command(HWND child, mdi_client& state, WPARAM wparam, LPARAM lparam)
{
    switch (wparam & 0xFFF0) {
    case SC_NEXTWINDOW:
        SendMessageA(state.client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), 0);
        return 0;
    case SC_PREVWINDOW:
        SendMessageA(state.client, WM_MDINEXT, reinterpret_cast<WPARAM>(child), 1);
        return 0;
    case SC_MAXIMIZE:
        SendMessageA(state.client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
        return 0;
    case SC_RESTORE:
        SendMessageA(state.client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
        return 0;
    case SC_MINIMIZE:
        child_restored(state, child);
        ShowWindow(child, SW_MINIMIZE);
        return 0;
    case SC_CLOSE:
        SendMessageA(child, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcA(child, WM_SYSCOMMAND, wparam, lparam);
}

void child_sized(HWND child, mdi_client& state, WPARAM kind)
{
    if (state.switching)
        return;
    if (kind == SIZE_MAXIMIZED) {
        activate(state, child);
        child_maximised(state, child);
    } else {
        child_restored(state, child);
    }
}

// A press into a child, or into any window inside it, makes it the active child.
LRESULT child_mouse_activate(HWND child, mdi_client& state, WPARAM wparam, LPARAM lparam)
{
    LRESULT answer = DefWindowProcA(child, WM_MOUSEACTIVATE, wparam, lparam);
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && !state.switching)
        activate(state, child);
    return answer;
}

// A child activated while still hidden (during its creation) takes the focus once it shows.
void child_shown(HWND child, const mdi_client& state, const WINDOWPOS* position)
{
    if (position && (position->flags & SWP_SHOWWINDOW) && state.active == child && !IsIconic(child) &&
        GetFocus() != child && focus_inside_frame(state))
        SetFocus(child);
}

LRESULT child_set_text(HWND child, mdi_client& state, LPARAM lparam)
{
    LRESULT result = DefWindowProcA(child, WM_SETTEXT, 0, lparam);
    refresh_window_list(state);
    if (state.bar_child == child)
        show_frame_title(state);
    return result;
}

} // namespace

LRESULT DefFrameProcA(HWND frame, HWND client, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (!client || !client_state(client))
        return DefWindowProcA(frame, message, wparam, lparam);
    switch (message) {
    case WM_COMMAND:
        return frame_command(frame, client, wparam, lparam);
    case WM_SETFOCUS:
        SetFocus(client);
        return 0;
    case WM_SIZE:
        MoveWindow(client, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
        return 0;
    case WM_SETTEXT:
        return frame_set_text(frame, client, lparam);
    }
    return DefWindowProcA(frame, message, wparam, lparam);
}

LRESULT DefMDIChildProcA(HWND child, UINT message, WPARAM wparam, LPARAM lparam)
{
    mdi_client* state = client_of_child(child);
    if (!state)
        return DefWindowProcA(child, message, wparam, lparam);
    switch (message) {
    case WM_SETTEXT:
        return child_set_text(child, *state, lparam);
    case WM_CLOSE:
        SendMessageA(state->client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
        return 0;
    case WM_CHILDACTIVATE:
        if (!state->switching)
            activate(*state, child);
        return 0;
    case WM_SETFOCUS:
        if (!state->switching)
            activate(*state, child);
        break;
    case WM_GETMINMAXINFO:
        DefWindowProcA(child, message, wparam, lparam);
        child_max_info(child, reinterpret_cast<LPMINMAXINFO>(lparam));
        return 0;
    case WM_SIZE:
        child_sized(child, *state, wparam);
        break;
    case WM_SYSCOMMAND:
        return child_sys_command(child, *state, wparam, lparam);
    case WM_MOUSEACTIVATE:
        return child_mouse_activate(child, *state, wparam, lparam);
    case WM_WINDOWPOSCHANGED:
        child_shown(child, *state, reinterpret_cast<const WINDOWPOS*>(lparam));
        break;
    case WM_DESTROY:
        forget_child(*state, child);
        break;
    }
    return DefWindowProcA(child, message, wparam, lparam);
}

HWND CreateMDIWindowA(LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int width, int height,
                      HWND client, HINSTANCE instance, LPARAM param)
{
    MDICREATESTRUCTA create = {class_name, title, instance, x, y, width, height, style, param};
    return reinterpret_cast<HWND>(SendMessageA(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
}

BOOL TranslateMDISysAccel(HWND client, LPMSG message)
{
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
        return FALSE;
    mdi_client* state = client_state(client);
    if (!state || !state->active || !IsWindowEnabled(state->active))
        return FALSE;
    bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (!control || alt)
        return FALSE;
    WPARAM command;
    switch (message->wParam) {
    case VK_F4:
        command = SC_CLOSE;
        break;
    case VK_F6:
    case VK_TAB:
        command = shift ? SC_PREVWINDOW : SC_NEXTWINDOW;
        break;
    default:
        return FALSE;
    }
    SendMessageA(state->active, WM_SYSCOMMAND, command, static_cast<LPARAM>(message->wParam));
    return TRUE;
}
