// The service side of the footing report: halt messages, "Soil Bearing" with its contour
// sketches, "Overturning Check (Service)" and "Sliding Check (Service)". The governing values
// are the design's (footing_report_values); the sections only show them.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/drawing_resources.h"
#include "core/product_variant.h"
#include "design/design_all_footings.h"
#include "design/footing_combination_text.h"
#include "design/footing_report_values.h"
#include "design/footing_solution.h"
#include "design/footing_work_record.h"
#include "model/frame_tables.h"
#include "reports/footing_report_draw.h"
#include "reports/footing_sketches.h"
#include "reports/report_text.h"
#include "units/unit_labels.h"

namespace {

bool service_row(int32_t k) { return footing_LC_data[k].solve && footing_LC_data[k].service; }

std::string combination_text(int32_t row, int32_t width)
{
    char text[64];
    footing_combination_text(row, text, sizeof text, width);
    return text;
}

double gross_allowable(const footing_solution& r)
{
    return footing_gross_allowable(&r, current_allowable_bearing, current_bearing_is_gross);
}

double required_sf(const footing_report_state& s, int32_t k)
{
    return product_variant == 3 ? footing_LC_data[k].sf : s.c->safety_factor;
}

// The frame programs' check of each footing row's combination (all pass elsewhere).
std::vector<char> usable_rows()
{
    std::vector<char> usable(static_cast<size_t>(std::max(footing_LC_count, 0)), 1);
    if (product_variant != 1 && product_variant != 2)
        return usable;
    for (int32_t k = 0; k < footing_LC_count; ++k)
        usable[static_cast<size_t>(k)] =
            static_cast<char>(combination_usable_for_footing(footing_LC_data[k].combination - 1));
    return usable;
}

void row_box(const footing_report_state& s, int32_t y, const int32_t* rules, int32_t n)
{
    const int32_t x = s.text_x();
    footing_rule(s, x, y, x + rules[n - 1], y);
    for (int32_t k = 0; k < n; ++k)
        footing_rule(s, x + rules[k], y, x + rules[k], y + s.lh);
}

}  // namespace

bool footing_status_halt(footing_report_state& s)
{
    const footing_solution& r = *s.r;
    const double status = r.status;
    if (!footing_status_halts(status))
        return false;
    const int32_t index = r.status_combination;
    const bool strength = index >= 10000;
    const std::string label = footing_row_label(strength ? index - 10000 : index);
    char first[200];
    std::vector<std::string> lines;
    if (status == -5) {
        std::snprintf(first, sizeof first, "Service combination %s has moments with no vertical load.", label.c_str());
        lines = {first, "Solution halted due to this overturning instability."};
    } else if (status == -6) {
        lines = {"Neutral axis location X1,Z1 and X2,Z2 are likely to be inaccurate."};
    } else if (status == -7) {
        lines = {"Please make sure that at least one of the solve and service check box is selected in load "
                 "combination spreadsheet."};
    } else if (status == -9) {
        lines = {"The solution is not possible for the geometry you have specified. Change the geometry and re-run."};
    } else if (status == -4) {
        std::snprintf(first, sizeof first, "Net uplift for %s combination, solution halted.", label.c_str());
        lines = {first, "Calculations not available. "};
    } else if (status == -3) {
        std::snprintf(first, sizeof first, "The footing is unstable in %s combination.", label.c_str());
        lines = {first};
    } else if (status == -2) {
        lines = {"Pedastal overhangs the edge of the footing.", "No calculations were performed. "};
    } else if (status == -1) {
        std::snprintf(first, sizeof first, "Load resultant for %s combination is off the footing.", label.c_str());
        lines = {first, "Calculations not available. "};
    } else {
        lines = {"No loads applied; no calculations are available."};
    }
    if (strength && (status == -1 || (status == -4 && !s.c->sw_ob_included)))
        for (const char* hint : {"You might want to include self wt and overburden", "in DL for the design combinations. ",
                                 "See the combinations window for more information. "})
            lines.push_back(hint);
    for (size_t k = 0; k < lines.size(); ++k) {
        if (k)
            s.y += s.lh;
        footing_text(s, s.text_x(), s.y, lines[k], report_value_font, footing_dark_red);
    }
    s.y += s.lh;
    // Only these halts close their page with a footer.
    const bool footer = status == -1 || status == -2 || status == -3 || status == -4 || status == 0;
    if (s.printing && footer)
        footing_report_footer(s.dc, *s.p, s.footer, s.a, s.top, s.d, s.page);
    return true;
}

