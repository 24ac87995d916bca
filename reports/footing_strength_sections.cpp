// The strength side of the footing report: the steel placement text, "Footing Flexure Design"
// of the bottom and top bars, "Footing Shear Check", "Pedestal Design" and "Concrete Bearing
// Check (Vertical Loads Only)". Strengths and governing values are the design's.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "design/bar_size_table.h"
#include "design/concrete_bar_layout.h"
#include "design/concrete_code_factors.h"
#include "design/design_all_footings.h"
#include "design/footing_combination_text.h"
#include "design/footing_report_values.h"
#include "design/footing_solution.h"
#include "design/footing_work_record.h"
#include "reports/footing_report_draw.h"
#include "reports/report_blocks.h"
#include "reports/report_drawing.h"
#include "reports/report_text.h"
#include "settings/fnd_mesh_settings.h"
#include "settings/global_params.h"
#include "core/product_variant.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

bool strength_row(int32_t k) { return footing_LC_data[k].solve && footing_LC_data[k].service != 1; }

std::string combination_text(int32_t row)
{
    char text[64];
    footing_combination_text(row, text, sizeof text, 18);
    return text;
}

std::string fixed(double value, int decimals) { return format_fixed_number(value, decimals); }

// A raised "2" after a text ending at x.
void squared(const footing_report_state& s, int32_t x, int32_t y)
{
    footing_text(s, x, y - s.lh / 4, "2", small_fonts[0], footing_navy);
}

// The bar count a direction shows: regions in the controlling direction, else the set count,
// else the designed count.
int32_t shown_count(const footing_solution& r, int32_t direction, bool top)
{
    if (top) {
        const int32_t set = direction == 1 ? r.top_bar_count_set_x : r.top_bar_count_set_z;
        return set ? set : direction == 1 ? r.top_bar_count_x : r.top_bar_count_z;
    }
    if (r.controlling_direction == direction)
        return r.region_bar_count[0] + r.region_bar_count[1] + r.region_bar_count[2];
    const int32_t set = direction == 1 ? r.bottom_bar_count_set_x : r.bottom_bar_count_set_z;
    return set ? set : direction == 1 ? r.bottom_bar_count_x : r.bottom_bar_count_z;
}

void steel_status_line(footing_report_state& s, int32_t status, const char* axis, const char* face)
{
    if (status != -1 && status != -2)
        return;
    const int32_t code = s.c->concrete_code;
    char text[120] = "";
    if (status == -2)
        std::snprintf(text, sizeof text, "%s Dir. %s Steel Exceeds Maximum!", axis, face);
    else if (code == 1)
        std::snprintf(text, sizeof text, "%s Dir. %s Steel Exceeds ACI 318-99 10.3.3 Maximum!", axis, face);
    else if (code == 2 || code == 3 || code == 12 || code == 16)
        std::snprintf(text, sizeof text, "%s Dir. %s Steel has a strain less than 0.004!", axis, face);
    else if (code == 15)
        std::snprintf(text, sizeof text, "%s Dir. %s Steel has a strain less than 0.005!", axis, face);
    if (!text[0])
        return;
    footing_text(s, s.text_x(), s.y, text, report_value_font, footing_dark_red);
    s.y += s.lh;
}

void phi_header(const footing_report_state& s, int32_t x1, int32_t x2, int32_t y, bool with_phi)
{
    footing_text_centred(s, x1, x2, y, with_phi ? "Vu/   Vc" : "Vu/Vc", report_label_font, footing_black);
    if (!with_phi)
        return;
    SelectObject(s.dc, report_label_font);
    const int32_t w = report_text_width(s.dc, "Vu/   Vc"), gap = report_text_width(s.dc, "Vu/");
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    draw_phi_symbol(s.dc, x1 + (x2 - w - x1) / 2 + gap, y + 2, 12);
}

void ratio_cell(const footing_report_state& s, int32_t x1, int32_t x2, int32_t y, double ratio)
{
    // A strength of 0 (not computed) has no ratio.
    if (!std::isfinite(ratio)) {
        footing_text_centred(s, x1, x2, y, "NA", report_value_font, footing_navy);
        return;
    }
    const std::string text = ratio < 0.001 ? "0" : footing_number(ratio);
    footing_text_centred(s, x1, x2, y, text, report_value_font, ratio >= 1.0 ? footing_dark_red : footing_navy);
}

}  // namespace

