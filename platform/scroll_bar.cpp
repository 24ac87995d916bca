// Scroll bars: the "ScrollBar" control and the bars of WS_HSCROLL/WS_VSCROLL windows, which
// share their values, geometry, painting and mouse tracking. The bar never moves its own
// position on a click: it sends the request (SB_LINEUP ...) and the owner answers with
// SetScrollPos, as Win32 does; only the thumb's track position follows the mouse.
#include "platform/control_colours.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/internal/edit_controls_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/testing_core.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#ifndef ERROR_NO_SCROLLBARS
#define ERROR_NO_SCROLLBARS 1447L
#endif
#ifndef ERROR_INVALID_SCROLLBAR_RANGE
#define ERROR_INVALID_SCROLLBAR_RANGE 1448L
#endif

namespace {

// Repeat timing of a held arrow or page area, on the window core's timers.
constexpr UINT first_repeat_ms = 400;
constexpr UINT repeat_ms = 100;
constexpr UINT_PTR repeat_timer_id = 0x5C01;
// A proportional thumb never gets shorter than this.
constexpr int min_thumb = 8;

struct scroll_values {
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int track_pos = 0;
    bool tracking = false;
    UINT disabled_arrows = ESB_ENABLE_BOTH;
    bool known = false;  // a window bar the program has set or shown
};

struct window_bars {
    scroll_values horz{0, 100};
    scroll_values vert{0, 100};
};

// Window bars live here, keyed by handle (handles are never reused); the control keeps its
// values in its window's extra bytes.
std::map<HWND, window_bars>& bars_of_windows()
{
    static std::map<HWND, window_bars> bars;
    return bars;
}

void forget_stale_windows()
{
    auto& bars = bars_of_windows();
    for (auto it = bars.begin(); it != bars.end();)
        it = IsWindow(it->first) ? std::next(it) : bars.erase(it);
}

window_bars& window_bars_of(HWND window)
{
    auto& bars = bars_of_windows();
    auto it = bars.find(window);
    if (it != bars.end())
        return it->second;
    if (bars.size() >= 64)
        forget_stale_windows();
    return bars[window];
}

LRESULT CALLBACK scroll_bar_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam);

// The control's values; null for any window that is not a scroll bar control.
scroll_values* control_values(HWND control)
{
    plat_window* w = plat_window_of(control);
    if (!w || w->window_class->proc != scroll_bar_proc)
        return nullptr;
    return reinterpret_cast<scroll_values*>(GetWindowLongPtr(control, 0));
}

bool is_vertical_control(HWND control)
{
    return (GetWindowLong(control, GWL_STYLE) & SBS_VERT) != 0;
}

// ---------------------------------------------------------------------------------------------
// Values.

int top_position(const scroll_values& v)
{
    return v.max - std::max(static_cast<int>(v.page) - 1, 0);
}

void clamp_values(scroll_values& v)
{
    if (v.max < v.min)
        v.max = v.min;
    int64_t span = static_cast<int64_t>(v.max) - v.min + 1;
    if (v.page > span)
        v.page = static_cast<UINT>(span);
    v.pos = std::clamp(v.pos, v.min, std::max(v.min, top_position(v)));
}

// Nothing to scroll: the page shows the whole range.
bool scrolling_needless(const scroll_values& v)
{
    return static_cast<int64_t>(v.max) - v.min < std::max<int64_t>(v.page, 1);
}

bool valid_info_size(UINT size)
{
    return size == sizeof(SCROLLINFO) || size == sizeof(SCROLLINFO) - sizeof(int);
}

void apply_info(scroll_values& v, const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        v.min = info.nMin;
        v.max = info.nMax;
    }
    if (info.fMask & SIF_PAGE)
        v.page = info.nPage;
    if (info.fMask & SIF_POS)
        v.pos = info.nPos;
    clamp_values(v);
}

void read_info(const scroll_values& v, SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        info.nMin = v.min;
        info.nMax = v.max;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = v.page;
    if (info.fMask & SIF_POS)
        info.nPos = v.pos;
    if ((info.fMask & SIF_TRACKPOS) && info.cbSize == sizeof(SCROLLINFO))
        info.nTrackPos = v.tracking ? v.track_pos : v.pos;
}