bool footing_soil_bearing_section(footing_report_state& s)
{
    if (!s.open_section("Soil Bearing", fh_soil_bearing))
        return false;
    const int32_t started = s.y;
    const footing_solution& r = *s.r;
    const char* pressure = footing_unit(label_slot_area_loads);
    const int32_t x = s.text_x();
    const int32_t rules[] = {0, 110, 290, 400, 510, 590};
    char allow_head[48], max_head[48];
    std::snprintf(allow_head, sizeof allow_head, "Gross Allow.(%s)", pressure);
    std::snprintf(max_head, sizeof max_head, "Max Bearing (%s)", pressure);
    const char* heads[] = {"Description", "Categories and Factors", allow_head, max_head, "Max/Allowable Ratio"};
    for (int32_t k = 0; k < 5; ++k)
        footing_text_centred(s, x + rules[k], x + rules[k + 1], s.y, heads[k], report_label_font, footing_black);
    s.y += s.lh;
    static const char* const corners[] = {" (A)", " (B)", " (C)", " (D)"};
    for (int32_t k = 0; k < footing_LC_count; ++k) {
        if (!service_row(k))
            continue;
        if (!s.room_for(s.lh))
            return false;
        const double allowable = gross_allowable(r) * footing_LC_data[k].abif;
        const bool fails = allowable <= r.max_bearing[k];
        const COLORREF colour = fails ? footing_dark_red : footing_navy;
        row_box(s, s.y, rules, 6);
        footing_text(s, x + 4, s.y + 1, footing_combination_label(k), report_value_font, footing_navy);
        footing_text_centred(s, x + 110, x + 290, s.y + 1, combination_text(k, 24), report_value_font, footing_navy);
        footing_text_centred(s, x + 290, x + 400, s.y + 1, footing_number(allowable), report_value_font, footing_navy);
        const int32_t corner = r.max_bearing_corner[k];
        const std::string bearing = footing_number(r.max_bearing[k]) + (corner >= 1 && corner <= 4 ? corners[corner - 1] : "");
        footing_text_centred(s, x + 400, x + 510, s.y + 1, bearing, report_value_font, colour);
        footing_text_centred(s, x + 510, x + 590, s.y + 1,
                             footing_number(allowable != 0.0 ? r.max_bearing[k] / allowable : 0.0), report_value_font,
                             colour);
        s.y += s.lh;
    }
    footing_rule(s, x, s.y, x + 590, s.y);
    s.close_section(fh_soil_bearing, started);
    return true;
}

bool footing_bearing_contours(footing_report_state& s)
{
    const int32_t started = s.y;
    const footing_solution& r = *s.r;
    const char* pressure = footing_unit(label_slot_area_loads);
    const char* length = footing_unit(label_slot_dimensions);
    static const int32_t columns[] = {20, 150, 280, 410, 540};
    static const char* const names[] = {"QA:", "QB:", "QC:", "QD:", "NAZ:", "NAX:"};
    s.y += s.lh;
    int32_t in_row = 0, row_bottom = s.y;
    for (int32_t k = 0; k < footing_LC_count; ++k) {
        if (!service_row(k))
            continue;
        if (in_row == 5) {
            in_row = 0;
            s.y = row_bottom + s.lh;
        }
        if (in_row == 0 && !s.room_for(7 * s.lh + 80))
            return false;
        const int32_t x = s.a + columns[in_row++];
        int32_t y = s.y;
        draw_soil_bearing_sketch(s.dc, r, x, y, &y, 80, 70, r.max_bearing_corner[k], r.max_bearing[k],
                                 r.neutral_axis_z[k], r.neutral_axis_x[k]);
        footing_text(s, x, y, combination_text(k, 24), report_value_font, footing_navy);
        y += s.lh;
        const double values[] = {r.q_a[k], r.q_b[k], r.q_c[k], r.q_d[k], r.neutral_axis_z[k], r.neutral_axis_x[k]};
        for (int32_t n = 0; n < 6; ++n) {
            footing_text(s, x, y, names[n], report_label_font, footing_black);
            footing_text(s, x + 30, y, footing_value(values[n], n < 4 ? pressure : length), report_value_font,
                         footing_navy);
            y += s.lh;
        }
        row_bottom = std::max(row_bottom, y);
    }
    s.y = row_bottom;
    s.p->heights[fh_contours] = s.y - started;
    return true;
}