void footing_steel_text(footing_report_state& s, int32_t y, bool top)
{
    const footing_solution& r = *s.r;
    const char* dim = footing_unit(label_slot_dimensions);
    const double area = top ? r.top_bar_area : r.bottom_bar_area;
    const std::string name = rebar_name(top ? s.c->top_bar_size : s.c->bottom_bar_size, 2);
    if (!top && r.controlling_direction != 0) {
        const bool x_dir = r.controlling_direction == 1;
        footing_text(s, 12, y,
                     x_dir ? "Controlling x direction steel requires the following placement:"
                           : "Controlling z direction steel requires the following placement:",
                     report_label_font, footing_black);
        const char* heads[] = {"Region 1 (starts at A):", "Region 2 (middle):",
                               x_dir ? "Region 3 (ends at B):" : "Region 3 (ends at D):"};
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t line = y + (k + 1) * s.lh;
            const int32_t n = r.region_bar_count[k];
            footing_text(s, 22, line, heads[k], report_label_font, footing_black);
            footing_text(s, 147, line, fixed(r.region_width[k], 2) + " " + dim, report_value_font, footing_navy);
            footing_text(s, 212, line, "Steel:", report_label_font, footing_black);
            const std::string steel = fixed(area * n, 2) + " " + dim;
            footing_text(s, 247, line, steel, report_value_font, footing_navy);
            SelectObject(s.dc, report_value_font);
            const int32_t after = 247 + report_text_width(s.dc, steel.c_str());
            squared(s, after + 1, line);
            const double clear = k == 1 ? r.region_width[k] : r.region_width[k] - s.c->bottom_cover;
            double spacing = n >= 2 ? clear / (n - 1) : 0.0;
            if (spacing > 0)
                round_bar_spacing(spacing, &spacing);
            char tail[120];
            if (n < 2 || spacing <= 0)
                std::snprintf(tail, sizeof tail, "(%d %s @NA)", n, name.c_str());
            else
                std::snprintf(tail, sizeof tail, "(%d %s @%s %s)", n, name.c_str(), fixed(spacing, 2).c_str(), dim);
            footing_text(s, after + 10, line, tail, report_value_font, footing_navy);
        }
        return;
    }
    for (int32_t direction : {1, 2}) {
        const int32_t line = y + (direction - 1) * 21;
        const int32_t n = shown_count(r, direction, top);
        const int32_t status = top ? (direction == 1 ? r.steel_status_x_top : r.steel_status_z_top)
                                   : (direction == 1 ? r.steel_status_x_bottom : r.steel_status_z_bottom);
        const std::string text = std::string(direction == 1 ? "x" : "z") + " Dir. Steel: " + fixed(area * n, 2) + " " + dim;
        footing_text(s, 14, line, text, report_value_font, footing_navy);
        SelectObject(s.dc, report_value_font);
        const int32_t after = 14 + report_text_width(s.dc, text.c_str());
        squared(s, after + 1, line);
        char tail[120];
        std::snprintf(tail, sizeof tail, "%s(%d %s)", status == 1 ? "(min)" : "", n, name.c_str());
        footing_text(s, after + 10, line, tail, report_value_font, footing_navy);
    }
}

