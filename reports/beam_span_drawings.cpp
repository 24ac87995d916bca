#include "reports/beam_span_drawings.h"

#include "app/drawing_resources.h"
#include "app/text_output.h"
#include "core/number_format.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "model/design_rules.h"
#include "reports/report_blocks.h"
#include "reports/report_drawing.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr COLORREF grey = RGB(128, 128, 128);
constexpr COLORREF dark_red = RGB(128, 0, 0);
constexpr COLORREF navy = RGB(0, 0, 128);
// The Global Parameters' tie start distance at load (dimension units); the parameter itself is
// not kept yet.
constexpr double tie_start_distance = 2.0;

enum group : int32_t { left_top, left_bottom, middle_top, middle_bottom, right_top, right_bottom };

// A length in inches as shown: dimension units, one decimal.
std::string length_text(double inches)
{
    return format_fixed_number(inches / section_dimension_factor, 1);
}

bool has_bars(const cur_tenstl_term& t, int32_t g)
{
    return t.bars[g][0] > 0;
}

std::string bar_callout(const cur_tenstl_term& t, int32_t g)
{
    return format_rebar_text(t.bars[g][0], t.bars[g][1], 0, 0);
}

double bar_diameter(int32_t bar)
{
    return bar >= 0 && bar < rebar_data_capacity ? rebar_data[bar].diameter : 0.0;
}

}  // namespace

