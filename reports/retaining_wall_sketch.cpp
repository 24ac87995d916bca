#include "reports/retaining_wall_sketch.h"

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/retaining_wall_design.h"
#include "model/fnd_definitions.h"
#include "reports/report_blocks.h"
#include "reports/report_drawing.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "walls/rounding_helpers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF navy = RGB(0, 0, 128);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF light_grey = RGB(192, 192, 192);

bool above_threshold(double v)
{
    return v > small_value_threshold;
}

std::string caption(double value, int32_t slot)
{
    std::string s = format_fixed_number(value, 1);
    return s + " " + units_labels[slot];
}

std::string callout(int32_t bar, double spacing)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s @ %d%s oc", rebar_name(bar, 1).c_str(),
                  static_cast<int32_t>(round_to_ten_thousandth(spacing)), units_labels[label_slot_dimensions]);
    return text;
}

// Bars over a length at a spacing, both in inches: ceil of their ratio, none without a spacing.
int32_t bar_count(double length, double spacing)
{
    if (spacing <= 0.0 || length <= 0.0)
        return 0;
    return static_cast<int32_t>(std::ceil(round_to_ten_thousandth(length / spacing)));
}

void fill_rect(HDC dc, double x1, double y1, double x2, double y2, COLORREF colour)
{
    report_pen pen(dc, PS_SOLID, 1, colour, colour);
    Rectangle(dc, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
}

void circle(HDC dc, double x, double y, double r)
{
    Ellipse(dc, static_cast<int>(x - r), static_cast<int>(y - r), static_cast<int>(x + r), static_cast<int>(y + r));
}

void leader(HDC dc, double x1, double y1, double x2, double y2, double head = 7)
{
    draw_dimension_arrow(dc, x1, y1, x2, y2, head, M_PI / 6);
}

// Soil hatching: five strokes each way from (x, y), the horizontal ones `dir` x 30 long.
void soil_symbol(HDC dc, double x, double y, double dir)
{
    for (int32_t k = 1; k <= 5; ++k)
        draw_segment(dc, x, y + 5 * k, x + dir * 30, y + 5 * k);
    for (int32_t k = 0; k <= 5; ++k)
        draw_segment(dc, x + dir * 5 * k, y, x + dir * 5 * k, y + 30);
}

}  // namespace

retwall_section retwall_section_of(const retaining_wall_def& d, int32_t left, double top_line, double top_gap)
{
    const double lu = length_unit_factor, du = section_dimension_factor;
    retwall_section g;
    g.B = d.toe_length * lu + d.wall_thick * du + d.heel_length * lu;
    g.D = d.wall_height * lu + d.foot_thick * du + d.key_depth * du;
    g.s = g.B > 0.0 && g.D > 0.0 ? std::min(520.0 / g.B, 410.0 / g.D) : 1.0;
    const double s = g.s;
    g.alpha = d.backfill_angle * M_PI / 180.0;
    g.key = above_threshold(d.key_depth);
    g.xL = left + 280;
    g.xR = g.xL + s * d.wall_thick * du;
    g.xH = g.xR + s * d.heel_length * lu;
    g.xT = g.xL - s * d.toe_length * lu;
    g.xK = g.xR + s * d.key_offset * du;
    g.yT = top_line + top_gap;
    if (above_threshold(d.backfill_angle))
        g.yT += std::sin(g.alpha) * (s * d.heel_length * lu + 60);
    g.yF = g.yT + s * d.wall_height * lu;
    g.yB = g.yF + s * d.foot_thick * du;
    g.yK = g.yT + s * g.D;
    g.yS = g.yT + s * (d.wall_height - d.toe_depth) * lu;
    g.yH = g.yT + s * (d.wall_height - d.soil_height) * lu;
    g.yW = g.yT + s * (d.wall_height - d.water_height) * lu;
    return g;
}

void draw_retwall_outline(HDC dc, const retaining_wall_def& d, const retwall_section& g)
{
    const double kw = g.s * d.key_width * section_dimension_factor;
    std::vector<POINT> outline;
    auto at = [&](double x, double y) { outline.push_back(POINT{static_cast<LONG>(x), static_cast<LONG>(y)}); };
    at(g.xL, g.yT), at(g.xR, g.yT), at(g.xR, g.yF), at(g.xH, g.yF), at(g.xH, g.yB);
    if (g.key)
        at(g.xK, g.yB), at(g.xK, g.yK), at(g.xK - kw, g.yK), at(g.xK - kw, g.yB);
    at(g.xT, g.yB), at(g.xT, g.yF), at(g.xL, g.yF), at(g.xL, g.yT);
    {
        report_pen fill(dc, PS_SOLID, 1, light_grey, light_grey);
        Rectangle(dc, static_cast<int>(g.xT), static_cast<int>(g.yF), static_cast<int>(g.xH), static_cast<int>(g.yB));
        if (g.key)
            Rectangle(dc, static_cast<int>(g.xK - kw), static_cast<int>(g.yB), static_cast<int>(g.xK),
                      static_cast<int>(g.yK));
        Rectangle(dc, static_cast<int>(g.xL), static_cast<int>(g.yT), static_cast<int>(g.xR), static_cast<int>(g.yF));
    }
    report_pen pen(dc, PS_SOLID, 1, black);
    Polyline(dc, outline.data(), static_cast<int>(outline.size()));
}