bool footing_bottom_flexure_section(footing_report_state& s)
{
    if (!s.open_section("Footing Flexure Design (Bottom Bars)", fh_bottom_flexure))
        return false;
    const int32_t started = s.y;
    const footing_solution& r = *s.r;
    const char* dim = footing_unit(label_slot_dimensions);
    const char* moment = footing_unit(label_slot_moments);
    const std::string area_unit = std::string(dim) + "^2";
    const int32_t middle = s.a + (s.d - s.a - 60) / 3 + 160;
    auto line = [&](int32_t x, const char* label, double value) {
        footing_text(s, x, s.y, label, report_label_font, footing_black);
        footing_text(s, x + 155, s.y, ":", report_label_font, footing_black);
        footing_text(s, x + 160, s.y, footing_value(value, area_unit.c_str()), report_value_font, footing_navy);
    };
    line(s.text_x(), "As-min x-dir (Top Flexure)", r.as_min_flexure_x);
    line(middle, "As-min x-dir (T & S)", r.as_min_ts_x);
    s.y += s.lh;
    line(s.text_x(), "As-min z-dir (Top Flexure)", r.as_min_flexure_z);
    line(middle, "As-min z-dir (T & S)", r.as_min_ts_z);
    s.y += s.lh;
    line(s.text_x(), "As-min x-dir (Bot Flexure)", r.as_min_flexure_x);
    s.y += s.lh;
    line(s.text_x(), "As-min z-dir (Bot Flexure)", r.as_min_flexure_z);
    s.y += s.lh;
    static const int32_t centres[] = {42, 142, 231, 289, 347, 405, 463, 521, 579, 637};
    auto head = [&](int32_t column, const std::string& text) {
        footing_text_centred(s, s.a + centres[column], s.a + centres[column], s.y, text, report_label_font,
                             footing_black);
    };
    head(4, "z-Dir As");
    head(5, "z-Dir As");
    head(8, "x-Dir As");
    head(9, "x-Dir As");
    s.y += s.lh;
    head(2, "Mu-xx");
    head(3, "Mu-xx");
    head(4, "Required");
    head(5, "Provided");
    head(6, "Mu-zz");
    head(7, "Mu-zz");
    head(8, "Required");
    head(9, "Provided");
    s.y += s.lh;
    char unit[48];
    std::snprintf(unit, sizeof unit, "(%s)", moment);
    char area_head[48];
    std::snprintf(area_head, sizeof area_head, "(%s^2)", dim);
    head(0, "Description");
    head(1, "Categories and Factors");
    head(2, "UC Max");
    head(3, unit);
    head(4, area_head);
    head(5, area_head);
    head(6, "UC Max");
    head(7, unit);
    head(8, area_head);
    head(9, area_head);
    s.y += s.lh;
    const int32_t table_top = s.y;
    int32_t rows = 0;
    const double provided_z = r.bottom_bar_area * shown_count(r, 2, false);
    const double provided_x = r.bottom_bar_area * shown_count(r, 1, false);
    for (int32_t k = 0; k < footing_LC_count; ++k) {
        if (!strength_row(k))
            continue;
        auto cell = [&](int32_t column, const std::string& text, COLORREF colour) {
            footing_text_centred(s, s.a + centres[column], s.a + centres[column], s.y + 1, text, report_value_font,
                                 colour);
        };
        footing_text(s, s.a + 6, s.y + 1, footing_combination_label(k), report_value_font, footing_navy);
        cell(1, combination_text(k), footing_navy);
        const double uc_xx = unity_check(r.mu_xx[k], r.phi_mn_z), uc_zz = unity_check(r.mu_zz[k], r.phi_mn_x);
        SelectObject(s.dc, report_value_font);
        draw_ratio_text(s.dc, s.a + centres[2], s.y + 1, fixed(uc_xx, 5).c_str(), uc_xx, 1.0, 0, footing_navy,
                        footing_dark_red);
        cell(3, fixed(r.mu_xx[k], 2), footing_navy);
        cell(4, fixed(r.as_req_z[k], 3), k == r.governing_as_z_comb ? footing_green : footing_navy);
        cell(5, fixed(provided_z, 3), footing_navy);
        SelectObject(s.dc, report_value_font);
        draw_ratio_text(s.dc, s.a + centres[6], s.y + 1, fixed(uc_zz, 5).c_str(), uc_zz, 1.0, 0, footing_navy,
                        footing_dark_red);
        cell(7, fixed(r.mu_zz[k], 2), footing_navy);
        cell(8, fixed(r.as_req_x[k], 3), k == r.governing_as_x_comb ? footing_green : footing_navy);
        cell(9, fixed(provided_x, 3), footing_navy);
        s.y += s.lh;
        ++rows;
    }
    const int32_t widths[] = {80, 120, 58, 58, 58, 58, 58, 58, 58, 58};
    draw_table_lines(s.dc, s.a + 2, s.a + 666, table_top, rows, s.lh, 10, widths);
    if (s.c->sw_ob_included)
        s.y += s.lh / 2;
    steel_status_line(s, r.steel_status_x_bottom, "x", "Bottom");
    steel_status_line(s, r.steel_status_z_bottom, "z", "Bottom");
    s.close_section(fh_bottom_flexure, started);
    return true;
}