// ---------------------------------------------------------------------------------------------
// Geometry, along the bar's axis: [arrow][page up][thumb][page down][arrow].

enum class region { none, arrow_back, page_back, thumb, page_forward, arrow_forward };

struct bar_geometry {
    RECT rect{};
    bool vertical = true;
    int length = 0;
    int arrow = 0;
    int track = 0;        // between the arrows
    int thumb_offset = 0;  // from the start of the track
    int thumb_length = 0;  // 0: no thumb
};

bool bar_enabled(const scroll_values& v, bool window_enabled)
{
    return window_enabled && v.disabled_arrows != ESB_DISABLE_BOTH;
}

bar_geometry layout(const scroll_values& v, const RECT& rect, bool vertical, bool enabled)
{
    bar_geometry g;
    g.rect = rect;
    g.vertical = vertical;
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    g.length = vertical ? height : width;
    int thickness = vertical ? width : height;
    g.arrow = g.length < 2 * thickness ? g.length / 2 : thickness;
    g.track = g.length - 2 * g.arrow;
    if (!enabled || g.track <= 0 || scrolling_needless(v))
        return g;
    int64_t range = static_cast<int64_t>(v.max) - v.min + 1;
    int thumb = v.page ? std::max<int>(min_thumb, static_cast<int>(g.track * static_cast<int64_t>(v.page) / range))
                       : thickness;
    if (thumb > g.track)
        return g;
    g.thumb_length = thumb;
    int64_t span = static_cast<int64_t>(top_position(v)) - v.min;
    int p = v.tracking ? v.track_pos : v.pos;
    if (span > 0)
        g.thumb_offset = static_cast<int>(((g.track - thumb) * (static_cast<int64_t>(p) - v.min) + span / 2) / span);
    return g;
}

// The position whose thumb starts `offset` pixels into the track.
int position_at(const scroll_values& v, const bar_geometry& g, int offset)
{
    int room = g.track - g.thumb_length;
    int64_t span = static_cast<int64_t>(top_position(v)) - v.min;
    if (room <= 0 || span <= 0)
        return v.min;
    offset = std::clamp(offset, 0, room);
    return v.min + static_cast<int>((offset * span + room / 2) / room);
}

int along(const bar_geometry& g, POINT p)
{
    return g.vertical ? p.y - g.rect.top : p.x - g.rect.left;
}

region region_at(const bar_geometry& g, POINT p)
{
    if (!PtInRect(&g.rect, p))
        return region::none;
    int a = along(g, p);
    if (a < g.arrow)
        return region::arrow_back;
    if (a >= g.length - g.arrow)
        return region::arrow_forward;
    if (!g.thumb_length)
        return region::none;
    int t = a - g.arrow;
    if (t < g.thumb_offset)
        return region::page_back;
    if (t < g.thumb_offset + g.thumb_length)
        return region::thumb;
    return region::page_forward;
}

