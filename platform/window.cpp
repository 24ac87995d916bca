// Windows: the handle table, creation and destruction, the window tree, window data, text,
// menus of top-level windows, enumeration and search.
#include "platform/internal/window_internal.h"
#include "platform/x11_presenter.h"
#include "platform/ipc.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/system.h"

#include <strings.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

void plat_set_last_error(DWORD code)
{
    SetLastError(code);
}

namespace {

// Handles are integers that are never reused, so a stale handle finds nothing.
std::unordered_map<uintptr_t, std::unique_ptr<plat_window>>& window_table()
{
    static std::unordered_map<uintptr_t, std::unique_ptr<plat_window>> table;
    return table;
}

uintptr_t next_handle = 0x20002;
plat_window* desktop_window = nullptr;

uintptr_t key_of(HWND window)
{
    return reinterpret_cast<uintptr_t>(window);
}

LRESULT CALLBACK desktop_proc(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

plat_class* desktop_class()
{
    static plat_class c;
    if (c.name.empty()) {
        c.name = "#32769";
        c.system = true;
        c.proc = desktop_proc;
    }
    return &c;
}

plat_window* new_window_record(plat_class* window_class)
{
    auto record = std::make_unique<plat_window>();
    record->handle = reinterpret_cast<HWND>(next_handle);
    next_handle += 2;
    record->window_class = window_class;
    window_class->window_count++;
    plat_window* w = record.get();
    window_table()[key_of(w->handle)] = std::move(record);
    return w;
}

void unlink_from_parent(plat_window* w)
{
    if (!w->parent)
        return;
    auto& siblings = w->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
    w->parent = nullptr;
}

void free_window_record(plat_window* w)
{
    unlink_from_parent(w);
    if (w->image)
        cairo_surface_destroy(w->image);
    w->window_class->window_count--;
    window_table().erase(key_of(w->handle));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lookup.

plat_window* plat_desktop()
{
    if (!desktop_window) {
        desktop_window = new_window_record(desktop_class());
        desktop_window->style = WS_VISIBLE | WS_CLIPCHILDREN;
        desktop_window->window_rect = RECT{0, 0, 1280, 1024};
        desktop_window->client_rect = desktop_window->window_rect;
        desktop_window->proc = desktop_proc;
        plat_presenter_start();  // takes the screen size from the display, when there is one
    }
    return desktop_window;
}

plat_window* plat_window_of(HWND window)
{
    if (!window)
        return nullptr;
    auto& table = window_table();
    auto it = table.find(key_of(window));
    return it == table.end() ? nullptr : it->second.get();
}

plat_window* plat_checked_window(HWND window)
{
    plat_window* w = plat_window_of(window);
    if (!w)
        plat_set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

bool plat_is_top_level(const plat_window* window)
{
    return window && window->parent && window->parent == desktop_window;
}

plat_window* plat_top_level_of(plat_window* window)
{
    while (window && window->parent && !plat_is_top_level(window))
        window = window->parent;
    return window;
}

void plat_set_screen_size(int width, int height)
{
    plat_window* d = plat_desktop();
    d->window_rect = RECT{0, 0, width, height};
    d->client_rect = d->window_rect;
}

// ---------------------------------------------------------------------------------------------
// Creation.

namespace {

// Where CW_USEDEFAULT puts new top-level windows: a cascade down the screen.
int default_cascade = 0;

void resolve_default_geometry(bool child, int& x, int& y, int& cx, int& cy)
{
    if (child) {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (cx == CW_USEDEFAULT) cx = cy = 0;
        return;
    }
    RECT screen = plat_desktop()->client_rect;
    int step = plat_metric::caption + plat_metric::sizing_frame;
    if (x == CW_USEDEFAULT) {
        x = y = step * (default_cascade % 8);
        default_cascade++;
    }
    if (cx == CW_USEDEFAULT) {
        cx = (screen.right - screen.left) * 3 / 4;
        cy = (screen.bottom - screen.top) * 3 / 4;
    }
}

// New child windows go to the bottom of the z-order (so creation order is tab order); new
// top-level windows go on top of their band.
void link_new_window(plat_window* w, plat_window* parent)
{
    w->parent = parent;
    auto& siblings = parent->children;
    if (parent != plat_desktop()) {
        siblings.push_back(w);
        return;
    }
    auto first_plain = siblings.begin();
    if (!(w->ex_style & WS_EX_TOPMOST))
        while (first_plain != siblings.end() && ((*first_plain)->ex_style & WS_EX_TOPMOST))
            ++first_plain;
    siblings.insert(first_plain, w);
}

void notify_parents(plat_window* w, UINT event)
{
    HWND child = w->handle;
    WPARAM wparam = MAKEWPARAM(event, static_cast<WORD>(w->id));
    while (w && (w->style & WS_CHILD) && !(w->ex_style & WS_EX_NOPARENTNOTIFY) && w->parent &&
           w->parent != plat_desktop()) {
        HWND parent = w->parent->handle;
        SendMessage(parent, WM_PARENTNOTIFY, wparam, reinterpret_cast<LPARAM>(child));
        w = plat_window_of(parent);
    }
}

// Asks a resizable window for its size limits and keeps the creation size inside them.
void clamp_creation_size(plat_window* w, int& cx, int& cy)
{
    if (!(w->style & WS_THICKFRAME) && (w->style & (WS_POPUP | WS_CHILD)))
        return;
    MINMAXINFO info = plat_default_min_max_info(w);
    SendMessage(w->handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    cx = std::clamp(cx, static_cast<int>(std::min(info.ptMinTrackSize.x, info.ptMaxTrackSize.x)),
                    static_cast<int>(info.ptMaxTrackSize.x));
    cy = std::clamp(cy, static_cast<int>(std::min(info.ptMinTrackSize.y, info.ptMaxTrackSize.y)),
                    static_cast<int>(info.ptMaxTrackSize.y));
}

// A top-level window created without a menu gets its class's menu, loaded afresh.
HMENU class_menu(const plat_class* window_class, HINSTANCE instance)
{
    if (!window_class->menu_name)
        return nullptr;
    return LoadMenu(instance ? instance : window_class->instance, window_class->menu_name);
}

int show_command_for_new(DWORD style)
{
    if (style & WS_MINIMIZE)
        return SW_SHOWMINIMIZED;
    if (style & WS_MAXIMIZE)
        return SW_SHOWMAXIMIZED;
    return SW_SHOW;
}

// Sends the creation messages; false when the window refused or died on the way.
bool run_creation_messages(HWND handle, CREATESTRUCT& cs)
{
    if (!SendMessage(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (plat_window* w = plat_window_of(handle)) {
            SendMessage(handle, WM_NCDESTROY, 0, 0);
            if ((w = plat_window_of(handle)))
                free_window_record(w);
        }
        return false;
    }
    plat_window* w = plat_window_of(handle);
    if (!w)
        return false;
    plat_recalculate_client(w);
    if (SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(handle);
        return false;
    }
    return plat_window_of(handle) != nullptr;
}

void send_first_size_and_move(plat_window* w)
{
    HWND handle = w->handle;
    w->sized_once = true;
    RECT client = w->client_rect;
    WPARAM type = (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                  : (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED
                                             : SIZE_RESTORED;
    SendMessage(handle, WM_SIZE, type, MAKELPARAM(client.right - client.left, client.bottom - client.top));
    if ((w = plat_window_of(handle)))
        SendMessage(handle, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
}

}  // namespace

namespace {

// The parent a new window hangs under (the desktop for top-level windows) and its owner;
// false with the error set when the combination is invalid.
bool resolve_parent(HWND parent, DWORD style, plat_window*& parent_window, HWND& owner)
{
    parent_window = plat_desktop();
    owner = nullptr;
    if (parent && parent != HWND_MESSAGE) {
        plat_window* given = plat_checked_window(parent);
        if (!given)
            return false;
        if (style & WS_CHILD)
            parent_window = given;
        else if (given != plat_desktop())
            owner = plat_top_level_of(given)->handle;
    }
    if ((style & WS_CHILD) && parent_window == plat_desktop()) {
        plat_set_last_error(ERROR_TLW_WITH_WSCHILD);
        return false;
    }
    return true;
}

plat_window* new_window(plat_class* window_class, DWORD ex_style, DWORD style, HMENU menu_or_id,
                        HINSTANCE instance, plat_window* parent, HWND owner)
{
    bool child = (style & WS_CHILD) != 0;
    if (!child) {
        style |= WS_CLIPSIBLINGS;
        if (!(style & WS_POPUP))
            style |= WS_CAPTION;  // overlapped windows always have a caption
    }
    plat_window* w = new_window_record(window_class);
    w->proc = window_class->proc;
    w->instance = instance;
    w->style = style & ~WS_VISIBLE;
    w->ex_style = ex_style;
    w->owner = owner;
    if (child)
        w->id = reinterpret_cast<LONG_PTR>(menu_or_id);
    else
        w->menu = menu_or_id ? menu_or_id : class_menu(window_class, instance);
    link_new_window(w, parent);
    return w;
}

// Creation size and place; false when the window died on the way.
bool place_new_window(HWND handle, int x, int y, int width, int height)
{
    plat_window* w = plat_window_of(handle);
    bool child = (w->style & WS_CHILD) != 0;
    resolve_default_geometry(child, x, y, width, height);
    clamp_creation_size(w, width, height);
    if (!(w = plat_window_of(handle)))
        return false;
    w->window_rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    w->client_rect = w->window_rect;
    w->normal_rect = w->window_rect;
    if (!child)
        plat_resize_image(w);
    return true;
}

// After WM_CREATE: tell the parents, send the first WM_SIZE and WM_MOVE, and show.
bool finish_creation(HWND handle, DWORD style)
{
    plat_window* w = plat_window_of(handle);
    if (!w)
        return false;
    notify_parents(w, WM_CREATE);
    if (!(w = plat_window_of(handle)))
        return false;
    if (!w->sized_once)
        send_first_size_and_move(w);
    if ((style & WS_VISIBLE) && plat_window_of(handle)) {
        if (style & WS_CHILD)
            SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                         SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        else
            ShowWindow(handle, show_command_for_new(style));
    }
    return plat_window_of(handle) != nullptr;
}

}  // namespace

HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu_or_id, HINSTANCE instance,
                    LPVOID param)
{
    plat_class* window_class = plat_find_class(class_name);
    if (!window_class) {
        plat_set_last_error(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    plat_window* parent_window;
    HWND owner;
    if (!resolve_parent(parent, style, parent_window, owner))
        return nullptr;
    HWND handle =
        new_window(window_class, ex_style, style, menu_or_id, instance, parent_window, owner)->handle;
    if (!place_new_window(handle, x, y, width, height))
        return nullptr;
    RECT placed = plat_window_of(handle)->window_rect;
    CREATESTRUCT cs{param, instance, menu_or_id, parent, placed.bottom - placed.top,
                    placed.right - placed.left, placed.top, placed.left, static_cast<LONG>(style),
                    title, class_name, ex_style};
    if (!run_creation_messages(handle, cs) || !finish_creation(handle, style))
        return nullptr;
    return handle;
}

// ---------------------------------------------------------------------------------------------
// Destruction: owned windows first, then WM_DESTROY from the window down through its
// children, then WM_NCDESTROY from the deepest children up to the window.

namespace {

std::vector<HWND> handles_of(const std::vector<plat_window*>& list)
{
    std::vector<HWND> handles;
    handles.reserve(list.size());
    for (plat_window* w : list)
        handles.push_back(w->handle);
    return handles;
}

void destroy_owned_windows(HWND owner)
{
    for (HWND h : handles_of(plat_desktop()->children)) {
        plat_window* w = plat_window_of(h);
        if (w && w->owner == owner && !w->destroying)
            DestroyWindow(h);
    }
}

void send_destroy_down(HWND handle)
{
    plat_window* w = plat_window_of(handle);
    if (!w)
        return;
    w->destroying = true;
    SendMessage(handle, WM_DESTROY, 0, 0);
    if (!(w = plat_window_of(handle)))
        return;
    for (HWND child : handles_of(w->children))
        send_destroy_down(child);
}

void free_up(HWND handle)
{
    plat_window* w = plat_window_of(handle);
    if (!w)
        return;
    for (HWND child : handles_of(w->children))
        free_up(child);
    if (!(w = plat_window_of(handle)))
        return;
    plat_forget_window(w);
    if (plat_is_top_level(w) && w->menu)
        DestroyMenu(w->menu);
    w->menu = nullptr;
    SendMessage(handle, WM_NCDESTROY, 0, 0);
    if ((w = plat_window_of(handle)))
        free_window_record(w);
}

}  // namespace

BOOL DestroyWindow(HWND window)
{
    plat_window* w = plat_checked_window(window);
    if (!w || w == plat_desktop())
        return FALSE;
    if (w->destroying)
        return TRUE;
    w->destroying = true;
    if (plat_is_top_level(w))
        destroy_owned_windows(window);
    if (!(w = plat_window_of(window)))
        return TRUE;
    notify_parents(w, WM_DESTROY);
    if (!(w = plat_window_of(window)))
        return TRUE;
    if (w->style & WS_VISIBLE)
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!plat_window_of(window))
        return TRUE;
    plat_release_input_of(window);
    send_destroy_down(window);
    free_up(window);
    return TRUE;
}

// Test reset: every window goes without a message, since the procedures of the previous test
// may no longer be callable.
void plat_windows_reset()
{
    plat_window* d = plat_desktop();
    std::vector<plat_window*> all;
    for (auto& [key, record] : window_table())
        if (record.get() != d)
            all.push_back(record.get());
    for (plat_window* w : all)
        w->parent = nullptr;
    for (plat_window* w : all) {
        w->children.clear();
        free_window_record(w);
    }
    d->children.clear();
    default_cascade = 0;
}

// ---------------------------------------------------------------------------------------------
// The window tree.

BOOL IsWindow(HWND window)
{
    if (plat_is_remote_window(window))
        return plat_remote_is_window(window);
    return plat_window_of(window) != nullptr;
}

HWND GetDesktopWindow()
{
    return plat_desktop()->handle;
}

BOOL IsChild(HWND parent, HWND window)
{
    plat_window* p = plat_window_of(parent);
    plat_window* w = plat_window_of(window);
    if (!p || !w)
        return FALSE;
    for (w = w->parent; w && w != plat_desktop(); w = w->parent)
        if (w == p)
            return TRUE;
    return FALSE;
}

HWND GetParent(HWND window)
{
    plat_window* w = plat_checked_window(window);
    if (!w || w == plat_desktop())
        return nullptr;
    if (w->style & WS_CHILD)
        return w->parent ? w->parent->handle : nullptr;
    if (w->style & WS_POPUP)
        return w->owner;
    return nullptr;
}

HWND GetAncestor(HWND window, UINT flags)
{
    plat_window* w = plat_checked_window(window);
    if (!w || w == plat_desktop())
        return nullptr;
    switch (flags) {
    case GA_PARENT:
        return w->parent ? w->parent->handle : nullptr;
    case GA_ROOT:
        return plat_top_level_of(w)->handle;
    case GA_ROOTOWNER: {
        plat_window* root = plat_top_level_of(w);
        while (plat_window* owner = plat_window_of(root->owner))
            root = owner;
        return root->handle;
    }
    }
    return nullptr;
}

// The window keeps its position relative to its new parent's client area and goes on top of
// its new siblings; both places repaint.
HWND SetParent(HWND window, HWND new_parent)
{
    plat_window* w = plat_checked_window(window);
    if (!w || w == plat_desktop())
        return nullptr;
    plat_window* p = new_parent ? plat_checked_window(new_parent) : plat_desktop();
    if (!p)
        return nullptr;
    for (plat_window* a = p; a; a = a->parent)
        if (a == w) {
            plat_set_last_error(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
    plat_window* old = w->parent;
    bool visible = plat_is_visible(w);
    if (visible && old != plat_desktop()) {
        RECT area = w->window_rect;
        plat_invalidate(old, &area, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    unlink_from_parent(w);
    w->parent = p;
    p->children.insert(p->children.begin(), w);
    if (p == plat_desktop()) {
        plat_resize_image(w);
    } else if (w->image) {
        cairo_surface_destroy(w->image);
        w->image = nullptr;
    }
    if (plat_is_visible(w))
        plat_invalidate(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return old && old != plat_desktop() ? old->handle : GetDesktopWindow();
}

namespace {

HWND sibling_of(plat_window* w, int step)
{
    if (!w->parent)
        return nullptr;
    auto& siblings = w->parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), w);
    if (it == siblings.end())
        return nullptr;
    if (step > 0)
        return (it + 1) == siblings.end() ? nullptr : (*(it + 1))->handle;
    return it == siblings.begin() ? nullptr : (*(it - 1))->handle;
}

}  // namespace

HWND GetWindow(HWND window, UINT command)
{
    plat_window* w = plat_checked_window(window);
    if (!w)
        return nullptr;
    switch (command) {
    case GW_CHILD:
        return w->children.empty() ? nullptr : w->children.front()->handle;
    case GW_HWNDFIRST:
        return w->parent && !w->parent->children.empty() ? w->parent->children.front()->handle : nullptr;
    case GW_HWNDLAST:
        return w->parent && !w->parent->children.empty() ? w->parent->children.back()->handle : nullptr;
    case GW_HWNDNEXT:
        return sibling_of(w, 1);
    case GW_HWNDPREV:
        return sibling_of(w, -1);
    case GW_OWNER:
        return w->owner;
    case GW_ENABLEDPOPUP:
        for (plat_window* top : plat_desktop()->children)
            if (top->owner == window && (top->style & WS_VISIBLE) && !(top->style & WS_DISABLED))
                return top->handle;
        return nullptr;
    }
    plat_set_last_error(ERROR_INVALID_PARAMETER);
    return nullptr;
}

HWND GetTopWindow(HWND window)
{
    return GetWindow(window ? window : GetDesktopWindow(), GW_CHILD);
}

HWND GetNextWindow(HWND window, UINT command)
{
    return GetWindow(window, command);
}

int GetDlgCtrlID(HWND window)
{
    plat_window* w = plat_checked_window(window);
    if (!w || !(w->style & WS_CHILD))
        return 0;
    return static_cast<int>(w->id);
}

HWND GetDlgItem(HWND parent, int id)
{
    plat_window* p = plat_checked_window(parent);
    if (!p)
        return nullptr;
    for (plat_window* c : p->children)
        if ((c->style & WS_CHILD) && static_cast<int>(c->id) == id)
            return c->handle;
    plat_set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Window data.

namespace {

bool extra_index_ok(const plat_window& w, int index, int width)
{
    return index >= 0 && index + width <= w.window_class->window_extra;
}

LONG_PTR change_style(plat_window* w, int index, LONG_PTR value)
{
    HWND handle = w->handle;
    DWORD old = index == GWL_STYLE ? w->style : w->ex_style;
    STYLESTRUCT change{old, static_cast<DWORD>(value)};
    SendMessage(handle, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    if (!(w = plat_window_of(handle)))
        return 0;
    (index == GWL_STYLE ? w->style : w->ex_style) = change.styleNew;
    SendMessage(handle, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    return static_cast<LONG_PTR>(old);
}

}  // namespace

LONG_PTR GetWindowLong(HWND window, int index)
{
    plat_window* w = plat_checked_window(window);
    if (!w)
        return 0;
    switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) && w->parent ? w->parent->handle : w->owner);
    case GWL_ID: return (w->style & WS_CHILD) ? w->id : reinterpret_cast<LONG_PTR>(w->menu);
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->ex_style);
    case GWL_USERDATA: return w->user_data;
    }
    if (extra_index_ok(*w, index, sizeof(LONG))) {
        auto it = w->extra.find(index);
        return it == w->extra.end() ? 0 : it->second;
    }
    plat_set_last_error(ERROR_INVALID_INDEX);
    return 0;
}

LONG_PTR SetWindowLong(HWND window, int index, LONG_PTR value)
{
    plat_window* w = plat_checked_window(window);
    if (!w || w == plat_desktop())
        return 0;
    LONG_PTR old = 0;
    switch (index) {
    case GWL_WNDPROC:
        old = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    case GWL_HINSTANCE:
        old = reinterpret_cast<LONG_PTR>(w->instance);
        w->instance = reinterpret_cast<HINSTANCE>(value);
        return old;
    case GWL_HWNDPARENT:
        if (w->style & WS_CHILD)
            return reinterpret_cast<LONG_PTR>(SetParent(window, reinterpret_cast<HWND>(value)));
        old = reinterpret_cast<LONG_PTR>(w->owner);
        w->owner = reinterpret_cast<HWND>(value);
        return old;
    case GWL_ID:
        if (w->style & WS_CHILD) {
            old = w->id;
            w->id = value;
        } else {
            old = reinterpret_cast<LONG_PTR>(w->menu);
            w->menu = reinterpret_cast<HMENU>(value);
        }
        return old;
    case GWL_STYLE:
    case GWL_EXSTYLE:
        return change_style(w, index, value);
    case GWL_USERDATA:
        old = w->user_data;
        w->user_data = value;
        return old;
    }
    if (extra_index_ok(*w, index, sizeof(LONG))) {
        LONG_PTR& slot = w->extra[index];
        old = slot;
        slot = value;
        return old;
    }
    plat_set_last_error(ERROR_INVALID_INDEX);
    return 0;
}

WORD GetWindowWord(HWND window, int index)
{
    plat_window* w = plat_checked_window(window);
    if (!w)
        return 0;
    if (!extra_index_ok(*w, index, sizeof(WORD))) {
        plat_set_last_error(ERROR_INVALID_INDEX);
        return 0;
    }
    auto it = w->extra.find(index);
    return it == w->extra.end() ? 0 : static_cast<WORD>(it->second);
}

WORD SetWindowWord(HWND window, int index, WORD value)
{
    plat_window* w = plat_checked_window(window);
    if (!w)
        return 0;
    if (!extra_index_ok(*w, index, sizeof(WORD))) {
        plat_set_last_error(ERROR_INVALID_INDEX);
        return 0;
    }
    LONG_PTR& slot = w->extra[index];
    WORD old = static_cast<WORD>(slot);
    slot = value;
    return old;
}

// ---------------------------------------------------------------------------------------------
// Text: through WM_SETTEXT / WM_GETTEXT so that controls and subclasses see it.

int GetWindowText(HWND window, LPSTR text, int size)
{
    if (text && size > 0)
        text[0] = '\0';
    if (!plat_checked_window(window) || !text || size <= 0)
        return 0;
    return static_cast<int>(
        SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(text)));
}

BOOL SetWindowText(HWND window, LPCSTR text)
{
    if (!plat_checked_window(window))
        return FALSE;
    return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

int GetWindowTextLength(HWND window)
{
    if (!plat_checked_window(window))
        return 0;
    return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

// ---------------------------------------------------------------------------------------------
// Menus of top-level windows.

HMENU GetMenu(HWND window)
{
    plat_window* w = plat_checked_window(window);
    if (!w || (w->style & WS_CHILD))
        return nullptr;
    return w->menu;
}

BOOL SetMenu(HWND window, HMENU menu)
{
    plat_window* w = plat_checked_window(window);
    if (!w || (w->style & WS_CHILD) || w == plat_desktop())
        return FALSE;
    bool changes_frame = (w->menu != nullptr) != (menu != nullptr);
    w->menu = menu;
    if (changes_frame)
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else if (plat_window* again = plat_window_of(window))
        again->frame_pending = true;
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Enumeration and search. Lists are taken before the callbacks run, so windows created or
// destroyed by a callback neither confuse nor extend the walk.

namespace {

void collect_descendants(const plat_window* w, std::vector<HWND>& out)
{
    for (plat_window* c : w->children) {
        out.push_back(c->handle);
        collect_descendants(c, out);
    }
}

bool class_matches(const plat_window* w, LPCSTR class_name)
{
    if (!class_name)
        return true;
    if (IS_INTRESOURCE(class_name))
        return w->window_class->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(class_name));
    return strcasecmp(w->window_class->name.c_str(), class_name) == 0;
}

}  // namespace

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param)
{
    if (!proc)
        return FALSE;
    for (HWND h : handles_of(plat_desktop()->children))
        if (plat_window_of(h) && !proc(h, param))
            return FALSE;
    return TRUE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param)
{
    plat_window* p = parent ? plat_checked_window(parent) : plat_desktop();
    if (!p || !proc)
        return FALSE;
    std::vector<HWND> all;
    collect_descendants(p, all);
    for (HWND h : all)
        if (plat_window_of(h) && !proc(h, param))
            return FALSE;
    return TRUE;
}

HWND FindWindowEx(HWND parent, HWND child_after, LPCSTR class_name, LPCSTR title)
{
    plat_window* p = parent && parent != HWND_MESSAGE ? plat_checked_window(parent) : plat_desktop();
    if (!p)
        return nullptr;
    bool started = child_after == nullptr;
    for (plat_window* c : p->children) {
        if (!started) {
            started = c->handle == child_after;
            continue;
        }
        if (class_matches(c, class_name) && (!title || strcasecmp(c->text.c_str(), title) == 0))
            return c->handle;
    }
    return nullptr;
}

HWND FindWindow(LPCSTR class_name, LPCSTR title)
{
    HWND local = FindWindowEx(nullptr, nullptr, class_name, title);
    return local ? local : plat_remote_find_window(class_name, title);
}