bool footing_top_flexure_section(footing_report_state& s)
{
    if (!s.open_section("Footing Flexure Design (Top Bars)", fh_top_flexure))
        return false;
    const int32_t started = s.y;
    const footing_solution& r = *s.r;
    const char* dim = footing_unit(label_slot_dimensions);
    const char* moment = footing_unit(label_slot_moments);
    const int32_t x = s.text_x();
    const int32_t cols[] = {0, 100, 300, 395, 470, 565, 640};
    char h[4][48];
    std::snprintf(h[0], sizeof h[0], "Mu-xx (%s)", moment);
    std::snprintf(h[1], sizeof h[1], "z Dir As (%s  )", dim);
    std::snprintf(h[2], sizeof h[2], "Mu-zz (%s)", moment);
    std::snprintf(h[3], sizeof h[3], "x Dir As (%s  )", dim);
    const char* heads[] = {"Description", "Categories and Factors", h[0], h[1], h[2], h[3]};
    for (int32_t k = 0; k < 6; ++k)
        footing_text_centred(s, x + cols[k], x + cols[k + 1], s.y, heads[k], report_label_font, footing_black);
    s.y += s.lh;
    auto cut = [](std::string t) { return t.size() > 11 ? t.substr(0, 11) + ".." : t; };
    char text[200];
    std::snprintf(text, sizeof text, "1SW+1OB-(%s,%s)", cut(footing_row_label(r.top_moment_comb[1])).c_str(),
                  cut(footing_row_label(r.top_moment_comb[0])).c_str());
    footing_text(s, x + 4, s.y + 1, "SW+OB", report_value_font, footing_navy);
    footing_text_centred(s, x + 100, x + 300, s.y + 1, text, report_value_font, footing_navy);
    const double v[] = {r.top_mu_xx, r.top_as_z, r.top_mu_zz, r.top_as_x};
    for (int32_t k = 0; k < 4; ++k)
        footing_text_centred(s, x + cols[k + 2], x + cols[k + 3], s.y + 1, footing_number(v[k]), report_value_font,
                             footing_navy);
    for (int32_t k = 0; k < 7; ++k)
        footing_rule(s, x + cols[k], s.y, x + cols[k], s.y + s.lh);
    footing_rule(s, x, s.y, x + 640, s.y);
    footing_rule(s, x, s.y + s.lh, x + 640, s.y + s.lh);
    s.y += s.lh + s.lh / 2;
    footing_text(s, x, s.y, "Moment Capacity of Plain Concrete Section Along xx and zz=", report_label_font,
                 footing_black);
    std::snprintf(text, sizeof text, "%s,%s%s", footing_number(r.plain_moment_capacity_xx).c_str(),
                  footing_number(r.plain_moment_capacity_zz).c_str(), moment);
    footing_text(s, x + 345, s.y, text, report_value_font, footing_navy);
    const int32_t code = s.c->concrete_code;
    if (code != 6 && code != 7 && code != 10 && code != 14 && code != 15) {
        SelectObject(s.dc, report_value_font);
        footing_text(s, x + 345 + report_text_width(s.dc, text) + 5, s.y, "Per Chapter 22 of ACI 318.",
                     report_label_font, footing_black);
    }
    s.y += s.lh;
    steel_status_line(s, r.steel_status_x_top, "x", "Top");
    steel_status_line(s, r.steel_status_z_top, "z", "Top");
    s.close_section(fh_top_flexure, started);
    return true;
}