// A stretch [from, to) along the axis as a rectangle.
RECT span_rect(const bar_geometry& g, int from, int to)
{
    RECT r = g.rect;
    if (g.vertical) {
        r.top = g.rect.top + from;
        r.bottom = g.rect.top + to;
    } else {
        r.left = g.rect.left + from;
        r.right = g.rect.left + to;
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Painting.

void paint_bar(HDC dc, const scroll_values& v, const bar_geometry& g, HBRUSH track_brush, bool enabled,
               region pressed)
{
    RECT back = span_rect(g, 0, g.arrow);
    RECT forward = span_rect(g, g.length - g.arrow, g.length);
    RECT track = span_rect(g, g.arrow, g.length - g.arrow);
    FillRect(dc, &track, track_brush);
    if (g.thumb_length) {
        RECT thumb = span_rect(g, g.arrow + g.thumb_offset, g.arrow + g.thumb_offset + g.thumb_length);
        DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
    bool back_enabled = enabled && !(v.disabled_arrows & ESB_DISABLE_LTUP);
    bool forward_enabled = enabled && !(v.disabled_arrows & ESB_DISABLE_RTDN);
    struct arrow_box {
        RECT rect;
        bool pressed;
        bool enabled;
        plat_arrow_direction direction;
    };
    arrow_box arrows[] = {
        {back, pressed == region::arrow_back, back_enabled, g.vertical ? plat_arrow_up : plat_arrow_left},
        {forward, pressed == region::arrow_forward, forward_enabled, g.vertical ? plat_arrow_down : plat_arrow_right},
    };
    for (arrow_box& a : arrows) {
        if (a.rect.right <= a.rect.left || a.rect.bottom <= a.rect.top)
            continue;
        RECT r = a.rect;
        DrawEdge(dc, &r, a.pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | (a.pressed ? BF_FLAT : 0));
        if (a.pressed)
            OffsetRect(&r, 1, 1);
        plat_draw_arrow(dc, r, a.direction, a.enabled);
    }
}

// ---------------------------------------------------------------------------------------------
// Window bars: where they are (window coordinates, or screen with an offset) and painting.

bool window_enabled(HWND window)
{
    return IsWindowEnabled(window) != FALSE;
}

// The bar's rectangle relative to the window's top-left corner; false when the window does not
// show that bar.
bool window_bar_rect(const plat_window* w, int bar, RECT* rect)
{
    DWORD style = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (!(w->style & style) || (w->style & WS_MINIMIZE))
        return false;
    RECT client = w->client_rect;
    OffsetRect(&client, -w->window_rect.left, -w->window_rect.top);
    if (bar == SB_VERT)
        *rect = RECT{client.right, client.top, client.right + plat_metric::scroll_bar, client.bottom};
    else
        *rect = RECT{client.left, client.bottom, client.right, client.bottom + plat_metric::scroll_bar};
    return rect->right > rect->left && rect->bottom > rect->top;
}

scroll_values& window_values(HWND window, int bar)
{
    window_bars& bars = window_bars_of(window);
    return bar == SB_VERT ? bars.vert : bars.horz;
}

void paint_window_bar(plat_window* w, int bar, region pressed)
{
    RECT rect;
    if (!window_bar_rect(w, bar, &rect) || !plat_is_visible(w))
        return;
    HDC dc = GetWindowDC(w->handle);
    if (!dc)
        return;
    scroll_values& v = window_values(w->handle, bar);
    bool enabled = bar_enabled(v, window_enabled(w->handle));
    bar_geometry g = layout(v, rect, bar == SB_VERT, enabled);
    paint_bar(dc, v, g, GetSysColorBrush(COLOR_SCROLLBAR), enabled, pressed);
    ReleaseDC(w->handle, dc);
}

// ---------------------------------------------------------------------------------------------
// Mouse tracking, one press at a time. A control tracks with its own capture; a window's bars
// track through a hidden window that takes the capture, so that the window itself hears
// nothing but WM_HSCROLL/WM_VSCROLL, as with Win32's tracking loop.

constexpr char tracker_class[] = "PlatScrollTracker";

struct tracking_state {
    HWND bar_window = nullptr;  // the control, or the window whose bar it is
    int bar = SB_CTL;
    HWND capture = nullptr;     // the control or the hidden tracker
    region pressed = region::none;
    int grab = 0;               // mouse offset into the thumb
    POINT last{};               // screen
};

std::optional<tracking_state> tracking;

scroll_values* values_of(HWND bar_window, int bar)
{
    if (bar == SB_CTL)
        return control_values(bar_window);
    if (!plat_window_of(bar_window))
        return nullptr;
    return &window_values(bar_window, bar);
}

// The bar's geometry in screen coordinates.
bool screen_geometry(HWND bar_window, int bar, bar_geometry* g)
{
    scroll_values* v = values_of(bar_window, bar);
    plat_window* w = plat_window_of(bar_window);
    if (!v || !w)
        return false;
    RECT rect;
    bool vertical;
    if (bar == SB_CTL) {
        GetClientRect(bar_window, &rect);
        POINT origin = plat_client_origin(w);
        OffsetRect(&rect, origin.x, origin.y);
        vertical = is_vertical_control(bar_window);
    } else {
        if (!window_bar_rect(w, bar, &rect))
            return false;
        POINT origin = plat_window_origin(w);
        OffsetRect(&rect, origin.x, origin.y);
        vertical = bar == SB_VERT;
    }
    *g = layout(*v, rect, vertical, bar_enabled(*v, window_enabled(bar_window)));
    return true;
}

void repaint(HWND bar_window, int bar)
{
    if (bar == SB_CTL) {
        InvalidateRect(bar_window, nullptr, FALSE);
        return;
    }
    if (plat_window* w = plat_window_of(bar_window)) {
        region pressed = tracking && tracking->bar_window == bar_window && tracking->bar == bar ? tracking->pressed
                                                                                             : region::none;
        paint_window_bar(w, bar, pressed);
    }
}

// WM_HSCROLL/WM_VSCROLL to the owner: the control's parent, or the window itself.
void send_request(HWND bar_window, int bar, int code, int track_pos)
{
    bool vertical = bar == SB_CTL ? is_vertical_control(bar_window) : bar == SB_VERT;
    HWND owner = bar == SB_CTL ? GetParent(bar_window) : bar_window;
    if (!owner)
        return;
    WORD high = (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) ? static_cast<WORD>(track_pos) : 0;
    LPARAM control = bar == SB_CTL ? reinterpret_cast<LPARAM>(bar_window) : 0;
    SendMessage(owner, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, high), control);
}

int request_for(region p)
{
    switch (p) {
    case region::arrow_back: return SB_LINEUP;
    case region::arrow_forward: return SB_LINEDOWN;
    case region::page_back: return SB_PAGEUP;
    case region::page_forward: return SB_PAGEDOWN;
    default: return -1;
    }
}

bool arrow_disabled(const scroll_values& v, region p)
{
    return (p == region::arrow_back && (v.disabled_arrows & ESB_DISABLE_LTUP)) ||
           (p == region::arrow_forward && (v.disabled_arrows & ESB_DISABLE_RTDN));
}

void finish_tracking(bool send_end)
{
    if (!tracking)
        return;
    tracking_state t = *tracking;
    tracking.reset();
    if (IsWindow(t.capture))
        KillTimer(t.capture, repeat_timer_id);
    scroll_values* v = values_of(t.bar_window, t.bar);
    if (v && send_end && t.pressed == region::thumb)
        send_request(t.bar_window, t.bar, SB_THUMBPOSITION, v->track_pos);
    if ((v = values_of(t.bar_window, t.bar)))
        v->tracking = false;
    if (GetCapture() == t.capture)
        ReleaseCapture();
    if (send_end && IsWindow(t.bar_window))
        send_request(t.bar_window, t.bar, SB_ENDSCROLL, 0);
    if (IsWindow(t.bar_window))
        repaint(t.bar_window, t.bar);
    if (t.capture != t.bar_window && IsWindow(t.capture))
        DestroyWindow(t.capture);
}

void start_tracking(HWND bar_window, int bar, HWND capture, POINT screen)
{
    if (tracking)
        finish_tracking(true);
    bar_geometry g;
    scroll_values* v = values_of(bar_window, bar);
    if (!v || !screen_geometry(bar_window, bar, &g))
        return;
    region p = region_at(g, screen);
    if (p == region::none || !bar_enabled(*v, window_enabled(bar_window)) || arrow_disabled(*v, p)) {
        if (capture != bar_window)
            DestroyWindow(capture);
        return;
    }
    tracking = tracking_state{bar_window, bar, capture, p, 0, screen};
    SetCapture(capture);
    if (p == region::thumb) {
        v->tracking = true;
        v->track_pos = v->pos;
        tracking->grab = along(g, screen) - g.arrow - g.thumb_offset;
        repaint(bar_window, bar);
        return;
    }
    repaint(bar_window, bar);
    SetTimer(capture, repeat_timer_id, first_repeat_ms, nullptr);
    send_request(bar_window, bar, request_for(p), 0);
}

void track_move(POINT screen)
{
    if (!tracking)
        return;
    tracking->last = screen;
    if (tracking->pressed != region::thumb)
        return;
    HWND bar_window = tracking->bar_window;
    int bar = tracking->bar;
    bar_geometry g;
    scroll_values* v = values_of(bar_window, bar);
    if (!v || !screen_geometry(bar_window, bar, &g)) {
        finish_tracking(false);
        return;
    }
    int position = position_at(*v, g, along(g, screen) - g.arrow - tracking->grab);
    if (position == v->track_pos)
        return;
    v->track_pos = position;
    repaint(bar_window, bar);
    send_request(bar_window, bar, SB_THUMBTRACK, position);
}

// A held arrow or page area repeats while the mouse stays on the region pressed.
void track_repeat()
{
    if (!tracking || tracking->pressed == region::thumb)
        return;
    bar_geometry g;
    if (!screen_geometry(tracking->bar_window, tracking->bar, &g)) {
        finish_tracking(false);
        return;
    }
    SetTimer(tracking->capture, repeat_timer_id, repeat_ms, nullptr);
    if (region_at(g, tracking->last) == tracking->pressed)
        send_request(tracking->bar_window, tracking->bar, request_for(tracking->pressed), 0);
}

// The messages of a tracking capture window, in screen coordinates; true when handled.
bool tracking_message(HWND window, UINT message, WPARAM wparam, POINT screen)
{
    if (!tracking || tracking->capture != window)
        return false;
    switch (message) {
    case WM_MOUSEMOVE: track_move(screen); return true;
    case WM_LBUTTONUP: track_move(screen); finish_tracking(true); return true;
    case WM_TIMER:
        if (wparam != repeat_timer_id)
            return false;
        track_repeat();
        return true;
    case WM_CAPTURECHANGED: finish_tracking(true); return true;
    }
    return false;
}

POINT screen_of(HWND window, LPARAM lparam)
{
    POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    ClientToScreen(window, &p);
    return p;
}

LRESULT CALLBACK tracker_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONUP || message == WM_TIMER || message == WM_CAPTURECHANGED)
        if (tracking_message(window, message, wparam, screen_of(window, lparam)))
            return 0;
    return DefWindowProc(window, message, wparam, lparam);
}