void detail_sketch(HDC dc, int32_t left, int32_t, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                   int32_t*)
{
    if (definition < 0 || definition >= fnd_retainwall_def_count)
        return;
    const retaining_wall_def& d = fnd_retainwall_defs[definition];
    const retwall_results* r =
        wall >= 0 && wall < static_cast<int32_t>(fnd_retwall_results.size()) ? &fnd_retwall_results[wall] : nullptr;
    SetBkMode(dc, TRANSPARENT);
    const int32_t L = font_line_height(dc, report_value_font);
    SetTextColor(dc, black);
    SelectObject(dc, report_heading_font);
    draw_text(dc, left + 10, *y + 1.5 * L, "Sketch");
    const int32_t rule_y = static_cast<int32_t>(*y + 1.5 * L + L + 2);
    {
        report_pen rule(dc, PS_SOLID, 2, black);
        draw_segment(dc, left + 2, rule_y, right - 2, rule_y);
    }
    const double y0 = rule_y + L / 2;
    const retwall_section g = retwall_section_of(d, left, y0, 40);
    const double s = g.s, lu = length_unit_factor, du = section_dimension_factor;
    const double kw = s * d.key_width * du;

    // Outline, fill and dimensions.
    {
        report_pen pen(dc, PS_SOLID, 1, black);
        HGDIOBJ old_brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        if (d.propped) {
            POINT support[3] = {{static_cast<LONG>(g.xL), static_cast<LONG>(g.yT)},
                                {static_cast<LONG>(g.xL - 10), static_cast<LONG>(g.yT - 5)},
                                {static_cast<LONG>(g.xL - 10), static_cast<LONG>(g.yT + 5)}};
            Polygon(dc, support, 3);
            draw_segment(dc, g.xL - 10, g.yT - 5, g.xL - 15, g.yT - 7);
            draw_segment(dc, g.xL - 10, g.yT, g.xL - 15, g.yT - 2);
            draw_segment(dc, g.xL - 10, g.yT + 5, g.xL - 15, g.yT + 2);
        }
        SelectObject(dc, old_brush);
    }
    draw_retwall_outline(dc, d, g);
    report_pen pen(dc, PS_SOLID, 1, black);
    SelectObject(dc, report_note_font);
    auto dimension = [&](double x, double yy, double length, int32_t orientation, int32_t side, double value,
                         int32_t slot) {
        draw_dimension_line(dc, static_cast<int>(x), static_cast<int>(yy), static_cast<int>(length), 10, orientation,
                            side, caption(value, slot).c_str());
    };
    dimension(g.xL, g.yT - 20, s * d.wall_thick * du, 1, 1, d.wall_thick, label_slot_dimensions);
    if (g.key) {
        dimension(g.xK - kw - L, g.yB, s * d.key_depth * du, 0, 1, d.key_depth, label_slot_dimensions);
        if (std::fabs(d.key_offset) > small_value_threshold) {
            dimension(g.xK - kw, g.yK + 2 * L, kw, 1, 2, d.key_width, label_slot_dimensions);
            dimension(d.key_offset > 0 ? g.xR : g.xK, g.yK, s * std::fabs(d.key_offset) * du, 1, 2,
                      std::fabs(d.key_offset), label_slot_dimensions);
            {
                report_pen dashed(dc, PS_DASH, 1, black);
                draw_segment(dc, g.xR, g.yF, g.xR, g.yK);
            }
        } else {
            dimension(g.xK - kw, g.yK + L, kw, 1, 2, d.key_width, label_slot_dimensions);
        }
    }
    dimension(g.xT - 20, g.yF, s * d.foot_thick * du, 0, 1, d.foot_thick, label_slot_dimensions);
    dimension(g.xT - 20, g.yS, s * d.toe_depth * lu, 0, 1, d.toe_depth, label_slot_lengths);
    dimension(g.xT - 50, g.yT, s * d.wall_height * lu, 0, 1, d.wall_height, label_slot_lengths);
    dimension(g.xT, g.yS - 40, s * d.toe_length * lu, 1, 1, d.toe_length, label_slot_lengths);
    dimension(g.xR, g.yF - 60, s * d.heel_length * lu, 1, 1, d.heel_length, label_slot_lengths);

    // Soil, water and slope.
    const double reach = s * d.heel_length * lu + 60;
    if (above_threshold(d.backfill_angle)) {
        SelectObject(dc, report_note_font);
        SetTextColor(dc, navy);
        draw_text(dc, g.xR + 80, g.yH - L, std::string(format_fixed_number(d.backfill_angle, 1)) + " deg");
        {
            report_pen dashed(dc, PS_DASH, 1, black);
            draw_segment(dc, g.xR, g.yH, g.xR + reach, g.yH);
            const double t = std::tan(g.alpha);
            Arc(dc, static_cast<int>(g.xR + 40), static_cast<int>(g.yH - 60 * t), static_cast<int>(g.xR + 80),
                static_cast<int>(g.yH), static_cast<int>(g.xR + 60), static_cast<int>(g.yH),
                static_cast<int>(g.xR + 60), static_cast<int>(g.yH - 80 * t));
        }
    }
    draw_segment(dc, g.xR, g.yH, g.xR + reach * std::cos(g.alpha), g.yH - reach * std::sin(g.alpha));
    const bool water = above_threshold(d.water_height);
    const bool soil_apart = std::fabs(d.soil_height - d.water_height) > small_value_threshold;
    SelectObject(dc, report_note_font);
    if (water) {
        draw_segment(dc, g.xR, g.yW, g.xR + s * d.heel_length * lu + 42, g.yW);
        POINT symbol[3] = {{static_cast<LONG>(g.xR + 40), static_cast<LONG>(g.yW - 10)},
                           {static_cast<LONG>(g.xR + 35), static_cast<LONG>(g.yW)},
                           {static_cast<LONG>(g.xR + 30), static_cast<LONG>(g.yW - 10)}};
        Polygon(dc, symbol, 3);
        draw_segment(dc, g.xR + 30, g.yW + 3, g.xR + 40, g.yW + 3);
        draw_segment(dc, g.xR + 32, g.yW + 6, g.xR + 38, g.yW + 6);
        draw_segment(dc, g.xR + 34, g.yW + 9, g.xR + 36, g.yW + 9);
        dimension(g.xH + 20, g.yW, s * d.water_height * lu, 0, 2, d.water_height, label_slot_lengths);
    }
    if (above_threshold(d.soil_height) && soil_apart)
        dimension(g.xH + 40, g.yH, s * d.soil_height * lu, 0, 2, d.soil_height, label_slot_lengths);
    if (above_threshold(d.toe_depth)) {
        soil_symbol(dc, g.xL, g.yS, -1);
        draw_segment(dc, g.xL, g.yS, g.xL - 150, g.yS);
    }
    soil_symbol(dc, g.xH, g.yB, -1);
    if (soil_apart)
        soil_symbol(dc, g.xR, g.yH, 1);

    // Reinforcement.
    const bool single_wall = d.wall_bar_layers == 1, single_foot = d.foot_bar_layers == 1;
    const double ext_line = g.xL + s * d.ext_cover * du, int_line = g.xR - s * d.int_cover * du;
    const bool outer = d.outer_bars != 0 && !single_wall;
    const double ext_circle = outer ? ext_line + 2 : ext_line + 4;
    const double int_circle = outer ? int_line - 2 : int_line - 4;
    const double ext_bar = outer ? ext_line + 4 : ext_line;       // left edge of the 2-unit bar
    const double int_bar = outer ? int_line - 6 : int_line - 2;
    const double bottom_line = g.yB - s * d.bot_cover * du, top_line = g.yF + s * d.top_cover * du;
    const double hor_spacing = r ? r->hor_spacing : 0.0, long_spacing = r ? r->long_spacing : 0.0;
    const std::vector<double> rows =
        spread_evenly(bar_count(d.wall_height * lu, hor_spacing * du), g.yT + 4, g.yT + 4 + s * d.wall_height * lu - 12);
    {
        report_pen bars(dc, PS_SOLID, 1, red, red);
        for (double yy : rows) {
            circle(dc, int_circle, yy, 2);
            if (!single_wall)
                circle(dc, ext_circle, yy, 2);
        }
    }
    const double foot = bottom_line - 6;
    const double half_wall = s * d.wall_thick * du / 2;
    fill_rect(dc, int_bar, g.yT + 4, int_bar + 2, foot, blue);
    fill_rect(dc, int_bar, foot - 2, int_bar + half_wall, foot, blue);
    if (!single_wall) {
        fill_rect(dc, ext_bar, g.yT + 4, ext_bar + 2, foot, blue);
        fill_rect(dc, ext_bar + 2 - half_wall, foot - 2, ext_bar + 2, foot, blue);
    }
    fill_rect(dc, g.xT + 4, bottom_line - 2, g.xT + s * g.B - 4, bottom_line, blue);
    if (!single_foot)
        fill_rect(dc, g.xT + 4, top_line, g.xT + s * g.B - 4, top_line + 2, blue);
    const std::vector<double> longs =
        spread_evenly(bar_count(g.B, long_spacing * du), g.xT + 4, g.xT + s * g.B - 8);
    {
        report_pen bars(dc, PS_SOLID, 1, red, red);
        for (double xx : longs) {
            circle(dc, xx, bottom_line - 4, 2);
            if (!single_foot)
                circle(dc, xx, top_line + 4, 2);
        }
    }

    // Covers: empty dimensions with a leader to their text.
    {
        report_pen cover(dc, PS_SOLID, 1, navy);
        SelectObject(dc, report_note_font);
        SetTextColor(dc, navy);
        auto cover_note = [&](double x, double yy, double length, int32_t orientation, double lx, double ly,
                              double value, bool text_at_start) {
            draw_dimension_line(dc, static_cast<int>(x), static_cast<int>(yy), static_cast<int>(length), 6,
                                orientation, 1, "");
            const double mx = orientation == 1 ? x + length / 2 : x + 3, my = orientation == 1 ? yy + 3 : yy + length / 2;
            leader(dc, lx, ly, mx, my, 2);
            std::string t = format_fixed_number(value, 2);
            t += std::string(" ") + units_labels[label_slot_dimensions];
            if (text_at_start)
                draw_text(dc, lx, ly, t);
            else
                draw_text(dc, lx - 5, ly - L, t);
        };
        if (!single_foot)
            cover_note(g.xT + 3, g.yF, s * d.top_cover * du, 0, g.xT + 18, g.yF - 5, d.top_cover, false);
        cover_note(g.xT + 5, bottom_line, s * d.bot_cover * du, 0, g.xT - 50, g.yB + 20, d.bot_cover, true);
        if (!single_wall)
            cover_note(g.xL, g.yT + 10, s * d.ext_cover * du, 1, g.xL - 100, g.yT - 10, d.ext_cover, false);
        cover_note(int_line, g.yT + 10, s * d.int_cover * du, 1, int_line + 30, g.yT - 30, d.int_cover, false);
    }

    // Bar callouts.
    report_pen leaders(dc, PS_SOLID, 1, navy);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    SelectObject(dc, report_note_font);
    SetTextColor(dc, navy);
    if (long_spacing >= 1.0 && longs.size() >= 2) {
        const double cx = longs[longs.size() - 2];
        std::vector<double> ringed{bottom_line - 4};
        if (!single_foot)
            ringed.push_back(top_line + 4);
        for (double yy : ringed) {
            circle(dc, cx, yy, 4);
            leader(dc, cx - 40, g.yF - 20, cx, yy);
        }
        draw_text(dc, cx - 60, g.yF - 20 - L, callout(d.long_bar, long_spacing));
    }
    if (!single_foot) {
        leader(dc, g.xH + 5, g.yB - 20, g.xH - 15, top_line + 1);
        draw_text(dc, g.xH + 5, g.yB - 25, callout(d.top_bar, r ? r->top_spacing : 0.0));
    }
    leader(dc, g.xH + 5, g.yB, g.xH - 15, bottom_line - 1);
    draw_text(dc, g.xH + 5, g.yB, callout(d.bot_bar, r ? r->bot_spacing : 0.0));
    leader(dc, int_bar + 1 + 50, g.yT + 50, int_bar + 1, g.yT + 34);
    draw_text(dc, int_bar + 1 + 50, g.yT + 50, callout(d.int_bar, r ? r->int_spacing : 0.0));
    if (!single_wall) {
        leader(dc, ext_bar + 1 - 110, g.yT + 50, ext_bar + 1, g.yT + 34);
        draw_text(dc, ext_bar + 1 - 110, g.yT + 50, callout(d.ext_bar, r ? r->ext_spacing : 0.0));
    }
    if (rows.size() >= 3) {
        const double cy = rows[2];
        const double start_x = (single_wall ? int_circle : ext_circle) - 100;
        std::vector<double> ringed{int_circle};
        if (!single_wall)
            ringed.push_back(ext_circle);
        for (double cx : ringed) {
            circle(dc, cx, cy, 4);
            leader(dc, start_x, cy + 40, cx, cy);
        }
        draw_text(dc, start_x - 20, cy + 40, callout(d.hor_bar, hor_spacing));
    }
    SelectObject(dc, old_brush);
    *y = static_cast<int32_t>(g.yK) + 5 * L;
}
