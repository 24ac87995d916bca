// Window geometry: non-client sizes, positions and sizes, showing, minimising and maximising,
// coordinate mapping, hit testing and the system metrics.
#include "platform/internal/window_internal.h"
#include "platform/ipc.h"

#include <algorithm>

namespace {

RECT non_client_insets(DWORD style, DWORD ex_style, bool menu)
{
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = plat_metric::sizing_frame;
    else if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME))
        frame = plat_metric::fixed_frame;
    else if (style & WS_BORDER)
        frame = plat_metric::border;
    if (ex_style & WS_EX_CLIENTEDGE)
        frame += plat_metric::client_edge;
    if (ex_style & WS_EX_STATICEDGE)
        frame += plat_metric::static_edge;
    RECT insets{frame, frame, frame, frame};
    if ((style & WS_CAPTION) == WS_CAPTION)
        insets.top += (ex_style & WS_EX_TOOLWINDOW) ? plat_metric::small_caption : plat_metric::caption;
    if (menu)
        insets.top += plat_metric::menu_bar;
    return insets;
}

bool has_menu_bar(const plat_window* w)
{
    return plat_is_top_level(w) && !(w->style & WS_CHILD) && w->menu;
}

int width_of(const RECT& r)
{
    return r.right - r.left;
}

int height_of(const RECT& r)
{
    return r.bottom - r.top;
}

