// A foundation model holding every table and result kind that a units change converts, each
// double given a distinct value, plus a byte snapshot of all of it so that a change followed by
// its reverse can be compared value by value.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "app/unit_settings_snapshot.h"
#include "design/conc_design_records.h"
#include "design/design_all_footings.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"
#include "design/slab_stability.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_element_results.h"
#include "model/fnd_item_tools.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/result_records.h"
#include "results/design_cut_list.h"
#include "results/results_clearing.h"
#include "results/strip_design_cuts.h"
#include "settings/global_params.h"
#include "settings/rebar_layouts.h"
#include "tests/support/program/fnd_state.h"
#include "units/model_unit_conversion.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace rich_model {

// Distinct, non-round values.
struct value_source {
    int32_t k = 0;
    double next()
    {
        ++k;
        return 1.0 + 0.7310731 * k + 1e-4 * (k % 7);
    }
    void fill(double* values, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            values[i] = next();
    }
    template <size_t N>
    void fill(double (&values)[N]) { fill(values, N); }
};

// Sets the new choices of the listed kinds and converts the model, as the units dialog does.
inline void change_units(std::initializer_list<std::pair<int32_t, int32_t>> kind_choices, int32_t convert_data = 1)
{
    snapshot_unit_settings();
    for (const auto& [kind, choice] : kind_choices)
        unit_choice_of(units_selection, kind) = choice;
    convert_model_units(convert_data);
}

// Starts from the standard imperial set (choice 0 of every kind) with labels and factors.
inline void start_imperial()
{
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        unit_choice_of(units_selection, kind) = 0;
    units_selection.consistent_units = 0;
    refresh_unit_labels();
    snapshot_unit_settings();
}

// Combinations 1 and 3 solved with results, 2 neither.
constexpr int32_t combinations = 3;
inline bool solved(int32_t c) { return c != 1; }

