#include "bench/bench_plot.h"

#include "platform/testing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int width = 1000, height = 700;
constexpr int left = 90, right = 260, top = 50, bottom = 70;

struct axes {
    double x0, x1, y0, y1;  // decades
    int px(double x) const { return left + int((std::log10(x) - x0) / (x1 - x0) * (width - left - right)); }
    int py(double y) const { return height - bottom - int((std::log10(y) - y0) / (y1 - y0) * (height - top - bottom)); }
};

axes fit_axes(const std::vector<bench_series>& series)
{
    double xmin = 1e300, xmax = 0, ymin = 1e300, ymax = 0;
    for (const auto& s : series)
        for (size_t i = 0; i < s.x.size() && i < s.y.size(); ++i)
            if (s.x[i] > 0 && s.y[i] > 0) {
                xmin = std::min(xmin, s.x[i]);
                xmax = std::max(xmax, s.x[i]);
                ymin = std::min(ymin, s.y[i]);
                ymax = std::max(ymax, s.y[i]);
            }
    if (xmax <= 0)
        return {2, 5, -3, 2};
    return {std::floor(std::log10(xmin)), std::ceil(std::log10(xmax) + 1e-9), std::floor(std::log10(ymin)),
            std::ceil(std::log10(ymax) + 1e-9)};
}

void text(HDC dc, int x, int y, const char* s)
{
    TextOut(dc, x, y, s, int(std::char_traits<char>::length(s)));
}

void draw_grid(HDC dc, const axes& a)
{
    HPEN grid = CreatePen(PS_SOLID, 1, RGB(220, 220, 220));
    HGDIOBJ old = SelectObject(dc, grid);
    char label[32];
    for (double d = a.x0; d <= a.x1 + 1e-9; d += 1) {
        const int x = a.px(std::pow(10.0, d));
        MoveToEx(dc, x, top, nullptr);
        LineTo(dc, x, height - bottom);
        std::snprintf(label, sizeof label, "%g", std::pow(10.0, d));
        text(dc, x - 20, height - bottom + 8, label);
    }
    for (double d = a.y0; d <= a.y1 + 1e-9; d += 1) {
        const int y = a.py(std::pow(10.0, d));
        MoveToEx(dc, left, y, nullptr);
        LineTo(dc, width - right, y);
        std::snprintf(label, sizeof label, "%g s", std::pow(10.0, d));
        text(dc, 10, y - 8, label);
    }
    SelectObject(dc, old);
    DeleteObject(grid);
    text(dc, (width - right) / 2 - 60, height - 35, "model points (log)");
}

void draw_series(HDC dc, const axes& a, const bench_series& s, int index)
{
    HPEN pen = CreatePen(PS_SOLID, 2, COLORREF(s.color));
    HGDIOBJ old = SelectObject(dc, pen);
    bool started = false;
    for (size_t i = 0; i < s.x.size() && i < s.y.size(); ++i) {
        if (s.x[i] <= 0 || s.y[i] <= 0)
            continue;
        const int x = a.px(s.x[i]), y = a.py(s.y[i]);
        if (started)
            LineTo(dc, x, y);
        else
            MoveToEx(dc, x, y, nullptr);
        started = true;
        Rectangle(dc, x - 3, y - 3, x + 4, y + 4);
        MoveToEx(dc, x, y, nullptr);
    }
    const int ly = top + 10 + 22 * index;
    MoveToEx(dc, width - right + 15, ly + 8, nullptr);
    LineTo(dc, width - right + 45, ly + 8);
    SelectObject(dc, old);
    DeleteObject(pen);
    SetTextColor(dc, COLORREF(s.color));
    text(dc, width - right + 52, ly, s.name.c_str());
    SetTextColor(dc, RGB(0, 0, 0));
}

}  // namespace

bool draw_bench_plot(const std::vector<bench_series>& series, const std::string& title, const std::string& png_path)
{
    // A memory DC starts with a one-bit bitmap: the colour bitmap comes from the screen's DC.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
    RECT all = {0, 0, width, height};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(dc, &all, white);
    DeleteObject(white);
    SetBkMode(dc, TRANSPARENT);
    const axes a = fit_axes(series);
    draw_grid(dc, a);
    text(dc, left, 15, title.c_str());
    for (size_t i = 0; i < series.size(); ++i)
        draw_series(dc, a, series[i], int(i));
    const bool ok = plat_snapshot_dc(dc, png_path.c_str());
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ok;
}