namespace {

// The header and rows of the overturning or sliding table.
bool service_check_table(footing_report_state& s, bool overturning)
{
    const footing_solution& r = *s.r;
    const char* unit = footing_unit(overturning ? label_slot_moments : label_slot_forces);
    const char* names[4] = {overturning ? "Mo-xx" : "Va-xx", overturning ? "Ms-xx" : "Vr-xx",
                            overturning ? "Mo-zz" : "Va-zz", overturning ? "Ms-zz" : "Vr-zz"};
    const int32_t x = s.text_x();
    const int32_t rules[] = {0, 100, 250, 325, 400, 475, 550, 600, 650};
    footing_text_centred(s, x, x + 100, s.y, "Description", report_label_font, footing_black);
    footing_text_centred(s, x + 100, x + 250, s.y, "Categories and Factors", report_label_font, footing_black);
    for (int32_t k = 0; k < 4; ++k) {
        char head[48];
        std::snprintf(head, sizeof head, "%s (%s)", names[k], unit);
        footing_text_centred(s, x + 250 + 75 * k, x + 325 + 75 * k, s.y, head, report_label_font, footing_black);
    }
    footing_text_centred(s, x + 550, x + 590, s.y, overturning ? "OSF-xx" : "SR-xx", report_label_font, footing_black);
    footing_text_centred(s, x + 600, x + 640, s.y, overturning ? "OSF-zz" : "SR-zz", report_label_font, footing_black);
    s.y += s.lh;
    const std::vector<char> usable = overturning ? usable_rows() : std::vector<char>(footing_LC_count, 1);
    for (int32_t k = 0; k < footing_LC_count; ++k) {
        if (!service_row(k))
            continue;
        if (!s.room_for(s.lh))
            return false;
        row_box(s, s.y, rules, 9);
        footing_text(s, x + 8, s.y + 1, footing_combination_label(k), report_value_font, footing_navy);
        footing_text(s, x + 108, s.y + 1, usable[static_cast<size_t>(k)] ? combination_text(k, 18) : "NA",
                     report_value_font, footing_navy);
        const double v[4] = {overturning ? r.mo_xx[k] : r.va_xx[k], overturning ? r.ms_xx[k] : r.vr_xx[k],
                             overturning ? r.mo_zz[k] : r.va_zz[k], overturning ? r.ms_zz[k] : r.vr_zz[k]};
        for (int32_t n = 0; n < 4; ++n)
            footing_text_centred(s, x + 250 + 75 * n, x + 325 + 75 * n, s.y + 1, footing_number(v[n]),
                                 report_value_font, footing_navy);
        double ratios[2];
        if (overturning) {
            ratios[0] = r.osf_xx[k];
            ratios[1] = r.osf_zz[k];
        } else {
            ratios[0] = r.va_xx[k] > 0.0001 ? r.vr_xx[k] / r.va_xx[k] : 999.0;
            ratios[1] = r.va_zz[k] > 0.0001 ? r.vr_zz[k] / r.va_zz[k] : 999.0;
        }
        for (int32_t n = 0; n < 2; ++n) {
            const double v2 = ratios[n];
            const std::string text = v2 == 999.0 ? "NA" : (!overturning && v2 < 0.001) ? "0" : footing_number(v2);
            const COLORREF colour = v2 != 999.0 && v2 <= required_sf(s, k) ? footing_dark_red : footing_navy;
            footing_text_centred(s, x + 550 + 50 * n, x + 590 + 50 * n, s.y + 1, text, report_value_font, colour);
        }
        s.y += s.lh;
    }
    footing_rule(s, x, s.y, x + 650, s.y);
    s.y += s.lh / 2;
    const char* legend[2][3] = {{"Mo-xx: Governing Overturning Moment about AD or BC",
                                 "Ms-xx: Governing Stablizing Moment about AD or BC", "OSF-xx: Ratio of Ms-xx to Mo-xx"},
                                {"Va-xx: Applied Lateral Force to Cause Sliding Along xx Axis",
                                 "Vr-xx: Resisting Lateral Force Against Sliding Along xx Axis",
                                 "SR-xx: Ratio of Vr-xx to Va-xx"}};
    for (const char* line : legend[overturning ? 0 : 1]) {
        footing_text(s, x, s.y, line, report_label_font, footing_black);
        s.y += s.lh;
    }
    return true;
}

}  // namespace

bool footing_overturning_section(footing_report_state& s)
{
    if (!s.open_section("Overturning Check (Service)", fh_overturning))
        return false;
    const int32_t started = s.y;
    if (!service_check_table(s, true))
        return false;
    s.close_section(fh_overturning, started);
    return true;
}

bool footing_sliding_section(footing_report_state& s)
{
    if (!s.open_section("Sliding Check (Service)", fh_sliding))
        return false;
    const int32_t started = s.y;
    if (!service_check_table(s, false))
        return false;
    s.close_section(fh_sliding, started);
    return true;
}