inline void fill_tables(value_source& s)
{
    fnd_point_count = 4;
    for (int32_t i = 0; i < fnd_point_count; ++i) {
        init_fnd_point(&fnd_points[i]);
        fnd_points[i].z = s.next();
        fnd_points[i].x = -s.next();
    }
    fnd_strip_count = 1;
    init_design_strip(&fnd_strips[0]);
    fnd_strips[0].point_count = 3;
    s.fill(fnd_strips[0].vertex_x, 3);
    s.fill(fnd_strips[0].vertex_z, 3);
    fnd_slab_count = 1;
    init_fnd_slab_item(&fnd_slabs[0]);
    fnd_slabs[0].thickness = s.next();
    fnd_soil_region_count = 1;
    init_soil_region(&fnd_soil_regions[0]);
    fnd_soil_regions[0].subgrade_modulus = s.next();
    fnd_pedestal_count = 1;
    init_fnd_pedestal(&fnd_pedestals[0]);
    fnd_pedestals[0].height = s.next();
    fnd_beam_count = 1;
    init_fnd_member(&fnd_beams[0]);
    fnd_point_load_count = 2;
    init_fnd_point_load(&fnd_point_loads[0]);
    fnd_point_loads[0].direction = 'Y';
    fnd_point_loads[0].magnitude = s.next();
    init_fnd_point_load(&fnd_point_loads[1]);
    fnd_point_loads[1].direction = 'y';
    fnd_point_loads[1].magnitude = s.next();
    fnd_line_load_count = 1;
    init_fnd_line_load(&fnd_line_loads[0]);
    fnd_line_loads[0].start_magnitude = s.next();
    fnd_line_loads[0].end_magnitude = s.next();
    fnd_point_support_count = 1;
    init_point_support(&fnd_point_supports[0]);
    fnd_point_supports[0].support_value = s.next();

    fnd_footing_def_count = 1;
    footing_def& f = fnd_footing_defs[0];
    init_footing(&f);
    for (double* v : {&f.max_length, &f.min_length, &f.max_width, &f.min_width, &f.max_thickness, &f.min_thickness,
                      &f.lw_increment, &f.thick_increment, &f.ped_x, &f.ped_z, &f.ped_height, &f.ecc_x, &f.ecc_z,
                      &f.bl_x, &f.bl_z, &f.passive})
        *v = s.next();
    fnd_pile_def_count = 1;
    pile_def& p = fnd_pile_defs[0];
    init_pile(&p);
    for (double* v : {&p.diameter, &p.embed, &p.comp_capacity, &p.ten_capacity, &p.shear_capacity, &p.ten_stiffness,
                      &p.shear_stiffness})
        *v = s.next();
    p.comp_stiffness = rigid_stiffness;
    fnd_pilecap_def_count = 1;
    pile_cap_def& c = *init_pile_cap(&fnd_pilecap_defs[0]);
    for (double* v : {&c.edge_distance, &c.thickness, &c.location_tolerance, &c.ped_x, &c.ped_z, &c.ped_height})
        *v = s.next();
    fnd_retainwall_def_count = 1;
    retaining_wall_def& w = fnd_retainwall_defs[0];
    init_retaining_wall(&w);
    for (double* v : {&w.wall_height, &w.soil_height, &w.water_height, &w.toe_length, &w.heel_length, &w.toe_depth,
                      &w.gamma_heel, &w.gamma_toe, &w.gamma_sat_heel, &w.wall_thick, &w.foot_bar_increment,
                      &w.ext_cover})
        *v = s.next();
    fnd_retaining_wall_count = 1;
    init_fnd_retaining_wall(&fnd_retainingwall_values[0]);

    fnd_LC_count = combinations;
    for (int32_t i = 0; i < combinations; ++i) {
        init_fnd_load_combination(&fnd_LC_data[i]);
        fnd_LC_data[i].solve = solved(i) ? 1 : 0;
        fnd_LC_data[i].solved = solved(i) ? 1 : 0;
        fnd_LC_data[i].service = i == 0 ? 1 : 0;
    }
    mat_conc_count = 1;
    init_fnd_material(&mat_conc_data[0]);
    mat_conc_data[0].elastic_modulus = s.next();
    mat_conc_data[0].shear_modulus = s.next();
    mat_conc_data[0].thermal_coeff = s.next();
    mat_conc_data[0].weight_density = s.next();
    fnd_plate_count = 2;
    fnd_plate_data[0].thickness = s.next();
    fnd_plate_data[1].thickness = s.next();
    fnd_boundary_record_count = 1;
    s.fill(fnd_boundary_codes[0].springs);

    global_params_record& g = global_params;
    for (double* v : {&g.fnd_mesh_size, &g.fnd_region_spacing_increment, &g.subgrade_modulus, &g.fnd_footing_fc,
                      &g.fnd_footing_fy, &g.fnd_footing_ec, &g.fnd_footing_concrete_weight, &g.fnd_footing_top_cover,
                      &g.pedestal_cover})
        *v = s.next();
    fnd_slab_tool.thickness = s.next();
    fnd_soil_region_tool.subgrade_modulus = s.next();
}

