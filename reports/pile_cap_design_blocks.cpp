// Flexural design, one-way (deep beam) shear and pedestal design of the pile cap report.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/drawing_resources.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/punching_records.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/pile_cap_geometry.h"
#include "reports/pile_cap_report_blocks.h"
#include "reports/pile_cap_report_data.h"
#include "reports/report_blocks.h"
#include "reports/report_text.h"
#include "units/unit_choices.h"
#include "settings/fnd_mesh_settings.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

// Layers of the results record: bottom z bars (A), bottom x bars (B), top z bars, top x bars.
// The governing face moments follow the same order (Mu-xx and Mu-zz, bottom then top); the
// design strengths are top A, top B, bottom A, bottom B; the one-way shears and capacities are
// z-direction cut (A) then x-direction cut (B).
namespace {

constexpr int32_t bottom_z = 0, bottom_x = 1, top_z = 2, top_x = 3;

std::string area_text(double value)
{
    return value_with_unit(value, (std::string(unit_text(label_slot_dimensions)) + "^2").c_str());
}

void steel_table(HDC dc, int32_t left, int32_t* y, int32_t L, const char* title, double mu_xx, int32_t lc_xx,
                 double phi_mn_xx, double z_required, double z_provided, double mu_zz, int32_t lc_zz, double phi_mn_zz,
                 double x_required, double x_provided)
{
    static const int32_t centres[] = {40, 102, 164, 226, 288, 350, 412, 474, 536, 598};
    SelectObject(dc, report_value_font);
    SetTextColor(dc, report_black);
    report_text(dc, left + 10, *y, title);
    *y += L;
    const std::string moment = unit_heading(label_slot_moments);
    const std::string area = unit_heading(label_slot_dimensions, "^2");
    const char* const line1[] = {"", "", "", "z-Dir As", "z-Dir As", "", "", "", "x-Dir As", "x-Dir As"};
    const char* const line2[] = {"Mu-xx", "Gov", "Mu-xx", "Required", "Provided", "Mu-zz", "Gov", "Mu-zz", "Required", "Provided"};
    const char* const line3[] = {"UC Max", "Mu-xx LC", moment.c_str(), area.c_str(), area.c_str(),
                                 "UC Max", "Mu-zz LC", moment.c_str(), area.c_str(), area.c_str()};
    table_heading_line(dc, left, *y, 10, centres, line1);
    table_heading_line(dc, left, *y + L, 10, centres, line2);
    table_heading_line(dc, left, *y + 2 * L, 10, centres, line3);
    *y += 3 * L;
    table_grid(dc, left, *y, 1, L, 10, centres);
    const int32_t at = *y + 1;
    table_unity_value(dc, left + centres[0], at, unity_check(std::fabs(mu_xx), std::fabs(phi_mn_xx)));
    table_value(dc, left + centres[1], at, governing_text(lc_xx).c_str());
    table_value(dc, left + centres[2], at, spread_text(mu_xx).c_str());
    table_value(dc, left + centres[3], at, spread_text(z_required).c_str());
    table_value(dc, left + centres[4], at, spread_text(z_provided).c_str());
    table_unity_value(dc, left + centres[5], at, unity_check(std::fabs(mu_zz), std::fabs(phi_mn_zz)));
    table_value(dc, left + centres[6], at, governing_text(lc_zz).c_str());
    table_value(dc, left + centres[7], at, spread_text(mu_zz).c_str());
    table_value(dc, left + centres[8], at, spread_text(x_required).c_str());
    table_value(dc, left + centres[9], at, spread_text(x_provided).c_str());
    *y += L;
}

void note_line(HDC dc, int32_t x, int32_t y, const char* text, HFONT font, COLORREF colour)
{
    SelectObject(dc, font);
    SetTextColor(dc, colour);
    report_text(dc, x, y, text);
    SetTextColor(dc, report_black);
}

}  // namespace

