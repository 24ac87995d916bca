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

LRESULT move_to(HWND window, progress_record& bar, int position)
{
    int previous = bar.position;
    bar.position = clamp_to_range(bar, position);
    if (bar.position != previous)
        InvalidateRect(window, nullptr, FALSE);
    return previous;
}

// A step past the maximum starts over at the minimum (and one below the minimum, with a
// negative step, at the maximum).
LRESULT step_it(HWND window, progress_record& bar)
{
    int previous = bar.position;
    int next = bar.position + bar.step;
    if (bar.low < bar.high) {
        if (next > bar.high)
            next = bar.low;
        else if (next < bar.low)
            next = bar.high;
    }
    bar.position = clamp_to_range(bar, next);
    if (bar.position != previous)
        InvalidateRect(window, nullptr, FALSE);
    return previous;
}

LRESULT set_range(HWND window, progress_record& bar, int low, int high)
{
    LRESULT previous = MAKELONG(bar.low, bar.high);
    bar.low = low;
    bar.high = high;
    bar.position = clamp_to_range(bar, bar.position);
    InvalidateRect(window, nullptr, FALSE);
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
    RECT inner = client;
    DrawEdge(dc, &inner, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    InflateRect(&inner, -1, -1);
    int span = bar.high - bar.low;
    bool vertical = (GetWindowLong(window, GWL_STYLE) & PBS_VERTICAL) != 0;
    int length = vertical ? inner.bottom - inner.top : inner.right - inner.left;
    int filled = span > 0 ? static_cast<int>(static_cast<long long>(bar.position - bar.low) * length / span) : 0;
    COLORREF colour = bar.bar_colour == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : bar.bar_colour;
    bool smooth = (GetWindowLong(window, GWL_STYLE) & PBS_SMOOTH) != 0;
    int thickness = vertical ? inner.right - inner.left : inner.bottom - inner.top;
    int block = smooth ? length : (thickness * 2 / 3 > 2 ? thickness * 2 / 3 : 2);
    for (int at = 0; at < filled; at += block + (smooth ? 0 : 2)) {
        int end = at + block < filled || !smooth ? at + block : filled;
        if (end > length)
            end = length;
        RECT piece = vertical ? RECT{inner.left, inner.bottom - end, inner.right, inner.bottom - at}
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
