#include "reports/report_rows.h"

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/interaction_curve.h"
#include "floor/plan_segment_geometry.h"
#include "reports/report_drawing.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF navy = RGB(0, 0, 128);

void label_at(HDC hdc, int32_t x, int32_t y, const char* text)
{
    if (!text)
        return;
    SelectObject(hdc, report_label_font);
    SetTextColor(hdc, black);
    draw_text(hdc, x, y, text);
}

void value_at(HDC hdc, int32_t x, int32_t y, const std::string& text, int32_t keep_label_style)
{
    SelectObject(hdc, keep_label_style ? report_label_font : report_value_font);
    SetTextColor(hdc, keep_label_style ? black : navy);
    draw_text(hdc, x, y, text);
}

void set_curve(chart_curve& c, int32_t count, const double* x, const double* y, const char* name, COLORREF colour,
               int32_t style, int32_t width)
{
    c.count = count;
    c.x = x;
    c.y = y;
    std::snprintf(c.name, sizeof c.name, "%s", name ? name : "");
    c.colour = colour;
    c.pen_style = style;
    c.pen_width = width;
}

}  // namespace

void init_report_block(report_chart& chart, int32_t x, int32_t y, int32_t left_margin, int32_t right_margin,
                       int32_t vertical_margin)
{
    chart.left = x;
    chart.top = y;
    chart.right = x + 295;
    chart.bottom = y + 260;
    chart.plot_left = x + left_margin;
    chart.plot_right = x + 295 - right_margin;
    chart.plot_top = y + vertical_margin;
    chart.plot_bottom = y + 260 - vertical_margin;
    chart.legend_position = 3;
    chart.note_position = 0;
    chart.x_divisions = chart.y_divisions = 5;
    chart.frame_colour = RGB(128, 128, 128);
    chart.title_colour = chart.tick_colour = RGB(128, 0, 0);
    chart.title_font = report_value_font;
    chart.tick_font = small_fonts[0];
    chart.tick_mode = 0;
    chart.point_count = 0;
}

void init_report_column(chart_curve* curves, int32_t first, const double* y_values, const double* x_values,
                        int32_t split, int32_t end, double* cap_line_y, double* cap_line_x, COLORREF colour,
                        const char* name)
{
    set_curve(curves[first], split + 1, x_values, y_values, "", colour, PS_DASH, 1);
    set_curve(curves[first + 1], end - split, x_values + split, y_values + split, name, colour, PS_SOLID, 2);
    cap_line_y[0] = cap_line_y[1] = interaction_axial_cap;
    cap_line_x[0] = 0.0;
    cap_line_x[1] = x_values[split];
    set_curve(curves[first + 2], 2, cap_line_x, cap_line_y, "", colour, PS_SOLID, 2);
}

double curve_intersection(double x1, double y1, double x2, double y2)
{
    const double moment = units_factors[factor_slot_moments] * 1000.0;
    const double force = units_factors[factor_slot_forces] * 1000.0;
    auto px = [&](int32_t i) { return interaction_curve_x[i] * moment; };
    auto py = [&](int32_t i) { return interaction_curve_y[i] * force; };
    int32_t a = 0, b = 1;
    for (int32_t step = 0; step < 59 && b < interaction_curve_points; ++step) {
        // A point at the origin is bridged: the segment runs past it.
        if (px(a) == 0.0 && py(a) == 0.0) {
            ++a;
            if (a == b)
                ++b;
            continue;
        }
        if (px(b) == 0.0 && py(b) == 0.0) {
            ++b;
            continue;
        }
        double cx = 0.0, cy = 0.0;
        const uint32_t flags = segment_intersection(px(a), py(a), px(b), py(b), x1, y1, x2, y2, 1e-6, &cx, &cy);
        if (flags & (seg_proper_crossing | seg_t_junction | seg_two_ends_on_lines))
            return cx;
        a = b;
        ++b;
    }
    return 0.0;
}

void draw_report_caption(HDC hdc, const char* t0, const char* t1, const char* t2, const char* t3, const char* t4,
                         const char* t5, int32_t x0, int32_t x1, int32_t x2, int32_t x3, int32_t x4, int32_t x5,
                         int32_t y, int32_t keep_label_style)
{
    label_at(hdc, x0 + 2, y, t0);
    const char* texts[5] = {t1, t2, t3, t4, t5};
    const int32_t xs[5] = {x1, x2, x3, x4, x5};
    for (int32_t k = 0; k < 5; ++k)
        if (texts[k])
            value_at(hdc, xs[k], y, texts[k], keep_label_style);
}

void draw_report_value_pair(HDC hdc, const char* caption, double stress, double first, double second, double third,
                            const char* note, int32_t x0, int32_t x1, int32_t x2, int32_t x3, int32_t x4, int32_t x5,
                            int32_t y, int32_t keep_label_style)
{
    label_at(hdc, x0 + 2, y, caption);
    const char* unit = units_labels[label_slot_stresses];
    char number[64];
    SelectObject(hdc, report_value_font);
    draw_number_cell(hdc, stress, unit, (x2 - x1) - 30, number);
    value_at(hdc, x1, y, std::string(number) + " " + unit, keep_label_style);
    const double values[3] = {first, second, third};
    const int32_t xs[3] = {x2, x3, x4};
    for (int32_t k = 0; k < 3; ++k)
        if (values[k] >= -1.0)
            value_at(hdc, xs[k], y, format_fixed_number(values[k], 1), keep_label_style);
    if (note)
        value_at(hdc, x5, y, note, keep_label_style);
}

void draw_report_value_line(HDC hdc, const char* caption, const char* text1, double first, double second,
                            double third, const char* note, int32_t x0, int32_t x1, int32_t x2, int32_t x3,
                            int32_t x4, int32_t x5, int32_t y, int32_t keep_label_style)
{
    label_at(hdc, x0 + 2, y, caption);
    if (text1)
        value_at(hdc, x1, y, text1, keep_label_style);
    const double values[3] = {first, second, third};
    const int32_t xs[3] = {x2, x3, x4};
    for (int32_t k = 0; k < 3; ++k)
        if (values[k] >= -1.0)
            value_at(hdc, xs[k], y, format_browse_number(values[k]), keep_label_style);
    if (note)
        value_at(hdc, x5, y, note, keep_label_style);
}

void draw_report_text(HDC hdc, int32_t width, char* text)
{
    if (!text)
        return;
    std::string s = trim_copy(text, 2);
    if (s.size() > 999)
        s.resize(999);
    if (text_extent(hdc, s).cx > width) {
        // Cut until 8 pixels are left for the dots; with nothing left the dots stand alone.
        while (!s.empty() && text_extent(hdc, s).cx > width - 8)
            s.pop_back();
        s += "...";
    }
    std::memcpy(text, s.c_str(), s.size() + 1);
}

void draw_number_cell(HDC hdc, double value, const char* unit, int32_t width, char* out)
{
    const std::string suffix = std::string(" ") + (unit ? unit : "");
    char forms[4][64];
    std::snprintf(forms[0], 64, "%s", format_browse_number(value));
    std::snprintf(forms[1], 64, "%g", value);
    std::snprintf(forms[2], 64, "%s", format_spread_number(value));
    std::snprintf(forms[3], 64, "%.1e", value);
    for (const char* form : forms)
        if (text_extent(hdc, form + suffix).cx <= width) {
            std::snprintf(out, 64, "%s", form);
            return;
        }
    std::snprintf(out, 64, "%s", forms[3]);
}