// ---------------------------------------------------------------------------------------------
// Showing and enabling window bars.

void set_window_bar_style(HWND window, DWORD bits, bool show)
{
    plat_window* w = plat_window_of(window);
    if (!w)
        return;
    DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    if (style == w->style)
        return;
    w->style = style;
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The client area changed shape: what the bar covered, or uncovers, is drawn anew.
    InvalidateRect(window, nullptr, TRUE);
}

// After the range or page changed: a bar with nothing to scroll hides, or stays disabled with
// SIF_DISABLENOSCROLL; one with something to scroll shows and enables.
void update_window_bar_state(HWND window, int bar, UINT mask)
{
    scroll_values& v = window_values(window, bar);
    DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    bool needless = scrolling_needless(v);
    if (mask & SIF_DISABLENOSCROLL) {
        v.disabled_arrows = needless ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH;
        set_window_bar_style(window, bit, true);
        return;
    }
    v.disabled_arrows = ESB_ENABLE_BOTH;
    set_window_bar_style(window, bit, !needless);
}

int set_window_info(HWND window, int bar, const SCROLLINFO& info, BOOL redraw)
{
    plat_window* w = plat_checked_window(window);
    if (!w)
        return 0;
    scroll_values& v = window_values(window, bar);
    apply_info(v, info);
    v.known = true;
    int pos = v.pos;
    if (info.fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL))
        update_window_bar_state(window, bar, info.fMask);
    if (redraw && (w = plat_window_of(window)))
        paint_window_bar(w, bar, region::none);
    return pos;
}

