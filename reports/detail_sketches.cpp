#include "reports/detail_sketches.h"

#include "app/drawing_resources.h"
#include "app/text_output.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/punching_perimeters.h"
#include "design/punching_records.h"
#include "model/fnd_tables.h"
#include "model/section_lookup.h"
#include "reports/report_blocks.h"
#include "reports/report_drawing.h"
#include "results/design_cut.h"
#include "sections/shape_props.h"
#include "units/unit_factors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF navy = RGB(0, 0, 128);
constexpr COLORREF dark_red = RGB(128, 0, 0);
constexpr COLORREF green = RGB(0, 128, 0);

double bar_diameter(int32_t bar)
{
    return bar >= 0 && bar < rebar_data_capacity ? rebar_data[bar].diameter : 0.0;
}

}  // namespace

void draw_strip_section(HDC hdc, int32_t x, int32_t* y_inout, const design_cut& cut, const strip_section_parms& parms,
                        COLORREF colour)
{
    const int32_t L = font_line_height(hdc, small_fonts[0]);
    const int32_t y = *y_inout;
    const int32_t x0 = x + 10;
    {
        report_pen grey(hdc, PS_SOLID, 1, RGB(128, 128, 128), GetStockObject(NULL_BRUSH));
        Rectangle(hdc, x0, y, x0 + 200, y + 36);
    }
    const bool single = parms.single_layer == 1;
    {
        report_pen bars(hdc, PS_SOLID, 1, colour, navy);
        auto row = [&](const design_cut_face& face, double spacing, double bar_y, double callout_y) {
            const int32_t n = face.bar_count;
            if (n <= 0)
                return;
            if (n == 1)
                draw_dot(hdc, x0 + 102.5, bar_y, 5);
            else
                for (int32_t k = 0; k < n; ++k)
                    draw_dot(hdc, x0 + 2.5 + k * 195.0 / (n - 1), bar_y, 5);
            const std::string callout = rebar_name(face.bar_size, 1) + "@" + format_fixed_number(spacing, 2);
            text_out_centered(hdc, callout.c_str(), x0, x0 + 200, static_cast<int>(callout_y));
        };
        row(cut.top, cut.top_spacing, y + 5.5, y + 5);
        row(cut.bottom, cut.bottom_spacing, single ? y + 20.5 : y + 31.5,
            single ? y + 10 + 36 - 4 - 1.5 * L : y + 10 + 36 - 8 - 1.5 * L);
    }
    report_pen red(hdc, PS_SOLID, 1, dark_red);
    const double dim = section_dimension_factor;
    if (cut.top.bar_count != -1) {
        const std::string top = format_fixed_number(bar_diameter(cut.top.bar_size) / 2 / dim + parms.top_cover, 1);
        draw_dimension_line(hdc, x + 220, y, 5, 10, 0, 0, top.c_str());
    }
    if (cut.bottom.bar_count != -1) {
        if (single) {
            const std::string half = format_fixed_number(cut.thickness / 2, 1);
            draw_dimension_line(hdc, x + 220, y + 18, 18, 10, 0, 0, half.c_str());
        } else {
            const std::string bottom =
                format_fixed_number(bar_diameter(cut.bottom.bar_size) / 2 / dim + parms.bottom_cover, 1);
            draw_dimension_line(hdc, x + 220, y + 30, 5, 10, 0, 0, bottom.c_str());
        }
    }
    draw_dimension_line(hdc, x - 5, y, 36, 10, 0, 1, format_fixed_number(cut.thickness, 2));
    draw_dimension_line(hdc, x0, y - 15, 200, 10, 1, 1, format_fixed_number(cut.width, 2));
    *y_inout += 3 * L + 36;
}

