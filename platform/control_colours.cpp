// Control colours, labels and 3-D edges shared by every control.
#include "platform/control_colours.h"

#include "platform/gdi.h"
#include "platform/window.h"

HBRUSH plat_control_colours(HWND control, HDC dc, UINT message)
{
    if (!IsWindow(control) || !dc)
        return static_cast<HBRUSH>(GetSysColorBrush(COLOR_3DFACE));
    HWND parent = GetParent(control);
    HWND asked = parent ? parent : control;
    auto answer = reinterpret_cast<HGDIOBJ>(SendMessage(asked, message, reinterpret_cast<WPARAM>(dc),
                                                        reinterpret_cast<LPARAM>(control)));
    if (answer && GetObjectType(answer) == OBJ_BRUSH)
        return static_cast<HBRUSH>(answer);
    // Not a brush: the classic colours, as DefWindowProc gives them.
    return reinterpret_cast<HBRUSH>(DefWindowProc(control, message, reinterpret_cast<WPARAM>(dc),
                                                  reinterpret_cast<LPARAM>(control)));
}

HBRUSH plat_paint_control_background(HWND control, HDC dc, UINT message, const RECT* rect)
{
    HBRUSH brush = plat_control_colours(control, dc, message);
    RECT area{};
    if (rect)
        area = *rect;
    else
        GetClientRect(control, &area);
    FillRect(dc, &area, brush);
    return brush;
}

int plat_draw_control_text(HDC dc, const char* text, RECT rect, UINT format, bool enabled)
{
    if (!text)
        return 0;
    if (enabled)
        return DrawText(dc, text, -1, &rect, format);
    COLORREF old = GetTextColor(dc);
    int old_mode = SetBkMode(dc, TRANSPARENT);
    RECT shifted = rect;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    DrawText(dc, text, -1, &shifted, format);
    SetTextColor(dc, GetSysColor(COLOR_3DSHADOW));
    int height = DrawText(dc, text, -1, &rect, format);
    SetTextColor(dc, old);
    SetBkMode(dc, old_mode);
    return height;
}

HFONT plat_default_control_font()
{
    return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

HGDIOBJ plat_select_control_font(HWND control, HDC dc)
{
    auto font = reinterpret_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0));
    return SelectObject(dc, font ? font : plat_default_control_font());
}

// ---------------------------------------------------------------------------------------------
// DrawEdge and DrawFocusRect.

namespace {

void fill_line(HDC dc, int left, int top, int right, int bottom, int colour_index)
{
    if (colour_index < 0 || right <= left || bottom <= top)
        return;
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, GetSysColorBrush(colour_index));
}

// One ring of an edge: top-left in one colour, bottom-right in the other, on the sides asked.
void draw_ring(HDC dc, RECT& r, UINT flags, int top_left, int bottom_right)
{
    if (flags & BF_TOP)
        fill_line(dc, r.left, r.top, r.right, r.top + 1, top_left);
    if (flags & BF_LEFT)
        fill_line(dc, r.left, r.top, r.left + 1, r.bottom, top_left);
    if (flags & BF_BOTTOM)
        fill_line(dc, r.left, r.bottom - 1, r.right, r.bottom, bottom_right);
    if (flags & BF_RIGHT)
        fill_line(dc, r.right - 1, r.top, r.right, r.bottom, bottom_right);
    if (flags & BF_LEFT) r.left++;
    if (flags & BF_TOP) r.top++;
    if (flags & BF_RIGHT) r.right--;
    if (flags & BF_BOTTOM) r.bottom--;
}

struct ring_colours {
    int top_left;
    int bottom_right;
};

// The classic scheme: raised outer light/dark-shadow, raised inner highlight/shadow, sunken the
// reverse. BF_SOFT swaps the outer and inner top-left colours of raised rings; BF_MONO and
// BF_FLAT draw one colour.
ring_colours outer_colours(UINT edge, UINT flags)
{
    if (flags & BF_MONO)
        return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
    if (flags & BF_FLAT)
        return {COLOR_3DSHADOW, COLOR_3DSHADOW};
    if (edge & BDR_RAISEDOUTER)
        return {(flags & BF_SOFT) ? COLOR_3DHILIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
    if (edge & BDR_SUNKENOUTER)
        return {COLOR_3DSHADOW, COLOR_3DHILIGHT};
    return {-1, -1};
}

ring_colours inner_colours(UINT edge, UINT flags)
{
    if (flags & (BF_MONO | BF_FLAT))
        return {COLOR_WINDOW, COLOR_WINDOW};
    if (edge & BDR_RAISEDINNER)
        return {(flags & BF_SOFT) ? COLOR_3DLIGHT : COLOR_3DHILIGHT, COLOR_3DSHADOW};
    if (edge & BDR_SUNKENINNER)
        return {COLOR_3DDKSHADOW, COLOR_3DLIGHT};
    return {-1, -1};
}

}  // namespace

BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags)
{
    if (!dc || !rect)
        return FALSE;
    RECT r = *rect;
    ring_colours outer = outer_colours(edge, flags);
    ring_colours inner = inner_colours(edge, flags);
    if (edge & BDR_OUTER)
        draw_ring(dc, r, flags, outer.top_left, outer.bottom_right);
    if (edge & BDR_INNER)
        draw_ring(dc, r, flags, inner.top_left, inner.bottom_right);
    if (flags & BF_MIDDLE)
        fill_line(dc, r.left, r.top, r.right, r.bottom, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_3DFACE);
    if (flags & BF_ADJUST)
        *rect = r;
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    if (!dc || !rect || rect->right <= rect->left || rect->bottom <= rect->top)
        return FALSE;
    // The outline's pixels in a checkerboard, inverted one at a time.
    const RECT& r = *rect;
    auto invert = [dc, &r](int x, int y) {
        if (((x - r.left) + (y - r.top)) % 2 != 0)
            return;
        RECT pixel{x, y, x + 1, y + 1};
        InvertRect(dc, &pixel);
    };
    for (int x = r.left; x < r.right; ++x) {
        invert(x, r.top);
        if (r.bottom - 1 > r.top)
            invert(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        invert(r.left, y);
        if (r.right - 1 > r.left)
            invert(r.right - 1, y);
    }
    return TRUE;
}
