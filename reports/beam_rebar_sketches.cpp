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

void draw_span_rebar_elevation(HDC hdc, int32_t x, int32_t* cursor, int32_t width, int32_t height, int32_t span,
                               COLORREF colour)
{
    const std::string title = "Span " + std::to_string(span + 1);
    SetTextColor(hdc, RGB(0, 0, 0));
    TextOut(hdc, x, *cursor, title.c_str(), static_cast<int>(title.size()));
    const int32_t top = *cursor + 20;
    frame(hdc, x, top, x + width, top + height, colour);
    *cursor = top + height + 50;
}

void draw_required_steel_plot(HDC hdc, int32_t x, int32_t y, const double* required, int32_t n, double scale,
                              double half_height, COLORREF colour)
{
    constexpr int32_t width = 510;
    frame(hdc, x, y, x + width, y + static_cast<int32_t>(half_height), RGB(128, 128, 128));
    if (!required || n < 2)
        return;
    std::vector<POINT> points;
    for (int32_t i = 0; i < n; ++i)
        points.push_back(POINT{x + static_cast<LONG>(std::lround(width * i / double(n - 1))),
                               y + static_cast<LONG>(half_height) -
                                   static_cast<LONG>(std::lround(std::fmin(half_height, std::fabs(required[i]) * scale)))});
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(hdc, pen);
    Polyline(hdc, points.data(), static_cast<int>(points.size()));
    SelectObject(hdc, old);
    DeleteObject(pen);
}

void draw_span_cross_sections(HDC hdc, int32_t x, int32_t* cursor, double depth, double width, int32_t span,
                              COLORREF colour)
{
    const double largest = std::fmax(depth, width);
    const double scale = largest > 0.0 ? 80.0 / largest : 1.0;
    const int32_t w = static_cast<int32_t>(width * scale), d = static_cast<int32_t>(depth * scale);
    const std::string title = "Span " + std::to_string(span + 1);
    SetTextColor(hdc, RGB(0, 0, 0));
    TextOut(hdc, x, *cursor, title.c_str(), static_cast<int>(title.size()));
    frame(hdc, x, *cursor + 20, x + w, *cursor + 20 + d, colour);
    frame(hdc, x + 250, *cursor + 20, x + 250 + w, *cursor + 20 + d, colour);
    *cursor += 20 + d + 40;
}