void draw_span_rebar_elevation(HDC hdc, int32_t x, int32_t* y, int32_t W, int32_t H, const cur_tenstl_term& t,
                             const shrstl_term* ties, double start, double end, double v, int32_t b, int32_t spans,
                             COLORREF colour)
{
    const double y0 = *y, f = x + W, lu = length_unit_factor;
    const int32_t s = font_line_height(hdc, small_fonts[0]);
    SetBkMode(hdc, TRANSPARENT);
    {
        report_pen box(hdc, PS_SOLID, 1, grey);
        HGDIOBJ old = SelectObject(hdc, GetStockObject(NULL_BRUSH));
        Rectangle(hdc, x, static_cast<int>(y0), static_cast<int>(f), static_cast<int>(y0 + H));
        SelectObject(hdc, old);
    }
    const double span = end - start;
    const double lt = t.top_left_end * lu, rt = t.top_right_start * lu;
    const double lb = t.bot_left_end * lu, rb = t.bot_right_start * lu;
    const double* hook = t.development;
    const double* development = t.development + 6;
    struct run {
        int32_t g;
        double line, from, to, text_x, shown;
    };
    const run runs[] = {
        {left_top, y0 + 9, double(x), x + v * lt, x + 10 + v * lt / 2, lt},
        {left_bottom, y0 + H - 9, double(x), x + v * lb, x + v * lb / 2, lb},
        {right_top, y0 + 9, x + v * rt, f, (x + v * rt + f) / 2, span - rt},
        {right_bottom, y0 + H - 9, x + v * rb, f, (x + v * rb + f) / 2, span - rb},
        {middle_top, y0 + 12, x + v * lt, x + v * rt, x + v * (lt + rt) / 2, rt - lt},
        {middle_bottom, y0 + H - 16.8, x + v * lb, x + v * rb, x + v * (lb + rb) / 2, rb - lb},
    };
    for (const run& r : runs) {
        if (!has_bars(t, r.g))
            continue;
        {
            report_pen bar(hdc, PS_SOLID, 2, colour);
            draw_segment(hdc, r.from, r.line, r.to, r.line);
        }
        SelectObject(hdc, small_fonts[0]);
        SetTextColor(hdc, RGB(0, 0, 0));
        draw_text(hdc, r.text_x, r.line - s, bar_callout(t, r.g));
        draw_text(hdc, r.text_x, r.line, "(" + length_text(r.shown) + ")");
        {
            report_pen dotted(hdc, PS_DOT, 1, dark_red);
            draw_segment(hdc, r.from - 20, r.line, r.from, r.line);
            if (r.g == right_bottom)
                draw_segment(hdc, f - 10, r.line, f + 10, r.line);
            else
                draw_segment(hdc, r.to, r.line, r.to + 20, r.line);
        }
        SetTextColor(hdc, dark_red);
        const std::string dev = "(" + length_text(development[r.g] * section_dimension_factor) + ")";
        switch (r.g) {
        case left_top: draw_text(hdc, x - 30, r.line - s, dev); break;
        case left_bottom: draw_text(hdc, x - 25, r.line - s, dev); break;
        case right_top:
        case right_bottom: draw_text(hdc, f + 10, r.line - s, dev); break;
        case middle_top: draw_text(hdc, r.to, r.line - s, dev); break;
        default: draw_text(hdc, r.from, r.line, dev); break;
        }
    }

    // Hooks at the beam's ends.
    SelectObject(hdc, small_fonts[0]);
    SetTextColor(hdc, dark_red);
    auto hook_text = [&](double hx, double line, double bracket_y, int32_t g) {
        draw_text(hdc, hx, line, "Hook");
        draw_text(hdc, hx, bracket_y, "[" + length_text(hook[g] * section_dimension_factor) + "]");
    };
    const bool first = b == 0, last = b + 1 == spans;
    const double top_line = y0 + 9, bottom_line = y0 + H - 9;
    if (first && has_bars(t, left_top))
        hook_text(x - 30, top_line, y0 + 15, left_top);
    if (first && has_bars(t, left_bottom))
        hook_text(x - 30, bottom_line, bottom_line + s, left_bottom);
    if (last && has_bars(t, right_top))
        hook_text(f + 10, top_line, y0 + 15, right_top);
    if (last && has_bars(t, right_bottom))
        hook_text(f + 10, bottom_line, bottom_line + s, right_bottom);
    const double mt_line = y0 + 12, mb_line = y0 + H - 16.8;
    if (has_bars(t, middle_top)) {
        if (first && t.bars[left_top][0] == -1)
            hook_text(x - 30, mt_line, mt_line + s, middle_top);
        if (last && t.bars[right_top][0] == -1)
            hook_text(f + 10, mt_line, mt_line + s, middle_top);
    }
    if (has_bars(t, middle_bottom)) {
        if (first && t.bars[left_bottom][0] == -1 && t.bot_left_end == 0.0)
            hook_text(x - 30, mb_line, mb_line + s, middle_bottom);
        if (last && t.bars[right_bottom][0] == -1 && std::fabs(rb - span) < small_value_threshold)
            hook_text(f + 10, mb_line, mb_line + s, middle_bottom);
    }

    // Tie regions: region 1 from bound 1 to 2, 2 from 2 to 3, 3 from 4 to 5, 4 from 5 to 6.
    if (ties) {
        const double* bound = ties->bound_distance;
        const int32_t region_of_bound[6] = {-1, 0, 1, -1, 2, 3};
        const int32_t region_start[4] = {0, 1, 3, 4};
        bool first_drawn = true;
        SelectObject(hdc, small_fonts[0]);
        SetTextColor(hdc, RGB(0, 0, 0));
        for (int32_t k = 0; k < 6; ++k) {
            if (bound[k] == -1.0)
                continue;
            const int32_t region = region_of_bound[k];
            if (region >= 0 && (ties->spacing[region] == 0 || ties->spacing[region] == -1))
                continue;
            {
                report_pen tick(hdc, PS_SOLID, 1, grey);
                draw_segment(hdc, x + v * bound[k], y0 + H, x + v * bound[k], y0 + H + s);
            }
            if (first_drawn) {
                draw_text(hdc, x - 30, y0 + H + 3 * s, "Tie Start Distance " + format_length_fraction(tie_start_distance, 2));
                first_drawn = false;
            }
            if (region < 0 || (k == 4 && bound[3] == -1.0))
                continue;
            const double from = x + v * bound[region_start[region]], to = x + v * bound[k];
            const std::string callout =
                format_rebar_text(ties->spaces[region], ties->bar[region], ties->spacing[region], 1);
            text_out_centered(hdc, callout.c_str(), static_cast<int>(from), static_cast<int>(to),
                              static_cast<int>(y0 + H + s));
        }
    }

    // Span ends.
    {
        report_pen tick(hdc, PS_SOLID, 1, grey);
        draw_segment(hdc, x, y0 + H, x, y0 + H + s);
        draw_segment(hdc, f, y0 + H, f, y0 + H + s);
    }
    SelectObject(hdc, small_fonts[0]);
    SetTextColor(hdc, RGB(0, 0, 0));
    draw_text(hdc, x, y0 + H + s, length_text(start));
    draw_text(hdc, f, y0 + H + s, length_text(end));
    draw_text(hdc, x + 235, y0 + H + 3 * s, "Span " + std::to_string(b + 1));
    *y = static_cast<int32_t>(y0 + H + 3 * s + 50);
}

