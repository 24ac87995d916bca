#include "reports/report_drawing.h"

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "units/unit_labels.h"
#include "units/unit_selection.h"

#include <cmath>
#include <cstdio>
#include <cstring>

void draw_dimension_line(HDC hdc, int32_t x, int32_t y, int32_t n, int32_t t, int32_t orientation, int32_t side,
                         const char* caption)
{
    if (n < 2)
        return;
    const int32_t half = t / 2;
    HGDIOBJ old_brush = SelectObject(hdc, CreateSolidBrush(RGB(255, 255, 0)));
    const bool captioned = caption && *caption;
    SIZE size{};
    if (captioned) {
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, RGB(0, 0, 128));
        GetTextExtentPoint32(hdc, caption, static_cast<int>(std::strlen(caption)), &size);
    }
    auto segment = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        MoveToEx(hdc, x1, y1, nullptr);
        LineTo(hdc, x2, y2);
    };
    HGDIOBJ old_font = nullptr;
    if (orientation == 1) {
        segment(x, y, x, y + t);
        segment(x + n, y, x + n, y + t);
        segment(x, y + half, x + n, y + half);
        Ellipse(hdc, x - 1, y + half - 1, x + 1, y + half + 1);
        Ellipse(hdc, x + n - 1, y + half - 1, x + n + 1, y + half + 1);
        if (captioned) {
            old_font = SelectObject(hdc, report_note_font);
            const int32_t ty = side == 1 ? y - size.cy - 1 : y + t + 1;
            TextOut(hdc, x + (n - size.cx) / 2, ty, caption, static_cast<int>(std::strlen(caption)));
        }
    } else {
        segment(x, y, x + t, y);
        segment(x, y + n, x + t, y + n);
        segment(x + half, y, x + half, y + n);
        Ellipse(hdc, x + half - 1, y - 1, x + half + 1, y + 1);
        Ellipse(hdc, x + half - 1, y + n - 1, x + half + 1, y + n + 1);
        if (captioned) {
            old_font = SelectObject(hdc, report_note_vertical_font);
            GetTextExtentPoint32(hdc, caption, static_cast<int>(std::strlen(caption)), &size);
            const int32_t ty = y + size.cx + (n - size.cx) / 2;
            TextOut(hdc, side == 1 ? x - size.cy : x + t + 1, ty, caption, static_cast<int>(std::strlen(caption)));
        }
    }
    if (old_font)
        SelectObject(hdc, old_font);
    DeleteObject(SelectObject(hdc, old_brush));
}

namespace {

std::string sixteenths(int32_t s, bool reduce)
{
    char text[16];
    if (reduce && s % 2 == 0) {
        if (s == 8)
            return "1/2";
        if (s % 4 == 0)
            std::snprintf(text, sizeof text, "%d/4", s / 4);
        else
            std::snprintf(text, sizeof text, "%d/8", s / 2);
    } else {
        std::snprintf(text, sizeof text, "%d/16", s);
    }
    return text;
}

// Whole inches and sixteenths, "0\"" when both are 0.
std::string inch_text(int32_t n, bool reduce)
{
    const int32_t inches = n / 16, s = n % 16;
    std::string out;
    if (inches >= 1)
        out += std::to_string(inches) + (s >= 1 ? " " : "");
    if (s >= 1)
        out += sixteenths(s, reduce);
    return out.empty() ? std::string("0\"") : out + "\"";
}

}  // namespace

std::string format_length_fraction(double value, int32_t kind)
{
    if (kind != 1 && kind != 2)
        return {};
    if (display_fractions == 1) {
        if (kind == 1 && units_selection.lengths == 0) {
            int32_t feet = static_cast<int32_t>(value);
            int32_t n = static_cast<int32_t>((value - feet) * 12 * 16 + 0.4999);
            // Within half a sixteenth of the next foot the inches round up to 12: that is a foot.
            if (n >= 12 * 16) {
                feet += n / (12 * 16);
                n %= 12 * 16;
            }
            const int32_t inches = n >= 16 ? n / 16 : 0, s = n >= 16 ? n % 16 : n;
            std::string out;
            if (feet >= 1) {
                out = std::to_string(feet) + "'";
                if (inches || s)
                    out += "-";
            }
            if (inches >= 1)
                out += std::to_string(inches) + (s >= 1 ? " " : "");
            if (s >= 1)
                out += sixteenths(s, true);
            if (inches || s)
                out += "\"";
            return out.empty() ? std::string("0'") : out;
        }
        if (kind == 1 && units_selection.lengths == 1)
            return inch_text(static_cast<int32_t>(value * 16 + 0.4999), false);
        if (kind == 2 && units_selection.dimensions == 0)
            return inch_text(static_cast<int32_t>(value * 16 + 0.4999), true);
    }
    return std::string(format_spread_number(value)) + " " +
           units_labels[kind == 1 ? label_slot_lengths : label_slot_dimensions];
}