pile_cap_steel_ratios pile_cap_max_steel_ratios(double x_bottom, double x_top, double z_bottom, double z_top,
                                                double width, double length, double thickness)
{
    pile_cap_steel_ratios r;
    if (width * thickness > 0.0)
        r.x = (x_bottom + x_top) / (width * thickness);
    if (length * thickness > 0.0)
        r.z = (z_bottom + z_top) / (length * thickness);
    return r;
}

void draw_pilecap_flexure_block(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                                int32_t support, int32_t results, const design_rule_record&, int32_t* page)
{
    report_block b{dc, left, top, right, y, page};
    if (!open_block(b, 18, "Pile Cap Flexural Design"))
        return;
    const pile_cap_inputs in = pile_cap_inputs_of(definition, support, results);
    if (!in.cap || !in.results)
        return;
    const pile_cap_record& r = *in.results;
    const int32_t L = b.L;
    const int32_t x1 = left + 10, x2 = column_x(b, 2) + 130;
    label_value(dc, "As-min x-dir (Top Flexure)", area_text(r.min_steel[top_x]).c_str(), x1, x1 + 147, *y);
    label_value(dc, "As-min z-dir (Top Flexure)", area_text(r.min_steel[top_z]).c_str(), x1, x1 + 147, *y + L);
    label_value(dc, "As-min x-dir (T & S)", area_text(r.min_steel[5]).c_str(), x2, x2 + 115, *y);
    label_value(dc, "As-min z-dir (T & S)", area_text(r.min_steel[4]).c_str(), x2, x2 + 115, *y + L);
    label_value(dc, "As-min x-dir (Bot Flexure)", area_text(r.min_steel[bottom_x]).c_str(), x1, x1 + 146, *y + 2 * L);
    label_value(dc, "As-min z-dir (Bot Flexure)", area_text(r.min_steel[bottom_z]).c_str(), x1, x1 + 146, *y + 3 * L);
    *y += 5 * L;
    steel_table(dc, left, y, L, "Bottom Bar Reinforcement", r.face_moment[bottom_z], r.face_moment_comb[bottom_z],
                r.phi_mn[2], r.required_steel[bottom_z], r.design_steel[bottom_z], r.face_moment[bottom_x],
                r.face_moment_comb[bottom_x], r.phi_mn[3], r.required_steel[bottom_x], r.design_steel[bottom_x]);
    *y += 2 * L;
    steel_table(dc, left, y, L, "Top Bar Reinforcement", r.face_moment[top_z], r.face_moment_comb[top_z], r.phi_mn[0],
                r.required_steel[top_z], r.design_steel[top_z], r.face_moment[top_x], r.face_moment_comb[top_x],
                r.phi_mn[1], r.required_steel[top_x], r.design_steel[top_x]);
    // The ratios in inches: areas times A^2 over plan sizes times Lf and thickness times A.
    const double A = unit_factor_or_one(factor_slot_dimensions), Lf = unit_factor_or_one(factor_slot_lengths);
    const pile_cap_steel_ratios ratio = pile_cap_max_steel_ratios(
        r.design_steel[bottom_x] * A * A, r.design_steel[top_x] * A * A, r.design_steel[bottom_z] * A * A,
        r.design_steel[top_z] * A * A, r.plan[0] * Lf, r.plan[1] * Lf, in.cap->thickness * A);
    if (ratio.x > in.cap->max_steel_ratio || ratio.z > in.cap->max_steel_ratio) {
        *y += L;
        note_line(dc, left + 10, *y,
                  "As provided exceeds input Max Steel Ratio.  Revise ratio definition or thicken the pile cap.",
                  report_heading_font, report_dark_red);
        *y += L;
    }
    *y += 2 * L;
}

