// The trackbar "msctls_trackbar32": a thumb on a channel between a minimum and a maximum. Keys
// and mouse move the position and tell the parent through WM_HSCROLL (WM_VSCROLL when
// vertical) with a TB_* request code, lParam being the trackbar; messages from the program
// move it silently. Keys and page clicks move first and then tell, so that the parent reads
// the new position with TBM_GETPOS; a drag tells TB_THUMBTRACK positions, TB_THUMBPOSITION at
// the release, then TB_ENDTRACK.
#include "platform/internal/common_controls_internal.h"
#include "platform/control_colours.h"
#include "platform/dialog.h"

#include <algorithm>
#include <set>

namespace {

constexpr UINT_PTR repeat_timer = 1;
constexpr UINT first_repeat_ms = 400;
constexpr UINT next_repeat_ms = 100;
constexpr int tick_space = 4;
constexpr int default_thumb_length = 20;

struct trackbar_record {
    int low = 0;
    int high = 100;
    int position = 0;
    int line = 1;
    int page = 20;
    bool page_set = false;  // a page size of the program's own stays when the range changes
    int thumb_length = default_thumb_length;
    int frequency = 1;
    std::set<int> tics;
    bool focused = false;
    enum class drag_kind { none, thumb, page_up, page_down } drag = drag_kind::none;
    int grab_offset = 0;  // mouse to thumb centre while dragging the thumb
    POINT mouse{};        // last mouse point while paging
};

DWORD style_of(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

bool vertical(HWND window)
{
    return (style_of(window) & TBS_VERT) != 0;
}

bool has_ticks(HWND window)
{
    return !(style_of(window) & TBS_NOTICKS);
}

// Geometry along the trackbar ("along") and across it ("across"), swapped when vertical.
struct frame {
    int along = 0;   // client length along the channel
    int across = 0;  // client thickness
};

frame frame_of(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    bool v = vertical(window);
    return frame{v ? client.bottom : client.right, v ? client.right : client.bottom};
}

int thumb_length_of(HWND window, const trackbar_record& bar)
{
    if (style_of(window) & TBS_FIXEDLENGTH)
        return bar.thumb_length;
    int room = frame_of(window).across - 2 - (has_ticks(window) ? tick_space : 0);
    return std::clamp(room, 5, default_thumb_length);
}

int thumb_width_of(HWND window, const trackbar_record& bar)
{
    return std::max(5, thumb_length_of(window, bar) / 2 + 1);
}

// Where the thumb starts across the trackbar: beside the ticks on the side they are on.
int thumb_across(HWND window, const trackbar_record& bar)
{
    int length = thumb_length_of(window, bar);
    int across = frame_of(window).across;
    DWORD style = style_of(window);
    int start = 1;
    if (style & TBS_BOTH)
        start = (across - length) / 2;
    else if ((style & TBS_TOP) && has_ticks(window))
        start = across - length - 1;
    return std::max(0, start);
}

// The channel in client coordinates; the thumb's centre runs from its start to its end.
RECT channel_of(HWND window, const trackbar_record& bar)
{
    frame f = frame_of(window);
    int margin = thumb_width_of(window, bar) / 2 + 2;
    int middle = thumb_across(window, bar) + thumb_length_of(window, bar) / 2;
    int start = margin, end = std::max(margin + 1, f.along - margin);
    if (vertical(window))
        return RECT{middle - 2, start, middle + 2, end};
    return RECT{start, middle - 2, end, middle + 2};
}

int span_of(HWND window, const trackbar_record& bar)
{
    RECT channel = channel_of(window, bar);
    return vertical(window) ? channel.bottom - channel.top : channel.right - channel.left;
}

int channel_start(HWND window, const trackbar_record& bar)
{
    RECT channel = channel_of(window, bar);
    return vertical(window) ? channel.top : channel.left;
}

int offset_of(HWND window, const trackbar_record& bar, int position)
{
    int range = bar.high - bar.low;
    if (range <= 0)
        return channel_start(window, bar);
    return channel_start(window, bar) +
           static_cast<int>(static_cast<long long>(position - bar.low) * span_of(window, bar) / range);
}

// The position nearest a point along the channel.
int position_at(HWND window, const trackbar_record& bar, int along)
{
    int range = bar.high - bar.low;
    int span = span_of(window, bar);
    if (range <= 0 || span <= 0)
        return bar.low;
    long long offset = along - channel_start(window, bar);
    long long position = bar.low + (offset * range + (offset >= 0 ? span / 2 : -span / 2)) / span;
    return static_cast<int>(std::clamp<long long>(position, bar.low, bar.high));
}

RECT thumb_of(HWND window, const trackbar_record& bar)
{
    int centre = offset_of(window, bar, bar.position);
    int width = thumb_width_of(window, bar);
    int start = thumb_across(window, bar);
    int length = thumb_length_of(window, bar);
    int first = centre - width / 2;
    if (vertical(window))
        return RECT{start, first, start + length, first + width};
    return RECT{first, start, first + width, start + length};
}

int clamp_position(const trackbar_record& bar, int position)
{
    return std::clamp(position, std::min(bar.low, bar.high), std::max(bar.low, bar.high));
}

void tell_parent(HWND window, WORD code, int position = 0)
{
    HWND parent = GetParent(window);
    if (!parent)
        return;
    WORD high = (code == TB_THUMBTRACK || code == TB_THUMBPOSITION) ? static_cast<WORD>(position) : 0;
    SendMessage(parent, vertical(window) ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, high),
                reinterpret_cast<LPARAM>(window));
}

// Moves to a position (clamped) and repaints; true when it changed.
bool move_to(HWND window, trackbar_record& bar, int position)
{
    position = clamp_position(bar, position);
    if (position == bar.position)
        return false;
    bar.position = position;
    InvalidateRect(window, nullptr, TRUE);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Messages from the program.

LRESULT set_range(HWND window, trackbar_record& bar, int low, int high, bool redraw)
{
    bar.low = low;
    bar.high = high;
    if (!bar.page_set)
        bar.page = std::max(1, (high - low) / 5);
    bar.position = clamp_position(bar, bar.position);
    if (redraw)
        InvalidateRect(window, nullptr, TRUE);
    return 0;
}

LRESULT set_size(int& field, LPARAM value, bool* flag = nullptr)
{
    int previous = field;
    field = static_cast<int>(value);
    if (flag)
        *flag = true;
    return previous;
}

LRESULT tic_count(const trackbar_record& bar, HWND window)
{
    if (style_of(window) & TBS_NOTICKS)
        return 0;
    LRESULT count = 2 + static_cast<LRESULT>(bar.tics.size());
    if ((style_of(window) & TBS_AUTOTICKS) && bar.frequency > 0)
        count = 1 + (bar.high - bar.low) / bar.frequency + (((bar.high - bar.low) % bar.frequency) ? 1 : 0);
    return count;
}

LRESULT get_rect(LPARAM lparam, const RECT& rect)
{
    if (auto* out = reinterpret_cast<RECT*>(lparam))
        *out = rect;
    return 0;
}

LRESULT trackbar_message(HWND window, trackbar_record& bar, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case TBM_GETPOS: return bar.position;
    case TBM_GETRANGEMIN: return bar.low;
    case TBM_GETRANGEMAX: return bar.high;
    case TBM_SETPOS:
        bar.position = clamp_position(bar, static_cast<int>(lparam));
        if (wparam)
            InvalidateRect(window, nullptr, TRUE);
        return 0;
    case TBM_SETRANGE:
        return set_range(window, bar, static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam)), wparam);
    case TBM_SETRANGEMIN: return set_range(window, bar, static_cast<int>(lparam), bar.high, wparam);
    case TBM_SETRANGEMAX: return set_range(window, bar, bar.low, static_cast<int>(lparam), wparam);
    case TBM_SETPAGESIZE: return set_size(bar.page, lparam, &bar.page_set);
    case TBM_GETPAGESIZE: return bar.page;
    case TBM_SETLINESIZE: return set_size(bar.line, lparam);
    case TBM_GETLINESIZE: return bar.line;
    case TBM_SETTHUMBLENGTH:
        bar.thumb_length = std::max(1, static_cast<int>(wparam));
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case TBM_GETTHUMBLENGTH: return thumb_length_of(window, bar);
    case TBM_SETTICFREQ:
        bar.frequency = static_cast<int>(wparam);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case TBM_SETTIC:
        if (lparam < bar.low || lparam > bar.high)
            return FALSE;
        bar.tics.insert(static_cast<int>(lparam));
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case TBM_CLEARTICS:
        bar.tics.clear();
        if (wparam)
            InvalidateRect(window, nullptr, TRUE);
        return 0;
    case TBM_GETNUMTICS: return tic_count(bar, window);
    case TBM_GETCHANNELRECT: return get_rect(lparam, channel_of(window, bar));
    case TBM_GETTHUMBRECT: return get_rect(lparam, thumb_of(window, bar));
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Keys and mouse.

LRESULT on_key_down(HWND window, trackbar_record& bar, WPARAM key)
{
    WORD code;
    int target;
    switch (key) {
    case VK_LEFT:
    case VK_UP: code = TB_LINEUP; target = bar.position - bar.line; break;
    case VK_RIGHT:
    case VK_DOWN: code = TB_LINEDOWN; target = bar.position + bar.line; break;
    case VK_PRIOR: code = TB_PAGEUP; target = bar.position - bar.page; break;
    case VK_NEXT: code = TB_PAGEDOWN; target = bar.position + bar.page; break;
    case VK_HOME: code = TB_TOP; target = bar.low; break;
    case VK_END: code = TB_BOTTOM; target = bar.high; break;
    default: return 0;
    }
    move_to(window, bar, target);
    tell_parent(window, code);
    return 0;
}

LRESULT on_key_up(HWND window, WPARAM key)
{
    switch (key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: tell_parent(window, TB_ENDTRACK); break;
    }
    return 0;
}

int along_of(HWND window, POINT point)
{
    return vertical(window) ? point.y : point.x;
}

// One page towards the mouse, unless the thumb has reached it.
void page_step(HWND window, trackbar_record& bar)
{
    RECT thumb = thumb_of(window, bar);
    if (PtInRect(&thumb, bar.mouse))
        return;
    int along = along_of(window, bar.mouse);
    int centre = offset_of(window, bar, bar.position);
    if (bar.drag == trackbar_record::drag_kind::page_up && along < centre) {
        move_to(window, bar, bar.position - bar.page);
        tell_parent(window, TB_PAGEUP);
    } else if (bar.drag == trackbar_record::drag_kind::page_down && along > centre) {
        move_to(window, bar, bar.position + bar.page);
        tell_parent(window, TB_PAGEDOWN);
    }
}

LRESULT on_button_down(HWND window, trackbar_record& bar, LPARAM lparam)
{
    if (!(style_of(window) & WS_DISABLED) && GetFocus() != window)
        SetFocus(window);
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    bar.mouse = point;
    RECT thumb = thumb_of(window, bar);
    SetCapture(window);
    if (PtInRect(&thumb, point)) {
        bar.drag = trackbar_record::drag_kind::thumb;
        bar.grab_offset = along_of(window, point) - offset_of(window, bar, bar.position);
        return 0;
    }
    int centre = offset_of(window, bar, bar.position);
    bar.drag = along_of(window, point) < centre ? trackbar_record::drag_kind::page_up
                                                : trackbar_record::drag_kind::page_down;
    page_step(window, bar);
    SetTimer(window, repeat_timer, first_repeat_ms, nullptr);
    return 0;
}

LRESULT on_mouse_move(HWND window, trackbar_record& bar, LPARAM lparam)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    bar.mouse = point;
    if (bar.drag != trackbar_record::drag_kind::thumb)
        return 0;
    int position = position_at(window, bar, along_of(window, point) - bar.grab_offset);
    if (move_to(window, bar, position))
        tell_parent(window, TB_THUMBTRACK, bar.position);
    return 0;
}

