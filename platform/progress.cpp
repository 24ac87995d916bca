// The progress bar "msctls_progress32": a range, a position and a step. Messages that move the
// position answer the previous one; stepping past the end starts over from the beginning.
#include "platform/internal/common_controls_internal.h"

namespace {

struct progress_record {
    int low = 0;
    int high = 100;
    int position = 0;
    int step = 10;
    COLORREF bar_colour = CLR_DEFAULT;
    COLORREF background = CLR_DEFAULT;
};

int clamp_to_range(const progress_record& bar, int position)
{
    int low = bar.low < bar.high ? bar.low : bar.high;
    int high = bar.low < bar.high ? bar.high : bar.low;
    if (position < low)
        return low;
    if (position > high)
        return high;
    return position;
}

// Where the paint puts the bar: the inner area, its direction and the filled length.
struct bar_layout {
    RECT inner;
    bool vertical;
    bool smooth;
    int length;
    int block;
    int filled;
};

bar_layout layout_of(HWND window, const progress_record& bar)
{
    bar_layout layout{};
    GetClientRect(window, &layout.inner);
    // The sunken edge takes one pixel each side and a gap of one more lies inside it.
    InflateRect(&layout.inner, -2, -2);
    const LONG style = GetWindowLong(window, GWL_STYLE);
    layout.vertical = (style & PBS_VERTICAL) != 0;
    layout.smooth = (style & PBS_SMOOTH) != 0;
    const RECT& inner = layout.inner;
    layout.length = layout.vertical ? inner.bottom - inner.top : inner.right - inner.left;
    const int span = bar.high - bar.low;
    layout.filled =
        span > 0 ? static_cast<int>(static_cast<long long>(bar.position - bar.low) * layout.length / span) : 0;
    const int thickness = layout.vertical ? inner.right - inner.left : inner.bottom - inner.top;
    layout.block = layout.smooth ? layout.length : (thickness * 2 / 3 > 2 ? thickness * 2 / 3 : 2);
    return layout;
}

// Where the drawn bar ends, in pixels from its start: the filled length of a smooth bar, else
// the end of the last block begun.
int drawn_end(const bar_layout& layout)
{
    if (layout.filled <= 0)
        return 0;
    if (layout.smooth)
        return layout.filled;
    const int pitch = layout.block + 2;
    const int blocks = (layout.filled + pitch - 1) / pitch;
    const int end = (blocks - 1) * pitch + layout.block;
    return end < layout.length ? end : layout.length;
}

// Only the stretch of the bar between the old and the new end changes. A long run of small
// steps (a mesh import steps once per ten points, a factorization once per front) would
// otherwise repaint the whole bar at every step, or for nothing at all.
void invalidate_change(HWND window, const bar_layout& layout, int before, int after)
{
    if (before == after)
        return;
    const int low = before < after ? before : after;
    const int high = before < after ? after : before;
    const RECT& inner = layout.inner;
    RECT strip = layout.vertical ? RECT{inner.left, inner.bottom - high, inner.right, inner.bottom - low}
                                 : RECT{inner.left + low, inner.top, inner.left + high, inner.bottom};
    InvalidateRect(window, &strip, FALSE);
}

LRESULT move_to(HWND window, progress_record& bar, int position)
{
    const int previous = bar.position;
    const int before = drawn_end(layout_of(window, bar));
    bar.position = clamp_to_range(bar, position);
    if (bar.position != previous) {
        const bar_layout layout = layout_of(window, bar);
        invalidate_change(window, layout, before, drawn_end(layout));
    }
    return previous;
}

// A step past the maximum starts over at the minimum (and one below the minimum, with a
// negative step, at the maximum).
LRESULT step_it(HWND window, progress_record& bar)
{
    int next = bar.position + bar.step;
    if (bar.low < bar.high) {
        if (next > bar.high)
            next = bar.low;
        else if (next < bar.low)
            next = bar.high;
    }
    return move_to(window, bar, next);
}

LRESULT set_range(HWND window, progress_record& bar, int low, int high)
{
    LRESULT previous = MAKELONG(bar.low, bar.high);
    const int before = drawn_end(layout_of(window, bar));
    bar.low = low;
    bar.high = high;
    bar.position = clamp_to_range(bar, bar.position);
    const bar_layout layout = layout_of(window, bar);
    invalidate_change(window, layout, before, drawn_end(layout));
    return previous;
}

LRESULT get_range(const progress_record& bar, WPARAM want_low, LPARAM lparam)
{
    if (auto* range = reinterpret_cast<PBRANGE*>(lparam)) {
        range->iLow = bar.low;
        range->iHigh = bar.high;
    }
    return want_low ? bar.low : bar.high;
}

LRESULT set_colour(HWND window, COLORREF& field, LPARAM lparam)
{
    COLORREF previous = field;
    field = static_cast<COLORREF>(lparam);
    InvalidateRect(window, nullptr, FALSE);
    return previous;
}

// Classic look: a sunken frame on button face, filled with blocks (or a smooth bar) in the
// highlight colour up to the position.
void paint(HWND window, const progress_record& bar)
{
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(window, &paint_info);
    RECT client;
    GetClientRect(window, &client);
    if (bar.background == CLR_DEFAULT)
        cc_fill_face(dc, client);
    else
        cc_fill(dc, client, bar.background);
    RECT edge = client;
    DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    const bar_layout layout = layout_of(window, bar);
    const RECT& inner = layout.inner;
    const int length = layout.length;
    const int filled = layout.filled;
    const bool smooth = layout.smooth;
    const int block = layout.block;
    COLORREF colour = bar.bar_colour == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : bar.bar_colour;
    for (int at = 0; at < filled; at += block + (smooth ? 0 : 2)) {
        int end = at + block < filled || !smooth ? at + block : filled;
        if (end > length)
            end = length;
        RECT piece = layout.vertical ? RECT{inner.left, inner.bottom - end, inner.right, inner.bottom - at}
                                     : RECT{inner.left + at, inner.top, inner.left + end, inner.bottom};
        cc_fill(dc, piece, colour);
    }
    EndPaint(window, &paint_info);
}

LRESULT CALLBACK progress_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    progress_record* bar = cc_record<progress_record>(window);
    if (!bar) {
        if (message != WM_NCCREATE)
            return DefWindowProc(window, message, wparam, lparam);
        bar = cc_attach<progress_record>(window);
    }
    switch (message) {
    case PBM_SETRANGE:
        return set_range(window, *bar, LOWORD(lparam), HIWORD(lparam));
    case PBM_SETRANGE32:
        return set_range(window, *bar, static_cast<int>(wparam), static_cast<int>(lparam));
    case PBM_GETRANGE:
        return get_range(*bar, wparam, lparam);
    case PBM_SETPOS:
        return move_to(window, *bar, static_cast<int>(wparam));
    case PBM_DELTAPOS:
        return move_to(window, *bar, bar->position + static_cast<int>(wparam));
    case PBM_GETPOS:
        return bar->position;
    case PBM_SETSTEP: {
        int previous = bar->step;
        bar->step = static_cast<int>(wparam);
        return previous;
    }
    case PBM_STEPIT:
        return step_it(window, *bar);
    case PBM_SETBARCOLOR:
        return set_colour(window, bar->bar_colour, lparam);
    case PBM_SETBKCOLOR:
        return set_colour(window, bar->background, lparam);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint(window, *bar);
        return 0;
    case WM_NCDESTROY:
        cc_detach<progress_record>(window);
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_progress_class()
{
    return cc_register_class(PROGRESS_CLASS, progress_proc, CS_HREDRAW | CS_VREDRAW);
}