pedestal_sketch_data pedestal_sketch_data_of(int32_t row)
{
    pedestal_sketch_data d;
    if (row < 0 || row >= fnd_pedestal_count)
        return d;
    const fnd_pedestal& ped = fnd_pedestals[row];
    d.height = ped.height;
    section_props section{};
    int32_t kind = 0, family = 0;
    get_shape_props(ped.shape, &kind, &family, &section, 0.0);
    d.b = section.dimensions[0];
    d.h = kind == shape_concrete_rectangle ? section.dimensions[1] : section.dimensions[0];
    int32_t n = 0;
    pedestal_corners(row, &n, d.zs, d.xs, 1);
    d.corner_count = n == 16 ? 16 : 4;
    if (row < static_cast<int32_t>(fnd_pedestal_results.size())) {
        const int32_t slab = fnd_pedestal_results[static_cast<size_t>(row)].block.slab;
        if (slab >= 1 && slab <= fnd_slab_count)
            d.slab_thickness = fnd_slabs[slab - 1].thickness;
    }
    return d;
}

void draw_pedestal_sketch(HDC hdc, int32_t x, int32_t y, int32_t* y_out, const pedestal_sketch_data& p)
{
    SelectObject(hdc, program_font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, dark_red);
    const double dim = section_dimension_factor;
    const double depth = (p.height + p.slab_thickness) * dim;
    *y_out = y;
    if (p.b <= 0.0 || p.h <= 0.0)
        return;
    double k = std::min(406.0 / (2.0 * p.b), 120.0 / p.h);
    if (depth > 0.0)
        k = std::min(k, 120.0 / depth);
    const double bp = p.b * k, hp = p.h * k;
    const double px = x + 50, py = y + 30;
    const bool circular = p.corner_count == 16;

    // Plan: outline, tie outline, bars.
    double cx[16], cy[16];
    double poly_left = px, poly_right = px + bp;
    if (circular) {
        const double f = k * length_unit_factor;
        for (int32_t i = 0; i < 16; ++i) {
            cx[i] = px + bp / 2 + p.xs[i] * f;
            cy[i] = py + bp / 2 - p.zs[i] * f;
        }
        poly_left = *std::min_element(cx, cx + 16);
        poly_right = *std::max_element(cx, cx + 16);
    }
    auto polygon = [&](double factor) {
        POINT pts[16];
        for (int32_t i = 0; i < 16; ++i)
            pts[i] = POINT{static_cast<LONG>(px + bp / 2 + (cx[i] - px - bp / 2) * factor),
                           static_cast<LONG>(py + bp / 2 + (cy[i] - py - bp / 2) * factor)};
        Polygon(hdc, pts, 16);
    };
    {
        report_pen outline(hdc, PS_SOLID, 1, black, GetStockObject(WHITE_BRUSH));
        if (circular)
            polygon(1.0);
        else
            Rectangle(hdc, static_cast<int>(px), static_cast<int>(py), static_cast<int>(px + bp),
                      static_cast<int>(py + hp));
    }
    {
        report_pen ties(hdc, PS_SOLID, 1, green, GetStockObject(NULL_BRUSH));
        if (circular)
            polygon(0.9);
        else
            Rectangle(hdc, static_cast<int>(px + 5), static_cast<int>(py + 5), static_cast<int>(px + bp - 5),
                      static_cast<int>(py + hp - 5));
    }
    if (p.bar_count > 0) {
        report_pen bars(hdc, PS_SOLID, 1, RGB(255, 0, 0), RGB(255, 0, 0));
        if (circular) {
            const double radius = 0.4 * (poly_right - poly_left);
            for (int32_t j = 0; j < p.bar_count; ++j) {
                double c = std::cos(2 * M_PI * j / p.bar_count), s = std::sin(2 * M_PI * j / p.bar_count);
                if (std::fabs(c) < 1e-4)
                    c = 0.0;
                if (std::fabs(s) < 1e-4)
                    s = 0.0;
                draw_dot(hdc, px + bp / 2 + radius * c, py + bp / 2 + radius * s, 5);
            }
        } else {
            // q per side, corners shared: q + 1 along the top, q down each side, q along the bottom.
            const int32_t q = p.bar_count / 4;
            if (q > 0) {
                const double x1 = px + 7.5, y1 = py + 7.5, x2 = px + bp - 7.5, y2 = py + hp - 7.5;
                const double sx = (bp - 15) / q, sy = (hp - 15) / q;
                for (int32_t i = 0; i <= q; ++i)
                    draw_dot(hdc, x1 + i * sx, y1, 5);
                for (int32_t i = 1; i <= q; ++i)
                    draw_dot(hdc, x2, y1 + i * sy, 5);
                for (int32_t i = 1; i <= q; ++i)
                    draw_dot(hdc, x1, y1 + i * sy, 5);
                for (int32_t i = 1; i < q; ++i)
                    draw_dot(hdc, x1 + i * sx, y2, 5);
            }
        }
    }
    {
        report_pen dims(hdc, PS_SOLID, 1, black);
        const std::string b_text = format_length_fraction(p.b / dim, 2);
        if (circular) {
            draw_dimension_line(hdc, static_cast<int>(poly_left), static_cast<int>(py - 20),
                                static_cast<int>(poly_right - poly_left), 16, 1, 1, b_text.c_str());
        } else {
            draw_dimension_line(hdc, static_cast<int>(px), static_cast<int>(py - 18), static_cast<int>(bp), 16, 1, 1,
                                b_text.c_str());
            const std::string h_text = format_length_fraction(p.h / dim, 2);
            draw_dimension_line(hdc, static_cast<int>(px - 18), static_cast<int>(py), static_cast<int>(hp), 16, 0, 1,
                                h_text.c_str());
        }
        // Bar callout: an arrow pointing left at the top right corner, count and bar after it.
        const double ax = circular ? cx[0] : px + bp, ay = circular ? cy[0] : py;
        draw_segment(hdc, ax + 22.5, ay + 9, ax - 3.5, ay + 9);
        draw_segment(hdc, ax - 3.5, ay + 9, ax + 6.5, ay + 5);
        draw_segment(hdc, ax - 3.5, ay + 9, ax + 6.5, ay + 13);
        SelectObject(hdc, report_note_font);
        const std::string count = std::to_string(p.bar_count);
        const int32_t tx = static_cast<int32_t>(circular ? ax + 22 : ax + 37.5);
        draw_text(hdc, tx, static_cast<int32_t>(ay), count);
        SIZE size{};
        GetTextExtentPoint32(hdc, count.c_str(), static_cast<int>(count.size()), &size);
        draw_text(hdc, tx + size.cx, static_cast<int32_t>(ay), rebar_name(p.bar_size, 1));
    }
    *y_out = static_cast<int32_t>(py + hp);

    // Elevation on the slab.
    const double bottom = py + hp;
    const double yb = bottom - p.slab_thickness * dim * k;
    const double yt = yb - p.height * dim * k;
    const double ex = x + 350, er = ex + bp;
    {
        report_pen outline(hdc, PS_SOLID, 1, black, GetStockObject(WHITE_BRUSH));
        Rectangle(hdc, static_cast<int>(ex), static_cast<int>(yt), static_cast<int>(er), static_cast<int>(yb));
        draw_segment(hdc, ex - 20, yb, er + 20, yb);
        draw_segment(hdc, ex - 20, bottom, er + 20, bottom);
        const double mid = (yb + bottom) / 2;
        for (double end : {ex - 20, er + 20}) {
            draw_segment(hdc, end, yb, end, mid - 2);
            draw_segment(hdc, end, mid + 2, end, bottom);
            draw_segment(hdc, end - 5, mid - 2, end + 5, mid - 2);
            draw_segment(hdc, end - 5, mid + 2, end + 5, mid + 2);
        }
        draw_dimension_line(hdc, static_cast<int>(ex - 45), static_cast<int>(yt), static_cast<int>(yb - yt), 16, 0, 1,
                            format_length_fraction(p.height, 2).c_str());
        draw_dimension_line(hdc, static_cast<int>(er + 30), static_cast<int>(yb), static_cast<int>(bottom - yb), 16, 0,
                            0, format_length_fraction(p.slab_thickness, 2).c_str());
    }
    auto fill = [&](double x1, double y1, double x2, double y2, COLORREF c) {
        HBRUSH brush = CreateSolidBrush(c);
        RECT r{static_cast<LONG>(x1), static_cast<LONG>(y1), static_cast<LONG>(x2), static_cast<LONG>(y2)};
        FillRect(hdc, &r, brush);
        DeleteObject(brush);
    };
    fill(ex - 11, bottom - 6, er + 11, bottom - 4, RGB(0, 0, 255));
    if (p.bar_count > 0) {
        const double foot = bottom - 7;
        fill(ex + 3, yt + 4, ex + 5, foot, RGB(255, 0, 0));
        fill(ex - 10.5, foot - 2, ex + 5, foot, RGB(255, 0, 0));
        fill(er - 5, yt + 4, er - 3, foot, RGB(255, 0, 0));
        fill(er - 5, foot - 2, er + 10.5, foot, RGB(255, 0, 0));
    }
    if (p.tie_spacing > 0) {
        const int32_t m = static_cast<int32_t>(std::ceil(p.height / p.tie_spacing));
        {
            report_pen ties(hdc, PS_SOLID, 1, green);
            for (int32_t i = 0; i < m; ++i) {
                const double ty = std::min(yb, yt + 4 + i * ((yb - yt) / m));
                draw_segment(hdc, ex + 4, ty, er - 4, ty);
            }
        }
        report_pen arrow(hdc, PS_SOLID, 1, black);
        const double ax = er - 6.5;
        draw_segment(hdc, ax, yt + 18, ax, yt + 8);
        draw_segment(hdc, ax, yt + 8, ax - 4, yt + 13);
        draw_segment(hdc, ax, yt + 8, ax + 4, yt + 13);
        draw_segment(hdc, ax, yt + 18, er + 25, yt + 18);
        SelectObject(hdc, report_note_font);
        SetTextColor(hdc, navy);
        const std::string name = rebar_name(p.tie_size, 1);
        const int32_t tx = static_cast<int32_t>(er + 35), ty = static_cast<int32_t>(yt + 9);
        draw_text(hdc, tx, ty, name);
        SIZE size{};
        GetTextExtentPoint32(hdc, name.c_str(), static_cast<int>(name.size()), &size);
        draw_text(hdc, tx + size.cx, ty, "@" + format_length_fraction(p.tie_spacing, 2));
    }
    SelectObject(hdc, report_large_font);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    *y_out = std::max<int32_t>(*y_out, static_cast<int32_t>(py) + tm.tmHeight);
}

