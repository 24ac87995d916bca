// Footing design of the retaining wall report: minimum steel, the longitudinal bar check and the
// toe and heel tables.
#include <cmath>
#include <cstdio>
#include <string>

#include "app/drawing_resources.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/retaining_wall_design.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "reports/report_blocks.h"
#include "reports/report_text.h"
#include "reports/retaining_wall_report_blocks.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "walls/rounding_helpers.h"

namespace {

struct footing_row {
    double mu_uc;
    int32_t mu_lc;
    double mu, phi_mn, as_required, as_provided, vu_uc;
    int32_t vu_lc;
    double vu, phi_vn;
};

void footing_table(HDC dc, int32_t left, int32_t* y, int32_t L, const char* title, const footing_row& v)
{
    static const int32_t centres[] = {40, 98, 156, 224, 292, 360, 428, 486, 544, 612};
    static const int32_t widths[] = {76, 40, 76, 60, 76, 60, 76, 40, 76, 60};
    SelectObject(dc, report_value_font);
    SetTextColor(dc, report_black);
    report_text(dc, left + 10, *y, title);
    *y += L;
    const std::string length = units_labels[label_slot_lengths], dim = units_labels[label_slot_dimensions];
    const std::string moment = "(" + std::string(units_labels[label_slot_moments]) + "/" + length + ")";
    const std::string area = "(" + dim + "^2/" + length + ")";
    const std::string force = "(" + std::string(units_labels[label_slot_linear_forces]) + ")";
    const char* const line1[] = {"Mu UC", "Gov Mu", "Max Mu", "Phi*Mn", "As Req'd", "As Prov'd", "Vu UC", "Gov Vu", "Vu",
                                 "Phi*Vn"};
    const char* const line2[] = {"Max", "LC", moment.c_str(), moment.c_str(), area.c_str(), area.c_str(), "Max", "LC",
                                 force.c_str(), force.c_str()};
    table_heading_line(dc, left, *y, 10, centres, line1);
    table_heading_line(dc, left, *y + L, 10, centres, line2);
    *y += 2 * L;
    draw_table_lines(dc, left + 2, left + 642, *y, 1, L, 10, widths);
    const int32_t at = *y + 1;
    SelectObject(dc, report_value_font);
    draw_ratio_text(dc, left + centres[0], at, spread_text(v.mu_uc).c_str(), v.mu_uc, 1.0, 0, report_dark_blue,
                    report_dark_red);
    table_value(dc, left + centres[1], at, governing_text(v.mu_lc).c_str());
    table_value(dc, left + centres[2], at, spread_text(v.mu).c_str());
    table_value(dc, left + centres[3], at, spread_text(v.phi_mn).c_str());
    table_value(dc, left + centres[4], at, spread_text(v.as_required).c_str());
    table_value(dc, left + centres[5], at, spread_text(v.as_provided).c_str());
    SelectObject(dc, report_value_font);
    draw_ratio_text(dc, left + centres[6], at, spread_text(v.vu_uc).c_str(), v.vu_uc, 1.0, 0, report_dark_blue,
                    report_dark_red);
    table_value(dc, left + centres[7], at, governing_text(v.vu_lc).c_str());
    table_value(dc, left + centres[8], at, spread_text(v.vu).c_str());
    table_value(dc, left + centres[9], at, spread_text(v.phi_vn).c_str());
    *y += L;
}

void warning_line(HDC dc, int32_t x, int32_t* y, int32_t L, const char* text)
{
    SelectObject(dc, report_heading_font);
    SetTextColor(dc, report_dark_red);
    report_text(dc, x, *y, text);
    SetTextColor(dc, report_black);
    *y += L;
}

}  // namespace

int32_t footing_long_bar_count(double length, double spacing, int32_t single_layer)
{
    if (spacing <= 0.0)
        return 0;
    const int32_t n = static_cast<int32_t>(std::ceil(round_to_ten_thousandth(length / spacing)));
    return single_layer ? n : 2 * n;
}