inline void fill_results(value_source& s)
{
    fnd_results_available = 1;
    for (int32_t c = 0; c < combinations; ++c) {
        if (!solved(c))
            continue;
        fnd_combination_results& r = fnd_results_for_combination(c);
        for (reaction_result& x : r.reactions)
            s.fill(x.values);
        if (r.reactions.empty()) {
            r.reactions.resize(1);
            s.fill(r.reactions[0].values);
        }
        r.reactions[0].values[1] = 1.234e-10;  // no value
        if (r.beam_forces.empty())
            r.beam_forces.resize(2);
        for (force_result& x : r.beam_forces)
            s.fill(x.values);
        for (corner_forces_result& x : r.corner_forces)
            s.fill(x.values);
        for (plate_element_result& x : r.elements)
            s.fill(x.values);
        for (node_stress_result& x : r.node_stresses)
            s.fill(x.values);
    }
    size_fnd_beam_envelopes();
    if (fnd_results.beams.empty())
        fnd_results.beams.resize(1);
    for (fnd_beam_envelope& b : fnd_results.beams)
        for (std::vector<double>& t : b.terms)
            if (t.empty())
                t.resize(2);
    for (fnd_beam_envelope& b : fnd_results.beams)
        for (std::vector<double>& t : b.terms)
            for (double& v : t)
                v = s.next();

    auto* f = static_cast<footing_solution*>(std::calloc(1, sizeof(footing_solution)));
    init_footing_result(f);
    // Every 8-byte slot of the record from `thickness` on holds a double except the int runs
    // named below, which are set back afterwards; simpler: fill the doubles the conversion reads.
    for (double* v : {&f->thickness, &f->length, &f->width, &f->ecc_x, &f->ecc_z, &f->bottom_steel_offset,
                      &f->bottom_as_x, &f->bottom_as_z, &f->top_as_req_x, &f->top_as_req_z, &f->top_as_x, &f->top_as_z,
                      &f->bearing_demand, &f->bearing_capacity, &f->sw_ob_weight, &f->top_bar_area,
                      &f->bottom_bar_area, &f->pedestal_pu, &f->pedestal_pn, &f->pedestal_axial_limit,
                      &f->pedestal_vu_x, &f->pedestal_vn_z, &f->development_length_required, &f->tie_av_provided,
                      &f->as_min_ts_x, &f->governing_neutral_axis_x})
        *v = s.next();
    f->tie_spacing = 12.0;
    f->tie_spacing_whole = 12;
    s.fill(f->region_width);
    s.fill(f->region_steel);
    for (double* array : {f->neutral_axis_x, f->neutral_axis_z, f->as_req_x, f->as_req_z, f->vu_punching,
                          f->vu_one_way_x, f->vu_one_way_z, f->bu_bearing, f->va_xx, f->vr_xx, f->va_zz, f->vr_zz})
        s.fill(array, 8);
    f->vu_punching[1] = -999.0;
    f->neutral_axis_x[2] = -1.0;
    f->as_req_x[3] = 999.0;
    for (category_load& c : f->category_loads) {
        c.p = s.next();
        c.v1 = s.next();
        c.v2 = s.next();
    }
    for (int32_t i = 0; i < 4; ++i) {
        f->combination_loads[i].p = s.next();
        f->combination_loads[i].v1 = s.next();
    }
    fnd_footing_solutions[0] = f;
    fnd_footing_solution_count = 1;

    pile_cap_results.resize(1);
    pile_cap_record& cap = pile_cap_results[0];
    s.fill(cap.plan);
    s.fill(cap.design_steel);
    s.fill(cap.required_steel);
    s.fill(cap.min_steel);
    s.fill(cap.ped_Jc);
    s.fill(cap.section_shear);
    s.fill(cap.shear_capacity);
    cap.bottom_depth = s.next();
    cap.ped_Vu = s.next();
    cap.pedestal.tie_spacing = -1.0;
    for (pile_check_record& pile : cap.piles) {
        pile.block.d = s.next();
        pile.punching_load = s.next();
    }
    cap.lc.resize(combinations);
    for (int32_t c = 0; c < combinations; ++c) {
        cap.lc[static_cast<size_t>(c)] = std::make_unique<pilecap_pile_LC_result>();
        for (auto& values : cap.lc[static_cast<size_t>(c)]->values)
            s.fill(values);
    }

    fnd_pedestal_results.resize(1);
    pedestal_result& ped = fnd_pedestal_results[0];
    ped.block.d = s.next();
    ped.block.b1 = s.next();
    ped.Jc1 = s.next();
    s.fill(ped.design_values);
    ped.Vu = s.next();
    ped.envelope.tie_spacing = s.next();
    pile_code_checks.resize(1);
    pile_code_checks[0].max_shear = s.next();
    pile_code_checks[0].block.b2 = s.next();

    fnd_retwall_results.resize(1);
    retwall_results& rw = fnd_retwall_results[0];
    for (double* v : {&rw.interior.Mn, &rw.toe_moment, &rw.interior_location, &rw.overturning_moment, &rw.ext_spacing,
                      &rw.dowel_spacing, &rw.hor_steel, &rw.dowel_area, &rw.toe_shear, &rw.sliding_force})
        *v = s.next();
    retwall_LC_forces.assign(combinations, std::vector<retwall_station_forces>(retwall_stations + 5));
    for (std::vector<retwall_station_forces>& stations : retwall_LC_forces)
        for (retwall_station_forces& st : stations)
            s.fill(st.values);

    fnd_slab_stability.resize(1);
    for (std::vector<double>* v : {&fnd_slab_stability[0].Va_xx, &fnd_slab_stability[0].Vr_zz})
        for (int32_t c = 0; c < combinations; ++c)
            v->push_back(s.next());

    free_design_cuts.resize(1);
    fnd_strip_cuts[0].resize(2);
    for (design_cut* cut : {&free_design_cuts[0], &fnd_strip_cuts[0][0], &fnd_strip_cuts[0][1]}) {
        init_design_cut(cut);
        cut->top_spacing = s.next();
        cut->top.as = -2.0;  // the face needs no design
        cut->bottom.as = s.next();
        cut->bottom.as_required = -1.0;
        cut->vu = s.next();
    }
    fnd_strip_designs[0].top.spacing = s.next();
}