// ---------------------------------------------------------------------------------------------
// The "ScrollBar" control.

LRESULT set_control_info(HWND control, scroll_values& v, WPARAM redraw, const SCROLLINFO* info)
{
    if (!info || !valid_info_size(info->cbSize))
        return 0;
    apply_info(v, *info);
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        bool needless = scrolling_needless(v);
        if (info->fMask & SIF_DISABLENOSCROLL)
            v.disabled_arrows = needless ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH;
        else if (!needless && v.disabled_arrows == ESB_DISABLE_BOTH)
            v.disabled_arrows = ESB_ENABLE_BOTH;
    }
    if (redraw)
        InvalidateRect(control, nullptr, FALSE);
    return v.pos;
}

LRESULT get_control_info(const scroll_values& v, SCROLLINFO* info)
{
    if (!info || !valid_info_size(info->cbSize))
        return FALSE;
    read_info(v, *info);
    return TRUE;
}

void paint_control(HWND control, const scroll_values& v)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(control, &ps);
    if (!dc)
        return;
    RECT client;
    GetClientRect(control, &client);
    bool enabled = bar_enabled(v, window_enabled(control));
    bar_geometry g = layout(v, client, is_vertical_control(control), enabled);
    HBRUSH brush = plat_control_colours(control, dc, WM_CTLCOLORSCROLLBAR);
    region pressed = tracking && tracking->bar_window == control ? tracking->pressed : region::none;
    paint_bar(dc, v, g, brush, enabled, pressed);
    EndPaint(control, &ps);
}