void detail_footing_design(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                           int32_t* page)
{
    report_block b{dc, left, top, right, y, page};
    if (!open_block(b, 18, "Footing Design"))
        return;
    if (!fnd_retainwall_defs || definition < 0 || definition >= fnd_retainwall_def_count || wall < 0 ||
        wall >= static_cast<int32_t>(fnd_retwall_results.size()) || !fnd_retainingwall_values ||
        wall >= fnd_retaining_wall_count)
        return;
    const retaining_wall_def& d = fnd_retainwall_defs[definition];
    const retwall_results& r = fnd_retwall_results[static_cast<size_t>(wall)];
    const int32_t L = b.L;
    const std::string length = units_labels[label_slot_lengths], dim = units_labels[label_slot_dimensions];
    const std::string per_length = dim + "^2/" + length;
    const int32_t x1 = left + 10, x2 = column_x(b, 2) + 130;
    label_value(dc, "As-min z-dir (Top Flexure)", value_with_unit(r.top_flexure_min, per_length.c_str()).c_str(), x1,
                x1 + 147, *y);
    label_value(dc, "As-min z-dir (Bot Flexure)", value_with_unit(r.bottom_flexure_min, per_length.c_str()).c_str(), x1,
                x1 + 147, *y + L);
    label_value(dc, "z-dir (T & S)", value_with_unit(r.trans_ts_min, per_length.c_str()).c_str(), x2, x2 + 115, *y);
    label_value(dc, "x-dir Long. (T & S)", value_with_unit(r.long_ts_min, (dim + "^2").c_str()).c_str(), x2, x2 + 115,
                *y + L);
    *y += L;

    // Longitudinal bars across the footing's length against the T & S minimum.
    const fnd_retaining_wall& w = fnd_retainingwall_values[wall];
    double wall_length = 0.0;
    if (w.start_point >= 1 && w.start_point <= fnd_point_count && w.end_point >= 1 && w.end_point <= fnd_point_count) {
        const fnd_point& a = fnd_points[w.start_point - 1];
        const fnd_point& e = fnd_points[w.end_point - 1];
        wall_length = std::hypot(e.x - a.x, e.z - a.z);
    }
    const double A = unit_factor_or_one(factor_slot_dimensions);
    const int32_t n = footing_long_bar_count(wall_length * unit_factor_or_one(factor_slot_lengths), r.long_spacing * A,
                                             d.foot_bar_layers == 1);
    if (A * A * r.long_ts_min > bar_area_times(d.long_bar, 1) * n) {
        *y += L;
        warning_line(dc, left + 10, y, 0, "Footing longitudinal rebar spacing does not meet T & S minimum");
    }
    *y += 2 * L;
    const double phi_v = phi_factors[4];
    footing_table(dc, left, y, L, "Toe Design",
                  {r.toe_flexure_uc, r.toe_flexure_comb, r.toe_moment, r.toe_phi * r.toe_Mn, r.toe_steel_required,
                   r.toe_steel_provided, r.toe_shear_uc, r.toe_shear_comb, r.toe_shear, r.toe_Vc * phi_v});
    if (r.flags & retwall_flag_bottom_spacing)
        warning_line(dc, left + 10, y, L, "Bottom rebar spacing does not meet the flexure As minimum or T & S minimum");
    *y += 2 * L;
    footing_table(dc, left, y, L, "Heel Design",
                  {r.heel_flexure_uc, r.heel_flexure_comb, r.heel_moment, r.heel_phi * r.heel_Mn, r.heel_steel_required,
                   r.heel_steel_provided, r.heel_shear_uc, r.heel_shear_comb, r.heel_shear, r.heel_Vc * phi_v});
    if (r.flags & retwall_flag_top_spacing)
        warning_line(dc, left + 10, y, L, "Top rebar spacing does not meet the flexure As minimum or T & S minimum");
    *y += 2 * L;
}
