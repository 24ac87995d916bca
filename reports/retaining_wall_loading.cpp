// The loading diagram of the retaining wall report: the loads at the wall top, the backfill
// thrust and the soil, bearing, lateral and passive pressures of one combination.
#include "reports/retaining_wall_sketch.h"

#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "core/number_format.h"
#include "design/retaining_wall_design.h"
#include "model/fnd_definitions.h"
#include "reports/detail_request.h"
#include "reports/page_frame.h"
#include "reports/print_driver.h"
#include "reports/report_blocks.h"
#include "reports/report_drawing.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "view/drawing_primitives.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF navy = RGB(0, 0, 128);

// Slots of the wall design's per-combination record.
enum lc_slot : int32_t {
    slot_heel_load_wall = 6,
    slot_heel_load_end = 7,
    slot_toe_load = 8,
    slot_base_pressure_toe = 9,   // display pressure units
    slot_base_pressure_heel = 10,
    slot_surcharge_pressure = 11,
    slot_water_table_dry = 12,
    slot_water_table_saturated = 13,
    slot_stem_base = 14,
    slot_footing_bottom = 15,
    slot_key_bottom = 16,
    slot_toe_passive_top = 17,
    slot_toe_passive_bottom = 18,
    slot_toe_passive_key = 19,
    slot_applied_vertical = 20,
    slot_applied_normal = 21,
    slot_applied_moment = 22,
    slot_backfill_vertical = 29,
    slot_loss_of_contact = 30,  // length units
};

retwall_loads_source loads_source = retwall_lc_loads_of;

bool above(double v)
{
    return v > small_value_threshold;
}

std::string value_text(double value, int32_t decimals, const char* unit)
{
    std::string s = format_fixed_number(value, decimals);
    return s + " " + unit;
}

void arrow(HDC dc, double x1, double y1, double x2, double y2)
{
    draw_dimension_arrow(dc, x1, y1, x2, y2, 7, M_PI / 6);
}

// Intervals of a base of length lb at the running spacing, which takes the interval found.
int32_t intervals(double lb, double* spacing)
{
    const double ratio = *spacing > 0.0 ? lb / *spacing : 0.0;
    int32_t n = static_cast<int32_t>(ratio);
    if (ratio - n > 0.499)
        ++n;
    if (n == 0)
        n = 1;
    *spacing = lb / n;
    return n;
}

}  // namespace

retwall_lc_loads retwall_lc_loads_of(int32_t wall, int32_t lc)
{
    retwall_lc_loads l;
    if (wall < 0 || wall >= static_cast<int32_t>(fnd_retwall_results.size()))
        return l;
    const auto& rows = fnd_retwall_results[static_cast<size_t>(wall)].lc;
    if (lc < 0 || lc >= static_cast<int32_t>(rows.size()) || !rows[static_cast<size_t>(lc)])
        return l;
    const auto& v = *rows[static_cast<size_t>(lc)];
    const double pressure = unit_factor_or_one(factor_slot_area_loads);
    l.heel_pressure_wall = v[slot_heel_load_wall];
    l.heel_pressure_end = v[slot_heel_load_end];
    l.toe_pressure = v[slot_toe_load];
    // The design keeps base pressures in display units; the diagram reads them as the others.
    l.bearing_toe = v[slot_base_pressure_toe] * pressure;
    l.bearing_heel = v[slot_base_pressure_heel] * pressure;
    // Contact from the toe: the footing less what lifted off; 0 (full contact) without a loss.
    bool has_key = false;
    if (v[slot_loss_of_contact] > small_value_threshold && fnd_retainingwall_values && wall < fnd_retaining_wall_count) {
        const int32_t def = fnd_retainingwall_values[wall].definition;
        if (fnd_retainwall_defs && def >= 0 && def < fnd_retainwall_def_count) {
            const retaining_wall_def& d = fnd_retainwall_defs[def];
            const double B = d.toe_length + d.heel_length + d.wall_thick * section_dimension_factor / length_unit_factor;
            l.bearing_length = B - v[slot_loss_of_contact];
        }
    }
    if (fnd_retainingwall_values && wall < fnd_retaining_wall_count) {
        const int32_t def = fnd_retainingwall_values[wall].definition;
        has_key = fnd_retainwall_defs && def >= 0 && def < fnd_retainwall_def_count &&
                  fnd_retainwall_defs[def].key_depth > small_value_threshold;
    }
    l.lateral_top = v[slot_surcharge_pressure];
    l.lateral_mid = v[slot_water_table_dry];
    l.lateral_water_top = v[slot_water_table_saturated];
    l.lateral_water_footing = v[slot_stem_base];
    l.lateral_footing_bottom = v[slot_footing_bottom];
    l.lateral_key_bottom = v[slot_key_bottom];
    l.toe_lateral = v[slot_toe_passive_top];
    l.passive_bottom = v[has_key ? slot_toe_passive_key : slot_toe_passive_bottom];
    l.top_axial = v[slot_applied_vertical];
    l.top_shear = v[slot_applied_normal];
    l.top_moment = v[slot_applied_moment];
    l.heel_thrust_vertical = v[slot_backfill_vertical];
    return l;
}