RECT to_screen(const plat_window* parent, RECT r)
{
    POINT origin = plat_client_origin(parent);
    OffsetRect(&r, origin.x, origin.y);
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Non-client area.

RECT plat_client_rect_for(const plat_window* w, const RECT& window_rect)
{
    if (w->style & WS_MINIMIZE)
        return RECT{window_rect.left, window_rect.top, window_rect.left, window_rect.top};
    RECT insets = non_client_insets(w->style, w->ex_style, has_menu_bar(w));
    RECT client{window_rect.left + insets.left, window_rect.top + insets.top,
                window_rect.right - insets.right, window_rect.bottom - insets.bottom};
    if (w->style & WS_VSCROLL)
        client.right -= plat_metric::scroll_bar;
    if (w->style & WS_HSCROLL)
        client.bottom -= plat_metric::scroll_bar;
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

void plat_recalculate_client(plat_window* w)
{
    HWND handle = w->handle;
    RECT r = w->window_rect;
    SendMessage(handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    if ((w = plat_window_of(handle)))
        w->client_rect = r;
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style)
{
    if (!rect)
        return FALSE;
    RECT insets = non_client_insets(style, ex_style, menu != FALSE);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu)
{
    return AdjustWindowRectEx(rect, style, menu, 0);
}

MINMAXINFO plat_default_min_max_info(const plat_window* w)
{
    MINMAXINFO info{};
    RECT area = w->parent && !plat_is_top_level(w) ? w->parent->client_rect : plat_desktop()->client_rect;
    info.ptMaxSize = POINT{width_of(area), height_of(area)};
    info.ptMaxPosition = POINT{0, 0};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    return info;
}

// ---------------------------------------------------------------------------------------------
// Coordinates.

POINT plat_client_origin(const plat_window* w)
{
    if (!w || !w->parent)
        return POINT{0, 0};
    POINT parent = plat_client_origin(w->parent);
    return POINT{parent.x + w->client_rect.left, parent.y + w->client_rect.top};
}

POINT plat_window_origin(const plat_window* w)
{
    if (!w || !w->parent)
        return POINT{0, 0};
    POINT parent = plat_client_origin(w->parent);
    return POINT{parent.x + w->window_rect.left, parent.y + w->window_rect.top};
}

bool plat_is_visible(const plat_window* w)
{
    for (; w && w->parent; w = w->parent)
        if (!(w->style & WS_VISIBLE))
            return false;
    return w != nullptr;
}

BOOL GetWindowRect(HWND window, LPRECT rect)
{
    plat_window* w = plat_checked_window(window);
    if (!w || !rect)
        return FALSE;
    *rect = w->parent ? to_screen(w->parent, w->window_rect) : w->window_rect;
    return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect)
{
    plat_window* w = plat_checked_window(window);
    if (!w || !rect)
        return FALSE;
    *rect = RECT{0, 0, width_of(w->client_rect), height_of(w->client_rect)};
    return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point)
{
    plat_window* w = plat_checked_window(window);
    if (!w || !point)
        return FALSE;
    POINT origin = plat_client_origin(w);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point)
{
    plat_window* w = plat_checked_window(window);
    if (!w || !point)
        return FALSE;
    POINT origin = plat_client_origin(w);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    plat_window* a = from ? plat_checked_window(from) : plat_desktop();
    plat_window* b = to ? plat_checked_window(to) : plat_desktop();
    if (!a || !b)
        return 0;
    POINT oa = plat_client_origin(a);
    POINT ob = plat_client_origin(b);
    int dx = oa.x - ob.x;
    int dy = oa.y - ob.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    if (count == 0)
        plat_set_last_error(NO_ERROR);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// ---------------------------------------------------------------------------------------------
// Hit testing.

namespace {

bool contains(const RECT& r, POINT p)
{
    return PtInRect(&r, p) != FALSE;
}

plat_window* target_among(plat_window* parent, POINT screen, int* hit);

// The target inside one visible window known to contain the point.
plat_window* target_in(plat_window* w, POINT screen, int* hit)
{
    HWND handle = w->handle;
    int code = static_cast<int>(static_cast<short>(
        SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y))));
    if (!(w = plat_window_of(handle)))
        return nullptr;
    if (code == HTTRANSPARENT)
        return nullptr;
    if (code == HTCLIENT && contains(to_screen(w->parent, w->client_rect), screen)) {
        if (plat_window* inner = target_among(w, screen, hit))
            return inner;
    }
    *hit = code;
    return w;
}

plat_window* target_among(plat_window* parent, POINT screen, int* hit)
{
    std::vector<HWND> order;
    for (plat_window* c : parent->children)
        order.push_back(c->handle);
    for (HWND h : order) {
        plat_window* c = plat_window_of(h);
        if (!c || !(c->style & WS_VISIBLE) || !contains(to_screen(c->parent, c->window_rect), screen))
            continue;
        if (c->style & WS_DISABLED)
            return nullptr;  // a disabled child hands the point to its parent
        if (plat_window* found = target_in(c, screen, hit))
            return found;
    }
    return nullptr;
}

}  // namespace

plat_window* plat_mouse_target(POINT screen, int* hit)
{
    int ignored;
    if (!hit)
        hit = &ignored;
    std::vector<HWND> order;
    for (plat_window* c : plat_desktop()->children)
        order.push_back(c->handle);
    for (HWND h : order) {
        plat_window* top = plat_window_of(h);
        if (!top || !(top->style & WS_VISIBLE) || !contains(top->window_rect, screen))
            continue;
        if (top->style & WS_DISABLED) {
            *hit = HTERROR;
            return top;
        }
        if (plat_window* found = target_in(top, screen, hit))
            return found;
    }
    return nullptr;
}

HWND WindowFromPoint(POINT point)
{
    plat_window* w = plat_mouse_target(point, nullptr);
    return w ? w->handle : nullptr;
}

HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags)
{
    plat_window* p = plat_checked_window(parent);
    if (!p)
        return nullptr;
    RECT client{0, 0, width_of(p->client_rect), height_of(p->client_rect)};
    if (!contains(client, point))
        return nullptr;
    for (plat_window* c : p->children) {
        if ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE))
            continue;
        if ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED))
            continue;
        if ((flags & CWP_SKIPTRANSPARENT) && (c->ex_style & WS_EX_TRANSPARENT))
            continue;
        if (contains(c->window_rect, point))
            return c->handle;
    }
    return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT point)
{
    return ChildWindowFromPointEx(parent, point, CWP_ALL);
}

// ---------------------------------------------------------------------------------------------
// Position, size, z-order and visibility.

