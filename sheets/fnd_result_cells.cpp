#include "sheets/fnd_result_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/concrete_code_factors.h"
#include "design/design_all_footings.h"
#include "design/design_cut_flexure.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"
#include "analysis/fnd_soil_pressure.h"
#include "design/slab_stability.h"
#include "model/fnd_element_results.h"
#include "model/fnd_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "sheets/result_tables.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "walls/rounding_helpers.h"

void cell_label(result_cell& cell, const char* label, int32_t width)
{
    char text[result_cell_text_size];
    const size_t n = strnlen(label, static_cast<size_t>(std::clamp(width, 0, result_cell_text_size - 1)));
    std::memcpy(text, label, n);
    text[n] = '\0';
    set_cell_text(cell, text);
    cell.label_flag = 1;
}

void cell_number(result_cell& cell, double value)
{
    set_cell_text(cell, format_browse_number(value));
}

void cell_unity(result_cell& cell, double value)
{
    if (value > 9.999)
        set_cell_text(cell, "9.999+");
    else
        cell_number(cell, value);
}

void cell_combination(result_cell& cell, int32_t stored)
{
    char text[16];
    if (stored == -1)
        std::snprintf(text, sizeof text, "NC");
    else
        std::snprintf(text, sizeof text, "%d", stored);
    set_cell_text(cell, text);
}

