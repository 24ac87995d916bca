#include "reports/footing_detail_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/design_code_names.h"
#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "design/concrete_code_factors.h"
#include "design/design_all_footings.h"
#include "design/design_cut_flexure.h"
#include "design/footing_combination_text.h"
#include "design/footing_report_values.h"
#include "design/footing_solution.h"
#include "design/footing_work_record.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "reports/footing_report_draw.h"
#include "reports/footing_sketches.h"
#include "reports/print_driver.h"
#include "reports/report_text.h"
#include "settings/fnd_mesh_settings.h"
#include "settings/global_params.h"
#include "units/unit_labels.h"

// ---------------------------------------------------------------------------------------------
// Shared helpers

bool footing_report_state::on(int32_t setting) const { return p->settings[setting] == 1; }

bool footing_report_state::room_for(int32_t height)
{
    if (!printing)
        return true;
    footing_report_page_break(dc, *p, &y, height, &page, top, a, d, footer);
    return !print_cancelled && !print_error;
}

bool footing_report_state::open_section(const char* title, int32_t slot)
{
    if (!room_for(p->heights[slot]))
        return false;
    y += lh;
    footing_text(*this, text_x(), y, title, report_heading_font, footing_black);
    y += lh + 2;
    SelectObject(dc, black_pen_2);
    MoveToEx(dc, a + 2, y, nullptr);
    LineTo(dc, d - 2, y);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    y += lh / 2;
    return true;
}

void footing_report_state::close_section(int32_t slot, int32_t started) { p->heights[slot] = y - started; }

void footing_text(const footing_report_state& s, int32_t x, int32_t y, const std::string& text, HFONT font,
                  COLORREF colour)
{
    SelectObject(s.dc, font);
    SetTextColor(s.dc, colour);
    report_text(s.dc, x, y, text.c_str());
}

void footing_text_centred(const footing_report_state& s, int32_t x1, int32_t x2, int32_t y, const std::string& text,
                          HFONT font, COLORREF colour)
{
    SelectObject(s.dc, font);
    SetTextColor(s.dc, colour);
    report_text_centred(s.dc, text.c_str(), x1, x2, y);
}

void footing_rule(const footing_report_state& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    MoveToEx(s.dc, x1, y1, nullptr);
    LineTo(s.dc, x2, y2);
}

std::string footing_number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s", format_spread_number(value));
    std::string t = text;
    t.erase(0, std::min(t.size(), t.find_first_not_of(' ')));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

std::string footing_value(double value, const char* unit) { return footing_number(value) + " " + unit; }

const char* footing_unit(int32_t slot) { return units_labels[slot]; }

std::string footing_row_label(int32_t row)
{
    if (row < 0 || row >= footing_LC_count)
        return {};
    std::string t(footing_LC_data[row].label, strnlen(footing_LC_data[row].label, sizeof footing_LC_data[row].label));
    t.erase(t.find_last_not_of(' ') + 1);
    t.erase(0, std::min(t.size(), t.find_first_not_of(' ')));
    return t;
}

std::string footing_combination_label(int32_t row)
{
    const std::string t = footing_row_label(row);
    return t.size() > 15 ? t.substr(0, 15) + ".." : t;
}