retwall_loads_source set_retwall_loads_source(retwall_loads_source source)
{
    const retwall_loads_source previous = loads_source;
    loads_source = source ? source : retwall_lc_loads_of;
    return previous;
}

void detail_loading_diagram(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall,
                            int32_t definition, int32_t* page)
{
    if (definition < 0 || definition >= fnd_retainwall_def_count)
        return;
    const retaining_wall_def& d = fnd_retainwall_defs[definition];
    SetBkMode(dc, TRANSPARENT);
    const int32_t L = font_line_height(dc, report_value_font);
    SetTextColor(dc, black);
    if (report_to_printer) {
        const int32_t heading = font_line_height(dc, report_heading_font);
        int32_t at = *y;
        print_page_break(dc, &at, 500, page, top, left, right, heading + heading / 2, title_block_none);
        if (print_cancelled || print_error)
            return;
        *y = at;
        SelectObject(dc, report_value_font);
    }
    *y += L;
    SelectObject(dc, report_heading_font);
    draw_text(dc, left + 10, *y, "Loading Diagram");
    *y += L + 2;
    {
        report_pen rule(dc, PS_SOLID, 2, black);
        draw_segment(dc, left + 2, *y, right - 2, *y);
    }
    *y += L / 2;
    const retwall_section g = retwall_section_of(d, left, *y, 50);
    const double s = g.s, lu = length_unit_factor, du = section_dimension_factor;
    draw_retwall_outline(dc, d, g);
    report_pen pen(dc, PS_SOLID, 1, black);
    const double reach = s * d.heel_length * lu + 60;
    draw_segment(dc, g.xR, g.yH, g.xR + reach * std::cos(g.alpha), g.yH - reach * std::sin(g.alpha));
    if (above(d.toe_depth))
        draw_segment(dc, g.xL, g.yS, g.xL - 150, g.yS);

    const retwall_lc_loads l = loads_source(wall, current_detail ? current_detail->lc : 0);
    SelectObject(dc, report_note_font);
    SetTextColor(dc, navy);
    const char* line_force = units_labels[label_slot_linear_forces];
    const double line_factor = unit_factor_or_one(factor_slot_linear_forces);
    const double pressure_factor = unit_factor_or_one(factor_slot_area_loads);

    // Loads at the wall top.
    const double xc = g.xL + s * d.wall_thick * du / 2;
    if (std::fabs(l.top_axial) > small_value_threshold) {
        const std::string t = value_text(std::fabs(l.top_axial), 2, line_force);
        if (l.top_axial > 0) {
            arrow(dc, xc, g.yT - 30, xc, g.yT);
            draw_text(dc, xc, g.yT - 30 - L, t);
        } else {
            arrow(dc, xc, g.yT, xc, g.yT - 30);
            draw_text(dc, xc, g.yT - L, t);
        }
    }
    if (std::fabs(l.top_shear) > small_value_threshold) {
        const std::string t = value_text(std::fabs(l.top_shear), 2, line_force);
        if (l.top_shear > 0) {
            arrow(dc, g.xL - 30, g.yT, g.xL, g.yT);
            draw_text(dc, g.xL - 80, g.yT - L, t);
        } else {
            arrow(dc, g.xR + 30, g.yT, g.xR, g.yT);
            draw_text(dc, g.xR + 40, g.yT - L, t);
        }
    }
    if (std::fabs(l.top_moment) > small_value_threshold) {
        std::string t = format_fixed_number(std::fabs(l.top_moment), 2);
        t += std::string(" ") + units_labels[label_slot_moments] + "/" + units_labels[label_slot_lengths];
        const double y1 = g.yT - 30;
        auto polyline = [&](std::initializer_list<std::pair<double, double>> pts) {
            std::vector<POINT> p;
            for (const auto& q : pts)
                p.push_back(POINT{static_cast<LONG>(q.first), static_cast<LONG>(q.second)});
            Polyline(dc, p.data(), static_cast<int>(p.size()));
        };
        if (l.top_moment > 0) {
            const double k = xc + 16;
            polyline({{k - 9, y1 + 8}, {k - 11, y1 + 6}, {k - 15, y1 + 6}, {k - 19, y1 + 10}, {k - 19, y1 + 16}});
            polyline({{k - 7, y1 + 10}, {k - 7, y1 + 5}, {k - 12, y1 + 10}, {k - 7, y1 + 10}});
            draw_text(dc, k, y1, t);
        } else {
            polyline({{xc - 8, y1 + 8}, {xc - 5, y1 + 6}, {xc - 1, y1 + 6}, {xc + 3, y1 + 10}, {xc + 3, y1 + 16}});
            polyline({{xc - 11, y1 + 10}, {xc - 11, y1 + 5}, {xc - 6, y1 + 10}, {xc - 11, y1 + 10}});
            draw_text(dc, xc + 4, y1, t);
        }
    }
    if (l.heel_thrust_vertical > small_value_threshold) {
        const double yv = g.yT + s * d.wall_height * lu / 1.5;
        {
            report_pen thick(dc, PS_SOLID, 2, black);
            arrow(dc, g.xR, yv - 30, g.xR, yv);
        }
        draw_text(dc, g.xR + 2, yv - 30 + L / 2, value_text(l.heel_thrust_vertical / line_factor, 2, line_force));
    }

    // Pressure diagrams: k makes the largest pressure 100 units long.
    const double largest = std::max({l.heel_pressure_wall, l.heel_pressure_end, l.toe_pressure, l.bearing_heel,
                                     l.bearing_toe, l.lateral_top, l.lateral_mid, l.lateral_water_top,
                                     l.lateral_footing_bottom, l.lateral_key_bottom, l.toe_lateral, l.passive_bottom});
    const double k = largest > 0.0 ? 100.0 / largest : 0.0;
    const char* pressure_label = units_labels[label_slot_area_loads];
    auto pressure = [&](double v) { return value_text(v / pressure_factor, 2, pressure_label); };
    double spacing = 10.0;
    double longest_bearing = 0.0;
    bool contact_dimension = false;

    if (above(l.heel_pressure_wall) || above(l.heel_pressure_end)) {
        const double lb = s * d.heel_length * lu;
        const int32_t n = intervals(lb, &spacing);
        auto length_at = [&](double t) { return k * (l.heel_pressure_end + (l.heel_pressure_wall - l.heel_pressure_end) * t); };
        for (int32_t i = 0; i < n; ++i) {
            const double x = g.xH - i * spacing;
            arrow(dc, x, g.yF - length_at(i * spacing / lb), x, g.yF);
        }
        draw_segment(dc, g.xH, g.yF - length_at(0), g.xH - n * spacing, g.yF - length_at(1));
        draw_segment(dc, g.xH, g.yF, g.xR, g.yF);
        if (std::fabs(l.heel_pressure_wall - l.heel_pressure_end) < small_value_threshold) {
            const std::string t = pressure(l.heel_pressure_end);
            const double w = text_extent(dc, t).cx;
            draw_text(dc, (g.xH + g.xR) / 2 - w / 2, g.yF - length_at(0) - L, t);
        } else {
            draw_text(dc, g.xR, g.yF - length_at(1) - L, pressure(l.heel_pressure_wall));
            draw_text(dc, g.xH - 50, g.yF - length_at(0) - L, pressure(l.heel_pressure_end));
        }
    }
    if (above(l.toe_pressure)) {
        const double lb = g.xL - g.xT;
        const int32_t n = intervals(lb, &spacing);
        const double len = k * l.toe_pressure;
        for (int32_t i = 0; i < n; ++i)
            arrow(dc, g.xT + i * spacing, g.yF - len, g.xT + i * spacing, g.yF);
        draw_segment(dc, g.xT, g.yF - len, g.xT + n * spacing, g.yF - len);
        const std::string t = pressure(l.toe_pressure);
        draw_text(dc, (g.xT + g.xL) / 2 - text_extent(dc, t).cx / 2.0, g.yF - len - L, t);
    }
    if (above(l.bearing_toe) || above(l.bearing_heel)) {
        const double footing = s * g.B;
        double zone = footing;
        double base = g.yK + 10;
        const double contact = s * l.bearing_length * lu;
        if (above(l.bearing_length) && contact < footing) {
            zone = contact;
            contact_dimension = true;
            draw_dimension_line(dc, static_cast<int>(g.xT), static_cast<int>(g.yK + 2), static_cast<int>(zone), 10, 1,
                                2, value_text(l.bearing_length, 2, units_labels[label_slot_lengths]).c_str());
            SetTextColor(dc, navy);
            base += 30;
        }
        const int32_t n = intervals(zone, &spacing);
        const double inner = g.xT + zone;
        auto length_at = [&](double t) { return k * (l.bearing_heel + (l.bearing_toe - l.bearing_heel) * t); };
        for (int32_t i = 0; i <= n; ++i) {
            const double len = length_at(static_cast<double>(i) / n);
            arrow(dc, inner - i * spacing, base + len, inner - i * spacing, base);
            longest_bearing = std::max(longest_bearing, len);
        }
        draw_segment(dc, inner, base + length_at(0), g.xT, base + length_at(1));
        draw_segment(dc, inner, base, g.xT, base);
        draw_text(dc, inner, base + length_at(0), pressure(l.bearing_heel));
        draw_text(dc, g.xT - 5, base + length_at(1) + 8, pressure(l.bearing_toe));
    }
    if (above(l.lateral_top) || above(l.lateral_mid) || above(l.lateral_water_top) || above(l.lateral_water_footing)) {
        const double xb = g.xH + 10;
        const double ground = g.yT + s * (d.wall_height - d.soil_height - d.heel_length * std::tan(g.alpha)) * lu;
        const double bottom_y = g.key ? g.yK : g.yB;
        const double bottom_value = g.key ? l.lateral_key_bottom : l.lateral_footing_bottom;
        const double dry = d.heel_length * std::tan(g.alpha) + d.soil_height - d.water_height;
        // One straight segment of arrows pointing left onto the base; returns the last tail x.
        auto segment = [&](double y1, double y2, double p1, double p2) {
            const double lb = y2 - y1;
            const int32_t n = intervals(lb, &spacing);
            for (int32_t i = 0; i <= n; ++i) {
                const double len = k * (p1 + (p2 - p1) * i / n);
                arrow(dc, xb + len, y1 + i * spacing, xb, y1 + i * spacing);
            }
            draw_segment(dc, xb + k * p1, y1, xb + k * p2, y2);
            draw_segment(dc, xb, y1, xb, y2);
            return xb + k * p2;
        };
        auto bottom_texts = [&](double tail, double footing_top_value) {
            if (above(footing_top_value))
                draw_text(dc, tail + 2, g.yF - L, pressure(footing_top_value));
            draw_text(dc, tail + 2, bottom_y, pressure(bottom_value));
            if (g.key)
                draw_text(dc, tail + 2, g.yB, pressure(l.lateral_footing_bottom));
        };
        if (above(d.water_height)) {
            const double tail = segment(ground, g.yW, l.lateral_top, l.lateral_mid);
            if (dry > small_value_threshold)
                draw_text(dc, xb + k * l.lateral_top + 2, ground, pressure(l.lateral_top));
            if (above(l.lateral_mid))
                draw_text(dc, tail + 2, g.yW - L, pressure(l.lateral_mid));
            if (spacing <= small_value_threshold)
                spacing = 10.0;
            const double last = segment(g.yW, bottom_y, l.lateral_water_top, bottom_value);
            draw_text(dc, xb + k * l.lateral_water_top + 2, g.yW, pressure(l.lateral_water_top));
            bottom_texts(last, l.lateral_water_footing);
        } else {
            const double last = segment(ground, bottom_y, l.lateral_top, bottom_value);
            if (dry > small_value_threshold)
                draw_text(dc, xb + k * l.lateral_top + 2, ground, pressure(l.lateral_top));
            bottom_texts(last, l.lateral_mid);
        }
    }
    if (above(l.passive_bottom)) {
        const double xb = g.xT - 10;
        const double from = above(d.toe_depth) ? g.yS : g.yB;
        const double lb = g.yK - from;
        if (lb > 0.0) {
            const int32_t n = intervals(lb, &spacing);
            for (int32_t i = 0; i <= n; ++i) {
                const double len = k * l.passive_bottom * i / n;
                arrow(dc, xb - len, from + i * spacing, xb, from + i * spacing);
            }
            draw_segment(dc, xb, from, xb - k * l.passive_bottom, g.yK);
            draw_segment(dc, xb, from, xb, g.yK);
            const std::string t = pressure(l.passive_bottom);
            draw_text(dc, xb - k * l.passive_bottom - 10 - text_extent(dc, t).cx, g.yK, t);
        }
    }
    *y = static_cast<int32_t>(g.yK + longest_bearing + (contact_dimension ? 30 : 0)) + 2 * L;
}