// Arrow keys, pages and Home/End send the requests a click would; key up ends the scroll.
LRESULT control_key(HWND control, UINT message, WPARAM key)
{
    int code = -1;
    switch (key) {
    case VK_UP: case VK_LEFT: code = SB_LINEUP; break;
    case VK_DOWN: case VK_RIGHT: code = SB_LINEDOWN; break;
    case VK_PRIOR: code = SB_PAGEUP; break;
    case VK_NEXT: code = SB_PAGEDOWN; break;
    case VK_HOME: code = SB_TOP; break;
    case VK_END: code = SB_BOTTOM; break;
    }
    if (code < 0)
        return 0;
    send_request(control, SB_CTL, message == WM_KEYDOWN ? code : SB_ENDSCROLL, 0);
    return 0;
}

LRESULT control_button_down(HWND control, LPARAM lparam)
{
    if (GetWindowLong(control, GWL_STYLE) & WS_TABSTOP)
        SetFocus(control);
    if (IsWindow(control))
        start_tracking(control, SB_CTL, control, screen_of(control, lparam));
    return 0;
}

LRESULT control_create(HWND control)
{
    auto* v = new scroll_values{};
    SetWindowLongPtr(control, 0, reinterpret_cast<LONG_PTR>(v));
    return 0;
}

void control_destroy(HWND control, scroll_values* v)
{
    if (tracking && tracking->bar_window == control)
        tracking.reset();
    SetWindowLongPtr(control, 0, 0);
    delete v;
}

LRESULT scroll_bar_message(HWND control, scroll_values& v, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case SBM_SETPOS: {
        int old = v.pos;
        v.pos = static_cast<int>(wparam);
        clamp_values(v);
        if (lparam)
            InvalidateRect(control, nullptr, FALSE);
        return old;
    }
    case SBM_GETPOS: return v.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        v.min = static_cast<int>(wparam);
        v.max = static_cast<int>(lparam);
        clamp_values(v);
        if (message == SBM_SETRANGEREDRAW)
            InvalidateRect(control, nullptr, FALSE);
        return v.pos;
    }
    case SBM_GETRANGE:
        if (wparam)
            *reinterpret_cast<int*>(wparam) = v.min;
        if (lparam)
            *reinterpret_cast<int*>(lparam) = v.max;
        return 0;
    case SBM_ENABLE_ARROWS: {
        UINT old = v.disabled_arrows;
        v.disabled_arrows = static_cast<UINT>(wparam) & ESB_DISABLE_BOTH;
        InvalidateRect(control, nullptr, FALSE);
        return old != v.disabled_arrows;
    }
    case SBM_SETSCROLLINFO: return set_control_info(control, v, wparam, reinterpret_cast<const SCROLLINFO*>(lparam));
    case SBM_GETSCROLLINFO: return get_control_info(v, reinterpret_cast<SCROLLINFO*>(lparam));
    }
    return 0;
}