inline void fill_rebar_layouts(value_source& s)
{
    db_bm_flex_layouts.assign(1, bm_flex_layout{});
    db_bm_flex_layouts[0].fy = s.next();
    bm_flex_layer layer{};
    layer.distance = s.next();
    layer.start = s.next();
    layer.end = -50.0;  // 50 % of the member length
    db_bm_flex_layers.assign(1, layer);
    col_single_bar bar{};
    s.fill(bar.dimensions);
    bar.start = s.next();
    db_col_single_bars.assign(1, bar);
    shear_region region{};
    region.spacing = s.next();
    region.end = s.next();
    db_shear_regions.assign(1, region);
}

// The frame programs' footing definitions share the record and its conversions.
inline void fill_frame_footings(value_source& s)
{
    footing_def_count = 1;
    footing_def& f = footing_defs[0];
    init_footing(&f);
    for (double* v : {&f.max_length, &f.min_length, &f.max_width, &f.min_width, &f.max_thickness, &f.min_thickness,
                      &f.lw_increment, &f.thick_increment, &f.ped_x, &f.ped_z, &f.ped_height, &f.ecc_x, &f.ecc_z,
                      &f.bl_x, &f.bl_z, &f.passive})
        *v = s.next();
}

inline void fill(value_source& s)
{
    fill_tables(s);
    fill_results(s);
    fill_rebar_layouts(s);
    fill_frame_footings(s);
}

inline void clear()
{
    free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
    clear_results();
    clear_fnd_results_store();
    fnd_results_available = 0;
    free_design_cuts.clear();
    fnd_strip_cuts[0].clear();
    fnd_strip_designs[0] = strip_design_result{};
    db_bm_flex_layouts.clear();
    db_bm_flex_layers.clear();
    db_col_single_bars.clear();
    db_shear_regions.clear();
}

// The bytes of every record the model holds, in a fixed order.
struct snapshot {
    std::vector<std::vector<unsigned char>> blobs;

    void add(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        blobs.emplace_back(bytes, bytes + size);
    }
    template <typename T>
    void add_rows(const T* rows, int32_t count)
    {
        add(rows, sizeof(T) * static_cast<size_t>(count));
    }
    template <typename T>
    void add_vector(const std::vector<T>& rows)
    {
        add(rows.data(), sizeof(T) * rows.size());
    }
};