bool footing_shear_section(footing_report_state& s)
{
    if (!s.open_section("Footing Shear Check", fh_shear))
        return false;
    const int32_t started = s.y;
    const footing_solution& r = *s.r;
    const char* force = footing_unit(label_slot_forces);
    const int32_t x = s.text_x();
    const int32_t code = s.c->concrete_code;
    const bool with_phi = code != 6 && code != 7 && code != 14;
    const char* labels[] = {"Two Way (Punching) Vc:", "One Way (x Dir. Cut) Vc:", "One Way (z Dir. Cut) Vc:"};
    const double vc[] = {r.vc_punching, r.vc_one_way_x, r.vc_one_way_z};
    const int32_t at[] = {0, 210, 420}, value_at[] = {140, 350, 565};
    for (int32_t k = 0; k < 3; ++k) {
        footing_text(s, x + at[k], s.y, labels[k], report_label_font, footing_black);
        footing_text(s, x + value_at[k], s.y, vc[k] == -999.0 ? "NA" : footing_value(vc[k], force), report_value_font,
                     footing_navy);
    }
    s.y += s.lh + s.lh / 2;
    const char* groups[] = {"Punching", "x Dir. Cut", "z Dir. Cut"};
    for (int32_t k = 0; k < 3; ++k)
        footing_text_centred(s, x + 300 + 115 * k, x + 415 + 115 * k, s.y, groups[k], report_label_font,
                             footing_black);
    s.y += s.lh;
    footing_text_centred(s, x, x + 100, s.y, "Description", report_label_font, footing_black);
    footing_text_centred(s, x + 100, x + 300, s.y, "Categories and Factors", report_label_font, footing_black);
    char vu_head[32];
    std::snprintf(vu_head, sizeof vu_head, "Vu(%s)", force);
    for (int32_t k = 0; k < 3; ++k) {
        footing_text_centred(s, x + 300 + 115 * k, x + 375 + 115 * k, s.y, vu_head, report_label_font, footing_black);
        phi_header(s, x + 375 + 115 * k, x + 415 + 115 * k, s.y, with_phi);
    }
    s.y += s.lh;
    const int32_t rules[] = {0, 100, 300, 375, 415, 490, 530, 605, 645};
    const double phi_shear = phi_factors[4];
    for (int32_t k = 0; k < footing_LC_count; ++k) {
        if (!strength_row(k))
            continue;
        for (int32_t n = 0; n < 9; ++n)
            footing_rule(s, x + rules[n], s.y, x + rules[n], s.y + s.lh);
        footing_rule(s, x, s.y, x + 645, s.y);
        footing_text(s, x + 4, s.y + 1, footing_combination_label(k), report_value_font, footing_navy);
        footing_text_centred(s, x + 100, x + 300, s.y + 1, combination_text(k), report_value_font, footing_navy);
        const double vu = r.vu_punching[k];
        const double shown = std::round(vu * 10.0) / 10.0;
        if (vu == -999.0 || shown == -999.0 || r.vc_punching == -999.0) {
            footing_text_centred(s, x + 300, x + 375, s.y + 1, "NA", report_value_font, footing_navy);
            footing_text_centred(s, x + 375, x + 415, s.y + 1, "NA", report_value_font, footing_navy);
        } else {
            footing_text_centred(s, x + 300, x + 375, s.y + 1, footing_number(vu), report_value_font, footing_navy);
            ratio_cell(s, x + 375, x + 415, s.y + 1, r.vc_punching > 0 ? vu / (r.vc_punching * phi_shear) : NAN);
        }
        const double vx = r.vu_one_way_x[k], vz = r.vu_one_way_z[k];
        footing_text_centred(s, x + 415, x + 490, s.y + 1, footing_number(vx), report_value_font, footing_navy);
        ratio_cell(s, x + 490, x + 530, s.y + 1, r.vc_one_way_x > 0 ? vx / (r.vc_one_way_x * phi_shear) : NAN);
        footing_text_centred(s, x + 530, x + 605, s.y + 1, footing_number(vz), report_value_font, footing_navy);
        ratio_cell(s, x + 605, x + 645, s.y + 1, r.vc_one_way_z > 0 ? vz / (r.vc_one_way_z * phi_shear) : NAN);
        s.y += s.lh;
    }
    footing_rule(s, x, s.y, x + 645, s.y);
    if (s.c->sw_ob_included)
        s.y += s.lh / 2;
    s.close_section(fh_shear, started);
    return true;
}