namespace {

void reorder(plat_window* w, HWND insert_after)
{
    auto& siblings = w->parent->children;
    auto old_place = std::find(siblings.begin(), siblings.end(), w);
    size_t old_index = static_cast<size_t>(old_place - siblings.begin());
    siblings.erase(old_place);
    bool top_level = plat_is_top_level(w);
    auto after_topmost = [&]() {
        auto it = siblings.begin();
        while (top_level && it != siblings.end() && ((*it)->ex_style & WS_EX_TOPMOST))
            ++it;
        return it;
    };
    if (insert_after == HWND_TOPMOST && top_level) {
        w->ex_style |= WS_EX_TOPMOST;
        siblings.insert(siblings.begin(), w);
    } else if (insert_after == HWND_NOTOPMOST && top_level) {
        w->ex_style &= ~WS_EX_TOPMOST;
        siblings.insert(after_topmost(), w);
    } else if (insert_after == HWND_TOP) {
        siblings.insert((w->ex_style & WS_EX_TOPMOST) ? siblings.begin() : after_topmost(), w);
    } else if (insert_after == HWND_BOTTOM) {
        w->ex_style &= ~WS_EX_TOPMOST;
        siblings.push_back(w);
    } else {
        plat_window* a = plat_window_of(insert_after);
        auto it = std::find(siblings.begin(), siblings.end(), a);
        if (it != siblings.end())
            siblings.insert(it + 1, w);
        else
            siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(old_index), w);
    }
}

bool is_normal(const plat_window* w)
{
    return !(w->style & (WS_MINIMIZE | WS_MAXIMIZE));
}