LRESULT CALLBACK scroll_bar_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE)
        return control_create(control);
    scroll_values* v = control_values(control);
    if (!v)
        return DefWindowProc(control, message, wparam, lparam);
    switch (message) {
    case WM_NCDESTROY:
        control_destroy(control, v);
        return 0;
    case WM_PAINT: paint_control(control, *v); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: InvalidateRect(control, nullptr, FALSE); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return control_button_down(control, lparam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_TIMER:
    case WM_CAPTURECHANGED:
        if (tracking_message(control, message, wparam, screen_of(control, lparam)))
            return 0;
        break;
    case WM_KEYDOWN:
    case WM_KEYUP: return control_key(control, message, wparam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    }
    if (message >= SBM_SETPOS && message <= SBM_GETSCROLLINFO)
        return scroll_bar_message(control, *v, message, wparam, lparam);
    return DefWindowProc(control, message, wparam, lparam);
}

void reset_tracking(bool)
{
    tracking.reset();
    bars_of_windows().clear();
}

const bool reset_registered = (plat_testing_on_reset(reset_tracking), true);

}  // namespace

// ---------------------------------------------------------------------------------------------
// Window core hooks.

void plat_paint_window_scroll_bars(plat_window* w)
{
    if (!w || !(w->style & (WS_HSCROLL | WS_VSCROLL)))
        return;
    HWND handle = w->handle;
    for (int bar : {SB_HORZ, SB_VERT}) {
        region pressed = tracking && tracking->bar_window == handle && tracking->bar == bar ? tracking->pressed
                                                                                        : region::none;
        if ((w = plat_window_of(handle)))
            paint_window_bar(w, bar, pressed);
    }
}

