// Wall design of the retaining wall report: the code check of both faces, the reinforcement of
// the full wall, the shear and dowel checks, the enveloped in-plane forces and the code messages.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/design_code_names.h"
#include "app/drawing_resources.h"
#include "core/number_format.h"
#include "design/bar_size_table.h"
#include "design/concrete_code_factors.h"
#include "design/retaining_wall_design.h"
#include "model/fnd_definitions.h"
#include "reports/detail_request.h"
#include "reports/report_blocks.h"
#include "reports/report_text.h"
#include "reports/retaining_wall_report_blocks.h"
#include "settings/global_params.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

const char* label_of(int32_t slot) { return units_labels[slot]; }

std::string bar_name(int32_t bar)
{
    if (bar < 0 || bar >= rebar_data_count)
        return "";
    std::string name = rebar_data[bar].name;
    name.erase(name.find_last_not_of(' ') + 1);
    name.erase(0, name.find_first_not_of(' '));
    return name;
}

bool aci_code(int32_t code) { return code == 1 || code == 2 || code == 3 || code == 12 || code == 16; }

// A unity check: above 1 in dark red, "9.999+" above 9.999; the browse decimals otherwise.
void unity_row(HDC dc, const char* label, double value, int32_t x, int32_t value_x, int32_t y)
{
    const std::string text = value > 9.999 ? std::string("9.999+") : std::string(format_browse_number(value));
    label_value(dc, label, "", x, value_x, y);
    SelectObject(dc, report_value_font);
    SetTextColor(dc, value > 1.0 ? report_dark_red : report_dark_blue);
    report_text(dc, value_x + 2, y, text.c_str());
    SetTextColor(dc, report_black);
}

void plain_line(HDC dc, int32_t x, int32_t y, const char* text, HFONT font = nullptr)
{
    SelectObject(dc, font ? font : report_label_font);
    SetTextColor(dc, report_black);
    report_text(dc, x, y, text);
}

std::string ratio_text(double value) { return format_fixed_number(value, 4); }

}  // namespace

int32_t wall_bar_count(double area, int32_t bar)
{
    const double bar_area = bar_area_times(bar, 1);
    if (bar_area <= 0.0)
        return 0;
    double n = area / bar_area;
    round_for_int(&n);
    return static_cast<int32_t>(n);
}

double wall_max_bar_spacing(int32_t code, double thickness)
{
    return aci_code(code) ? std::min(3.0 * thickness, 18.0) : 18.0;
}

