// DefWindowProc: what a window does with the messages its procedure passes on.
#include "platform/gdi.h"
#include "platform/internal/edit_controls_internal.h"
#include "platform/frame_text.h"
#include "platform/internal/window_internal.h"
#include "platform/x11_menu_track.h"

#include <algorithm>
#include <cstring>

namespace {

LRESULT on_nc_create(plat_window* w, LPARAM lparam)
{
    auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
        w->text = cs->lpszName;
    return TRUE;
}

LRESULT on_nc_calc_size(plat_window* w, WPARAM wparam, LPARAM lparam)
{
    if (!lparam)
        return 0;
    RECT* rect = wparam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0]
                        : reinterpret_cast<RECT*>(lparam);
    *rect = plat_client_rect_for(w, *rect);
    return 0;
}

LRESULT on_set_text(plat_window* w, LPARAM lparam)
{
    const char* text = reinterpret_cast<const char*>(lparam);
    w->text = text ? text : "";
    if ((w->style & WS_CAPTION) == WS_CAPTION && plat_is_visible(w))
        plat_paint_frame(w);
    return TRUE;
}

LRESULT on_get_text(plat_window* w, WPARAM size, LPARAM lparam)
{
    char* buffer = reinterpret_cast<char*>(lparam);
    if (!buffer || size == 0)
        return 0;
    size_t n = std::min(w->text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, w->text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

// Where a screen point lies on a window: client, scroll bars, menu, caption and its buttons,
// sizing borders.
LRESULT on_nc_hit_test(plat_window* w, LPARAM lparam)
{
    POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    POINT origin = plat_window_origin(w);
    p.x -= origin.x;
    p.y -= origin.y;
    RECT window{0, 0, w->window_rect.right - w->window_rect.left, w->window_rect.bottom - w->window_rect.top};
    if (!PtInRect(&window, p))
        return HTNOWHERE;
    RECT client = w->client_rect;
    OffsetRect(&client, -w->window_rect.left, -w->window_rect.top);
    if (PtInRect(&client, p))
        return HTCLIENT;
    if ((w->style & WS_VSCROLL) && p.x >= client.right && p.x < client.right + plat_metric::scroll_bar &&
        p.y >= client.top && p.y < client.bottom)
        return HTVSCROLL;
    if ((w->style & WS_HSCROLL) && p.y >= client.bottom && p.y < client.bottom + plat_metric::scroll_bar &&
        p.x >= client.left && p.x < client.right)
        return HTHSCROLL;
    if (w->style & WS_THICKFRAME) {
        int f = plat_metric::sizing_frame;
        bool left = p.x < f, right = p.x >= window.right - f, top = p.y < f, bottom = p.y >= window.bottom - f;
        if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (left) return HTLEFT;
        if (right) return HTRIGHT;
    }
    int caption_bottom = client.top;
    if (plat_is_top_level(w) && w->menu && !(w->style & WS_CHILD)) {
        caption_bottom -= plat_metric::menu_bar;
        if (p.y >= caption_bottom && p.y < client.top)
            return HTMENU;
    }
    if ((w->style & WS_CAPTION) == WS_CAPTION && p.y < caption_bottom) {
        int button = plat_metric::caption_button;
        int right_edge = client.right;
        if (w->style & WS_SYSMENU) {
            if (p.x < client.left + button) return HTSYSMENU;
            if (p.x >= right_edge - button) return HTCLOSE;
            right_edge -= button;
            if ((w->style & WS_MAXIMIZEBOX) && p.x >= right_edge - button) return HTMAXBUTTON;
            if (w->style & WS_MAXIMIZEBOX) right_edge -= button;
            if ((w->style & WS_MINIMIZEBOX) && p.x >= right_edge - button) return HTMINBUTTON;
        }
        return HTCAPTION;
    }
    return HTBORDER;
}

// Asks the parent first, then the window under the mouse shows its class cursor over its
// client area.
LRESULT on_set_cursor(plat_window* w, WPARAM wparam, LPARAM lparam)
{
    HWND handle = w->handle;
    if ((w->style & WS_CHILD) && w->parent && w->parent != plat_desktop()) {
        if (SendMessage(w->parent->handle, WM_SETCURSOR, wparam, lparam))
            return TRUE;
        if (!(w = plat_window_of(handle)))
            return FALSE;
    }
    if (reinterpret_cast<HWND>(wparam) != handle)
        return FALSE;
    if (static_cast<short>(LOWORD(lparam)) == HTCLIENT && w->window_class->cursor) {
        SetCursor(w->window_class->cursor);
        return TRUE;
    }
    return FALSE;
}

LRESULT to_parent(plat_window* w, UINT message, WPARAM wparam, LPARAM lparam)
{
    if ((w->style & WS_CHILD) && w->parent && w->parent != plat_desktop())
        return SendMessage(w->parent->handle, message, wparam, lparam);
    return 0;
}

LRESULT on_help(plat_window* w, LPARAM lparam)
{
    if ((w->style & WS_CHILD) && w->parent && w->parent != plat_desktop())
        return SendMessage(w->parent->handle, WM_HELP, 0, lparam);
    if (w->owner)
        return SendMessage(w->owner, WM_HELP, 0, lparam);
    return 0;
}

LRESULT on_mouse_activate(plat_window* w, WPARAM wparam, LPARAM lparam)
{
    if (LRESULT answer = to_parent(w, WM_MOUSEACTIVATE, wparam, lparam))
        return answer;
    return MA_ACTIVATE;
}

LRESULT on_sys_command(HWND window, WPARAM wparam, LPARAM lparam)
{
    switch (wparam & 0xFFF0) {
    case SC_CLOSE: SendMessage(window, WM_CLOSE, 0, 0); break;
    case SC_MAXIMIZE: ShowWindow(window, SW_MAXIMIZE); break;
    case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
    case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
    case SC_MOUSEMENU: plat_x11_track_menu_bar_mouse(window, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}); break;
    case SC_KEYMENU: plat_x11_track_menu_bar_keys(window, static_cast<char>(lparam)); break;
    case SC_VSCROLL:
    case SC_HSCROLL:
        plat_track_window_scroll_bar(window, (wparam & 0xFFF0) == SC_VSCROLL ? SB_VERT : SB_HORZ,
                                     POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        break;
    }
    return 0;
}

// Headless caption buttons: a press acts at once. A press on a scroll bar tracks it.
LRESULT on_nc_button_down(HWND window, WPARAM hit, LPARAM lparam)
{
    switch (hit) {
    case HTVSCROLL: SendMessage(window, WM_SYSCOMMAND, SC_VSCROLL | HTVSCROLL, lparam); break;
    case HTHSCROLL: SendMessage(window, WM_SYSCOMMAND, SC_HSCROLL | HTHSCROLL, lparam); break;
    case HTCLOSE: SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case HTMAXBUTTON: SendMessage(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0); break;
    case HTMINBUTTON: SendMessage(window, WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
    case HTMENU:
        if (plat_x11_menus_on_screen())
            SendMessage(window, WM_SYSCOMMAND, SC_MOUSEMENU, lparam);
        break;
    }
    return 0;
}

LRESULT on_window_pos_changed(plat_window* w, LPARAM lparam)
{
    auto* pos = reinterpret_cast<const WINDOWPOS*>(lparam);
    if (!pos)
        return 0;
    HWND handle = w->handle;
    RECT client = w->client_rect;
    if (!(pos->flags & SWP_NOCLIENTMOVE))
        SendMessage(handle, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
    if (!(w = plat_window_of(handle)))
        return 0;
    if (!(pos->flags & SWP_NOCLIENTSIZE)) {
        WPARAM type = (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED
                      : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                 : SIZE_RESTORED;
        SendMessage(handle, WM_SIZE, type,
                    MAKELPARAM(client.right - client.left, client.bottom - client.top));
    }
    return 0;
}

// Controls draw on the classic colours unless their parent answers: window colours for edits
// and lists, button face for the rest.
LRESULT on_control_colour(UINT message, WPARAM wparam)
{
    HDC dc = reinterpret_cast<HDC>(wparam);
    int background = (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) ? COLOR_WINDOW
                     : message == WM_CTLCOLORSCROLLBAR                             ? COLOR_SCROLLBAR
                                                                                   : COLOR_3DFACE;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

LRESULT on_paint(HWND window)
{
    PAINTSTRUCT ps;
    BeginPaint(window, &ps);
    EndPaint(window, &ps);
    return 0;
}

LRESULT on_context_menu_source(plat_window* w, LPARAM lparam)
{
    POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    ClientToScreen(w->handle, &p);
    SendMessage(w->handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w->handle), MAKELPARAM(p.x, p.y));
    return 0;
}

}  // namespace

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    plat_window* w = plat_window_of(window);
    if (!w)
        return 0;
    switch (message) {
    case WM_NCCREATE: return on_nc_create(w, lparam);
    case WM_NCCALCSIZE: return on_nc_calc_size(w, wparam, lparam);
    case WM_NCHITTEST: return on_nc_hit_test(w, lparam);
    case WM_NCPAINT: plat_paint_frame(w); return 0;
    case WM_NCACTIVATE:
        plat_set_caption_active(window, wparam != FALSE);
        if (plat_is_visible(w))
            plat_paint_frame(w);
        return TRUE;
    case WM_SETTEXT: return on_set_text(w, lparam);
    case WM_GETTEXT: return on_get_text(w, wparam, lparam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_PAINT: return on_paint(window);
    case WM_ERASEBKGND: return plat_erase_background(window, reinterpret_cast<HDC>(wparam)) ? 1 : 0;
    case WM_SETCURSOR: return on_set_cursor(w, wparam, lparam);
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU: return to_parent(w, message, wparam, lparam);
    case WM_RBUTTONUP: return on_context_menu_source(w, lparam);
    case WM_HELP: return on_help(w, lparam);
    case WM_MOUSEACTIVATE: return on_mouse_activate(w, wparam, lparam);
    case WM_SYSCOMMAND: return on_sys_command(window, wparam, lparam);
    case WM_NCLBUTTONDOWN: return on_nc_button_down(window, wparam, lparam);
    case WM_NCLBUTTONDBLCLK:
        if (wparam == HTVSCROLL || wparam == HTHSCROLL)
            return on_nc_button_down(window, wparam, lparam);
        if (wparam == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
            SendMessage(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
        return 0;
    case WM_SYSKEYDOWN:
        plat_x11_menu_key(window, message, wparam);
        // Alt+F4 closes the window the user sees, not the child that happens to have the
        // focus; F4 alone arrives here too while no window has the focus.
        if (wparam == VK_F4 && (lparam & (1 << 29)))
            SendMessage(GetAncestor(window, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        plat_x11_menu_key(window, message, wparam);
        return 0;
    case WM_WINDOWPOSCHANGED: return on_window_pos_changed(w, lparam);
    case WM_ACTIVATE:
        if (LOWORD(wparam) != WA_INACTIVE && !(w->style & WS_MINIMIZE))
            SetFocus(window);
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == window)
            ReleaseCapture();
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return on_control_colour(message, wparam);
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_SHOWWINDOW:
    case WM_GETMINMAXINFO:
    case WM_GETFONT:
    case WM_GETICON:
    default: return 0;
    }
}