void plat_track_window_scroll_bar(HWND window, int bar, POINT screen)
{
    if (!plat_window_of(window) || (bar != SB_HORZ && bar != SB_VERT))
        return;
    HWND tracker = CreateWindowEx(0, tracker_class, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (tracker)
        start_tracking(window, bar, tracker, screen);
}

void plat_register_scroll_bar_class()
{
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = scroll_bar_proc;
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = "ScrollBar";
    plat_register_system_class(&wc);
    WNDCLASSEX tracker{};
    tracker.cbSize = sizeof tracker;
    tracker.lpfnWndProc = tracker_proc;
    tracker.lpszClassName = tracker_class;
    plat_register_system_class(&tracker);
}

// ---------------------------------------------------------------------------------------------
// Shared drawing.

void plat_draw_arrow(HDC dc, const RECT& rect, plat_arrow_direction direction, bool enabled)
{
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    int size = std::max(1, (std::min(width, height) - 2) / 4);  // rows of the triangle minus one
    int cx = rect.left + width / 2, cy = rect.top + height / 2;
    auto draw = [&](int dx, int dy, int colour) {
        HBRUSH brush = GetSysColorBrush(colour);
        for (int i = 0; i <= size; ++i) {
            // Row i runs across the triangle, i = 0 at its tip.
            RECT r;
            switch (direction) {
            case plat_arrow_up: r = {cx - i, cy - size / 2 + i, cx + i + 1, cy - size / 2 + i + 1}; break;
            case plat_arrow_down: r = {cx - i, cy + (size + 1) / 2 - i, cx + i + 1, cy + (size + 1) / 2 - i + 1}; break;
            case plat_arrow_left: r = {cx - size / 2 + i, cy - i, cx - size / 2 + i + 1, cy + i + 1}; break;
            default: r = {cx + (size + 1) / 2 - i, cy - i, cx + (size + 1) / 2 - i + 1, cy + i + 1}; break;
            }
            OffsetRect(&r, dx, dy);
            FillRect(dc, &r, brush);
        }
    };
    if (enabled) {
        draw(0, 0, COLOR_BTNTEXT);
        return;
    }
    draw(1, 1, COLOR_3DHILIGHT);
    draw(0, 0, COLOR_3DSHADOW);
}

void plat_notify_parent(HWND control, int code)
{
    HWND parent = GetParent(control);
    if (parent)
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

// ---------------------------------------------------------------------------------------------
// The public calls.

namespace {

SCROLLINFO info_with(UINT mask)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    return info;
}

}  // namespace

int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw)
{
    if (!info || !valid_info_size(info->cbSize)) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (bar == SB_CTL)
        return static_cast<int>(SendMessage(window, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
    if (bar != SB_HORZ && bar != SB_VERT) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return set_window_info(window, bar, *info, redraw);
}

BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info)
{
    if (!info || !valid_info_size(info->cbSize)) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (bar == SB_CTL)
        return static_cast<BOOL>(SendMessage(window, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
    plat_window* w = plat_checked_window(window);
    if (!w || (bar != SB_HORZ && bar != SB_VERT))
        return FALSE;
    // A window that never had this bar has no values to give.
    DWORD style = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (!(w->style & style) && !window_values(window, bar).known) {
        plat_set_last_error(ERROR_NO_SCROLLBARS);
        return FALSE;
    }
    read_info(window_values(window, bar), *info);
    return TRUE;
}

int SetScrollPos(HWND window, int bar, int position, BOOL redraw)
{
    SCROLLINFO old = info_with(SIF_POS);
    if (!GetScrollInfo(window, bar, &old) && bar != SB_HORZ && bar != SB_VERT)
        return 0;
    SCROLLINFO info = info_with(SIF_POS);
    info.nPos = position;
    SetScrollInfo(window, bar, &info, redraw);
    return old.nPos;
}

int GetScrollPos(HWND window, int bar)
{
    SCROLLINFO info = info_with(SIF_POS);
    return GetScrollInfo(window, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw)
{
    if (static_cast<int64_t>(maximum) - minimum > INT32_MAX) {
        plat_set_last_error(ERROR_INVALID_SCROLLBAR_RANGE);
        return FALSE;
    }
    if (!plat_checked_window(window))
        return FALSE;
    SCROLLINFO info = info_with(SIF_RANGE);
    info.nMin = minimum;
    info.nMax = maximum;
    SetScrollInfo(window, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND window, int bar, LPINT minimum, LPINT maximum)
{
    SCROLLINFO info = info_with(SIF_RANGE);
    BOOL ok = GetScrollInfo(window, bar, &info);
    if (minimum)
        *minimum = ok ? info.nMin : 0;
    if (maximum)
        *maximum = ok ? info.nMax : 0;
    return ok;
}

BOOL ShowScrollBar(HWND window, int bar, BOOL show)
{
    if (!plat_checked_window(window))
        return FALSE;
    if (bar == SB_CTL)
        return ShowWindow(window, show ? SW_SHOW : SW_HIDE), TRUE;
    DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : bar == SB_BOTH ? WS_HSCROLL | WS_VSCROLL : 0;
    if (!bits) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    for (int b : {SB_HORZ, SB_VERT})
        if (bits & (b == SB_HORZ ? WS_HSCROLL : WS_VSCROLL))
            window_values(window, b).known = true;
    set_window_bar_style(window, bits, show != FALSE);
    return TRUE;
}

BOOL EnableScrollBar(HWND window, UINT bar, UINT arrows)
{
    if (!plat_checked_window(window))
        return FALSE;
    arrows &= ESB_DISABLE_BOTH;
    if (bar == SB_CTL) {
        SendMessage(window, SBM_ENABLE_ARROWS, arrows, 0);
        return TRUE;
    }
    if (bar != SB_HORZ && bar != SB_VERT && bar != SB_BOTH) {
        plat_set_last_error(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool changed = false;
    for (int b : {SB_HORZ, SB_VERT}) {
        if (bar != SB_BOTH && static_cast<int>(bar) != b)
            continue;
        scroll_values& v = window_values(window, b);
        changed |= v.disabled_arrows != arrows;
        v.disabled_arrows = arrows;
        if (plat_window* w = plat_window_of(window))
            paint_window_bar(w, b, region::none);
    }
    return changed ? TRUE : FALSE;
}