pile_cap_spans pile_cap_shear_spans(int32_t definition, int32_t support)
{
    pile_cap_spans spans;
    if (!fnd_pilecap_defs || definition < 0 || definition >= fnd_pilecap_def_count || support < 0 ||
        support >= fnd_point_support_count)
        return spans;
    const pile_cap_def& cd = fnd_pilecap_defs[definition];
    const int32_t point = fnd_point_supports[support].point;
    double pile_z[pile_work_size], pile_x[pile_work_size];
    double corner_z[pile_work_size], corner_x[pile_work_size];
    double length_z = 0.0, length_x = 0.0;
    int32_t piles = 0, corners = 0;
    pile_cap_geometry(definition, point, support, corner_z, corner_x, &length_z, &length_x, nullptr, nullptr, &corners,
                      pile_z, pile_x, &piles, 1);
    double ax[3], ay[3], az[3];
    support_local_axes(support, ax, ay, az);
    const double lf = unit_factor_or_one(factor_slot_lengths), dim = unit_factor_or_one(factor_slot_dimensions);
    double z0 = 0.0, x0 = 0.0;
    if (point >= 1 && point <= fnd_point_count)
        z0 = fnd_points[point - 1].z, x0 = fnd_points[point - 1].x;
    const double threshold = small_value_threshold;
    double near_x = 1e32, near_z = 1e32;
    for (int32_t i = 0; i < piles && i < pile_work_size; ++i) {
        const double dz = (pile_z[i] - z0) * lf, dx = (pile_x[i] - x0) * lf;
        if (std::fabs(dz) < threshold && std::fabs(dx) < threshold)
            continue;
        // Plan vectors are (z, x): the local axes' first and third components.
        double px = dz * ax[0] + dx * ax[2], pz = dz * az[0] + dx * az[2];
        if (std::fabs(px) < threshold)
            px = 0.0;
        if (std::fabs(pz) < threshold)
            pz = 0.0;
        if (px > 0.0)
            near_x = std::min(near_x, px);
        if (pz > 0.0)
            near_z = std::min(near_z, pz);
    }
    const double tolerance = cd.location_tolerance * dim;
    if (near_x < 1e32)
        spans.x = std::max(near_x - cd.ped_x * dim / 2.0 + tolerance, 0.0);
    if (near_z < 1e32)
        spans.z = std::max(near_z - cd.ped_z * dim / 2.0 + tolerance, 0.0);
    return spans;
}

