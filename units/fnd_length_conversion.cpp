#include "units/fnd_length_conversion.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "analysis/plate_element_forces.h"
#include "design/conc_design_records.h"
#include "design/design_all_footings.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_element_results.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "units/unit_conversion_basics.h"

namespace {

constexpr int32_t L = factor_slot_lengths;

void length(double& v) { convert_value(v, L); }
void per_length(double& v) { convert_per_value(v, L); }

// Positions kept as -1.0 mean "not set" in the design chains.
void length_unless_unset(double& v) { convert_unless(v, L, -1.0); }

void convert_tables()
{
    for (int32_t i = 0; i < fnd_point_count; ++i) {
        length(fnd_points[i].z);
        length(fnd_points[i].x);
    }
    for (int32_t s = 0; s < fnd_strip_count; ++s) {
        fnd_strip& strip = fnd_strips[s];
        const int32_t n = strip.point_count < fnd_polygon_size ? strip.point_count : fnd_polygon_size;
        for (int32_t i = 0; i < n; ++i) {
            length(strip.vertex_z[i]);
            length(strip.vertex_x[i]);
        }
    }
    // The frame programs' footing definitions are the same record.
    for (auto [table, count] : {std::pair{fnd_footing_defs, fnd_footing_def_count}, std::pair{footing_defs, footing_def_count}})
        for (int32_t i = 0; table && i < count; ++i) {
            footing_def& d = table[i];
            for (double* v : {&d.max_length, &d.min_length, &d.max_width, &d.min_width, &d.bl_x, &d.bl_z, &d.lw_increment})
                length(*v);
        }
    for (int32_t i = 0; fnd_retainwall_defs && i < fnd_retainwall_def_count; ++i) {
        retaining_wall_def& d = fnd_retainwall_defs[i];
        for (double* v : {&d.wall_height, &d.soil_height, &d.water_height, &d.toe_length, &d.heel_length, &d.toe_depth})
            length(*v);
    }
}

void convert_element_results()
{
    for (int32_t i = 0; i < fnd_footing_solution_count; ++i) {
        footing_solution* f = fnd_footing_solutions[i];
        if (!f)
            continue;
        length(f->length);
        length(f->width);
    }
    for (pile_cap_record& cap : pile_cap_results)
        for (double& v : cap.plan)
            length(v);
}

bool combination_solved(int32_t c) { return fnd_LC_data && c < fnd_LC_count && fnd_LC_data[c].solve != 0; }

void convert_retaining_walls()
{
    const size_t walls = fnd_retaining_wall_count > 0 ? static_cast<size_t>(fnd_retaining_wall_count) : 0;
    for (size_t c = 0; c < retwall_LC_forces.size(); ++c) {
        if (!combination_solved(static_cast<int32_t>(c)))
            continue;
        std::vector<retwall_station_forces>& stations = retwall_LC_forces[c];
        const size_t n = std::min(stations.size(), walls * retwall_stations);
        for (size_t j = 0; j < n; ++j)
            per_length(stations[j].values[3]);
    }
    for (retwall_results& r : fnd_retwall_results) {
        for (double* v : {&r.interior.Mn, &r.exterior.Mn, &r.interior.Mu, &r.exterior.Mu, &r.bottom_flexure_min,
                          &r.dowel_area, &r.top_flexure_min, &r.trans_ts_min, &r.toe_steel_required,
                          &r.toe_steel_provided, &r.heel_steel_required, &r.heel_steel_provided, &r.toe_moment,
                          &r.heel_moment, &r.toe_Mn, &r.heel_Mn})
            per_length(*v);
        length(r.interior_location);
        length(r.exterior_location);
        length(r.stem_shear_location);
        per_length(r.overturning_moment);
    }
}

void convert_combination_results()
{
    for (size_t c = 0; c < fnd_results.combinations.size(); ++c) {
        if (!combination_solved(static_cast<int32_t>(c)))
            continue;
        fnd_combination_results& r = fnd_results.combinations[c];
        for (plate_element_result& e : r.elements)
            for (int32_t v : {pc_qx, pc_qy, pc_fx, pc_fy, pc_fxy, pc_mx, pc_my, pc_mxy})
                per_length(e.values[v]);
        for (node_stress_result& n : r.node_stresses)
            for (int32_t v = fnd_ns_mzz; v <= fnd_ns_shear_x; ++v)
                per_length(n.values[v]);
    }
}

void convert_beam_spans()
{
    if (!fnd_bm_terms)
        return;
    for (int32_t b = 0; b < fnd_beam_count && static_cast<size_t>(b) < fnd_results.beams.size(); ++b) {
        const fnd_bm_term& t = fnd_bm_terms[b];
        if (!t.tenstl)
            continue;
        int32_t left = fnd_results.beams[static_cast<size_t>(b)].tensile_steel_count;
        for (auto* span = static_cast<cur_tenstl_term*>(t.tenstl->head); span && left > 0; span = span->next, --left) {
            length_unless_unset(span->span_start);
            length_unless_unset(span->span_end);
            for (double* v : {&span->top_left_end, &span->top_right_start, &span->bot_left_end, &span->bot_right_start})
                length(*v);
        }
    }
}

}  // namespace

void convert_fnd_lengths()
{
    convert_tables();
    convert_element_results();
    if (fnd_results_available) {
        convert_retaining_walls();
        convert_combination_results();
        if (strength_combination_solved())
            convert_beam_spans();
    }
}