bool footing_pedestal_section(footing_report_state& s)
{
    if (!s.open_section("Pedestal Design", fh_pedestal_design))
        return false;
    const int32_t started = s.y;
    const footing_solution& r = *s.r;
    const char* force = footing_unit(label_slot_forces);
    const char* moment = footing_unit(label_slot_moments);
    const char* dim = footing_unit(label_slot_dimensions);
    const int32_t x = s.text_x(), code = s.c->concrete_code;
    const double phi_shear = phi_factors[4];
    footing_text(s, x, s.y, "Shear Check Results (Envelope):", report_label_font, footing_black);
    s.y += s.lh;
    const bool csa = code == 14;
    const char* heads[] = {"Vc", "Vs", "Vu", csa ? "Vu/Vn" : "Vu/phi*Vn", "phi"};
    for (int32_t k = 0; k < (csa ? 4 : 5); ++k)
        footing_text_centred(s, s.a + 200 + 80 * k, s.a + 200 + 80 * k, s.y, heads[k], report_label_font, footing_black);
    s.y += s.lh;
    for (int32_t direction : {1, 2}) {
        const bool xd = direction == 1;
        footing_text(s, x, s.y, xd ? "Shear Along x Direction:" : "Shear Along z Direction:", report_label_font,
                     footing_black);
        const double vn = xd ? r.pedestal_vn_x : r.pedestal_vn_z, vu = xd ? r.pedestal_vu_x : r.pedestal_vu_z;
        const double factor = csa ? 1.0 : phi_shear;
        const double values[] = {xd ? r.pedestal_vc_x : r.pedestal_vc_z, xd ? r.pedestal_vs_x : r.pedestal_vs_z, vu,
                                 vn * factor != 0.0 ? vu / (vn * factor) : 0.0, phi_shear};
        for (int32_t k = 0; k < (csa ? 4 : 5); ++k)
            footing_text_centred(s, s.a + 200 + 80 * k, s.a + 200 + 80 * k, s.y, footing_number(values[k]),
                                 report_value_font, footing_navy);
        s.y += s.lh;
    }
    char text[160];
    std::snprintf(text, sizeof text, "%s @ %d %s ", rebar_name(s.c->tie_size, 2).c_str(),
                  static_cast<int32_t>(std::round(r.pedestal_tie_spacing * 10000.0) / 10000.0), dim);
    footing_text(s, x, s.y, "Pedestal Ties", report_label_font, footing_black);
    footing_text(s, x + 120, s.y, ":", report_label_font, footing_black);
    footing_text(s, x + 125, s.y, text, report_value_font, footing_navy);
    s.y += s.lh + s.lh / 2;
    footing_text(s, x, s.y,
                 code == 10 || code == 14 ? "Bending Check Results (Envelope):"
                                          : "Bending Check Results (Envelope): PCA Load Contour Method (for biaxial)",
                 report_label_font, footing_black);
    s.y += s.lh;
    const int32_t column[] = {x, s.a + (s.d - s.a - 60) / 3 + 30, s.a + 2 * (s.d - s.a - 60) / 3 + 50};
    auto item = [&](int32_t c, const char* label, const std::string& value, COLORREF colour = footing_navy) {
        footing_text(s, column[c], s.y, label, report_label_font, footing_black);
        footing_text(s, column[c] + 95, s.y, ":", report_label_font, footing_black);
        footing_text(s, column[c] + 100, s.y, value, report_value_font, colour);
    };
    auto strength = [&](double v, const char* unit) { return std::fabs(v + 1.0) < 0.001 ? std::string("NC") : footing_value(v, unit); };
    footing_text(s, column[0], s.y, "Unity Check", report_label_font, footing_black);
    footing_text(s, column[0] + 95, s.y, ":", report_label_font, footing_black);
    SelectObject(s.dc, report_value_font);
    draw_ratio_text(s.dc, column[0] + 100, s.y, footing_number(r.pedestal_unity).c_str(), r.pedestal_unity, 1.0, 1,
                    footing_navy, footing_dark_red);
    if (!csa) {
        item(1, "Phi", footing_number(r.pedestal_phi));
        const double beta = product_variant == 3 ? global_params.fnd_parme_beta : global_params.parme_beta;
        item(2, "Parme Beta", footing_number(beta));
    }
    s.y += s.lh;
    item(0, "Pu", footing_value(r.pedestal_pu, force));
    item(1, "Mux", footing_value(r.pedestal_mux, moment));
    item(2, "Muz", footing_value(r.pedestal_muz, moment));
    s.y += s.lh;
    item(0, "Pn", strength(r.pedestal_pn, force));
    item(1, "Mnx", strength(r.pedestal_mnx, moment));
    item(2, "Mnz", strength(r.pedestal_mnz, moment));
    s.y += s.lh;
    std::snprintf(text, sizeof text, "%d", r.pedestal_governing_comb + 1);
    item(0, "Governing LC", r.pedestal_governing_comb == -1 ? std::string("NC") : std::string(text));
    item(1, "Mnox", strength(r.pedestal_mnox, moment));
    item(2, "Mnoz", strength(r.pedestal_mnoz, moment));
    s.y += s.lh;
    std::snprintf(text, sizeof text, "%d %s", r.pedestal_bar_count, rebar_name(s.c->pedestal_bar_size, 2).c_str());
    item(0, "Pedestal Bars", text);
    const double bar_area = s.c->pedestal_bar_size >= 0 && s.c->pedestal_bar_size < rebar_data_count
                                ? rebar_data[s.c->pedestal_bar_size].area
                                : 0.0;
    const double section = pedestal_px * pedestal_pz;
    const double percent = section > 0 ? r.pedestal_bar_count * bar_area / section * 100.0 : 0.0;
    item(1, "% Steel", fixed(percent, 4));
    if (r.pedestal_bar_count * bar_area < r.pedestal_min_steel) {
        SelectObject(s.dc, report_value_font);
        footing_text(s, column[1] + 105 + report_text_width(s.dc, fixed(percent, 4).c_str()), s.y,
                     "(Min Requirement Failed)", report_value_font, footing_dark_red);
    }
    s.y += s.lh;
    if (r.pedestal_strain_status == -1 && (code == 2 || code == 3 || code == 12 || code == 16 || code == 15)) {
        footing_text(s, x, s.y, code == 15 ? "Strain in Pedestal less than 0.005!" : "Strain in Pedestal less than 0.004!",
                     report_value_font, footing_dark_red);
        s.y += s.lh;
    }
    s.close_section(fh_pedestal_design, started);
    return true;
}

