#include "units/fnd_force_conversion.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "analysis/plate_element_forces.h"
#include "design/conc_design_records.h"
#include "design/design_all_footings.h"
#include "design/punching_records.h"
#include "design/slab_stability.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_element_results.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "units/unit_conversion_basics.h"

namespace {

constexpr int32_t F = factor_slot_forces;

// -999 marks "not applicable" (punching) and -1 "not computed" in the result records.
constexpr double not_applicable = -999.0;
constexpr double not_computed = -1.0;

void force(double& v) { convert_value(v, F); }

// The punching load and the design's axial and shear values; a strength not computed stays -1.
// Its moments follow the moment unit.
void convert_pedestal_forces(pedestal_result& p)
{
    force(p.Vu);
    pedestal_design_envelope& e = p.envelope;
    force(e.pu);
    convert_unless(e.pn, F, not_computed);
    for (int32_t axis = 0; axis < 2; ++axis)
        for (double* v : {&e.vc[axis], &e.vs[axis], &e.vn[axis], &e.vu[axis]})
            force(*v);
}

bool fnd_combination_has_results(int32_t c) { return fnd_LC_data && c < fnd_LC_count && fnd_LC_data[c].solved != 0; }
bool frame_combination_has_results(int32_t c) { return LC_data && c < LC_count && LC_data[c].solved != 0; }
bool fnd_combination_solved(int32_t c) { return fnd_LC_data && c < fnd_LC_count && fnd_LC_data[c].solve != 0; }

void convert_reaction(reaction_result& r)
{
    for (int32_t k = 0; k < 3; ++k) {
        double& v = r.values[k];
        if (v != reaction_tiny_marker && v != reaction_huge_marker)
            force(v);
    }
}

void convert_combination_results()
{
    for (size_t c = 0; c < fnd_results.combinations.size(); ++c) {
        if (!fnd_combination_solved(static_cast<int32_t>(c)))
            continue;
        fnd_combination_results& r = fnd_results.combinations[c];
        for (reaction_result& reaction : r.reactions)
            convert_reaction(reaction);
        for (corner_forces_result& corners : r.corner_forces)
            for (int32_t corner = 0; corner < 4; ++corner)
                for (int32_t k = 0; k < 3; ++k)
                    force(corners.values[corner * 6 + k]);
        for (plate_element_result& e : r.elements)
            for (int32_t v : {pc_qx, pc_qy, pc_fx, pc_fy, pc_fxy})
                force(e.values[v]);
        for (force_result& section : r.beam_forces)
            force(section.values[1]);  // y shear
        for (node_stress_result& n : r.node_stresses)
            for (int32_t v : {fnd_ns_shear_z, fnd_ns_shear_x, fnd_ns_soil_reaction})
                force(n.values[v]);
    }
}

void convert_slab_sliding()
{
    const size_t rows = fnd_LC_count > 0 ? static_cast<size_t>(fnd_LC_count) : 0;
    for (slab_stability_results& s : fnd_slab_stability)
        for (std::vector<double>* values : {&s.Va_xx, &s.Vr_xx, &s.Va_zz, &s.Vr_zz})
            for (size_t j = 0; j < std::min(rows, values->size()); ++j)
                force((*values)[j]);
}

void convert_grade_beams()
{
    for (fnd_beam_envelope& b : fnd_results.beams)
        for (int32_t term : {bm_shear_y_max, bm_shear_y_min, bm_shear_z_max, bm_shear_z_min, bm_axial_max, bm_axial_min})
            for (double& v : b.terms[term])
                force(v);
    if (!strength_combination_solved() || !fnd_bm_terms)
        return;
    for (int32_t b = 0; b < fnd_beam_count && static_cast<size_t>(b) < fnd_results.beams.size(); ++b) {
        const fnd_bm_term& t = fnd_bm_terms[b];
        if (!t.shrstl)
            continue;
        int32_t left = fnd_results.beams[static_cast<size_t>(b)].shear_steel_count;
        for (auto* span = static_cast<shrstl_term*>(t.shrstl->head); span && left > 0; span = span->next, --left)
            for (int32_t k = 0; k < 4; ++k) {
                force(span->vn[k]);
                force(span->vc[k]);
                force(span->vs[k]);
            }
    }
}

void convert_cut(design_cut& cut)
{
    force(cut.vu);
    force(cut.vc);
}

void convert_pile(pile_check_record& p)
{
    for (double* v : {&p.max_shear, &p.max_compression, &p.max_tension, &p.shear_capacity, &p.compression_capacity,
                      &p.tension_capacity, &p.punching_load, &p.punching_capacity})
        force(*v);
}

void convert_pile_caps()
{
    for (pile_cap_record& cap : pile_cap_results) {
        force(cap.ped_Vu);
        for (double& v : cap.section_shear)
            force(v);
        for (double& v : cap.shear_capacity)
            force(v);
        for (size_t j = 0; j < cap.lc.size(); ++j)
            if (cap.lc[j] && fnd_combination_solved(static_cast<int32_t>(j)))
                for (auto& values : cap.lc[j]->values)
                    for (double& v : values)
                        force(v);
        for (pile_check_record& pile : cap.piles) {
            force(pile.punching_load);
            force(pile.punching_capacity);
        }
    }
}

}  // namespace