void draw_live_load_pattern_key(HDC hdc, int32_t x, int32_t* y_inout)
{
    const int32_t y = *y_inout;
    SelectObject(hdc, small_fonts[0]);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, black);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    {
        report_pen figure(hdc, PS_SOLID, 5, navy);
        draw_segment(hdc, x + 25, y + 25, x + 75, y + 25);
        draw_segment(hdc, x + 50, y + 25, x + 50, y + 75);
        draw_segment(hdc, x + 25, y + 75, x + 75, y + 75);
        draw_segment(hdc, x + 50, y, x + 50, y + 15);
        draw_segment(hdc, x, y + 50, x + 15, y + 50);
        draw_segment(hdc, x + 85, y + 50, x + 100, y + 50);
        draw_segment(hdc, x + 50, y + 85, x + 50, y + 100);
    }
    draw_text(hdc, x + 55, y, "LL3");
    SIZE size{};
    GetTextExtentPoint32(hdc, "LL2", 3, &size);
    draw_text(hdc, x + 100 - size.cx, y + 55, "LL2");
    draw_text(hdc, x - 3, y + 55, "LL4");
    draw_text(hdc, x + 55, y + 100 - tm.tmHeight, "LL1");
    {
        report_pen axes(hdc, PS_SOLID, 1, green);
        draw_segment(hdc, x + 55, y + 50, x + 70, y + 50);
        draw_segment(hdc, x + 55, y + 50, x + 55, y + 65);
    }
    draw_text(hdc, x + 70, y + 50, "z");
    draw_text(hdc, x + 60, y + 60, "y");
    *y_inout += 100;
}