// What a size or move exposes: the parent's area the window left, and in the window the new
// strips (or all of it when the class redraws on size changes).
void invalidate_after_move(plat_window* w, const RECT& old_window, const RECT& old_client)
{
    bool sized = width_of(old_window) != width_of(w->window_rect) ||
                 height_of(old_window) != height_of(w->window_rect);
    bool moved = old_window.left != w->window_rect.left || old_window.top != w->window_rect.top;
    bool top_level = plat_is_top_level(w);
    if (!top_level && (moved || sized)) {
        RECT in_parent = old_window;
        plat_invalidate(w->parent, &in_parent, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    if (!top_level && moved) {
        plat_invalidate(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        return;
    }
    if (!sized)
        return;
    w->frame_pending = true;
    UINT class_style = w->window_class->style;
    int old_w = width_of(old_client), old_h = height_of(old_client);
    int new_w = width_of(w->client_rect), new_h = height_of(w->client_rect);
    bool redraw_all = ((class_style & CS_HREDRAW) && old_w != new_w) ||
                      ((class_style & CS_VREDRAW) && old_h != new_h);
    if (redraw_all) {
        plat_invalidate(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return;
    }
    if (new_w > old_w) {
        RECT strip{old_w, 0, new_w, new_h};
        plat_invalidate(w, &strip, RDW_INVALIDATE | RDW_ERASE);
    }
    if (new_h > old_h) {
        RECT strip{0, old_h, new_w, new_h};
        plat_invalidate(w, &strip, RDW_INVALIDATE | RDW_ERASE);
    }
}

void apply_geometry(plat_window* w, const WINDOWPOS& pos, UINT& flags)
{
    RECT target = w->window_rect;
    if (!(flags & SWP_NOMOVE))
        OffsetRect(&target, pos.x - target.left, pos.y - target.top);
    if (!(flags & SWP_NOSIZE)) {
        target.right = target.left + std::max(pos.cx, 0);
        target.bottom = target.top + std::max(pos.cy, 0);
    }
    RECT old_client = w->client_rect;
    bool changed = !EqualRect(&target, &w->window_rect);
    if (changed || (flags & SWP_FRAMECHANGED)) {
        w->window_rect = target;
        plat_recalculate_client(w);
    }
    if (!(w = plat_window_of(pos.hwnd)))
        return;
    if (is_normal(w))
        w->normal_rect = w->window_rect;
    if (plat_is_top_level(w))
        plat_resize_image(w);
    if (old_client.left == w->client_rect.left && old_client.top == w->client_rect.top)
        flags |= SWP_NOCLIENTMOVE;
    if (width_of(old_client) == width_of(w->client_rect) &&
        height_of(old_client) == height_of(w->client_rect))
        flags |= SWP_NOCLIENTSIZE;
}

void invalidate_for_visibility(plat_window* w, bool shown, bool hidden, const RECT& old_window)
{
    if (shown)
        plat_invalidate(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    if (hidden && !plat_is_top_level(w)) {
        RECT area = old_window;
        plat_invalidate(w->parent, &area, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

BOOL apply_window_pos(plat_window* w, WINDOWPOS pos)
{
    HWND handle = w->handle;
    UINT flags = pos.flags;
    RECT old_window = w->window_rect;
    RECT old_client = w->client_rect;
    bool was_visible = plat_is_visible(w);
    if (!(flags & SWP_NOZORDER))
        reorder(w, pos.hwndInsertAfter);
    apply_geometry(w, pos, flags);
    if (!(w = plat_window_of(handle)))
        return FALSE;
    bool shown = (flags & SWP_SHOWWINDOW) && !(w->style & WS_VISIBLE);
    bool hidden = (flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE);
    if (shown)
        w->style |= WS_VISIBLE;
    if (hidden)
        w->style &= ~WS_VISIBLE;
    if (flags & SWP_FRAMECHANGED)
        w->frame_pending = true;
    if (!(flags & SWP_NOREDRAW)) {
        invalidate_for_visibility(w, shown && plat_is_visible(w), hidden && was_visible, old_window);
        if (!shown && !hidden && plat_is_visible(w))
            invalidate_after_move(w, old_window, old_client);
    }
    bool frame_redrawn = !(flags & SWP_NOREDRAW) && plat_is_visible(w) &&
                         (shown || (flags & SWP_FRAMECHANGED) || !(flags & SWP_NOCLIENTSIZE));
    if (frame_redrawn && !EqualRect(&w->window_rect, &w->client_rect)) {
        w->frame_pending = false;
        SendMessage(handle, WM_NCPAINT, 1, 0);
        if (!(w = plat_window_of(handle)))
            return FALSE;
    }
    bool top_level = plat_is_top_level(w);
    bool activate = !(flags & SWP_NOACTIVATE) && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
    if (top_level && hidden)
        plat_activate_other(w);
    else if (top_level && activate && pos.hwndInsertAfter != HWND_BOTTOM)
        plat_activate(w, false);
    else if (!top_level && activate)
        SendMessage(handle, WM_CHILDACTIVATE, 0, 0);
    if (!plat_window_of(handle))
        return FALSE;
    pos.flags = flags;
    SendMessage(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

}  // namespace

BOOL SetWindowPos(HWND window, HWND insert_after, int x, int y, int width, int height, UINT flags)
{
    plat_window* w = plat_checked_window(window);
    if (!w || w == plat_desktop())
        return FALSE;
    WINDOWPOS pos{window, insert_after, x, y, width, height, flags};
    if (flags & SWP_NOMOVE) {
        pos.x = w->window_rect.left;
        pos.y = w->window_rect.top;
    }
    if (flags & SWP_NOSIZE) {
        pos.cx = width_of(w->window_rect);
        pos.cy = height_of(w->window_rect);
    }
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessage(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if (!(w = plat_window_of(window)))
            return FALSE;
    }
    pos.hwnd = window;
    return apply_window_pos(w, pos);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(window, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND window)
{
    return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// ---------------------------------------------------------------------------------------------
// Showing, minimising, maximising.

namespace {

enum class placement { normal, minimized, maximized };

placement placement_of(const plat_window* w)
{
    if (w->style & WS_MINIMIZE)
        return placement::minimized;
    if (w->style & WS_MAXIMIZE)
        return placement::maximized;
    return placement::normal;
}

RECT maximized_rect(plat_window* w)
{
    HWND handle = w->handle;
    MINMAXINFO info = plat_default_min_max_info(w);
    SendMessage(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return RECT{info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
                info.ptMaxPosition.y + info.ptMaxSize.y};
}

RECT minimized_rect(const plat_window* w)
{
    if (plat_is_top_level(w))
        return RECT{-32000, -32000, -32000 + plat_metric::minimized_width,
                    -32000 + plat_metric::minimized_height};
    int bottom = height_of(w->parent->client_rect);
    return RECT{0, bottom - plat_metric::minimized_height, plat_metric::minimized_width, bottom};
}

// Changes the placement state and returns the rectangle the window takes in it.
RECT enter_placement(plat_window* w, placement target)
{
    HWND handle = w->handle;
    if (placement_of(w) == placement::normal)
        w->normal_rect = w->window_rect;
    RECT rect = w->normal_rect;
    if (target == placement::maximized) {
        rect = maximized_rect(w);
        if (!(w = plat_window_of(handle)))
            return rect;
    } else if (target == placement::minimized) {
        rect = minimized_rect(w);
    }
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    if (target == placement::maximized)
        w->style |= WS_MAXIMIZE;
    if (target == placement::minimized)
        w->style |= WS_MINIMIZE;
    return rect;
}

struct show_plan {
    bool visible;
    bool activate;
    bool change_placement;
    placement target;
};

show_plan plan_for(const plat_window* w, int command)
{
    placement current = placement_of(w);
    switch (command) {
    case SW_HIDE: return {false, false, false, current};
    case SW_SHOWMINIMIZED: return {true, true, true, placement::minimized};
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE: return {true, false, true, placement::minimized};
    case SW_SHOWMAXIMIZED: return {true, true, true, placement::maximized};
    case SW_SHOWNOACTIVATE: return {true, false, current == placement::minimized, placement::normal};
    case SW_SHOW: return {true, true, false, current};
    case SW_SHOWNA: return {true, false, false, current};
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
    default: return {true, true, current != placement::normal, placement::normal};
    }
}

}  // namespace

BOOL ShowWindow(HWND window, int command)
{
    if (plat_is_remote_window(window))
        return plat_remote_show_window(window, command);
    plat_window* w = plat_checked_window(window);
    if (!w || w == plat_desktop())
        return FALSE;
    bool was_visible = (w->style & WS_VISIBLE) != 0;
    show_plan plan = plan_for(w, command);
    bool was_active = GetActiveWindow() == window;
    if (plan.visible != was_visible) {
        SendMessage(window, WM_SHOWWINDOW, plan.visible, 0);
        if (!(w = plat_window_of(window)))
            return was_visible;
    }
    UINT flags = SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
    RECT rect = w->window_rect;
    if (plan.change_placement && placement_of(w) != plan.target) {
        rect = enter_placement(w, plan.target);
        if (!(w = plat_window_of(window)))
            return was_visible;
        flags = SWP_NOZORDER | SWP_FRAMECHANGED;
    }
    flags |= plan.visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    // Children keep their z-order (it is their tab order); top-level windows come to the top.
    if (!plan.activate)
        flags |= SWP_NOACTIVATE;
    else if (plat_is_top_level(w))
        flags &= ~SWP_NOZORDER;
    SetWindowPos(window, HWND_TOP, rect.left, rect.top, width_of(rect), height_of(rect), flags);
    if ((w = plat_window_of(window)) && plan.target == placement::minimized && plan.change_placement &&
        was_active && plat_is_top_level(w))
        plat_activate_other(w);
    return was_visible;
}

BOOL IsWindowVisible(HWND window)
{
    plat_window* w = plat_window_of(window);
    return w && plat_is_visible(w);
}

BOOL IsIconic(HWND window)
{
    if (plat_is_remote_window(window))
        return plat_remote_is_iconic(window);
    plat_window* w = plat_window_of(window);
    return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND window)
{
    plat_window* w = plat_window_of(window);
    return w && (w->style & WS_MAXIMIZE);
}

BOOL CloseWindow(HWND window)
{
    return plat_checked_window(window) ? (ShowWindow(window, SW_MINIMIZE), TRUE) : FALSE;
}

BOOL OpenIcon(HWND window)
{
    return plat_checked_window(window) ? (ShowWindow(window, SW_RESTORE), TRUE) : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    plat_window* w = plat_checked_window(window);
    if (!w || w == plat_desktop())
        return FALSE;
    BOOL was_disabled = (w->style & WS_DISABLED) != 0;
    if (enable == !was_disabled)
        return was_disabled;
    if (!enable) {
        SendMessage(window, WM_CANCELMODE, 0, 0);
        if (!(w = plat_window_of(window)))
            return was_disabled;
        w->style |= WS_DISABLED;
        if (GetFocus() == window)
            SetFocus(nullptr);
    } else {
        w->style &= ~WS_DISABLED;
    }
    if (plat_window_of(window))
        SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return was_disabled;
}

BOOL IsWindowEnabled(HWND window)
{
    plat_window* w = plat_window_of(window);
    return w && !(w->style & WS_DISABLED);
}

// ---------------------------------------------------------------------------------------------
// System metrics.

int GetSystemMetrics(int index)
{
    RECT screen = plat_desktop()->client_rect;
    int cx = width_of(screen), cy = height_of(screen);
    using namespace plat_metric;
    switch (index) {
    case SM_CXSCREEN: case SM_CXVIRTUALSCREEN: case SM_CXMAXIMIZED: return cx;
    case SM_CYSCREEN: case SM_CYVIRTUALSCREEN: case SM_CYMAXIMIZED: return cy;
    case SM_CXFULLSCREEN: return cx;
    case SM_CYFULLSCREEN: return cy - caption;
    case SM_XVIRTUALSCREEN: case SM_YVIRTUALSCREEN: return 0;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL:
    case SM_CYVTHUMB: case SM_CXHTHUMB: return scroll_bar;
    case SM_CYCAPTION: return caption;
    case SM_CYSMCAPTION: return small_caption;
    case SM_CXBORDER: case SM_CYBORDER: return border;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return fixed_frame;
    case SM_CXFRAME: case SM_CYFRAME: return sizing_frame;
    case SM_CXEDGE: case SM_CYEDGE: return client_edge;
    case SM_CYMENU: return menu_bar;
    case SM_CXMENUSIZE: case SM_CYMENUSIZE: case SM_CXSIZE: case SM_CYSIZE: return caption_button;
    case SM_CXSMSIZE: case SM_CYSMSIZE: return small_caption - 2;
    case SM_CXICON: case SM_CYICON: return icon;
    case SM_CXSMICON: case SM_CYSMICON: return small_icon;
    case SM_CXCURSOR: case SM_CYCURSOR: return cursor;
    case SM_CXICONSPACING: case SM_CYICONSPACING: return 75;
    case SM_CXMIN: case SM_CXMINTRACK: return 112;
    case SM_CYMIN: case SM_CYMINTRACK: return caption + 2 * sizing_frame;
    case SM_CXMAXTRACK: return cx + 2 * sizing_frame;
    case SM_CYMAXTRACK: return cy + 2 * sizing_frame;
    case SM_CXMINIMIZED: case SM_CXMINSPACING: return minimized_width;
    case SM_CYMINIMIZED: case SM_CYMINSPACING: return minimized_height;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: case SM_CXDRAG: case SM_CYDRAG: return double_click_box;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 13;
    case SM_MOUSEPRESENT: case SM_MOUSEWHEELPRESENT: case SM_CMONITORS: return 1;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_NETWORK: return 1;
    }
    return 0;
}

BOOL SystemParametersInfo(UINT action, UINT, PVOID pparam, UINT)
{
    if (action == SPI_GETWORKAREA && pparam) {
        *static_cast<RECT*>(pparam) = plat_desktop()->client_rect;
        return TRUE;
    }
    plat_set_last_error(ERROR_INVALID_PARAMETER);
    return FALSE;
}
