#include "reports/beam_rebar_sketches.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

void frame(HDC hdc, int32_t left, int32_t top, int32_t right, int32_t bottom, COLORREF colour)
{
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(hdc, pen);
    HGDIOBJ old_brush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, left, top, right, bottom);
    SelectObject(hdc, old_brush);
    SelectObject(hdc, old);
    DeleteObject(pen);
}

}  // namespace

void draw_custom_rebar_elevation(HDC hdc, int32_t x, int32_t* cursor, int32_t width, int32_t height, int32_t span,
                               COLORREF colour)
{
    const std::string title = "Span " + std::to_string(span + 1);
    SetTextColor(hdc, RGB(0, 0, 0));
    TextOut(hdc, x, *cursor, title.c_str(), static_cast<int>(title.size()));
    const int32_t top = *cursor + 20;
    frame(hdc, x, top, x + width, top + height, colour);
    *cursor = top + height + 50;
}