inline snapshot take_snapshot()
{
    snapshot s;
    s.add_rows(fnd_points, fnd_point_count);
    s.add_rows(fnd_strips, fnd_strip_count);
    s.add_rows(fnd_slabs, fnd_slab_count);
    s.add_rows(fnd_soil_regions, fnd_soil_region_count);
    s.add_rows(fnd_pedestals, fnd_pedestal_count);
    s.add_rows(fnd_beams, fnd_beam_count);
    s.add_rows(fnd_point_loads, fnd_point_load_count);
    s.add_rows(fnd_line_loads, fnd_line_load_count);
    s.add_rows(fnd_point_supports, fnd_point_support_count);
    s.add_rows(fnd_footing_defs, fnd_footing_def_count);
    s.add_rows(footing_defs, footing_def_count);
    s.add_rows(fnd_pile_defs, fnd_pile_def_count);
    s.add_rows(fnd_pilecap_defs, fnd_pilecap_def_count);
    s.add_rows(fnd_retainwall_defs, fnd_retainwall_def_count);
    s.add_rows(mat_conc_data, mat_conc_count);
    s.add_rows(fnd_plate_data, fnd_plate_count);
    s.add_rows(fnd_boundary_codes, fnd_boundary_record_count);
    s.add(&global_params, sizeof global_params);
    s.add(&fnd_slab_tool, sizeof fnd_slab_tool);
    s.add(&fnd_soil_region_tool, sizeof fnd_soil_region_tool);
    for (const fnd_combination_results& r : fnd_results.combinations) {
        s.add_vector(r.reactions);
        s.add_vector(r.corner_forces);
        s.add_vector(r.elements);
        s.add_vector(r.beam_forces);
        s.add_vector(r.node_stresses);
    }
    for (const fnd_beam_envelope& b : fnd_results.beams)
        for (const std::vector<double>& t : b.terms)
            s.add_vector(t);
    for (int32_t i = 0; i < fnd_footing_solution_count; ++i)
        s.add(fnd_footing_solutions[i], sizeof(footing_solution));
    for (const pile_cap_record& cap : pile_cap_results) {
        s.add(&cap, sizeof cap);
        for (const auto& lc : cap.lc)
            if (lc)
                s.add(lc.get(), sizeof *lc);
    }
    s.add_vector(fnd_pedestal_results);
    s.add_vector(pile_code_checks);
    for (const retwall_results& r : fnd_retwall_results)
        s.add(&r, sizeof r);
    for (const auto& stations : retwall_LC_forces)
        s.add_vector(stations);
    for (const slab_stability_results& r : fnd_slab_stability)
        for (const std::vector<double>* v : {&r.Va_xx, &r.Va_zz, &r.Vr_xx, &r.Vr_zz})
            s.add_vector(*v);
    s.add_vector(free_design_cuts);
    s.add_vector(fnd_strip_cuts[0]);
    s.add(&fnd_strip_designs[0], sizeof fnd_strip_designs[0]);
    s.add_vector(db_bm_flex_layouts);
    s.add_vector(db_bm_flex_layers);
    s.add_vector(db_col_single_bars);
    s.add_vector(db_shear_regions);
    return s;
}

// Every 8-byte slot that differs must hold two doubles within `tolerance` of each other
// (relative); slots that do not differ (ints, texts, pointers, markers) are equal bit for bit.
// Returns the number of slots that changed, so that a caller can see that something moved.
inline int32_t expect_close(const snapshot& before, const snapshot& after, double tolerance)
{
    int32_t changed = 0;
    EXPECT_EQ(before.blobs.size(), after.blobs.size());
    for (size_t b = 0; b < before.blobs.size() && b < after.blobs.size(); ++b) {
        const std::vector<unsigned char>& x = before.blobs[b];
        const std::vector<unsigned char>& y = after.blobs[b];
        EXPECT_EQ(x.size(), y.size()) << "blob " << b;
        for (size_t at = 0; at + 8 <= x.size() && at + 8 <= y.size(); at += 8) {
            if (std::memcmp(&x[at], &y[at], 8) == 0)
                continue;
            ++changed;
            double u = 0.0, v = 0.0;
            std::memcpy(&u, &x[at], 8);
            std::memcpy(&v, &y[at], 8);
            EXPECT_LE(std::fabs(u - v), tolerance * std::fabs(u)) << "blob " << b << " offset " << at << ": " << u
                                                                  << " came back as " << v;
        }
    }
    return changed;
}

}  // namespace rich_model
