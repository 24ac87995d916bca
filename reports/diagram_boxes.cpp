#include "reports/diagram_boxes.h"

#include <cmath>
#include <string>
#include <vector>

double detail_diagram_row(int32_t n, std::initializer_list<const double*> arrays, double half_height)
{
    double largest = 0.0;
    for (const double* a : arrays)
        if (a)
            for (int32_t i = 0; i < n; ++i)
                largest = std::fmax(largest, std::fabs(a[i]));
    return largest > 0.0 ? half_height / largest : 0.0;
}

void draw_diagram_box(HDC hdc, int32_t x, int32_t y, const double* maximum, const double* minimum, int32_t n,
                      const char* label, const char* unit, COLORREF colour, double scale, double half_height,
                      double)
{
    const std::string title = std::string(label) + " (" + unit + ")";
    SetTextColor(hdc, RGB(0, 0, 0));
    TextOut(hdc, x + 5, y - 15, title.c_str(), static_cast<int>(title.size()));
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(hdc, grey);
    HGDIOBJ old_brush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, x, y, x + diagram_box_width, y + diagram_box_height);
    const int32_t zero = y + diagram_box_height / 2;
    MoveToEx(hdc, x, zero, nullptr);
    LineTo(hdc, x + diagram_box_width, zero);
    SelectObject(hdc, old_brush);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    SelectObject(hdc, pen);
    DeleteObject(grey);
    const double limit = half_height;
    for (const double* curve : {maximum, minimum}) {
        if (!curve || n < 2)
            continue;
        std::vector<POINT> points;
        for (int32_t i = 0; i < n; ++i) {
            const double v = std::fmax(-limit, std::fmin(limit, curve[i] * scale));
            points.push_back(POINT{x + static_cast<LONG>(std::lround(diagram_box_width * i / double(n - 1))),
                                   zero - static_cast<LONG>(std::lround(v * (diagram_box_height / 2 - 2) / limit))});
        }
        Polyline(hdc, points.data(), static_cast<int>(points.size()));
    }
    SelectObject(hdc, old);
    DeleteObject(pen);
}
