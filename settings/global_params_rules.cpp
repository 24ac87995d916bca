#include "settings/global_params_rules.h"

#include "units/unit_factors.h"

#include <cmath>
#include <cstring>

void snapshot_global_params()
{
    std::memcpy(&global_params_saved, &global_params, sizeof global_params);
}

void restore_global_params()
{
    std::memcpy(&global_params, &global_params_saved, sizeof global_params);
}

namespace {

const global_params_record& now = global_params;
const global_params_record& was = global_params_saved;

bool differs(double a, double b)
{
    return std::fabs(a - b) >= 1e-8;
}

#define CHANGED(field) (now.field != was.field)
#define DCHANGED(field) differs(now.field, was.field)

bool common_fields_changed()
{
    return DCHANGED(wall_mesh_size) || DCHANGED(merge_tolerance) || CHANGED(internal_sections_index) ||
           CHANGED(num_sections) || CHANGED(solver_kind) || DCHANGED(fnd_merge_tolerance) ||
           CHANGED(fnd_internal_sections_index) || CHANGED(fnd_num_sections) || CHANGED(fnd_concrete_code) ||
           CHANGED(fnd_shear_region_count) || CHANGED(fnd_stress_block) || CHANGED(fnd_rebar_set) ||
           CHANGED(fnd_min_bar_dia_spacing) || CHANGED(fnd_optimize_otm_sliding) ||
           DCHANGED(fnd_region_spacing_increment) || CHANGED(footing_optimize_otm) ||
           CHANGED(footing_extra_option) || CHANGED(concrete_code) || CHANGED(use_cracked_sections) ||
           CHANGED(shear_region_count) || CHANGED(stress_block) || CHANGED(biaxial_method) ||
           CHANGED(rebar_set) || CHANGED(min_bar_dia_spacing) || DCHANGED(fnd_parme_beta) ||
           DCHANGED(subgrade_modulus) || DCHANGED(allowable_bearing) || DCHANGED(fnd_mesh_size) ||
           DCHANGED(friction_coefficient) || CHANGED(max_iterations) || DCHANGED(region_spacing_increment) ||
           DCHANGED(concrete_shear_dimension) || DCHANGED(parme_beta) || DCHANGED(column_max_steel_pct) ||
           DCHANGED(column_min_steel_pct) || DCHANGED(joist_girder_tolerance);
}

bool composite_changed()
{
    return CHANGED(composite_noncomp_if_optimum) || DCHANGED(composite_width_end_offset) ||
           DCHANGED(composite_orthogonal_angle) || DCHANGED(composite_parallel_angle) ||
           CHANGED(composite_uniform_studs) || DCHANGED(composite_min_percent) ||
           DCHANGED(composite_max_percent) || DCHANGED(stud_max_spacing) || DCHANGED(stud_min_spacing) ||
           DCHANGED(stud_end_offset) || DCHANGED(stud_two_row_width) || DCHANGED(stud_three_row_width) ||
           CHANGED(composite_min_studs_noncomp);
}

bool frame_fields_changed()
{
    return CHANGED(shear_deformation) || CHANGED(torsional_warping) || CHANGED(wood_wall_transfer_off) ||
           CHANGED(wind_nailing_increase) || DCHANGED(pdelta_tolerance) || DCHANGED(area_load_mesh) ||
           CHANGED(wall_pdelta) || CHANGED(wall_design_optimize) || CHANGED(wall_design_iterations) ||
           CHANGED(vertical_axis) || CHANGED(member_orientation) || DCHANGED(camber_min) ||
           DCHANGED(camber_max) || DCHANGED(camber_increment) || DCHANGED(camber_dl_fraction) ||
           DCHANGED(camber_min_beam_length) || DCHANGED(base_elevation) || CHANGED(steel_code) ||
           CHANGED(connection_code) || CHANGED(direct_analysis) || CHANGED(direct_analysis_tau1) ||
           CHANGED(masonry_code) || CHANGED(masonry_special_inspection) || CHANGED(floor_llr_code) ||
           CHANGED(roof_llr_code) || CHANGED(wood_temperature) || CHANGED(cold_formed_code) ||
           CHANGED(aluminum_code) || CHANGED(aluminum_bridge) || CHANGED(wood_code) ||
           CHANGED(beam_vibration_code) || DCHANGED(vibration_damping) || CHANGED(use_column_stiffness) ||
           CHANGED(column_skip_loading) || composite_changed();
}

bool direct_analysis_code(int32_t code)
{
    return code == 303 || code == 304 || code == 403 || code == 404;
}

} // namespace

bool results_relevant_change(bool dynamic_results, bool frame_program)
{
    if (common_fields_changed())
        return true;
    if (dynamic_results && (DCHANGED(gravity_acceleration) || CHANGED(dynamic_solver)))
        return true;
    return frame_program && frame_fields_changed();
}