void end_drag(HWND window, trackbar_record& bar, bool released)
{
    if (bar.drag == trackbar_record::drag_kind::none)
        return;
    bool thumb = bar.drag == trackbar_record::drag_kind::thumb;
    bar.drag = trackbar_record::drag_kind::none;
    KillTimer(window, repeat_timer);
    if (GetCapture() == window)
        ReleaseCapture();
    if (released && thumb)
        tell_parent(window, TB_THUMBPOSITION, bar.position);
    tell_parent(window, TB_ENDTRACK);
}

void on_timer(HWND window, trackbar_record& bar)
{
    if (bar.drag != trackbar_record::drag_kind::page_up && bar.drag != trackbar_record::drag_kind::page_down) {
        KillTimer(window, repeat_timer);
        return;
    }
    SetTimer(window, repeat_timer, next_repeat_ms, nullptr);
    page_step(window, bar);
}

// ---------------------------------------------------------------------------------------------
// Painting.

void draw_tick(HDC dc, HWND window, const trackbar_record& bar, int position, bool long_tick)
{
    int at = offset_of(window, bar, position);
    int start = thumb_across(window, bar);
    int length = thumb_length_of(window, bar);
    DWORD style = style_of(window);
    int size = long_tick ? 4 : 3;
    COLORREF colour = GetSysColor(COLOR_BTNTEXT);
    bool before = (style & TBS_BOTH) || (style & TBS_TOP);
    bool after = (style & TBS_BOTH) || !(style & TBS_TOP);
    auto line = [&](int from, int to) {
        if (vertical(window))
            cc_line(dc, from, at, to, at, colour);
        else
            cc_line(dc, at, from, at, to, colour);
    };
    if (before)
        line(std::max(0, start - 1 - size), std::max(0, start - 1));
    if (after)
        line(start + length + 1, start + length + 1 + size);
}