namespace {

// ---------------------------------------------------------------------------------------------
// "Sketch", "Details", "Geometry, Materials and Criteria" and "Loads"

bool sketch_section(footing_report_state& s)
{
    s.y += s.lh;
    footing_text(s, s.text_x(), s.y, "Sketch", report_heading_font, footing_black);
    s.y += s.lh + 2;
    SelectObject(s.dc, black_pen_2);
    MoveToEx(s.dc, s.a + 2, s.y, nullptr);
    LineTo(s.dc, s.d - 2, s.y);
    int32_t out = s.y;
    draw_footing_plan_sketch(s.dc, *s.r, s.a + 50, s.y + s.lh / 2, s.d - s.a - 100, 200, 40, &out);
    s.y = out + s.lh;
    return true;
}

void details_section(footing_report_state& s)
{
    const int32_t started = s.y;
    s.y += s.lh;
    footing_text(s, s.text_x(), s.y, "Details", report_heading_font, footing_black);
    s.y += s.lh + 2;
    SelectObject(s.dc, black_pen_2);
    MoveToEx(s.dc, s.a + 2, s.y, nullptr);
    LineTo(s.dc, s.d - 2, s.y);
    const int32_t column_top = s.y;
    const footing_solution& r = *s.r;
    const int32_t uniform = footing_int_options[2];
    int32_t left = column_top, right = column_top;
    if (s.on(fr_bottom_rebar_plan)) {
        int32_t out = column_top;
        const int32_t w = 7 * s.lh * (r.controlling_direction == 1 ? 6 : 4);
        draw_bottom_rebar_plan(s.dc, r, *s.c, uniform, 18, column_top + s.lh + 6, &out, w, 10 * s.lh);
        const int32_t text_y = out + 2 * s.lh;
        footing_steel_text(s, text_y, false);
        left = std::max(out, text_y + 3 * s.lh) + s.lh;
        footing_text(s, s.a + 15, left, "Bottom Rebar Plan", report_heading_font, footing_black);
        left += s.lh;
    }
    bool broke = false;
    if (s.on(fr_top_rebar_plan) && r.has_top_bars) {
        broke = true;
        s.y = left;
        if (!s.room_for(13 * s.lh))
            return;
        left = s.y;
        int32_t out = left;
        draw_top_rebar_plan(s.dc, r, *s.c, 18, left + 3 * s.lh, &out, 7 * s.lh * 6, 10 * s.lh);
        const int32_t text_y = out + 2 * s.lh;
        footing_steel_text(s, text_y, true);
        left = text_y + 3 * s.lh;
        footing_text(s, s.a + 15, left, "Top Rebar Plan", report_heading_font, footing_black);
        left += s.lh;
    }
    if (s.on(fr_elevation)) {
        int32_t out = column_top;
        draw_footing_elevation(s.dc, r, *s.c, uniform, s.a + 400, column_top + s.lh / 2 + 6, &out);
        footing_text(s, s.a + 470, out - 20 + s.lh, "Footing Elevation", report_heading_font, footing_black);
        right = out + 2 * s.lh;
    }
    if (s.on(fr_pedestal_rebar_plan) && r.has_pedestal) {
        if (!broke) {
            s.y = right;
            if (!s.room_for(24 * s.lh))
                return;
            right = s.y;
        }
        int32_t out = right;
        draw_pedestal_rebar_plan(s.dc, r, *s.c, s.a + 420, right, &out, 32 * s.lh, 24 * s.lh);
        footing_text(s, s.a + 470, out + s.lh, "Pedestal Rebar Plan", report_heading_font, footing_black);
        right = out + 2 * s.lh;
    }
    s.y = std::max(left, right);
    s.p->heights[fh_details] = s.y - started;
}

void label_value(footing_report_state& s, int32_t label_x, int32_t colon_x, int32_t y, const char* label,
                 const std::string& value)
{
    footing_text(s, label_x, y, label, report_label_font, footing_black);
    footing_text(s, colon_x, y, ":", report_label_font, footing_black);
    footing_text(s, colon_x + 5, y, value, report_value_font, footing_navy);
}

std::string required_safety_text(const footing_report_state& s)
{
    char text[32];
    if (product_variant != 3) {
        std::snprintf(text, sizeof text, "%g", s.c->safety_factor);
        return text;
    }
    bool first = true;
    double common = 0;
    for (int32_t k = 0; k < footing_LC_count; ++k) {
        if (!footing_LC_data[k].solve || !footing_LC_data[k].service)
            continue;
        if (first)
            common = footing_LC_data[k].sf, first = false;
        else if (std::fabs(footing_LC_data[k].sf - common) > small_value_threshold)
            return "VARIES";
    }
    std::snprintf(text, sizeof text, "%g", common);
    return text;
}

// "%g" of a ratio without its first character (0.0018 shows .0018).
std::string ratio_text(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", ratio);
    return text + 1;
}

double rotation_angle(const footing_solution& r)
{
    if (product_variant == 3) {
        for (int32_t k = 0; k < fnd_point_support_count; ++k)
            if (fnd_point_supports[k].point == r.support_index + 1)
                return fnd_point_supports[k].angle;
        return 0.0;
    }
    return -999.0;
}

bool geometry_section(footing_report_state& s)
{
    if (!s.open_section("Geometry, Materials and Criteria", fh_geometry))
        return false;
    const int32_t started = s.y;
    const footing_solution& r = *s.r;
    const int32_t a = s.a, x1 = s.text_x();
    const char* len = footing_unit(label_slot_lengths);
    const char* dim = footing_unit(label_slot_dimensions);
    const char* pressure = footing_unit(label_slot_area_loads);
    const char* stress = footing_unit(label_slot_material_strengths);
    const bool by_distance = footing_int_options[1] == 1;
    const int32_t code = s.c->concrete_code;
    char text[120];
    std::snprintf(text, sizeof text, "%s %s (%s)", footing_number(current_allowable_bearing).c_str(), pressure,
                  current_bearing_is_gross ? "gross" : "net");
    label_value(s, x1, a + 75, s.y, "Length", footing_value(r.length, len));
    label_value(s, a + 150, a + 170, s.y, by_distance ? "BlX" : "eX",
                by_distance ? footing_value(footing_edge_distance_x, len) : footing_value(r.ecc_x, dim));
    label_value(s, a + 260, a + 390, s.y, current_bearing_is_gross ? "Gross Allow. Bearing" : "Net Allowable Bearing",
                text);
    label_value(s, a + 500, a + 590, s.y, "Steel fy", footing_value(s.c->fy, stress));
    s.y += s.lh;
    label_value(s, x1, a + 75, s.y, "Width", footing_value(r.width, len));
    label_value(s, a + 150, a + 170, s.y, by_distance ? "BlZ" : "eZ",
                by_distance ? footing_value(footing_edge_distance_z, len) : footing_value(r.ecc_z, dim));
    label_value(s, a + 260, a + 390, s.y, "Concrete Weight",
                footing_value(s.c->concrete_unit_weight, footing_unit(label_slot_weight_densities)));
    label_value(s, a + 500, a + 590, s.y, "Minimum Steel", ratio_text(s.c->min_steel_ratio));
    s.y += s.lh;
    label_value(s, x1, a + 75, s.y, "Thickness", footing_value(r.thickness, dim));
    label_value(s, a + 150, a + 170, s.y, "pX", footing_value(pedestal_px, dim));
    label_value(s, a + 260, a + 390, s.y, code == 7 ? "Concrete fck" : "Concrete f'c", footing_value(s.c->fc, stress));
    label_value(s, a + 500, a + 590, s.y, "Maximum Steel", ratio_text(s.c->max_steel_ratio));
    s.y += s.lh;
    char code_name[code_name_size] = "";
    get_code_name(5, code, code_name);
    label_value(s, x1, a + 75, s.y, "Height", footing_value(pedestal_height, dim));
    label_value(s, a + 150, a + 170, s.y, "pZ", footing_value(pedestal_pz, dim));
    label_value(s, a + 260, a + 390, s.y, "Design Code", code_name);
    s.y += s.lh;
    const double angle = rotation_angle(r);
    std::snprintf(text, sizeof text, "%s deg", footing_number(angle).c_str());
    label_value(s, x1, a + 75, s.y, "Rot. Angle", angle == -999.0 ? "0" : angle == -9999.0 ? "Orient to Column" : text);
    s.y += 2 * s.lh;
    const bool partial = code == 6 || code == 7 || code == 14;
    char factor[32];
    label_value(s, x1, a + 190, s.y, "Footing Top Bar Cover", footing_value(s.c->top_cover, dim));
    label_value(s, a + 260, a + 420, s.y, "Overturning / Sliding SF", required_safety_text(s));
    std::snprintf(factor, sizeof factor, partial ? "%.2f" : "%g",
                  partial ? 1.0 / concrete_material_factor : phi_factors[3]);
    label_value(s, a + 500, a + 590, s.y, partial ? "Concrete Factor" : "Phi for Flexure", factor);
    s.y += s.lh;
    label_value(s, x1, a + 190, s.y, "Footing Bottom Bar Cover", footing_value(s.c->bottom_cover, dim));
    std::snprintf(text, sizeof text, "%g", footing_friction_coeff);
    label_value(s, a + 260, a + 420, s.y, "Coefficient of Friction", text);
    std::snprintf(factor, sizeof factor, partial ? "%.2f" : "%g", partial ? 1.0 / steel_material_factor : phi_factors[4]);
    label_value(s, a + 500, a + 590, s.y, partial ? "Rebar Factor" : "Phi for Shear", factor);
    s.y += s.lh;
    label_value(s, x1, a + 190, s.y, "Pedestal Longitudinal Bar Cover", footing_value(s.c->pedestal_cover, dim));
    label_value(s, a + 260, a + 420, s.y, "Passive Resistance of Soil",
                footing_value(footing_passive_pressure, footing_unit(label_slot_forces)));
    if (!partial) {
        std::snprintf(factor, sizeof factor, "%g", phi_bearing);
        label_value(s, a + 500, a + 590, s.y, "Phi for Bearing", factor);
    }
    s.y += s.lh;
    s.close_section(fh_geometry, started);
    return true;
}

bool loads_section(footing_report_state& s)
{
    if (!s.open_section("Loads", fh_loads))
        return false;
    const int32_t started = s.y;
    const char* force = footing_unit(label_slot_forces);
    const char* moment = footing_unit(label_slot_moments);
    char heads[6][48];
    std::snprintf(heads[0], sizeof heads[0], "P (%s)", force);
    std::snprintf(heads[1], sizeof heads[1], "Vx (%s)", force);
    std::snprintf(heads[2], sizeof heads[2], "Vz (%s)", force);
    std::snprintf(heads[3], sizeof heads[3], "Mx (%s)", moment);
    std::snprintf(heads[4], sizeof heads[4], "Mz (%s)", moment);
    std::snprintf(heads[5], sizeof heads[5], "Overburden (%s)", footing_unit(label_slot_area_loads));
    for (int32_t k = 0; k < 6; ++k)
        footing_text_centred(s, s.a + 50 + 100 * k, s.a + 150 + 100 * k, s.y, heads[k], report_label_font,
                             footing_black);
    s.y += s.lh;
    const int32_t grid_top = s.y;
    int32_t rows = 0;
    for (int32_t c = 0; c < footing_text_category_count; ++c) {
        const category_load& l = s.r->category_loads[c];
        const double v[5] = {l.p, l.v1, l.v2, l.m1, l.m2};
        const bool any = std::any_of(v, v + 5, [](double x) { return x != 0.0; });
        if (c != 0 && !any)
            continue;
        footing_text(s, s.text_x(), s.y + 1, footing_category_abbreviations[c], report_label_font, footing_black);
        for (int32_t k = 0; k < 5; ++k)
            if (v[k] != 0.0)
                footing_text_centred(s, s.a + 50 + 100 * k, s.a + 150 + 100 * k, s.y + 1, footing_number(v[k]),
                                     report_value_font, footing_navy);
        if (c == 0)
            footing_text_centred(s, s.a + 550, s.a + 650, s.y + 1, footing_number(footing_overburden),
                                 report_value_font, footing_navy);
        s.y += s.lh;
        ++rows;
    }
    for (int32_t k = 0; k <= rows; ++k)
        footing_rule(s, s.a + 50, grid_top + k * s.lh, s.a + 550, grid_top + k * s.lh);
    for (int32_t k = 0; k <= 5; ++k)
        footing_rule(s, s.a + 50 + 100 * k, grid_top, s.a + 50 + 100 * k, s.y);
    // The overburden's own box beside the DL row.
    footing_rule(s, s.a + 550, grid_top, s.a + 650, grid_top);
    footing_rule(s, s.a + 550, grid_top + s.lh, s.a + 650, grid_top + s.lh);
    footing_rule(s, s.a + 650, grid_top, s.a + 650, grid_top + s.lh);
    if (s.on(fr_load_icons)) {
        for (int32_t n = 1; n <= 6; ++n)
            draw_load_icon(s.dc, s.a + 70 + 100 * (n - 1), s.y + 2, n);
        s.y += 42;
    }
    s.close_section(fh_loads, started);
    return true;
}

// The end of the report: the position below it and, when printing, the last page's footer.
int32_t finish(footing_report_state& s, int32_t* bottom)
{
    if (s.printing && !print_cancelled && !print_error)
        footing_report_footer(s.dc, *s.p, s.footer, s.a, s.top, s.d, s.page);
    const int32_t end = s.y + 10;
    if (bottom)
        *bottom = end;
    return end;
}

}  // namespace