void draw_span_cross_sections(HDC hdc, int32_t x, int32_t* y, const cur_tenstl_term& t,
                              const design_rule_record& rule, const span_section& section, double start, double end,
                              int32_t span)
{
    const double du = section_dimension_factor, lu = length_unit_factor;
    const double w = section.web_width, d = section.depth;
    if (w <= 0.0 || d <= 0.0)
        return;
    const double y0 = *y;
    const int32_t s = font_line_height(hdc, small_fonts[0]);
    const double k = std::min(90.0 / w, 90.0 / d);
    const double P = std::max(section.left_flange, 0.0) * du, Q = std::max(section.right_flange, 0.0) * du;
    const double bL = section.left_negative * du, bR = section.right_negative * du;
    const bool tee = section.t_beam != 0;
    const double wk = w * k, dk = d * k;
    const double length = end - start;
    const double lt = t.top_left_end * lu, rt = t.top_right_start * lu;
    const double lb = t.bot_left_end * lu, rb = t.bot_right_start * lu;
    SetBkMode(hdc, TRANSPARENT);

    const double webs[3] = {x + 10.0, x + 200.0, x + 390.0};
    // The groups each section shows in its bottom and top rows (-1 none).
    int32_t rows[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
    auto end_rows = [&](int32_t* row, int32_t bottom_group, int32_t top_group, bool bottom_middle, bool top_middle) {
        const bool nothing = !has_bars(t, bottom_group) && !has_bars(t, top_group) && !has_bars(t, middle_top) &&
                             !has_bars(t, middle_bottom);
        if (nothing)
            return;
        row[0] = has_bars(t, bottom_group) ? bottom_group : (has_bars(t, middle_bottom) && bottom_middle ? middle_bottom : -1);
        row[1] = has_bars(t, top_group) ? top_group : (has_bars(t, middle_top) && top_middle ? middle_top : -1);
    };
    end_rows(rows[0], left_bottom, left_top, t.bot_left_end == 0.0, t.top_left_end == 0.0);
    if (has_bars(t, middle_bottom) && length / 2 > lb && length / 2 < rb)
        rows[1][0] = middle_bottom;
    if (has_bars(t, middle_top) && length / 2 > lt && length / 2 < rt)
        rows[1][1] = middle_top;
    end_rows(rows[2], right_bottom, right_top, std::fabs(rb - length) < small_value_threshold,
             std::fabs(rt - length) < small_value_threshold);

    for (int32_t c = 0; c < 3; ++c) {
        const double wl = webs[c], wr = wl + wk;
        {
            report_pen outline(hdc, PS_SOLID, 1, grey);
            HGDIOBJ old = SelectObject(hdc, GetStockObject(NULL_BRUSH));
            if (tee) {
                const double fl = wl - P * k / 4, fr = wr + Q * k / 4;
                POINT p[8] = {{LONG(fl), LONG(y0)}, {LONG(fr), LONG(y0)}, {LONG(fr), LONG(y0 + 20)},
                              {LONG(wr), LONG(y0 + 20)}, {LONG(wr), LONG(y0 + dk)}, {LONG(wl), LONG(y0 + dk)},
                              {LONG(wl), LONG(y0 + 20)}, {LONG(fl), LONG(y0 + 20)}};
                Polygon(hdc, p, 8);
            } else {
                Rectangle(hdc, static_cast<int>(wl), static_cast<int>(y0), static_cast<int>(wr),
                          static_cast<int>(y0 + dk));
            }
            SelectObject(hdc, old);
        }
        // Tie: a U ten units inside the web, hooked inward or run out along a flange.
        const double tl = wl + 10, tr = wr - 10;
        {
            report_pen tie(hdc, PS_SOLID, 0, dark_red);
            draw_segment(hdc, tl, y0 + 10, tl, y0 + dk - 10);
            draw_segment(hdc, tl, y0 + dk - 10, tr, y0 + dk - 10);
            draw_segment(hdc, tr, y0 + dk - 10, tr, y0 + 10);
            if (tee) {
                draw_segment(hdc, tl, y0 + 10, tl - 10, y0 + 10);
                draw_segment(hdc, tr, y0 + 10, tr + 10, y0 + 10);
            } else {
                draw_segment(hdc, tl, y0 + 10, tl + 3, y0 + 10);
                draw_segment(hdc, tl + 3, y0 + 10, tl + 10, y0 + 20);
                draw_segment(hdc, tr, y0 + 10, tr - 3, y0 + 10);
                draw_segment(hdc, tr - 3, y0 + 10, tr - 10, y0 + 20);
            }
        }
        // Bars, bottom row then top row, with their callouts.
        for (int32_t r = 0; r < 2; ++r) {
            const int32_t g = rows[c][r];
            if (g < 0)
                continue;
            const int32_t n = t.bars[g][0];
            const bool top = r == 1;
            const double cy = top ? y0 + 12.5 : y0 + dk - 12.5;
            double first = tl + 2.5, span_width = (tr - 2.5) - first;
            if (top && tee) {
                first -= bL * k / 4;
                span_width += (bL + bR) * k / 4;
            }
            {
                report_pen bars(hdc, PS_SOLID, 0, navy, navy);
                if (n == 1)
                    draw_dot(hdc, (tl + tr) / 2 + 2.5, cy, 5);
                else
                    for (int32_t i = 0; i < n; ++i)
                        draw_dot(hdc, first + i * span_width / (n - 1), cy, 5);
            }
            SelectObject(hdc, small_fonts[0]);
            SetTextColor(hdc, RGB(0, 0, 0));
            const std::string callout = bar_callout(t, g);
            text_out_centered(hdc, callout.c_str(), static_cast<int>(wl), static_cast<int>(wr),
                              static_cast<int>(top ? y0 - 10 - s : y0 + dk));
        }
    }

    // Dimensions of the Start section.
    {
        report_pen pen(hdc, PS_SOLID, 1, RGB(0, 0, 0));
        SelectObject(hdc, report_note_font);
        const double wl = webs[0], wr = wl + wk;
        if (tee) {
            const double fl = wl - P * k / 4, fr = wr + Q * k / 4;
            draw_dimension_line(hdc, static_cast<int>(fl - 15), static_cast<int>(y0), static_cast<int>(dk), 10, 0, 1,
                                length_text(d).c_str());
            draw_dimension_line(hdc, static_cast<int>(fl), static_cast<int>(y0 - 30), static_cast<int>(fr - fl), 10, 1,
                                1, length_text(w + P + Q).c_str());
            draw_dimension_line(hdc, static_cast<int>(wl), static_cast<int>(y0 - 12), static_cast<int>(wk), 10, 1, 1,
                                length_text(w).c_str());
            const double slab = P + Q > 0.0 ? (Q * section.right_slab + P * section.left_slab) / (P + Q) : 0.0;
            draw_dimension_line(hdc, static_cast<int>(fr + 15), static_cast<int>(y0), 20, 10, 0, 2,
                                length_text(slab).c_str());
        } else {
            draw_dimension_line(hdc, static_cast<int>(wl - 15), static_cast<int>(y0), static_cast<int>(dk), 10, 0, 1,
                                length_text(d).c_str());
            draw_dimension_line(hdc, static_cast<int>(wl), static_cast<int>(y0 - 15), static_cast<int>(wk), 10, 1, 1,
                                length_text(w).c_str());
        }
    }

    // Cover marks of the Middle (to the bar centroids) and End (clear covers) sections.
    const double tie = bar_diameter(rule.shear_bar) / du;
    auto cover_marks = [&](double wl, double top_value, double bottom_value, double side_value, double len,
                           bool top_on, bool bottom_on, bool side_on) {
        report_pen pen(hdc, PS_SOLID, 1, navy);
        SetTextColor(hdc, navy);
        const double wr = wl + wk;
        auto vertical_value = [&](double line_x, double at, double value, bool ends_here) {
            SelectObject(hdc, report_note_vertical_font);
            const std::string text = format_fixed_number(value, 1);
            const SIZE size = text_extent(hdc, text);
            draw_text(hdc, line_x - 3 - size.cy, ends_here ? at + size.cx : at, text);
        };
        if (top_on) {
            draw_dimension_line(hdc, static_cast<int>(wl - 15), static_cast<int>(y0), static_cast<int>(len), 6, 0, 1, "");
            vertical_value(wl - 15, y0, top_value, false);
        }
        if (bottom_on) {
            draw_dimension_line(hdc, static_cast<int>(wl - 15), static_cast<int>(y0 + dk - len), static_cast<int>(len),
                                6, 0, 1, "");
            vertical_value(wl - 15, y0 + dk, bottom_value, true);
        }
        if (side_on) {
            SelectObject(hdc, report_note_font);
            const std::string text = format_fixed_number(side_value, 1);
            draw_dimension_line(hdc, static_cast<int>(wl), static_cast<int>(y0 - 15), static_cast<int>(len), 6, 1, 1,
                                text.c_str());
            draw_dimension_line(hdc, static_cast<int>(wr - len), static_cast<int>(y0 - 15), static_cast<int>(len), 6, 1,
                                1, text.c_str());
        }
    };
    const int32_t mt_bar = t.bars[middle_top][1], mb_bar = t.bars[middle_bottom][1];
    cover_marks(webs[1], rule.cover_top + tie + bar_diameter(mt_bar) / du / 2,
                rule.cover_bottom + tie + bar_diameter(mb_bar) / du / 2,
                rule.cover_side + tie + bar_diameter(mt_bar) / du / 2, 12, mt_bar >= 0, mb_bar >= 0, mt_bar >= 0);
    cover_marks(webs[2], rule.cover_top, rule.cover_bottom, rule.cover_side, 10, true, true, true);

    // Labels.
    const double ly = y0 + 10;
    SelectObject(hdc, small_fonts[0]);
    SetTextColor(hdc, RGB(0, 0, 0));
    const char* names[3] = {"Start", "Middle", "End"};
    for (int32_t c = 0; c < 3; ++c)
        text_out_centered(hdc, names[c], static_cast<int>(webs[c]), static_cast<int>(webs[c] + wk),
                          static_cast<int>(ly + dk));
    draw_text(hdc, x + 210, ly + dk + 2.5 * s, "Span " + std::to_string(span + 1));
    *y = static_cast<int32_t>(ly + dk + 3 * s + 20);
}