void draw_phi_symbol(HDC hdc, int32_t x, int32_t y, int32_t size)
{
    Ellipse(hdc, x + size / 4, y + size / 4, x + 3 * size / 4 + 1, y + 3 * size / 4);
    MoveToEx(hdc, x + size - 1, y + 1, nullptr);
    LineTo(hdc, x + 1, y + size - 1);
}

void draw_dimension_arrow(HDC hdc, double x1, double y1, double x2, double y2, double head_length, double angle)
{
    MoveToEx(hdc, static_cast<int>(x1), static_cast<int>(y1), nullptr);
    LineTo(hdc, static_cast<int>(x2), static_cast<int>(y2));
    const double dx = x1 - x2, dy = y1 - y2;
    const double length = std::hypot(dx, dy);
    const double ux = length > 0.0 ? dx / length : 0.0, uy = length > 0.0 ? dy / length : 0.0;
    for (double a : {angle, -angle}) {
        const double hx = x2 + head_length * (ux * std::cos(a) - uy * std::sin(a));
        const double hy = y2 + head_length * (ux * std::sin(a) + uy * std::cos(a));
        MoveToEx(hdc, static_cast<int>(x2), static_cast<int>(y2), nullptr);
        LineTo(hdc, static_cast<int>(hx), static_cast<int>(hy));
    }
}

void draw_dot(HDC hdc, double x, double y, double size)
{
    const double r = size / 2.0;
    Ellipse(hdc, static_cast<int>(x - r), static_cast<int>(y - r), static_cast<int>(x + r), static_cast<int>(y + r));
}

void draw_segment(HDC hdc, double x1, double y1, double x2, double y2)
{
    MoveToEx(hdc, static_cast<int>(x1), static_cast<int>(y1), nullptr);
    LineTo(hdc, static_cast<int>(x2), static_cast<int>(y2));
}

void draw_text(HDC hdc, double x, double y, const std::string& text)
{
    TextOut(hdc, static_cast<int>(x), static_cast<int>(y), text.c_str(), static_cast<int>(text.size()));
}

SIZE text_extent(HDC hdc, const std::string& text)
{
    SIZE size{};
    GetTextExtentPoint32(hdc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

report_pen::report_pen(HDC hdc, int style, int width, COLORREF colour)
    : hdc_(hdc), pen_(CreatePen(style, width, colour))
{
    old_pen_ = SelectObject(hdc, pen_);
}

report_pen::report_pen(HDC hdc, int style, int width, COLORREF colour, COLORREF fill)
    : report_pen(hdc, style, width, colour)
{
    brush_ = CreateSolidBrush(fill);
    old_brush_ = SelectObject(hdc, brush_);
}

report_pen::report_pen(HDC hdc, int style, int width, COLORREF colour, HGDIOBJ stock_brush)
    : report_pen(hdc, style, width, colour)
{
    old_brush_ = SelectObject(hdc, stock_brush);
}

report_pen::~report_pen()
{
    if (old_brush_)
        SelectObject(hdc_, old_brush_);
    if (brush_)
        DeleteObject(brush_);
    SelectObject(hdc_, old_pen_);
    DeleteObject(pen_);
}

std::vector<double> spread_evenly(int32_t n, double from, double to)
{
    std::vector<double> at;
    if (n == 1)
        at.push_back((from + to) / 2);
    for (int32_t i = 0; n > 1 && i < n; ++i)
        at.push_back(from + i * (to - from) / (n - 1));
    return at;
}

std::string rebar_name(int32_t bar, int trim_mode)
{
    return bar >= 0 && bar < rebar_data_capacity ? trim_copy(rebar_data[bar].name, trim_mode) : "";
}