int32_t footing_solution_report(HDC dc, foot_detail_parms& p, int32_t a, int32_t b, int32_t d, int32_t* bottom,
                                const footing_report_call& call)
{
    if (!p.footing)
        return 0;
    footing_solution& r = *p.footing;
    load_footing_definition(r.footing_def_index);
    current_allowable_bearing = r.allowable_bearing;
    current_bearing_is_gross = r.allowable_is_gross;
    footing_report_call c = call;
    if (c.bottom_cover > 0.5 * r.thickness)
        c.bottom_cover = 0.25 * r.thickness;
    // The values the design settles; unchanged when it has already settled them.
    footing_report_inputs in;
    in.fc = c.fc;
    in.fy = c.fy;
    in.bottom_cover = c.bottom_cover;
    in.bottom_bar = c.bottom_bar_size;
    in.top_bar = c.top_bar_size;
    in.code = c.concrete_code;
    in.uniform_band = footing_int_options[2];
    in.safety_factor = c.safety_factor;
    footing_report_values(&r, in);

    footing_report_state s;
    s.dc = dc;
    s.p = &p;
    s.r = &r;
    s.c = &c;
    s.a = a;
    s.top = b;
    s.d = d;
    s.y = b;
    s.printing = c.printing == 1;
    SetBkMode(dc, TRANSPARENT);
    footing_report_header(dc, p, a, d, &s.y, 1);
    SelectObject(dc, report_value_font);
    SetTextColor(dc, footing_black);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    s.lh = tm.tmHeight + tm.tmExternalLeading;
    s.footer = s.lh + s.lh / 2;

    if (footing_status_halt(s))
        return finish(s, bottom);
    if (s.on(fr_sketch) && !sketch_section(s))
        return finish(s, bottom);
    const bool failure = footing_bearing_fails(&r);
    if (s.on(fr_details) && !failure &&
        (s.on(fr_bottom_rebar_plan) || s.on(fr_elevation) || s.on(fr_top_rebar_plan) || s.on(fr_pedestal_rebar_plan)))
        details_section(s);
    auto stopped = [] { return print_cancelled || print_error; };
    if (s.printing && stopped())
        return s.y;
    if (s.on(fr_geometry) && !geometry_section(s))
        return s.y;
    if (s.on(fr_loads) && !loads_section(s))
        return s.y;
    if (s.on(fr_soil_bearing) && !footing_soil_bearing_section(s))
        return s.y;
    if (s.on(fr_bearing_contours) && !footing_bearing_contours(s))
        return s.y;
    if (footing_bearing_fails(&r)) {
        s.y += s.lh;
        footing_text(s, s.text_x(), s.y, "- No Design Calculations Due to Soil Bearing Failure -", report_value_font,
                     footing_dark_red);
        s.y += s.lh;
        return finish(s, bottom);
    }
    if (s.on(fr_details) && s.on(fr_bottom_rebar_plan) && !footing_bottom_flexure_section(s))
        return s.y;
    if (s.on(fr_details) && r.top_bars_required && !footing_top_flexure_section(s))
        return s.y;
    if (s.on(fr_shear_check) && !footing_shear_section(s))
        return s.y;
    if (s.on(fr_pedestal_design) && r.has_pedestal && !footing_pedestal_section(s))
        return s.y;
    if (c.concrete_bearing_check && s.on(fr_concrete_bearing) && !footing_concrete_bearing_section(s))
        return s.y;
    if (s.on(fr_overturning) && !footing_overturning_section(s))
        return s.y;
    if (s.on(fr_sliding) && !footing_sliding_section(s))
        return s.y;
    return finish(s, bottom);
}