bool footing_concrete_bearing_section(footing_report_state& s)
{
    if (!s.open_section("Concrete Bearing Check (Vertical Loads Only)", fh_concrete_bearing))
        return false;
    const int32_t started = s.y;
    const footing_solution& r = *s.r;
    const char* force = footing_unit(label_slot_forces);
    const int32_t x = s.text_x(), code = s.c->concrete_code;
    footing_text(s, x, s.y, "Bearing Bc :", report_label_font, footing_black);
    footing_text(s, x + 90, s.y, footing_value(r.bearing_capacity, force), report_value_font, footing_navy);
    s.y += s.lh + s.lh / 2;
    char head[48];
    std::snprintf(head, sizeof head, "Bearing Bu (%s)", force);
    footing_text_centred(s, x, x + 100, s.y, "Description", report_label_font, footing_black);
    footing_text_centred(s, x + 100, x + 300, s.y, "Categories and Factors", report_label_font, footing_black);
    footing_text_centred(s, x + 300, x + 400, s.y, head, report_label_font, footing_black);
    const bool with_phi = code != 6 && code != 7 && code != 14;
    footing_text_centred(s, x + 400, x + 500, s.y, with_phi ? "Bearing Bu/   Bc" : "Bearing Bu/Bc", report_label_font,
                         footing_black);
    if (with_phi) {
        SelectObject(s.dc, report_label_font);
        const int32_t w = report_text_width(s.dc, "Bearing Bu/   Bc"), gap = report_text_width(s.dc, "Bearing Bu/");
        SelectObject(s.dc, GetStockObject(BLACK_PEN));
        SelectObject(s.dc, GetStockObject(NULL_BRUSH));
        draw_phi_symbol(s.dc, x + 400 + (100 - w) / 2 + gap, s.y + 2, 12);
    }
    s.y += s.lh;
    const int32_t rules[] = {0, 100, 300, 400, 500};
    for (int32_t k = 0; k < footing_LC_count; ++k) {
        if (!strength_row(k))
            continue;
        for (int32_t n = 0; n < 5; ++n)
            footing_rule(s, x + rules[n], s.y, x + rules[n], s.y + s.lh);
        footing_rule(s, x, s.y, x + 500, s.y);
        footing_text(s, x + 4, s.y + 1, footing_combination_label(k), report_value_font, footing_navy);
        footing_text_centred(s, x + 100, x + 300, s.y + 1, combination_text(k), report_value_font, footing_navy);
        // The per-combination demand is the undivided Bu; phi is applied here once.
        footing_text_centred(s, x + 300, x + 400, s.y + 1, footing_number(r.bu_bearing[k]), report_value_font,
                             footing_navy);
        if (r.bearing_capacity > 0)
            ratio_cell(s, x + 400, x + 500, s.y + 1, r.bu_bearing[k] / (r.bearing_capacity * phi_bearing));
        else
            footing_text_centred(s, x + 400, x + 500, s.y + 1, "NA", report_value_font, footing_navy);
        s.y += s.lh;
    }
    footing_rule(s, x, s.y, x + 500, s.y);
    if (s.c->sw_ob_included)
        s.y += s.lh / 2;
    s.close_section(fh_concrete_bearing, started);
    return true;
}