void draw_one_way_shear_block(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                              int32_t support, int32_t results, const design_rule_record&, int32_t* page)
{
    report_block b{dc, left, top, right, y, page};
    if (!open_block(b, 9, "One Way (Deep Beam) Shear Check"))
        return;
    const pile_cap_inputs in = pile_cap_inputs_of(definition, support, results);
    if (!in.cap || !in.results)
        return;
    const pile_cap_record& r = *in.results;
    const int32_t L = b.L;
    const char* dim = unit_text(label_slot_dimensions);
    const char* force = unit_text(label_slot_forces);
    const char* moment = unit_text(label_slot_moments);
    const double phi = phi_factors[4];
    const int32_t c2 = column_x(b, 2), c3 = column_x(b, 3);
    // x-direction cut: the record's second shear; z-direction cut: its first.
    const double vu_x = r.section_shear[1], vu_z = r.section_shear[0];
    const double vc_x = r.shear_capacity[1], vc_z = r.shear_capacity[0];
    if (in.code != code_ntc_df_2004 && in.code != code_csa_a23_3_04) {
        const pile_cap_spans spans = pile_cap_shear_spans(definition, support);
        const double A = unit_factor_or_one(factor_slot_dimensions);
        const double mu_xx = std::max(std::fabs(r.face_moment[bottom_z]), std::fabs(r.face_moment[top_z]));
        const double mu_zz = std::max(std::fabs(r.face_moment[bottom_x]), std::fabs(r.face_moment[top_x]));
        label_value(dc, "w", value_with_unit(spans.x / A, dim).c_str(), c2, c2 + 40, *y);
        label_value(dc, "w", value_with_unit(spans.z / A, dim).c_str(), c3, c3 + 40, *y);
        label_value(dc, "d", value_with_unit(r.bottom_depth, dim).c_str(), c2, c2 + 40, *y + L);
        label_value(dc, "d", value_with_unit(r.bottom_depth, dim).c_str(), c3, c3 + 40, *y + L);
        label_value(dc, "Vu", value_with_unit(vu_x, force).c_str(), c2, c2 + 40, *y + 2 * L);
        label_value(dc, "Vu", value_with_unit(vu_z, force).c_str(), c3, c3 + 40, *y + 2 * L);
        label_value(dc, "Mu-xx", value_with_unit(mu_xx, moment).c_str(), c2, c2 + 40, *y + 3 * L);
        label_value(dc, "Mu-zz", value_with_unit(mu_zz, moment).c_str(), c3, c3 + 40, *y + 3 * L);
        *y += 3 * L + 2 * L;
    }
    if (in.code != code_csa_a23_3_04)
        label_value(dc, "Phi", spread_text(phi).c_str(), left + 10, left + 50, *y);
    auto capacity_text = [&](double vc) {
        return vc < small_value_threshold ? std::string("NC") : value_with_unit(vc, force);
    };
    label_value(dc, "Vc(x-Dir Cut)", capacity_text(vc_x).c_str(), c2 - 40, c2 + 40, *y);
    label_value(dc, "Vc(z-Dir Cut)", capacity_text(vc_z).c_str(), c3 - 40, c3 + 40, *y);
    *y += 2 * L;

    static const int32_t centres[] = {40, 130, 220, 310, 400, 490};
    const std::string vu_heading = word_unit_heading("Vu", label_slot_forces);
    const char* const line1[] = {"", "x-Dir Cut", "", "", "z-Dir Cut", ""};
    const char* const line2[] = {"UC", vu_heading.c_str(), "Gov LC", "UC", vu_heading.c_str(), "Gov LC"};
    table_heading_line(dc, left, *y, 6, centres, line1);
    table_heading_line(dc, left, *y + L, 6, centres, line2);
    *y += 2 * L;
    table_grid(dc, left, *y, 1, L, 6, centres);
    const int32_t at = *y + 1;
    table_unity_value(dc, left + centres[0], at, unity_check(vu_x, vc_x * phi));
    table_value(dc, left + centres[1], at, spread_text(vu_x).c_str());
    table_value(dc, left + centres[2], at, governing_text(r.section_shear_comb[1]).c_str());
    table_unity_value(dc, left + centres[3], at, unity_check(vu_z, vc_z * phi));
    table_value(dc, left + centres[4], at, spread_text(vu_z).c_str());
    table_value(dc, left + centres[5], at, governing_text(r.section_shear_comb[0]).c_str());
    *y += 2 * L;
    note_line(dc, left + 10, *y, "Note: One way (beam) shear failures associated with the pile locations are not considered.",
              report_label_font, report_black);
    if (in.code == code_sbc_304_2007) {
        *y += L;
        note_line(dc, left + 43, *y, "ACI 318-05 code provisions used here", report_label_font, report_black);
    }
    *y += 2 * L;
}