int32_t dynamic_invalidation_kind()
{
    bool stiffness = CHANGED(shear_deformation) || CHANGED(torsional_warping) || CHANGED(wood_wall_transfer_off) ||
                     DCHANGED(pdelta_tolerance) || CHANGED(wall_pdelta) || CHANGED(wall_design_optimize) ||
                     CHANGED(wall_design_iterations) || CHANGED(vertical_axis) || CHANGED(member_orientation) ||
                     DCHANGED(merge_tolerance) || DCHANGED(fnd_merge_tolerance) || DCHANGED(base_elevation) ||
                     CHANGED(use_column_stiffness) || CHANGED(concrete_code) || CHANGED(use_cracked_sections) ||
                     CHANGED(solver_kind) || DCHANGED(wall_mesh_size);
    if (!stiffness && CHANGED(steel_code))
        stiffness = direct_analysis_code(now.steel_code) || direct_analysis_code(was.steel_code);
    if (!stiffness)
        stiffness = CHANGED(direct_analysis) || CHANGED(direct_analysis_tau1);
    if (stiffness)
        return 2;
    return DCHANGED(gravity_acceleration) || CHANGED(dynamic_solver) ? 1 : 0;
}

bool footing_params_changed(bool foundation_program)
{
    if (foundation_program)
        return DCHANGED(fnd_footing_concrete_weight) || DCHANGED(fnd_footing_fc) || DCHANGED(fnd_footing_ec) ||
               DCHANGED(fnd_footing_fy) || DCHANGED(fnd_footing_min_steel) || DCHANGED(fnd_footing_max_steel) ||
               DCHANGED(fnd_footing_otm_factor) || DCHANGED(fnd_pedestal_cover) ||
               DCHANGED(fnd_footing_bottom_cover) || DCHANGED(fnd_footing_top_cover) ||
               CHANGED(fnd_footing_top_bar) || CHANGED(fnd_footing_bottom_bar) || CHANGED(fnd_pedestal_bar) ||
               CHANGED(fnd_pedestal_tie) || CHANGED(fnd_check_bearing) || CHANGED(fnd_footing_aux_check);
    return DCHANGED(footing_concrete_weight) || DCHANGED(footing_fc) || DCHANGED(footing_ec) ||
           DCHANGED(footing_fy) || DCHANGED(footing_min_steel) || DCHANGED(footing_max_steel) ||
           DCHANGED(footing_otm_factor) || DCHANGED(pedestal_cover) || DCHANGED(footing_bottom_cover) ||
           DCHANGED(footing_top_cover) || CHANGED(footing_top_bar) || CHANGED(footing_bottom_bar) ||
           CHANGED(pedestal_bar) || CHANGED(pedestal_tie) || CHANGED(check_bearing) ||
           CHANGED(footing_aux_check) || DCHANGED(footing_lambda) || CHANGED(footing_optimize_otm);
}

#undef CHANGED
#undef DCHANGED

const char* const fnd_code_list_captions[fnd_code_list_size] = {
    "ACI 318-11", "ACI 318-08", "ACI 318-05", "ACI 318-02", "ACI 318-99", "CSA A23.3-04", "NTC-DF 2004", "SBC 304-2007",
};

namespace {
const int32_t fnd_code_ids[fnd_code_list_size] = {16, 12, 3, 2, 1, 14, 10, 15};
}

int32_t fnd_code_list_pos(int32_t code_id)
{
    for (int32_t i = 0; i < fnd_code_list_size; ++i)
        if (fnd_code_ids[i] == code_id)
            return i;
    return -1;
}

int32_t fnd_code_from_list_pos(int32_t position)
{
    return position >= 1 && position < fnd_code_list_size ? fnd_code_ids[position] : 16;
}

int32_t apply_fnd_solution_rules(global_params_record& record, bool linked_to_3d)
{
    record.shear_deformation = 1;
    if (!(record.fnd_merge_tolerance >= 0.0001))
        record.fnd_merge_tolerance = 0.0001;
    if (record.fnd_merge_tolerance > 12.0)
        record.fnd_merge_tolerance = 12.0;
    if (!(record.fnd_mesh_size >= 0.01))
        record.fnd_mesh_size = 12.0 / section_dimension_factor;
    if (record.max_iterations <= 0)
        record.max_iterations = 1;
    if (!(record.friction_coefficient > 0.0 && record.friction_coefficient < 1.0))
        record.friction_coefficient = 0.3;
    if (record.solver_kind != 1)
        record.solver_kind = 0;
    if (linked_to_3d)
        return 0;
    if (record.fnd_num_sections < 2)
        record.fnd_num_sections = 2;
    if (record.fnd_num_sections > 20) {
        record.fnd_num_sections = 20;
        return 1;
    }
    return 0;
}

void apply_fnd_design_rules(global_params_record& record)
{
    record.fnd_shear_region_count = record.fnd_shear_region_count == 4 ? 4 : 2;
    if (!(record.fnd_region_spacing_increment >= 1.0 / section_dimension_factor))
        record.fnd_region_spacing_increment = 1.0 / section_dimension_factor;
    if (!(record.fnd_parme_beta >= 0.5))
        record.fnd_parme_beta = 0.5;
    if (record.fnd_parme_beta > 1.0)
        record.fnd_parme_beta = 1.0;
    record.fnd_stress_block = record.fnd_stress_block == 1 ? 1 : 2;
    if (record.fnd_rebar_set != 1 && record.fnd_rebar_set != 4)
        record.fnd_rebar_set = 0;
    record.fnd_min_bar_dia_spacing = record.fnd_min_bar_dia_spacing ? 1 : 0;
    record.fnd_optimize_otm_sliding = record.fnd_optimize_otm_sliding ? 1 : 0;
}