void draw_ticks(HDC dc, HWND window, const trackbar_record& bar)
{
    if (!has_ticks(window))
        return;
    draw_tick(dc, window, bar, bar.low, true);
    draw_tick(dc, window, bar, bar.high, true);
    if ((style_of(window) & TBS_AUTOTICKS) && bar.frequency > 0)
        for (int p = bar.low + bar.frequency; p < bar.high; p += bar.frequency)
            draw_tick(dc, window, bar, p, false);
    for (int p : bar.tics)
        draw_tick(dc, window, bar, p, false);
}

void paint(HWND window, const trackbar_record& bar)
{
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(window, &paint_info);
    plat_paint_control_background(window, dc, WM_CTLCOLORSTATIC, nullptr);
    RECT channel = channel_of(window, bar);
    DrawEdge(dc, &channel, EDGE_SUNKEN, BF_RECT);
    draw_ticks(dc, window, bar);
    if (!(style_of(window) & TBS_NOTHUMB)) {
        RECT thumb = thumb_of(window, bar);
        cc_fill_face(dc, thumb);
        DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
    }
    if (bar.focused) {
        RECT client;
        GetClientRect(window, &client);
        DrawFocusRect(dc, &client);
    }
    EndPaint(window, &paint_info);
}

LRESULT CALLBACK trackbar_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    trackbar_record* bar = cc_record<trackbar_record>(window);
    if (!bar) {
        if (message != WM_NCCREATE)
            return DefWindowProc(window, message, wparam, lparam);
        bar = cc_attach<trackbar_record>(window);
    }
    if (message >= WM_USER && message < WM_USER + 0x40)
        return trackbar_message(window, *bar, message, wparam, lparam);
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: return on_key_down(window, *bar, wparam);
    case WM_KEYUP: return on_key_up(window, wparam);
    case WM_LBUTTONDOWN: return on_button_down(window, *bar, lparam);
    case WM_MOUSEMOVE: return on_mouse_move(window, *bar, lparam);
    case WM_LBUTTONUP: end_drag(window, *bar, true); return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lparam) != window)
            end_drag(window, *bar, false);
        return 0;
    case WM_TIMER:
        if (wparam == repeat_timer)
            on_timer(window, *bar);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        bar->focused = message == WM_SETFOCUS;
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(window, *bar); return 0;
    case WM_NCDESTROY: cc_detach<trackbar_record>(window); break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_trackbar_class()
{
    return cc_register_class(TRACKBAR_CLASS, trackbar_proc, CS_HREDRAW | CS_VREDRAW);
}
