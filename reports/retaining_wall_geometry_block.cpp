// Geometry, materials and criteria of the retaining wall report: the wall's input in three
// columns (geometry; materials and heel soil; reinforcement and toe soil).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/design_code_names.h"
#include "app/drawing_resources.h"
#include "design/bar_size_table.h"
#include "design/retaining_wall_design.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "reports/report_blocks.h"
#include "reports/report_text.h"
#include "reports/retaining_wall_report_blocks.h"
#include "settings/fnd_mesh_settings.h"
#include "settings/global_params.h"
#include "units/unit_choices.h"
#include "units/unit_labels.h"
#include "walls/rounding_helpers.h"

namespace {

const char* label_of(int32_t slot) { return units_labels[slot]; }

std::string point_name(int32_t point)
{
    if (point < 1 || point > fnd_point_count)
        return "";
    const fnd_point& p = fnd_points[point - 1];
    std::string s(p.label, strnlen(p.label, sizeof p.label));
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

std::string bar_text(int32_t bar, double spacing)
{
    std::string name;
    if (bar >= 0 && bar < rebar_data_count) {
        name = rebar_data[bar].name;
        name.erase(name.find_last_not_of(' ') + 1);
        name.erase(0, name.find_first_not_of(' '));
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s@%d %s", name.c_str(), static_cast<int32_t>(round_to_ten_thousandth(spacing)),
                  label_of(label_slot_dimensions));
    return text;
}

// The Greek letter (a Symbol-font character) and its subscript 6 units lower in the small font.
HFONT make_symbol_font(HDC dc)
{
    SelectObject(dc, report_label_font);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    LOGFONT font{};
    font.lfHeight = static_cast<LONG>(1.2 * metrics.tmHeight);
    font.lfWeight = metrics.tmWeight;
    font.lfItalic = metrics.tmItalic;
    font.lfCharSet = metrics.tmCharSet;
    std::strcpy(font.lfFaceName, "Symbol");
    return CreateFontIndirect(&font);
}

struct column {
    HDC dc;
    HFONT symbol;
    int32_t x, offset, y, L;

    void row(const char* label, const std::string& value, int32_t step = 1)
    {
        label_value(dc, label, value.c_str(), x, x + offset, y);
        y += step * L;
    }
    // A label of a letter (Greek in the Symbol font when `greek`), a mark after it and a subscript.
    void soil_row(const char* letter, bool greek, const char* mark, const char* subscript, const std::string& value)
    {
        label_value(dc, "", value.c_str(), x, x + offset, y);
        SetTextColor(dc, report_black);
        SelectObject(dc, greek ? symbol : report_label_font);
        const int32_t letter_y = greek ? y - 2 : y;
        report_text(dc, x + 2, letter_y, letter);
        int32_t at = x + 2 + report_text_width(dc, letter);
        if (mark[0]) {
            SelectObject(dc, report_label_font);
            report_text(dc, at, y, mark);
            at += report_text_width(dc, mark);
        }
        SelectObject(dc, small_fonts[0]);
        report_text(dc, at + 1, y + 6, subscript);
        y += L;
    }
};

}  // namespace

void detail_wall_geometry(HDC dc, int32_t left, int32_t top, int32_t right, int32_t* y, int32_t wall, int32_t definition,
                          int32_t* page)
{
    report_block b{dc, left, top, right, y, page};
    if (!open_block(b, 24, "Geometry, Materials and Criteria"))
        return;
    if (!fnd_retainwall_defs || definition < 0 || definition >= fnd_retainwall_def_count || !fnd_retainingwall_values ||
        wall < 0 || wall >= fnd_retaining_wall_count)
        return;
    const retaining_wall_def& d = fnd_retainwall_defs[definition];
    const fnd_retaining_wall& w = fnd_retainingwall_values[wall];
    const retwall_results empty;
    const retwall_results& r =
        wall < static_cast<int32_t>(fnd_retwall_results.size()) ? fnd_retwall_results[static_cast<size_t>(wall)] : empty;
    const concrete_material* m = mat_conc_data && w.material >= 0 && w.material < mat_conc_count ? &mat_conc_data[w.material] : nullptr;
    const int32_t L = b.L, y0 = *y;
    const char* length = label_of(label_slot_lengths);
    const char* dim = label_of(label_slot_dimensions);
    const char* strength = label_of(label_slot_material_strengths);
    const char* density = label_of(label_slot_weight_densities);
    HFONT symbol = make_symbol_font(dc);
    const bool key = d.key_depth > small_value_threshold;
    const bool single_wall = d.wall_bar_layers == 1;
    const bool single_foot = d.foot_bar_layers == 1;
    const bool water = d.water_height > small_value_threshold;
    auto yes = [](bool on) { return std::string(on ? "YES" : "NO"); };

    column c1{dc, symbol, left + 10, 100, y0, L};
    c1.row("Start Point", point_name(w.start_point));
    c1.row("End Point", point_name(w.end_point), 2);
    double wall_length = 0.0;
    if (w.start_point >= 1 && w.start_point <= fnd_point_count && w.end_point >= 1 && w.end_point <= fnd_point_count)
        wall_length = std::hypot(fnd_points[w.end_point - 1].x - fnd_points[w.start_point - 1].x,
                                 fnd_points[w.end_point - 1].z - fnd_points[w.start_point - 1].z);
    c1.row("Wall Length", value_with_unit(wall_length, length));
    c1.row("Wall Height", value_with_unit(d.wall_height, length));
    c1.row("Wall Thickness", value_with_unit(d.wall_thick, dim));
    c1.row("Wall Int Cover", value_with_unit(d.int_cover, dim));
    c1.row("Wall Ext Cover", value_with_unit(d.ext_cover, dim), 2);
    c1.row("Foot Toe Len.", value_with_unit(d.toe_length, length));
    c1.row("Foot Heel Len.", value_with_unit(d.heel_length, length));
    c1.row("Foot Thickness", value_with_unit(d.foot_thick, dim));
    c1.row("Foot Top Cover", value_with_unit(d.top_cover, dim));
    c1.row("Foot Bot Cover", value_with_unit(d.bot_cover, dim), 2);
    c1.row("Shear Key ?", yes(key));
    if (key) {
        c1.row("Key Width", value_with_unit(d.key_width, dim));
        c1.row("Key Depth", value_with_unit(d.key_depth, dim));
        c1.row("Key Offset", value_with_unit(d.key_offset, dim));
    }
    c1.row("Wall Propped ?", yes(d.propped));

    column c2{dc, symbol, column_x(b, 2), 100, y0, L};
    char code[code_name_size] = "";
    get_code_name(5, global_params.fnd_concrete_code, code);
    c2.row("Design Code", code, 3);
    c2.row("Concrete Weight", m ? value_with_unit(m->weight_density, density) : "");
    c2.row("Concrete f'c", m ? value_with_unit(m->fc, strength) : "");
    c2.row("Steel fy", m ? value_with_unit(m->fy_flexure, strength) : "");
    c2.row("Heel Soil Height", value_with_unit(d.soil_height, length));
    c2.row("Toe Soil Height", value_with_unit(d.toe_depth, length));
    const int32_t alpha_y = c2.y;
    c2.row("Backfill Angle(    )", value_with_unit(d.backfill_angle, "deg"));
    SelectObject(dc, symbol);
    report_text(dc, c2.x + 80, alpha_y - 2, "a");
    c2.row("Water Height", value_with_unit(d.water_height, length));
    c2.row("Heel Surcharge", value_with_unit(d.heel_surcharge, label_of(label_slot_area_loads)), 2);
    const char* heel_state = d.propped ? " (At Rest)" : " (Active)";
    c2.soil_row("g", true, "", "Heel", value_with_unit(d.gamma_heel, density));
    c2.soil_row("f", true, "'", "Heel", value_with_unit(d.phi_heel, "deg"));
    c2.soil_row("K", false, "", "Lat Heel", spread_text(r.K_heel) + heel_state);
    if (water) {
        c2.soil_row("g", true, "", "Heel Sat", value_with_unit(d.gamma_sat_heel, density));
        c2.soil_row("f", true, "'", "Heel Sat", value_with_unit(d.phi_sat_heel, "deg"));
        c2.soil_row("K", false, "", "Lat Heel Sat", spread_text(r.K_heel_saturated) + heel_state);
    }

    column c3{dc, symbol, column_x(b, 3), 120, y0, L};
    if (!single_wall)
        c3.row("Wall Ext Bar", bar_text(d.ext_bar, r.ext_spacing));
    c3.row("Wall Int Bar", bar_text(d.int_bar, r.int_spacing));
    c3.row("Wall Horz Bar", bar_text(d.hor_bar, r.hor_spacing));
    c3.row("Wall Bar Location", single_wall ? "Single Layer" : "Each Face");
    c3.row("Wall Outer Bar", d.outer_bars && !single_wall ? "Horizontal" : "Vertical", 2);
    if (!single_foot)
        c3.row("Foot Top Bar", bar_text(d.top_bar, r.top_spacing));
    c3.row("Foot Bot Bar", bar_text(d.bot_bar, r.bot_spacing));
    c3.row("Foot Long Bar", bar_text(d.long_bar, r.long_spacing));
    c3.row("Foot bar Location", single_foot ? "Single Layer" : "Each Face", 2);
    c3.soil_row("g", true, "", "Toe", value_with_unit(d.gamma_toe, density));
    c3.soil_row("f", true, "'", "Toe", value_with_unit(d.phi_toe, "deg"));
    c3.soil_row("K", false, "", "Lat Toe", spread_text(r.K_toe) + (d.propped ? " (At Rest)" : " (Passive)"));

    SelectObject(dc, report_value_font);
    DeleteObject(symbol);
    *y = std::max(*y, c3.y + 2 * L) + (key ? 6 : 3) * L + (single_wall ? L : 0) + (single_foot ? L : 0);
}