footing_report_call footing_report_call_of(const footing_solution& r, int32_t printing)
{
    footing_report_call c;
    c.printing = printing;
    const global_params_record& g = global_params;
    if (product_variant == 3 && r.footing_def_index >= 0 && r.footing_def_index < fnd_footing_def_count) {
        const footing_def& def = fnd_footing_defs[r.footing_def_index];
        const design_rule_record& rule = slab_design_rule(def.design_rule);
        c.concrete_bearing_check = def.option_e;
        c.top_bar_size = rule.rebar_ints[3];
        c.bottom_bar_size = rule.rebar_ints[4];
        c.pedestal_bar_size = rule.rebar_ints[5];
        c.tie_size = rule.rebar_ints[6];
        c.top_cover = rule.cover_top;
        c.bottom_cover = rule.cover_bottom;
        c.pedestal_cover = rule.rebar_value_c;
        if (mat_conc_data && def.material >= 0 && def.material < mat_conc_count) {
            const concrete_material& m = mat_conc_data[def.material];
            c.fc = m.fc;
            c.fy = m.fy_flexure;
            c.concrete_unit_weight = m.weight_density;
        }
        c.min_steel_ratio = def.min_steel_ratio;
        c.max_steel_ratio = def.max_steel_ratio;
        c.concrete_code = g.fnd_concrete_code;
        return c;
    }
    c.concrete_bearing_check = g.check_bearing;
    c.top_bar_size = g.footing_top_bar;
    c.bottom_bar_size = g.footing_bottom_bar;
    c.pedestal_bar_size = g.pedestal_bar;
    c.tie_size = g.pedestal_tie;
    c.top_cover = g.footing_top_cover;
    c.bottom_cover = g.footing_bottom_cover;
    c.pedestal_cover = g.pedestal_cover;
    c.fc = g.footing_fc;
    c.fy = g.footing_fy;
    c.concrete_unit_weight = g.footing_concrete_weight;
    c.min_steel_ratio = g.footing_min_steel;
    c.max_steel_ratio = g.footing_max_steel;
    c.safety_factor = g.footing_otm_factor;
    c.concrete_code = g.concrete_code;
    return c;
}