void detail_wall_design(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                        int32_t* page)
{
    if (!fnd_retainwall_defs || definition < 0 || definition >= fnd_retainwall_def_count || wall < 0 ||
        wall >= static_cast<int32_t>(fnd_retwall_results.size()))
        return;
    const retaining_wall_def& d = fnd_retainwall_defs[definition];
    const retwall_results& r = fnd_retwall_results[static_cast<size_t>(wall)];
    const double A = unit_factor_or_one(factor_slot_dimensions);
    const int32_t n_h = wall_bar_count(A * A * r.hor_steel, d.hor_bar);
    const int32_t n_int = wall_bar_count(A * A * r.int_vert_steel, d.int_bar);
    const int32_t n_ext = wall_bar_count(A * A * r.ext_vert_steel, d.ext_bar);
    *y += 15;
    report_block b{dc, left, top, right, y, page};
    if (!open_block(b, 30, "Wall Design"))
        return;
    const int32_t L = b.L;
    const int32_t lc = current_detail ? current_detail->lc : 0;
    char text[160];
    std::snprintf(text, sizeof text, "LC %d DIAGRAMS", lc + 1);
    plain_line(dc, left + 12, *y, text, report_value_font);
    *y += 15;
    const int32_t c2 = column_x(b, 2), c3 = column_x(b, 3);
    const std::string line_force = label_of(label_slot_linear_forces);
    const std::string moment = std::string(label_of(label_slot_moments)) + "/" + label_of(label_slot_lengths);
    const char* length = label_of(label_slot_lengths);
    const char* dim = label_of(label_slot_dimensions);

    // The axial force, shear and moment diagrams of the chosen combination.
    const int32_t pitch = (c3 - (left + 10) - 20) / 3;
    double forces[3][21] = {};
    if (lc >= 0 && lc < static_cast<int32_t>(retwall_LC_forces.size())) {
        const std::vector<retwall_station_forces>& all = retwall_LC_forces[static_cast<size_t>(lc)];
        for (int32_t j = 0; j < 21; ++j) {
            const size_t k = static_cast<size_t>(wall) * 21 + static_cast<size_t>(j);
            if (k < all.size())
                for (int32_t f = 0; f < 3; ++f)
                    forces[f][j] = all[k].values[f + 1];
        }
    }
    const std::string diagram_units[3] = {line_force, line_force, moment};
    const char* names[3] = {"P", "V", "M"};
    const COLORREF colours[3] = {RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 0)};
    for (int32_t f = 0; f < 3; ++f) {
        double scale = 1.0;
        diagram_value_scale(forces[f], pitch - 40, &scale);
        draw_wall_force_diagram(dc, left + 10 + f * pitch, *y, forces[f], top, names[f], diagram_units[f].c_str(),
                                colours[f], scale, pitch, 405, 1, d.wall_height, 0);
    }

    int32_t at = *y;
    char code[code_name_size] = "";
    get_code_name(5, global_params.fnd_concrete_code, code);
    std::snprintf(text, sizeof text, "%s Code Check", code);
    plain_line(dc, c3 + 2, at, text, report_heading_font);
    at += 30;
    plain_line(dc, c3 + 2, at, "AXIAL/BENDING DETAILS");
    at += 15;
    struct face {
        const char* side;
        double uc, location;
        const retwall_stem_section& s;
        int32_t lc;
    };
    const face faces[2] = {{"Int(+z)", r.interior_uc, r.interior_location, r.interior, r.interior_comb},
                           {"Ext(-z)", r.exterior_uc, r.exterior_location, r.exterior, r.exterior_comb}};
    for (int32_t f = 0; f < 2; ++f) {
        const face& s = faces[f];
        auto label = [&](const char* what) { return std::string(what) + " " + s.side; };
        unity_row(dc, label("UC Max").c_str(), s.uc, c3, c3 + 100, at);
        at += 15;
        label_value(dc, "Location", value_with_unit(s.location, length).c_str(), c3, c3 + 100, at);
        at += 30;
        label_value(dc, label("Gov Pu").c_str(), value_with_unit(s.s.Pu, line_force.c_str()).c_str(), c3, c3 + 100, at);
        at += 15;
        label_value(dc, label("phi *Pn").c_str(), value_with_unit(s.s.Pn * s.s.phi, line_force.c_str()).c_str(), c3,
                    c3 + 100, at);
        at += 30;
        label_value(dc, label("Gov Mu").c_str(), value_with_unit(s.s.Mu, moment.c_str()).c_str(), c3, c3 + 100, at);
        at += 15;
        label_value(dc, label("phi *Mn").c_str(), value_with_unit(s.s.Mn * s.s.phi, moment.c_str()).c_str(), c3,
                    c3 + 100, at);
        at += 30;
        label_value(dc, label("phi eff.").c_str(), spread_text(s.s.phi).c_str(), c3, c3 + 100, at);
        at += 15;
        label_value(dc, label("Gov LC").c_str(), std::to_string(s.lc).c_str(), c3, c3 + 100, at);
        at += f == 0 ? 30 : 60;
    }
    *y = at;
    if (block_page_check(b, 20) < 0)
        return;
    const int32_t y1 = *y;

    // The full wall.
    SelectObject(dc, report_value_font);
    SetTextColor(dc, report_black);
    report_text_centred(dc, "RESULTS FOR FULL WALL", c3 - 50, right, y1);
    at = y1 + 15;
    auto full_row = [&](const char* label, const std::string& value, int32_t step) {
        label_value(dc, label, value.c_str(), c3 - 30, c3 + 90, at);
        at += step;
    };
    auto provided = [&](double area, int32_t n, int32_t bar) {
        std::snprintf(text, sizeof text, "%s %s^2 (%d %s)", spread_text(area).c_str(), dim, n, bar_name(bar).c_str());
        return std::string(text);
    };
    const std::string area_unit = std::string(dim) + "^2";
    full_row("As Provided(H)", provided(r.hor_steel, n_h, d.hor_bar), 15);
    full_row("Rho Provided(H)", ratio_text(r.hor_ratio), 15);
    full_row("As min(H)", value_with_unit(r.hor_steel_min, area_unit.c_str()), 15);
    full_row("Rho min(H)", ratio_text(r.hor_ratio_min), 30);
    full_row("Int As Provided(V)", provided(r.int_vert_steel, n_int, d.int_bar), 15);
    full_row("Int rho Provided(V)", ratio_text(r.int_vert_ratio), 30);
    full_row("Ext As Provided(V)", provided(r.ext_vert_steel, n_ext, d.ext_bar), 15);
    full_row("Ext rho Provided(V)", ratio_text(r.ext_vert_ratio), 30);
    full_row("As min(V)", value_with_unit(r.vert_steel_min, area_unit.c_str()), 15);
    full_row("rho min(V)", ratio_text(r.vert_ratio_min), 0);
    int32_t last = at;

    // Shear and dowels.
    const int32_t x1 = left + 10;
    at = y1;
    plain_line(dc, x1, at, "SHEAR DETAILS");
    at += 15;
    unity_row(dc, "UC Max", r.stem_shear_uc, x1, x1 + 100, at);
    at += 15;
    label_value(dc, "Location", value_with_unit(r.stem_shear_location, length).c_str(), x1, x1 + 100, at);
    at += 30;
    label_value(dc, "Gov Vu", value_with_unit(r.stem_shear, line_force.c_str()).c_str(), x1, x1 + 100, at);
    at += 15;
    label_value(dc, "phi*Vn", value_with_unit(r.stem_Vc * phi_factors[4], line_force.c_str()).c_str(), x1, x1 + 100, at);
    at += 15;
    label_value(dc, "Gov LC", std::to_string(r.stem_shear_comb).c_str(), x1, x1 + 100, at);
    at += 30;
    const int32_t y2 = at;
    if (d.continuity != 1) {
        unity_row(dc, "UC Max Dowel", r.dowel_uc, x1, x1 + 100, at);
        at += 15;
        label_value(dc, "", spread_text(r.shear_friction).c_str(), x1, x1 + 100, at);
        LOGFONT symbol{};
        symbol.lfHeight = static_cast<LONG>(1.2 * font_line_height(dc, report_label_font));
        std::strcpy(symbol.lfFaceName, "Symbol");
        HFONT mu = CreateFontIndirect(&symbol);
        plain_line(dc, left + 13, at - 2, "m", mu);
        SelectObject(dc, report_label_font);
        DeleteObject(mu);
        at += 15;
        label_value(dc, "A", value_with_unit(r.dowel_area, (area_unit + "/" + length).c_str()).c_str(), x1, x1 + 100, at);
        plain_line(dc, left + 21, at + 6, "vf", small_fonts[0]);
        at += 15;
        std::snprintf(text, sizeof text, "%s@%s%s Int", bar_name(d.int_bar).c_str(), spread_text(r.dowel_spacing).c_str(),
                      dim);
        std::string dowels = text;
        if (d.foot_dowels && d.wall_bar_layers != 1) {
            std::snprintf(text, sizeof text, " %s@%s%s Ext", bar_name(d.ext_bar).c_str(),
                          spread_text(r.ext_spacing).c_str(), dim);
            dowels += text;
        }
        label_value(dc, "Dowel Bars", dowels.c_str(), x1, x1 + 100, at);
        at += 15;
    }
    at = y2 + 105;
    plain_line(dc, x1, at, "ENVELOPED WALL FORCES (NOT USED FOR DESIGN)");
    at += 15;
    const double moment_factor = unit_factor_or_one(factor_slot_moments), force_factor = unit_factor_or_one(factor_slot_forces);
    std::snprintf(text, sizeof text, "%s %s (LC : %d)", spread_text(r.in_plane_moment / moment_factor).c_str(),
                  label_of(label_slot_moments), r.envelope_combs[0]);
    label_value(dc, "M in Plane", text, x1, x1 + 90, at);
    std::snprintf(text, sizeof text, "%s %s (LC : %d)", spread_text(r.in_plane_shear / force_factor).c_str(),
                  label_of(label_slot_forces), r.envelope_combs[1]);
    label_value(dc, "V in Plane", text, c2, c2 + 90, at);

    // Code messages.
    const int32_t code_number = global_params.fnd_concrete_code;
    const double t_wall = d.wall_thick * A, t_foot = d.foot_thick * A;
    const bool single_wall = d.wall_bar_layers == 1;
    auto message = [&](bool when, const char* what) {
        if (!when)
            return;
        at += L;
        SelectObject(dc, report_heading_font);
        SetTextColor(dc, report_dark_red);
        report_text(dc, x1, at, what);
        SetTextColor(dc, report_black);
    };
    message(t_wall > 10.0 && single_wall, "Code requires two layers of vertical reinforcement");
    message(r.ext_vert_steel + r.int_vert_steel < r.vert_steel_min, "As provided(V) does not meet code required minimum");
    message(r.hor_steel_min > r.hor_steel, "As provided(H) does not meet code required minimum");
    if (aci_code(code_number)) {
        const double s_w = wall_max_bar_spacing(code_number, t_wall), s_f = wall_max_bar_spacing(code_number, t_foot);
        message(r.int_spacing * A > s_w, "Wall internal rebar spacing violates (ACI 318 14.3)");
        message(r.ext_spacing * A > s_w && !single_wall, "Wall external rebar spacing violates (ACI 318 14.3)");
        message(r.hor_spacing * A > s_w, "Wall horizontal rebar spacing violates (ACI 318 14.3)");
        message(r.top_spacing * A > s_f && d.foot_bar_layers != 1, "Footing top rebar spacing voilates (ACI 318 10.5.4)");
        message(r.bot_spacing * A > s_f, "Footing bottom rebar spacing voilates (ACI 318 10.5.4)");
    }
    last = std::max(last, at);
    *y = std::max(*y, last) + 3 * L;
}