void convert_footing_forces(footing_solution& f, bool (*has_results)(int32_t c), int32_t combination_count)
{
    for (double* v : {&f.bearing_demand, &f.bearing_capacity, &f.sw_ob_weight, &f.pedestal_pu, &f.pedestal_vu_x,
                      &f.pedestal_vu_z, &f.pedestal_vn_x, &f.pedestal_vc_x, &f.pedestal_vs_x, &f.pedestal_vn_z,
                      &f.pedestal_vc_z, &f.pedestal_vs_z})
        force(*v);
    convert_unless(f.pedestal_pn, F, not_computed);
    convert_unless(f.pedestal_axial_limit, F, not_computed);
    for (int32_t i = 0; i < footing_combination_capacity; ++i) {
        convert_unless(f.vu_punching[i], F, not_applicable);
        for (double* array : {f.vu_one_way_x, f.vu_one_way_z, f.bu_bearing, f.va_xx, f.vr_xx, f.va_zz, f.vr_zz})
            force(array[i]);
    }
    for (category_load& c : f.category_loads) {
        force(c.p);
        force(c.v1);
        force(c.v2);
    }
    int32_t entry = 0;
    for (int32_t c = 0; c < combination_count && entry < footing_combination_capacity; ++c) {
        if (!has_results(c))
            continue;
        combination_load& l = f.combination_loads[entry++];
        force(l.p);
        force(l.v1);
        force(l.v2);
    }
}

void convert_fnd_forces()
{
    for (int32_t i = 0; i < frame_footing_solution_count; ++i)
        if (frame_footing_solutions[i])
            convert_footing_forces(*frame_footing_solutions[i], frame_combination_has_results, LC_count);
    for (int32_t i = 0; fnd_footing_defs && i < fnd_footing_def_count; ++i)
        force(fnd_footing_defs[i].passive);
    for (int32_t i = 0; footing_defs && i < footing_def_count; ++i)
        force(footing_defs[i].passive);
    for (int32_t i = 0; fnd_pile_defs && i < fnd_pile_def_count; ++i) {
        pile_def& d = fnd_pile_defs[i];
        for (double* v : {&d.comp_capacity, &d.ten_capacity, &d.shear_capacity})
            force(*v);
    }
    for (int32_t i = 0; i < fnd_point_load_count; ++i) {
        fnd_point_load& l = fnd_point_loads[i];
        if (l.direction == 'X' || l.direction == 'Y' || l.direction == 'Z')
            force(l.magnitude);
    }
    if (fnd_results_available) {
        convert_combination_results();
        convert_slab_sliding();
        convert_grade_beams();
        for (design_cut& cut : free_design_cuts)
            convert_cut(cut);
        for (int32_t s = 0; s < fnd_strip_count; ++s)
            for (design_cut& cut : fnd_strip_cuts[s])
                convert_cut(cut);
        for (pedestal_result& p : fnd_pedestal_results)
            convert_pedestal_forces(p);
        for (pile_check_record& p : pile_code_checks)
            convert_pile(p);
    }
    convert_pile_caps();
    for (int32_t i = 0; i < fnd_footing_solution_count; ++i)
        if (fnd_footing_solutions[i])
            convert_footing_forces(*fnd_footing_solutions[i], fnd_combination_has_results, fnd_LC_count);
}