void draw_pedestal_design_block(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t definition,
                                int32_t support, int32_t results, const design_rule_record& rule, int32_t* page)
{
    const pile_cap_inputs in = pile_cap_inputs_of(definition, support, results);
    if (!in.results || !in.results->pedestal_designed || !in.cap)
        return;
    report_block b{dc, left, top, right, y, page};
    if (!open_block(b, 18, "Pedestal Design"))
        return;
    const pile_cap_record& r = *in.results;
    const pedestal_design_envelope& p = r.pedestal;
    const int32_t L = b.L;
    const bool csa = in.code == code_csa_a23_3_04;
    const bool plain_heading = csa || in.code == code_ntc_df_2004;
    const char* dim = unit_text(label_slot_dimensions);

    SelectObject(dc, report_value_font);
    SetTextColor(dc, report_black);
    report_text(dc, left + 10, *y, "Shear Check Results (Envelope):");
    *y += L;
    static const int32_t centres[] = {200, 280, 360, 440, 520};
    const char* const headings[] = {"Vc", "Vs", "Vu", csa ? "Vu/Vn" : "Vu/phi*Vn", csa ? "" : "phi"};
    table_heading_line(dc, left, *y, 5, centres, headings);
    *y += L;
    // The results record keeps the governing shear ratio of the envelope; the per-direction
    // strengths are not kept by the design and show "NC".
    for (const char* direction : {"Shear Along x Direction:", "Shear Along z Direction:"}) {
        SelectObject(dc, report_label_font);
        SetTextColor(dc, report_black);
        report_text(dc, left + 12, *y, direction);
        for (int32_t k = 0; k < 3; ++k)
            table_value(dc, left + centres[k], *y, "NC");
        table_value(dc, left + centres[3], *y, spread_text(p.shear_unity).c_str());
        if (!csa)
            table_value(dc, left + centres[4], *y, spread_text(phi_factors[4]).c_str());
        *y += L;
    }
    const int32_t tie = rule.rebar_ints[6];
    std::string tie_name;
    if (tie >= 0 && tie < rebar_data_count) {
        tie_name = rebar_data[tie].name;
        tie_name.erase(tie_name.find_last_not_of(' ') + 1);
        tie_name.erase(0, tie_name.find_first_not_of(' '));
    }
    char ties[96];
    const double spacing = std::trunc(std::floor(p.tie_spacing * 10000.0 + 0.5) / 10000.0);
    std::snprintf(ties, sizeof ties, "%s@%d %s", tie_name.c_str(), static_cast<int32_t>(spacing), dim);
    label_value(dc, "Pedestal Ties", ties, left + 10, left + 110, *y);
    *y += 2 * L;
    SelectObject(dc, report_value_font);
    SetTextColor(dc, report_black);
    report_text(dc, left + 10, *y,
                plain_heading ? "Bending Check Results (Envelope):"
                              : "Bending Check Results (Envelope): PCA Load Contour Method (for biaxial)");
    *y += L;
    const int32_t c1 = left + 10, c2 = column_x(b, 2), c3 = column_x(b, 3);
    SelectObject(dc, report_label_font);
    report_text(dc, left + 12, *y, "Unity Check");
    report_text(dc, left + 104, *y, ":");
    SelectObject(dc, report_value_font);
    draw_ratio_text(dc, left + 112, *y, spread_text(p.unity).c_str(), p.unity, 1.0, 1, report_dark_blue, report_dark_red);
    if (!csa) {
        label_value(dc, "Phi", "NC", c2, c2 + 100, *y);
        label_value(dc, "Parme Beta", spread_text(global_params.fnd_parme_beta).c_str(), c3, c3 + 100, *y);
    }
    for (const char* label : {"Pu", "Pn"})
        label_value(dc, label, "NC", c1, c1 + 100, *y += L);
    label_value(dc, "Governing LC", governing_text(p.governing).c_str(), c1, c1 + 100, *y += L);
    int32_t yy = *y - 2 * L;
    for (const char* label : {"Mux", "Mnx", "Mnox"})
        label_value(dc, label, "NC", c2, c2 + 100, yy), yy += L;
    yy = *y - 2 * L;
    for (const char* label : {"Muz", "Mnz", "Mnoz"})
        label_value(dc, label, "NC", c3, c3 + 100, yy), yy += L;
    *y += L;
    std::string bar_name;
    if (p.bar_size >= 0 && p.bar_size < rebar_data_count) {
        bar_name = rebar_data[p.bar_size].name;
        bar_name.erase(bar_name.find_last_not_of(' ') + 1);
        bar_name.erase(0, bar_name.find_first_not_of(' '));
    }
    char bars[64];
    std::snprintf(bars, sizeof bars, "%d %s", p.bar_count, bar_name.c_str());
    label_value(dc, "Pedestal Bars", bars, c1, c1 + 100, *y);
    const double A = unit_factor_or_one(factor_slot_dimensions);
    const double bar_area = p.bar_size >= 0 && p.bar_size < rebar_data_count ? rebar_data[p.bar_size].area : 0.0;
    const double steel = p.bar_count * bar_area;  // square inches
    const double gross = in.cap->ped_x * in.cap->ped_z * A * A;
    label_value(dc, "% Steel", spread_text(gross > 0.0 ? steel / gross * 100.0 : 0.0).c_str(), c2, c2 + 100, *y);
    // "(Min Requirement Failed)" needs the pedestal's minimum steel area, which the results
    // record does not keep.
    *y += L + 2 * L;
}