namespace {

const char* bar_name(int32_t bar)
{
    return bar >= 0 && bar < rebar_data_capacity ? rebar_data[bar].name : "";
}

// "%s@%s%s": bar name, spacing with the spreadsheet decimals, dimension unit; " " without spacing.
void bar_at_spacing(result_cell& cell, int32_t bar, double spacing)
{
    if (spacing <= 0.0) {
        set_cell_text(cell, " ");
    } else {
        char name[rebar_name_size + 1];
        std::snprintf(name, sizeof name, "%s", trim_copy(bar_name(bar), 1));
        trim_right(name);
        char text[result_cell_text_size];
        std::snprintf(text, sizeof text, "%s@%s%s", name, format_spread_number(spacing), units_labels[label_slot_dimensions]);
        set_cell_text(cell, text);
    }
    cell.label_flag = 1;
}

void count_and_bar(result_cell& cell, int32_t count, int32_t bar)
{
    char text[result_cell_text_size];
    std::snprintf(text, sizeof text, "%d%s", count, bar_name(bar));
    set_cell_text(cell, text);
    cell.label_flag = 1;
}

const char* footing_point_label(const footing_solution& f)
{
    return f.support_index >= 0 && f.support_index < fnd_point_count ? fnd_points[f.support_index].label : "";
}

const footing_def* definition_of(const footing_solution& f)
{
    return fnd_footing_defs && f.footing_def_index >= 0 && f.footing_def_index < fnd_footing_def_count
               ? &fnd_footing_defs[f.footing_def_index]
               : nullptr;
}

void footing_geometry(const footing_solution& f, const footing_def* d, result_cell* cells)
{
    if (f.designed) {
        cell_number(cells[2], f.length);
        cell_number(cells[3], f.width);
        cell_number(cells[4], f.thickness);
    } else {
        set_cell_text(cells[2], "Not Designed");
        set_cell_text(cells[3], "");
        set_cell_text(cells[4], "");
    }
    cell_number(cells[5], f.ecc_x);
    cell_number(cells[6], f.ecc_z);
    if (d) {
        cell_number(cells[7], d->ped_height);
        cell_number(cells[8], d->ped_x);
        cell_number(cells[9], d->ped_z);
    }
}

void bottom_steel(result_cell& cell, const footing_solution& f, int32_t direction, int32_t given, int32_t designed)
{
    if (f.controlling_direction == direction) {
        const int32_t banded = f.region_bar_count[0] + f.region_bar_count[1] + f.region_bar_count[2];
        char text[result_cell_text_size];
        std::snprintf(text, sizeof text, "%s(banded)", format_browse_number(banded * f.bottom_bar_area));
        set_cell_text(cell, text);
    } else {
        cell_number(cell, (given != 0 ? given : designed) * f.bottom_bar_area);
    }
}

void footing_steel(const footing_solution& f, result_cell* cells)
{
    bottom_steel(cells[2], f, 1, f.bottom_bar_count_set_x, f.bottom_bar_count_x);
    bottom_steel(cells[3], f, 2, f.bottom_bar_count_set_z, f.bottom_bar_count_z);
    if (f.has_top_bars) {
        cell_number(cells[4], (f.top_bar_count_set_x != 0 ? f.top_bar_count_set_x : f.top_bar_count_x) * f.top_bar_area);
        cell_number(cells[5], (f.top_bar_count_set_z != 0 ? f.top_bar_count_set_z : f.top_bar_count_z) * f.top_bar_area);
    } else {
        cell_number(cells[4], 0.0);
        cell_number(cells[5], 0.0);
    }
    if (f.has_pedestal) {
        count_and_bar(cells[6], f.pedestal_bar_count, f.pedestal_tension_bar_size);
        cell_ties(cells[7], f.tie_bar_size, static_cast<int32_t>(round_to_ten_thousandth(f.tie_spacing)));
    } else {
        set_cell_text(cells[6], "");
        set_cell_text(cells[7], "");
    }
    // A failed design shows no steel.
    if (f.status < 0.0)
        for (int32_t c : {2, 3, 6, 7})
            set_cell_text(cells[c], "");
}

void footing_code_check(const footing_solution& f, result_cell* cells)
{
    cell_number(cells[2], f.max_bearing_ratio);
    cell_number(cells[3], f.max_bearing_value);
    cell_combination(cells[4], f.max_bearing_comb);
    cell_number(cells[5], f.phi_mn_z > 1e-8 ? f.max_mu_xx / f.phi_mn_z : 0.0);
    cell_number(cells[6], f.max_mu_xx);
    cell_number(cells[7], f.max_mu_xx_comb);
    cell_number(cells[8], f.phi_mn_x > 1e-8 ? f.max_mu_zz / f.phi_mn_x : 0.0);
    cell_number(cells[9], f.max_mu_zz);
    cell_number(cells[10], f.max_mu_zz_comb);
}

void footing_pedestal(const footing_solution& f, result_cell* cells)
{
    cell_number(cells[2], f.pedestal_unity);
    cell_number(cells[3], f.pedestal_governing_comb + 1);
    cell_unity(cells[4], f.pedestal_shear_uc);
    cell_combination(cells[5], f.pedestal_shear_comb);
    if (f.punching_ratio == -999.0) {
        set_cell_text(cells[6], "NA");
        set_cell_text(cells[7], "NC");
    } else {
        cell_unity(cells[6], f.punching_ratio);
        char text[16];
        std::snprintf(text, sizeof text, "%d", f.punching_comb);
        set_cell_text(cells[7], text);
    }
}

void safety_factor(result_cell* cells, double factor, int32_t combination)
{
    if (factor == 1000.0)
        set_cell_text(cells[0], "");
    else
        cell_number(cells[0], factor);
    cell_number(cells[1], combination);
}

void footing_safety(const footing_solution& f, result_cell* cells)
{
    safety_factor(cells + 2, f.min_osf_xx, f.min_osf_xx_comb);
    safety_factor(cells + 4, f.min_osf_zz, f.min_osf_zz_comb);
    safety_factor(cells + 6, f.min_sr_xx, f.min_sr_xx_comb);
    safety_factor(cells + 8, f.min_sr_zz, f.min_sr_zz_comb);
}

void footing_shear(const footing_solution& f, result_cell* cells)
{
    const double force = units_factors[factor_slot_forces] != 0.0 ? units_factors[factor_slot_forces] : 1.0;
    cell_number(cells[2], f.one_way_ratio_x);
    cell_number(cells[3], f.one_way_ratio_x * f.vc_one_way_x * phi_factors[4] / force);
    char text[16];
    std::snprintf(text, sizeof text, "%d", f.one_way_comb_x);
    set_cell_text(cells[4], text);
    cell_number(cells[5], f.one_way_ratio_z);
    cell_number(cells[6], f.one_way_ratio_z * f.vc_one_way_z * phi_factors[4] / force);
    cell_number(cells[7], f.one_way_comb_z);
}

void footing_row(int32_t table_id, int32_t row, result_cell* cells)
{
    if (row < 0 || row >= fnd_footing_solution_count || !fnd_footing_solutions[row])
        return;
    const footing_solution& f = *fnd_footing_solutions[row];
    const footing_def* d = definition_of(f);
    cell_label(cells[0], footing_point_label(f), label_size - 1);
    cell_label(cells[1], d ? d->label : "", footing_label_size - 1);
    switch (table_id) {
    case 900: footing_geometry(f, d, cells); break;
    case 901: footing_steel(f, cells); break;
    case 902: footing_code_check(f, cells); break;
    case 903: footing_pedestal(f, cells); break;
    case 904: footing_safety(f, cells); break;
    case 30147: footing_shear(f, cells); break;
    default: break;
    }
}

void bar_callout(result_cell& cell, const design_cut_face& face)
{
    set_cell_text(cell, format_rebar_text(face.bar_count, face.bar_size, 0, 0));
}

void design_cut_row(int32_t row, result_cell* cells)
{
    if (row < 0 || row >= static_cast<int32_t>(free_design_cuts.size()))
        return;
    const design_cut& cut = free_design_cuts[static_cast<size_t>(row)];
    cell_label(cells[0], cut.label, design_cut_label_size - 1);
    cell_number(cells[1], cut.top.ratio);
    cell_number(cells[2], cut.bottom.ratio);
    cell_number(cells[3], cut.shear_ratio);
    cell_number(cells[4], cut.top.mn * cut.top.phi);
    cell_number(cells[5], cut.bottom.mn * cut.bottom.phi);
    cell_number(cells[6], cut.vc * phi_factors[4]);
    bar_callout(cells[7], cut.top);
    bar_callout(cells[8], cut.bottom);
}

void strip_row(int32_t row, result_cell* cells)
{
    if (row < 0 || row >= fnd_strip_count)
        return;
    const fnd_strip& strip = fnd_strips[row];
    const strip_design_result& design = fnd_strip_designs[row];
    const bool mid_depth = slab_rebar_option(slab_design_rule(strip.design_rule)) == slab_rebar_mid_depth;
    // The governing cut of each check: ties go to the later cut; a maximum of 0 names none.
    const char* names[3] = {"NA", "NA", "NA"};
    double maxima[3] = {0.0, 0.0, 0.0};
    for (const design_cut& cut : fnd_strip_cuts[row]) {
        if (!cut.designed)
            continue;
        const double ratios[3] = {cut.top.ratio, cut.bottom.ratio, cut.shear_ratio};
        for (int32_t k = 0; k < 3; ++k)
            if (ratios[k] >= maxima[k]) {
                maxima[k] = ratios[k];
                names[k] = cut.label;
            }
    }
    for (int32_t k = 0; k < 3; ++k)
        if (maxima[k] == 0.0)
            names[k] = "NA";
    cell_label(cells[0], strip.label, label_size - 1);
    cell_unity(cells[1], maxima[0]);
    if (design.top.spacing > 0.0 && !mid_depth)
        bar_at_spacing(cells[2], design.top.bar_size, design.top.spacing);
    else
        bar_at_spacing(cells[2], -1, 0.0);
    cell_label(cells[3], mid_depth ? " " : names[0], design_cut_label_size - 1);
    cell_unity(cells[4], maxima[1]);
    bar_at_spacing(cells[5], design.bottom.bar_size, design.bottom.spacing);
    cell_label(cells[6], names[1], design_cut_label_size - 1);
    cell_unity(cells[7], maxima[2]);
    cell_label(cells[8], names[2], design_cut_label_size - 1);
}

// The combination and item of a row from the table's look-up lists; false for a row outside them.
bool lookup_row(int32_t table_id, int32_t row, int32_t* combination, int32_t* item)
{
    const result_grid_def* def = browser_table_for_id(table_id);
    if (!def || row < 0 || row >= static_cast<int32_t>(def->row_key1.size()) ||
        row >= static_cast<int32_t>(def->row_key2.size()))
        return false;
    *combination = def->row_key1[static_cast<size_t>(row)];
    *item = def->row_key2[static_cast<size_t>(row)];
    return true;
}

void beam_section_row(int32_t row, result_cell* cells)
{
    int32_t c = 0, b = 0;
    if (!lookup_row(30104, row, &c, &b))
        return;
    const result_grid_def* def = browser_table_for_id(30104);
    const int32_t offset = row < static_cast<int32_t>(def->row_key3.size()) ? def->row_key3[static_cast<size_t>(row)] : 0;
    if (c < 0 || c >= static_cast<int32_t>(fnd_results.combinations.size()) || b < 0 || b >= fnd_beam_count)
        return;
    const auto& forces = fnd_results.combinations[static_cast<size_t>(c)].beam_forces;
    const size_t first = static_cast<size_t>(b) * static_cast<size_t>(std::max(0, fnd_results.num_sections));
    const size_t at = first + static_cast<size_t>(std::max(0, offset));
    if (at >= forces.size())
        return;
    char text[16];
    if (offset == 0) {
        std::snprintf(text, sizeof text, "%d", c + 1);
        set_cell_text(cells[0], text);
        const int32_t beam = forces[first].header.item >= 0 && forces[first].header.item < fnd_beam_count
                                 ? forces[first].header.item
                                 : b;
        cell_label(cells[1], fnd_beams[beam].label, label_size - 1);
    } else {
        set_cell_text(cells[0], " ");
        set_cell_text(cells[1], " ");
        cells[1].label_flag = 1;
    }
    std::snprintf(text, sizeof text, "%d", offset / (fnd_results.num_sections_between + 1) + 1);
    set_cell_text(cells[2], text);
    cell_number(cells[3], forces[at].values[1]);
    cell_number(cells[4], forces[at].values[3]);
    cell_number(cells[5], forces[at].values[5]);
}

// The position of load combination k (0-based) in the footing design's combination list, -1 none.
int32_t footing_combination_position(int32_t k)
{
    for (int32_t pos = 0; pos < footing_LC_count && pos < footing_combination_capacity; ++pos)
        if (footing_LC_data[pos].combination == k + 1)
            return pos;
    return -1;
}

void footing_soil_pressure_row(int32_t row, result_cell* cells)
{
    int32_t c = 0, i = 0;
    if (!lookup_row(30145, row, &c, &i))
        return;
    if (c < 0 || c >= static_cast<int32_t>(fnd_results.combinations.size()) || i < 0 ||
        i >= fnd_footing_solution_count || !fnd_footing_solutions[i])
        return;
    const footing_solution& f = *fnd_footing_solutions[i];
    char text[16];
    std::snprintf(text, sizeof text, "%d", c + 1);
    set_cell_text(cells[0], text);
    cell_label(cells[1], f.label, footing_label_length - 1);
    const auto& stresses = fnd_results.combinations[static_cast<size_t>(c)].node_stresses;
    if (f.support_index >= 0 && f.support_index < static_cast<int32_t>(stresses.size()))
        fnd_soil_pressure_cells(stresses[static_cast<size_t>(f.support_index)], cells + 2);
    const int32_t pos = footing_combination_position(c);
    const int32_t corner = pos >= 0 ? f.max_bearing_corner[pos] : 0;
    if (corner >= 1 && corner <= 4) {
        const char letter[2] = {static_cast<char>('A' + corner - 1), '\0'};
        set_cell_text(cells[5], letter);
    }
    cells[5].label_flag = 1;
}

// Slab and beam soil pressures: the item's governing point of the combination, its pressure
// cells and its label.
void governing_soil_pressure_row(int32_t table_id, int32_t row, result_cell* cells)
{
    int32_t c = 0, item = 0;
    if (!lookup_row(table_id, row, &c, &item))
        return;
    const bool slabs = table_id == 30143;
    if (c < 0 || c >= static_cast<int32_t>(fnd_results.combinations.size()) || item < 0 ||
        item >= (slabs ? fnd_slab_count : fnd_beam_count))
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", c + 1);
    set_cell_text(cells[0], text);
    cell_label(cells[1], slabs ? fnd_slabs[item].label : fnd_beams[item].label, label_size - 1);
    const auto& entries = slabs ? fnd_max_soil_prs_points.slabs : fnd_max_soil_prs_points.beams;
    if (static_cast<size_t>(item) >= entries.size() || static_cast<size_t>(c) >= entries[item].size())
        return;
    const int32_t point = entries[static_cast<size_t>(item)][static_cast<size_t>(c)];
    const auto& stresses = fnd_results.combinations[static_cast<size_t>(c)].node_stresses;
    if (point < 0 || point >= fnd_point_count || point >= static_cast<int32_t>(stresses.size()))
        return;
    fnd_soil_pressure_cells(stresses[static_cast<size_t>(point)], cells + 2);
    cell_label(cells[5], fnd_points[point].label, label_size - 1);
}

const char* location_text(int32_t code)
{
    switch (code) {
    case 1: return "INTERIOR";
    case 2: case 4: return "EDGE";
    case 3: return "CORNER";
    default: return nullptr;
    }
}

void location_cell(result_cell& cell, int32_t code, const char* none)
{
    const char* text = location_text(code);
    set_cell_text(cell, text ? text : none);
}

void pedestal_label(result_cell& cell, const fnd_pedestal& pedestal)
{
    if (pedestal.point >= 1 && pedestal.point <= fnd_point_count)
        set_cell_text(cell, fnd_points[pedestal.point - 1].label);
}

void pedestal_punching_row(const pedestal_punching& p, result_cell* cells)
{
    if (p.location == 0) {
        for (int32_t c = 1; c <= 8; ++c)
            set_cell_text(cells[c], "NC");
        return;
    }
    if (p.capacity == 0.0)
        cell_number(cells[1], 0.0);
    else
        cell_unity(cells[1], p.total_stress / p.capacity);
    cell_combination(cells[2], p.combination);
    location_cell(cells[3], p.location, "NC");
    cell_number(cells[4], p.vu);
    cell_number(cells[5], p.muz);
    cell_number(cells[6], p.mux);
    cell_number(cells[7], p.total_stress);
    cell_number(cells[8], p.capacity);
}

void pedestal_geometry_row(const fnd_pedestal& pedestal, const pedestal_punching& p, result_cell* cells)
{
    cell_label(cells[1], pedestal.shape, label_size - 1);
    cells[1].label_flag = 0;
    location_cell(cells[2], p.location, "NA");
    const double values[7] = {p.d, p.l1, p.l2, p.j_xx, p.j_zz, p.gamma_x, p.gamma_z};
    for (int32_t k = 0; k < 7; ++k)
        cell_number(cells[3 + k], values[k]);
}

void pedestal_design_row(const fnd_pedestal& pedestal, const pedestal_design& d, result_cell* cells)
{
    // A pedestal of no height has no design.
    if (pedestal.height * section_dimension_factor < 1e-8) {
        for (int32_t c = 1; c <= 7; ++c)
            set_cell_text(cells[c], "NC");
        return;
    }
    cell_unity(cells[1], d.bending_uc);
    cell_combination(cells[2], d.combination);
    cell_unity(cells[3], d.shear_uc);
    const char direction[2] = {d.shear_direction == 'x' || d.shear_direction == 'z' ? d.shear_direction : ' ', '\0'};
    set_cell_text(cells[4], direction);
    cells[4].label_flag = 1;
    cell_number(cells[5], d.phi);
    count_and_bar(cells[6], d.bar_count, d.bar_size);
    cell_ties(cells[7], d.tie_size, d.tie_spacing);
    // The spare cell: required over provided development length; a length provided of 0 has no
    // ratio.
    if (d.ld_required == 0.0)
        set_cell_text(cells[8], "");
    else if (d.ld_provided == 0.0)
        set_cell_text(cells[8], "NA");
    else
        cell_number(cells[8], d.ld_required / d.ld_provided);
}

// The pedestal design's record as the punching and design tables show it: M1 turns about the
// pedestal's local x axis, b1 runs along its local z axis.
pedestal_punching punching_of(const pedestal_result& r)
{
    pedestal_punching p{};
    p.vu = r.Vu;
    p.mux = r.M1;
    p.muz = r.M2;
    p.total_stress = r.stress;
    p.capacity = r.capacity;
    p.combination = r.block.governing;
    p.location = r.block.perimeter_kind;
    p.d = r.block.d;
    p.l1 = r.block.b1;
    p.l2 = r.block.b2;
    p.j_xx = r.Jc1;
    p.j_zz = r.Jc2;
    p.gamma_x = r.gamma_v1;
    p.gamma_z = r.gamma_v2;
    return p;
}

// The design keeps no shear direction, phi or tie bar of a pedestal yet: those cells stay empty.
pedestal_design design_of(const pedestal_result& r)
{
    pedestal_design d{};
    d.bending_uc = r.envelope.unity;
    d.shear_uc = r.envelope.shear_unity;
    d.combination = r.envelope.governing;
    d.bar_count = r.envelope.bar_count;
    d.bar_size = r.envelope.bar_size;
    d.tie_size = -1;
    d.tie_spacing = static_cast<int32_t>(r.envelope.tie_spacing);
    d.ld_required = r.design_values[1];
    d.ld_provided = r.design_values[2];
    return d;
}

void pedestal_row(int32_t table_id, int32_t row, result_cell* cells)
{
    if (row < 0 || row >= fnd_pedestal_count)
        return;
    const fnd_pedestal& pedestal = fnd_pedestals[row];
    const pedestal_result r =
        row < static_cast<int32_t>(fnd_pedestal_results.size()) ? fnd_pedestal_results[static_cast<size_t>(row)]
                                                                : pedestal_result{};
    pedestal_label(cells[0], pedestal);
    switch (table_id) {
    case 30120: pedestal_punching_row(punching_of(r), cells); break;
    case 30121: pedestal_geometry_row(pedestal, punching_of(r), cells); break;
    default: pedestal_design_row(pedestal, design_of(r), cells); break;
    }
}

// A safety ratio: "NA" when both terms are below 1e-8.
void safety_ratio(result_cell& cell, double numerator, double denominator)
{
    if (numerator < 1e-8 && denominator < 1e-8)
        set_cell_text(cell, "NA");
    else
        cell_unity(cell, numerator / denominator);
}

void slab_stability_row(int32_t table_id, int32_t row, result_cell* cells)
{
    int32_t c = 0, slab = 0;
    if (!lookup_row(table_id, row, &c, &slab))
        return;
    if (c < 0 || slab < 0 || slab >= fnd_slab_count)
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", c + 1);
    set_cell_text(cells[0], text);
    cell_label(cells[1], fnd_slabs[slab].label, label_size - 1);
    if (slab >= static_cast<int32_t>(fnd_slab_stability.size()))
        return;
    const slab_stability_results& r = fnd_slab_stability[static_cast<size_t>(slab)];
    const size_t k = static_cast<size_t>(c);
    if (k >= r.Mo_xx.size() || k >= r.Ms_xx.size() || k >= r.Mo_zz.size() || k >= r.Ms_zz.size() ||
        k >= r.Va_xx.size() || k >= r.Vr_xx.size() || k >= r.Va_zz.size() || k >= r.Vr_zz.size())
        return;
    slab_stability s{};
    s.mo_xx = r.Mo_xx[k], s.ms_xx = r.Ms_xx[k], s.mo_zz = r.Mo_zz[k], s.ms_zz = r.Ms_zz[k];
    s.va_xx = r.Va_xx[k], s.vr_xx = r.Vr_xx[k], s.va_zz = r.Va_zz[k], s.vr_zz = r.Vr_zz[k];
    if (table_id == 30141) {
        const double values[4] = {s.mo_xx, s.ms_xx, s.mo_zz, s.ms_zz};
        for (int32_t k = 0; k < 4; ++k)
            cell_number(cells[2 + k], values[k]);
        safety_ratio(cells[6], s.ms_xx, s.mo_xx);
        safety_ratio(cells[7], s.ms_zz, s.mo_zz);
    } else {
        const double values[4] = {s.va_xx, s.vr_xx, s.va_zz, s.vr_zz};
        for (int32_t k = 0; k < 4; ++k)
            cell_number(cells[2 + k], values[k]);
        safety_ratio(cells[6], s.vr_xx, s.va_xx);
        safety_ratio(cells[7], s.vr_zz, s.va_zz);
    }
}

void unity_or_zero(result_cell& cell, double demand, double capacity)
{
    if (capacity == 0.0)
        cell_number(cell, 0.0);
    else
        cell_unity(cell, demand / capacity);
}

void point_label_cell(result_cell& cell, int32_t point)
{
    if (point >= 1 && point <= fnd_point_count)
        cell_label(cell, fnd_points[point - 1].label, label_size - 1);
}

// The pile check's record as the pile tables show it.
pile_check_result pile_of(const pile_check_record& r)
{
    pile_check_result p{};
    p.point = r.point;
    p.definition = r.pile_def;
    p.forces[0] = r.max_shear, p.forces[1] = r.max_compression, p.forces[2] = r.max_tension;
    p.capacities[0] = r.shear_capacity, p.capacities[1] = r.compression_capacity;
    p.capacities[2] = r.tension_capacity;
    p.combinations[0] = r.shear_comb, p.combinations[1] = r.compression_comb, p.combinations[2] = r.tension_comb;
    p.punching = r.punching_load;
    p.punching_capacity = r.punching_capacity;
    p.punching_combination = r.block.governing;
    p.location = r.block.perimeter_kind;
    p.d = r.block.d;
    p.l1 = r.block.b1;
    p.l2 = r.block.b2;
    return p;
}

void pile_row(int32_t table_id, int32_t row, result_cell* cells)
{
    if (row < 0 || row >= static_cast<int32_t>(pile_code_checks.size()))
        return;
    const pile_check_result p = pile_of(pile_code_checks[static_cast<size_t>(row)]);
    point_label_cell(cells[0], p.point);
    cells[0].label_flag = 0;
    const pile_def* def = fnd_pile_defs && p.definition >= 0 && p.definition < fnd_pile_def_count
                              ? &fnd_pile_defs[p.definition]
                              : nullptr;
    cell_label(cells[1], def ? def->label : "", label_size - 1);
    switch (table_id) {
    case 30126:
        if (p.location == 0) {
            set_cell_text(cells[2], "NC");
        } else {
            unity_or_zero(cells[2], p.punching, p.punching_capacity);
        }
        cell_combination(cells[3], p.punching_combination);
        location_cell(cells[4], p.location, "NC");
        cell_number(cells[5], p.punching);
        if (p.location == 0)
            set_cell_text(cells[6], "NC");
        else
            cell_number(cells[6], p.punching_capacity);
        break;
    case 30127:
        set_cell_text(cells[2], def && def->shape != 0 ? "Square" : "Round");
        location_cell(cells[3], p.location, "NC");
        cell_number(cells[4], p.d);
        cell_number(cells[5], p.l1);
        cell_number(cells[6], p.l2);
        break;
    default:
        // A capacity of 0 still gives a ratio: the check divides by at least 1e-8.
        for (int32_t k = 0; k < 3; ++k) {
            cell_unity(cells[2 + 3 * k], p.forces[k] / std::max(p.capacities[k], 1e-8));
            cell_number(cells[3 + 3 * k], p.forces[k]);
            cell_combination(cells[4 + 3 * k], p.combinations[k]);
        }
        break;
    }
}

void length_pair(result_cell& cell, double first, double second, bool three_piles)
{
    if (!three_piles) {
        cell_number(cell, first);
        return;
    }
    char a[64];
    std::snprintf(a, sizeof a, "%s", format_browse_number(first));
    char text[result_cell_text_size];
    std::snprintf(text, sizeof text, "%s (%s)", a, format_browse_number(second));
    set_cell_text(cell, text);
}

void value_then_combination(result_cell* cells, double value, int32_t combination)
{
    cell_number(cells[0], value);
    cell_combination(cells[1], combination);
}

// The governing moment about one axis: the bottom (positive) or top (negative) face moment of
// larger magnitude, the bottom on a tie.
void governing_face_moment(result_cell* cells, const pile_cap_record& p, int32_t bottom, int32_t top)
{
    const int32_t k = std::fabs(p.face_moment[top]) > std::fabs(p.face_moment[bottom]) ? top : bottom;
    value_then_combination(cells, p.face_moment[k], p.face_moment_comb[k]);
}

void pile_cap_row(int32_t table_id, int32_t row, result_cell* cells)
{
    if (row < 0 || row >= static_cast<int32_t>(pile_cap_results.size()))
        return;
    const pile_cap_record& p = pile_cap_results[static_cast<size_t>(row)];
    point_label_cell(cells[0], p.point);
    const pile_cap_def* def = fnd_pilecap_defs && p.definition >= 0 && p.definition < fnd_pilecap_def_count
                                  ? &fnd_pilecap_defs[p.definition]
                                  : nullptr;
    cell_label(cells[1], def ? def->label : "", label_size - 1);
    // Layer A of the cap design (moments at the z faces, bars along z) is Mu-xx and the z-direction
    // steel; layer B is Mu-zz and the x-direction steel.
    switch (table_id) {
    case 30131: {
        const bool three_piles = def && def->pile_count == 1;
        length_pair(cells[2], p.plan[0], p.plan[2], three_piles);
        length_pair(cells[3], p.plan[1], p.plan[3], three_piles);
        if (def) {
            cell_number(cells[4], def->thickness);
            cell_number(cells[5], def->ped_height);
            cell_number(cells[6], def->ped_x);
            cell_number(cells[7], def->ped_z);
        }
        break;
    }
    case 30132:
        for (int32_t k = 0; k < 4; ++k)
            cell_number(cells[2 + k], p.design_steel[k]);
        if (p.pedestal_designed && def) {
            const design_rule_record& rule = slab_design_rule(def->design_rule);
            count_and_bar(cells[6], p.pedestal.bar_count, rule.rebar_ints[5]);
            cell_ties(cells[7], rule.rebar_ints[6], static_cast<int32_t>(round_to_ten_thousandth(p.pedestal.tie_spacing)));
        } else {
            set_cell_text(cells[6], "");
            set_cell_text(cells[7], "");
        }
        break;
    case 30133:
        governing_face_moment(cells + 2, p, 0, 2);
        governing_face_moment(cells + 4, p, 1, 3);
        value_then_combination(cells + 6, p.ped_Vu, p.ped_comb);
        if (p.ped_stress == -999.0)
            set_cell_text(cells[6], "");
        value_then_combination(cells + 8, p.section_shear[1], p.section_shear_comb[1]);
        value_then_combination(cells + 10, p.section_shear[0], p.section_shear_comb[0]);
        break;
    case 30134:
        cell_unity(cells[2], p.pedestal.unity);
        cell_combination(cells[3], p.pedestal.governing);
        cell_unity(cells[4], p.pedestal.shear_unity);
        cell_combination(cells[5], p.pedestal_shear_comb);
        if (p.ped_stress == -999.0)
            set_cell_text(cells[6], "NA");
        else
            unity_or_zero(cells[6], p.ped_stress, p.ped_capacity);
        cell_combination(cells[7], p.ped_comb);
        break;
    default: {
        const double uc[4] = {p.shear_uc, p.compression_uc, p.tension_uc, p.punching_uc};
        const int32_t pile[4] = {p.shear_pile, p.compression_pile, p.tension_pile, p.punching_pile};
        const int32_t comb[4] = {p.shear_comb, p.compression_comb, p.tension_comb, p.punching_comb};
        for (int32_t k = 0; k < 4; ++k) {
            cell_unity(cells[2 + 3 * k], uc[k]);
            // The compression group marks a missing pile itself; the others follow the combination.
            const bool no_pile = k == 1 ? pile[k] == -1 : comb[k] == -1;
            if (no_pile) {
                set_cell_text(cells[3 + 3 * k], "NC");
            } else {
                char text[16];
                std::snprintf(text, sizeof text, "%d", pile[k]);
                set_cell_text(cells[3 + 3 * k], text);
            }
            cell_combination(cells[4 + 3 * k], comb[k]);
        }
        break;
    }
    }
}

void unity_then_combination(result_cell* cells, const value_and_combination& v)
{
    cell_unity(cells[0], v.value);
    cell_combination(cells[1], v.combination);
}

// Stability: unity value, combination and the value, all "NC" without a governing combination.
void stability_group(result_cell* cells, const value_and_combination& v, double value)
{
    if (v.combination == -1) {
        for (int32_t k = 0; k < 3; ++k)
            set_cell_text(cells[k], "NC");
        return;
    }
    unity_then_combination(cells, v);
    cell_number(cells[2], value);
}

// What the wall tables show of a wall's design record. Capacity pairs are the nominal value and
// its strength-reduction factor; spacings are in section-dimension units.
struct retaining_wall_check {
    value_and_combination heel_flexure, toe_flexure, heel_shear, toe_shear;  // unity values
    value_and_combination wall_interior, wall_exterior, wall_shear;
    double mn_interior[2], mn_exterior[2], mn_heel[2], mn_toe[2];
    double vn_wall, vn_heel, vn_toe;
    double spacing_interior, spacing_exterior, spacing_horizontal;
    double spacing_footing_top, spacing_footing_bottom, spacing_footing_long, spacing_dowel;
    value_and_combination bearing;  // unity value
    double allowable_bearing;
    value_and_combination overturning;  // unity value
    double overturning_moment;
    value_and_combination sliding;      // unity value
    double sliding_force;
};

retaining_wall_check wall_check_of(const retwall_results& r)
{
    retaining_wall_check w{};
    w.heel_flexure = {r.heel_flexure_uc, r.heel_flexure_comb};
    w.toe_flexure = {r.toe_flexure_uc, r.toe_flexure_comb};
    w.heel_shear = {r.heel_shear_uc, r.heel_shear_comb};
    w.toe_shear = {r.toe_shear_uc, r.toe_shear_comb};
    w.wall_interior = {r.interior_uc, r.interior_comb};
    w.wall_exterior = {r.exterior_uc, r.exterior_comb};
    w.wall_shear = {r.stem_shear_uc, r.stem_shear_comb};
    w.mn_interior[0] = r.interior.Mn, w.mn_interior[1] = r.interior.phi;
    w.mn_exterior[0] = r.exterior.Mn, w.mn_exterior[1] = r.exterior.phi;
    w.mn_heel[0] = r.heel_Mn, w.mn_heel[1] = r.heel_phi;
    w.mn_toe[0] = r.toe_Mn, w.mn_toe[1] = r.toe_phi;
    w.vn_wall = r.stem_Vc, w.vn_heel = r.heel_Vc, w.vn_toe = r.toe_Vc;
    w.spacing_interior = r.int_spacing, w.spacing_exterior = r.ext_spacing, w.spacing_horizontal = r.hor_spacing;
    w.spacing_footing_top = r.top_spacing, w.spacing_footing_bottom = r.bot_spacing;
    w.spacing_footing_long = r.long_spacing, w.spacing_dowel = r.dowel_spacing;
    w.bearing = {r.bearing_uc, r.bearing_comb};
    w.allowable_bearing = r.allowable_bearing;
    w.overturning = {r.overturning_uc, r.overturning_comb};
    w.overturning_moment = r.overturning_moment;
    w.sliding = {r.sliding_uc, r.sliding_comb};
    w.sliding_force = r.sliding_force;
    return w;
}

void wall_steel(const retaining_wall_def& d, const retaining_wall_check& w, result_cell* cells)
{
    const bool single_layer = d.wall_bar_layers == 1;
    bar_at_spacing(cells[1], d.int_bar, w.spacing_interior);
    if (single_layer) {
        set_cell_text(cells[2], " ");
        cells[2].label_flag = 1;
    } else {
        bar_at_spacing(cells[2], d.ext_bar, w.spacing_exterior);
    }
    bar_at_spacing(cells[3], d.hor_bar, w.spacing_horizontal);
    if (d.foot_bar_layers == 1) {
        set_cell_text(cells[4], " ");
        cells[4].label_flag = 1;
    } else {
        bar_at_spacing(cells[4], d.top_bar, w.spacing_footing_top);
    }
    bar_at_spacing(cells[5], d.bot_bar, w.spacing_footing_bottom);
    bar_at_spacing(cells[6], d.long_bar, w.spacing_footing_long);
    // Dowels: none for a monolithic pour; one layer matching the inside face; two layers add the
    // outside face's bars.
    result_cell& dowels = cells[7];
    dowels.label_flag = 1;
    char name[rebar_name_size + 1];
    std::snprintf(name, sizeof name, "%s", bar_name(d.int_bar));
    trim_right(name);
    char inside[result_cell_text_size];
    std::snprintf(inside, sizeof inside, "%s@%s%s", name, format_spread_number(w.spacing_dowel),
                  units_labels[label_slot_dimensions]);
    if (d.continuity == 1) {
        set_cell_text(dowels, "N/A");
    } else if (d.foot_dowels == 0 || (d.foot_dowels == 1 && single_layer)) {
        set_cell_text(dowels, inside);
    } else if (d.foot_dowels == 1) {
        char outside[rebar_name_size + 1];
        std::snprintf(outside, sizeof outside, "%s", bar_name(d.ext_bar));
        trim_right(outside);
        char text[result_cell_text_size];
        std::snprintf(text, sizeof text, "%s  %s@%s %s", inside, outside, format_spread_number(w.spacing_exterior),
                      units_labels[label_slot_dimensions]);
        set_cell_text(dowels, text);
    }
}

void retaining_wall_row(int32_t table_id, int32_t row, result_cell* cells)
{
    if (row < 0 || row >= fnd_retaining_wall_count || !fnd_retainingwall_values ||
        row >= static_cast<int32_t>(fnd_retwall_results.size()))
        return;
    const fnd_retaining_wall& wall = fnd_retainingwall_values[row];
    const retaining_wall_check w = wall_check_of(fnd_retwall_results[static_cast<size_t>(row)]);
    cell_label(cells[0], wall.label, label_size - 1);
    const retaining_wall_def* d = fnd_retainwall_defs && wall.definition >= 0 && wall.definition < fnd_retainwall_def_count
                                      ? &fnd_retainwall_defs[wall.definition]
                                      : nullptr;
    const double phi_shear = phi_factors[4];
    switch (table_id) {
    case 30161:
        unity_then_combination(cells + 1, w.heel_flexure);
        unity_then_combination(cells + 3, w.toe_flexure);
        unity_then_combination(cells + 5, w.heel_shear);
        unity_then_combination(cells + 7, w.toe_shear);
        break;
    case 30162:
        unity_then_combination(cells + 1, w.wall_interior);
        unity_then_combination(cells + 3, w.wall_exterior);
        unity_then_combination(cells + 5, w.wall_shear);
        break;
    case 30163:
        cell_number(cells[1], w.mn_interior[0] * w.mn_interior[1]);
        cell_number(cells[2], w.mn_exterior[0] * w.mn_exterior[1]);
        cell_number(cells[3], w.vn_wall * phi_shear);
        cell_number(cells[4], w.mn_heel[0] * w.mn_heel[1]);
        cell_number(cells[5], w.vn_heel * phi_shear);
        cell_number(cells[6], w.mn_toe[0] * w.mn_toe[1]);
        cell_number(cells[7], w.vn_toe * phi_shear);
        break;
    case 30164:
        if (d) {
            const double values[7] = {d->wall_height, d->wall_thick, d->toe_length, d->heel_length,
                                      d->foot_thick,  d->key_depth,  d->key_width};
            for (int32_t k = 0; k < 7; ++k)
                cell_number(cells[1 + k], values[k]);
        }
        break;
    case 30165:
        if (d)
            wall_steel(*d, w, cells);
        break;
    default:
        unity_then_combination(cells + 1, w.bearing);
        cell_number(cells[3], w.bearing.value * w.allowable_bearing);
        stability_group(cells + 4, w.overturning, w.overturning_moment);
        stability_group(cells + 7, w.sliding, w.sliding_force);
        break;
    }
}

bool beam_not_designed(int32_t beam)
{
    constexpr int32_t not_designed = conc_flag_min_bars_unusable | conc_flag_round_shape | conc_flag_limits_exceeded |
                                     conc_flag_short_span | conc_flag_few_stations;
    const conc_unity_row* unity = fnd_bm_terms ? fnd_bm_terms[beam].unity : nullptr;
    return !unity || !unity->uc || (unity->flags & not_designed);
}

// Distance along the beam of a 1-based section: plan length / (sections - 1) x (station - 1).
double beam_station_location(int32_t beam, int32_t station)
{
    const int32_t sections = fnd_results.num_sections;
    if (station < 1 || sections < 2)
        return 0.0;
    const fnd_beam& b = fnd_beams[beam];
    if (b.start_point < 1 || b.start_point > fnd_point_count || b.end_point < 1 || b.end_point > fnd_point_count)
        return 0.0;
    const fnd_point& i = fnd_points[b.start_point - 1];
    const fnd_point& j = fnd_points[b.end_point - 1];
    return std::hypot(j.x - i.x, j.z - i.z) / (sections - 1) * (station - 1);
}

void beam_design_row(int32_t row, result_cell* cells)
{
    if (row < 0 || row >= fnd_beam_count)
        return;
    const fnd_beam& beam = fnd_beams[row];
    cell_label(cells[0], beam.label, label_size - 1);
    cell_label(cells[1], beam.shape, label_size - 1);
    if (beam_not_designed(row)) {
        for (int32_t c = 3; c < 11; ++c)
            set_cell_text(cells[c], "");
        return;
    }
    const uc_term& uc = *fnd_bm_terms[row].unity->uc;
    const uc_group* groups[3] = {&uc.top, &uc.bottom, &uc.shear};
    for (int32_t k = 0; k < 3; ++k) {
        cell_unity(cells[2 + 2 * k], groups[k]->ratio);
        cell_number(cells[3 + 2 * k], beam_station_location(row, groups[k]->station));
    }
    cell_number(cells[8], uc.top.capacity * uc.phi_top);
    cell_number(cells[9], uc.bottom.capacity * uc.phi_bottom);
    cell_number(cells[10], uc.shear.capacity * phi_factors[4]);
}

bool optimised_layout(const char* layout)
{
    char padded[label_size];
    std::snprintf(padded, sizeof padded, "Optimize");
    pad_text(padded, label_size - 1);
    char stored[label_size];
    std::snprintf(stored, sizeof stored, "%s", layout);
    pad_text(stored, label_size - 1);
    return strcasecmp(padded, stored) == 0;
}

// Rows of 30106 and 30107: one per span; the beam's labels on its first span only.
void beam_reinforcement_row(int32_t table_id, int32_t row, result_cell* cells)
{
    int32_t b = 0, span = 0;
    if (!lookup_row(table_id, row, &b, &span) || b < 0 || b >= fnd_beam_count || !fnd_bm_terms)
        return;
    const fnd_beam& beam = fnd_beams[b];
    const bool bending = table_id == 30106;
    cell_label(cells[0], span == 0 ? beam.label : " ", label_size - 1);
    int32_t span_column = 1;
    if (bending) {
        cell_label(cells[1], span == 0 ? beam.shape : " ", label_size - 1);
        span_column = 2;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", span + 1);
    set_cell_text(cells[span_column], text);
    const int32_t first = span_column + 1;
    const int32_t count = bending ? 6 : 4;
    if (beam_not_designed(b)) {
        for (int32_t c = first; c < first + count; ++c)
            set_cell_text(cells[c], "");
        return;
    }
    const bool custom = !optimised_layout(bending ? beam.flexural_layout : beam.shear_layout);
    const conc_result_row* chain = bending ? fnd_bm_terms[b].tenstl : fnd_bm_terms[b].shrstl;
    if (!chain)
        return;
    if (bending) {
        const cur_tenstl_term* t = static_cast<const cur_tenstl_term*>(chain->head);
        for (int32_t k = 0; t && k < span; ++k)
            t = t->next;
        for (int32_t k = 0; t && k < 6; ++k) {
            set_cell_text(cells[first + k], custom ? "CUSTOM" : format_rebar_text(t->bars[k][0], t->bars[k][1], 0, 0));
            cells[first + k].label_flag = 1;
        }
    } else {
        const shrstl_term* t = static_cast<const shrstl_term*>(chain->head);
        for (int32_t k = 0; t && k < span; ++k)
            t = t->next;
        for (int32_t k = 0; t && k < 4; ++k) {
            set_cell_text(cells[first + k], custom ? "CUSTOM" : format_rebar_text(t->spaces[k], t->bar[k], t->spacing[k], 1));
            cells[first + k].label_flag = 1;
        }
    }
}

} // namespace

void cell_ties(result_cell& cell, int32_t bar, int32_t spacing)
{
    char name[rebar_name_size + 1];
    std::snprintf(name, sizeof name, "%s", bar_name(bar));
    trim_right(name);
    // A whole-number spacing: inches carry the inch mark, other units their label.
    const char* unit = units_labels[label_slot_dimensions];
    char text[result_cell_text_size];
    if (std::strcmp(unit, "in") == 0)
        std::snprintf(text, sizeof text, "%s@%d\"", name, spacing);
    else
        std::snprintf(text, sizeof text, "%s@%d%s", name, spacing, unit);
    set_cell_text(cell, text);
    cell.label_flag = 1;
}

int32_t fnd_element_cell_texts(int32_t table_id, int32_t row, result_cell* cells)
{
    switch (table_id) {
    case 900: case 901: case 902: case 903: case 904: case 30147: footing_row(table_id, row, cells); return 1;
    case 30102: design_cut_row(row, cells); return 1;
    case 30108: strip_row(row, cells); return 1;
    case 30104: beam_section_row(row, cells); return 1;
    case 30105: beam_design_row(row, cells); return 1;
    case 30106: case 30107: beam_reinforcement_row(table_id, row, cells); return 1;
    case 30143: case 30144: governing_soil_pressure_row(table_id, row, cells); return 1;
    case 30145: footing_soil_pressure_row(row, cells); return 1;
    case 30120: case 30121: case 30123: pedestal_row(table_id, row, cells); return 1;
    case 30141: case 30142: slab_stability_row(table_id, row, cells); return 1;
    case 30126: case 30127: case 30129: pile_row(table_id, row, cells); return 1;
    case 30131: case 30132: case 30133: case 30134: case 30135: pile_cap_row(table_id, row, cells); return 1;
    case 30161: case 30162: case 30163: case 30164: case 30165: case 30166:
        retaining_wall_row(table_id, row, cells);
        return 1;
    default: return -1;
    }
}
