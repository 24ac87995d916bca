#include "model/result_records.h"

#include <cstdlib>
#include <map>

#include "floor/category_flags.h"
#include "units/unit_factors.h"

env_drift env_drift_data[story_capacity];

namespace {

// Zeroes a record; false for a null one, which the initialisers then leave alone.
template <class Record>
bool cleared(Record* record)
{
    if (!record)
        return false;
    zero_memory(record, sizeof *record);
    return true;
}

void empty_header(result_header& header)
{
    header = {-1, result_state_empty, -1};
}

void empty_header(envelope_header& header)
{
    header = {-1, result_state_empty};
}

template <size_t N>
void fill(int32_t (&values)[N], int32_t value)
{
    for (int32_t& slot : values)
        slot = value;
}

template <size_t N>
void fill(double (&values)[N], double value)
{
    for (double& slot : values)
        slot = value;
}

template <class Record>
void init_plain_result(Record* record)
{
    if (cleared(record))
        empty_header(record->header);
}

template <class Record>
void init_unity_result(Record* record)
{
    if (cleared(record))
        empty_header(record->head.header);
}

template <class Record>
void init_envelope(Record* record)
{
    if (cleared(record))
        empty_header(record->header);
}

void set_category_flags(int32_t (&flags)[load_category_slots])
{
    for (int32_t slot = 0; slot < load_category_slots; ++slot)
        flags[slot] = default_category_flag(slot);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Envelopes of the frame programs

void init_env_drift(env_drift* record)
{
    cleared(record);
}

void init_env_reaction(env_reaction* record)
{
    if (!cleared(record))
        return;
    record->header[2] = result_state_empty;
    record->header[3] = 1;
    record->header[4] = 1;
    fill(record->combinations_a, -1);
}

void init_env_member_force(env_member_force* record)
{
    init_envelope(record);
}

void init_env_stress(env_stress* record)
{
    init_envelope(record);
}

void init_env_deflection(env_deflection* record)
{
    init_envelope(record);
}

void init_env_alum_unity(env_alum_unity* record)
{
    init_envelope(record);
}

void init_hr_unity(env_hr_unity* record)
{
    init_envelope(record);
}

void init_cf_unity(env_cf_unity* record)
{
    if (!cleared(record))
        return;
    empty_header(record->header);
    fill(record->ratios, 1.0);
}

void init_wood_unity(env_wood_unity* record)
{
    if (!cleared(record))
        return;
    empty_header(record->header);
    record->set_a.values_a[2] = -1.0;
    record->set_a.values_a[10] = 1.0;
    record->set_a.values_a[20] = 1.0;
    record->set_b.values_a[18] = 1.0;
}

void init_env_plate_element(env_plate_element* record)
{
    init_envelope(record);
}

void init_env_corner_forces(env_corner_forces* record)
{
    init_envelope(record);
}

void init_env_principal(env_principal* record)
{
    init_envelope(record);
}

void init_env_solid_principal(env_solid_principal* record)
{
    init_envelope(record);
}

// ---------------------------------------------------------------------------------------------
// Per-combination results

void init_force_result(force_result* record)
{
    init_plain_result(record);
}

void init_stress_result(stress_result* record)
{
    init_plain_result(record);
}

void init_reaction_result(reaction_result* record)
{
    if (!cleared(record))
        return;
    record->state = result_state_empty;
    record->rank = -1;
    record->assembled = 1;
}

void init_drift_result(drift_result* record)
{
    cleared(record);
}

void init_column_story_shear(column_story_shear* record)
{
    if (cleared(record))
        record->first = -1;
}

void init_alum_unity_result(alum_unity_result* record)
{
    init_unity_result(record);
}

void init_hr_unity_result(hr_unity_result* record)
{
    init_unity_result(record);
}

void init_cf_unity_result(cf_unity_result* record)
{
    if (!cleared(record))
        return;
    empty_header(record->head.header);
    record->values_b[16] = 1.0;
    record->values_b[17] = 1.0;
}

void init_wood_unity_values(wood_unity_values* record)
{
    if (!cleared(record))
        return;
    empty_header(record->head.header);
    record->values_a[2] = -1.0;
    record->values_a[20] = 1.0;
}

void init_plate_element_result(plate_element_result* record)
{
    init_plain_result(record);
}

void init_corner_forces(corner_forces_result* record)
{
    if (!cleared(record))
        return;
    record->word = -1;
    empty_header(record->header);
}

void init_principal_result(principal_result* record)
{
    init_plain_result(record);
}

void init_node_stress_result(node_stress_result* record)
{
    cleared(record);
}

void init_solid_element_result(force_result* record)
{
    if (cleared(record))
        record->header = {0, result_state_empty, -1};
}

solid_principal_result* init_solid_principal_result(solid_principal_result* record)
{
    if (cleared(record))
        record->header = {0, result_state_empty, -1};
    return record;
}

void init_solid_node_stress(solid_node_stress* record)
{
    cleared(record);
}

void init_node_correction(node_correction* record)
{
    if (cleared(record))
        fill(record->ints, -1);
}

void init_suggested_shape(suggested_shape* record)
{
    if (!cleared(record))
        return;
    record->ints[0] = result_state_empty;
    record->ints[1] = -1;
    record->ints[2] = -1;
}

void init_suggested_wall(suggested_wall* record)
{
    if (!cleared(record))
        return;
    record->ints[0] = result_state_empty;
    record->ints[1] = -1;
}

// ---------------------------------------------------------------------------------------------
// Concrete design

void init_conc_beam_unity_env(conc_unity_env* record)
{
    cleared(record);
}

void init_conc_col_unity_env(conc_unity_env* record)
{
    cleared(record);
}

void init_conc_beam_tensile_env(conc_steel_env* record)
{
    if (cleared(record))
        record->ints[0] = -1;
}

void init_conc_beam_shear_env(conc_steel_env* record)
{
    if (cleared(record))
        record->ints[0] = -1;
}

void init_conc_col_shear_env(conc_steel_env* record)
{
    if (cleared(record))
        record->ints[0] = -1;
}

void init_conc_col_tensile_env(conc_steel_env* record)
{
    if (!cleared(record))
        return;
    record->ints[0] = -1;
    record->ints[2] = -1;
}

void init_concrete_design_values(concrete_design_values* record)
{
    cleared(record);
}

void init_concrete_steel_result(concrete_steel_result* record)
{
    if (!cleared(record))
        return;
    record->state = result_state_empty;
    record->item = -1;
}

void init_env_conc_beam_unity_values(env_conc_values* record)
{
    if (!cleared(record))
        return;
    record->ints[0] = result_state_empty;
    record->ints[1] = -1;
}

void init_env_conc_beam_shear_values(env_conc_values* record)
{
    init_env_conc_beam_unity_values(record);
}

void init_env_conc_col_unity_values(env_conc_values* record)
{
    if (!cleared(record))
        return;
    record->ints[0] = -1;
    record->ints[1] = result_state_empty;
}

// ---------------------------------------------------------------------------------------------
// Floor-program and wall results

void init_floor_end_result(floor_end_result* record) { cleared(record); }
void init_kz_fe_end_result(floor_end_result* record) { cleared(record); }
void init_deflection_result(deflection_result* record) { cleared(record); }
void init_shears_at_end(shears_at_end* record) { cleared(record); }
void init_steel_joist_unity(steel_joist_unity* record) { cleared(record); }
void init_wood_prod_unity(wood_prod_unity* record) { cleared(record); }
void init_girder_vibration(girder_vibration* record) { cleared(record); }
void init_beam_vibration(beam_vibration* record) { cleared(record); }
void init_live_load_reduction(live_load_reduction* record) { cleared(record); }
void init_floor_slab_result(floor_slab_result* record) { cleared(record); }
void init_unbraced_length(unbraced_length_record* record) { cleared(record); }
void init_member_frame(member_frame_record* record) { cleared(record); }
void init_wood_values(wood_values_record* record) { cleared(record); }
void init_glulam_data(glulam_data_record* record) { cleared(record); }
void init_wood_wall_deflection(wood_wall_deflection* record) { cleared(record); }

void init_composite_unity(env_column_unity* record)
{
    if (!cleared(record))
        return;
    record->item = -1;
    record->state = result_state_empty;
}

void init_env_col_hr_unity(env_column_unity* record)
{
    init_composite_unity(record);
}

void init_env_col_cf_unity(env_column_unity* record)
{
    if (!cleared(record))
        return;
    init_composite_unity(record);
    record->values[22] = 1.0;
    record->values[23] = 1.0;
}

void init_env_col_wood_unity(env_column_unity* record)
{
    if (!cleared(record))
        return;
    init_composite_unity(record);
    record->values[2] = -1.0;
    record->values[20] = 1.0;
}

void init_floor_member_result(floor_member_result* record)
{
    if (!cleared(record))
        return;
    record->flag = 1;
    record->count = 1;
    record->index = -1;
    record->dimension = 4.5 / section_dimension_factor;
    fill(record->factors, 1.0);
}

void init_floor_column_result(floor_column_result* record)
{
    if (!cleared(record))
        return;
    fill(record->indexes, -1);
    fill(record->factors, 1.0);
}

void init_column_results_level2(column_results_level2* record)
{
    cleared(record);
}

void init_physical_column_result(physical_column_result* record)
{
    if (cleared(record))
        fill(record->indexes, -1);
}

void init_floor_wall_result(floor_wall_result* record)
{
    if (!cleared(record))
        return;
    fill(record->indexes, -1);
    fill(record->factors, 1.0);
}

void init_support_list(support_list_record* record)
{
    if (cleared(record))
        record->first = -1;
}

void init_internal_dist(internal_dist* record)
{
    if (!cleared(record))
        return;
    fill(record->ints_b, -1);
    set_category_flags(record->category_flags);
}

void init_internal_point(internal_point* record)
{
    if (cleared(record))
        set_category_flags(record->category_flags);
}

void init_wood_stud_design(wood_stud_design* record)
{
    if (cleared(record))
        record->first = 1;
}

void init_wood_header_result(wood_header_result* record)
{
    if (!cleared(record))
        return;
    init_wood_unity_values(&record->unity);
    record->flag = 1;
}

void init_region_force(region_force* record)
{
    if (cleared(record))
        fill(record->ints, -1);
}

void init_wall_region_result(wall_region_result* record)
{
    if (record)
        record->factor = 1.0;
}

namespace {

std::map<int32_t, wall_panel_result_buffers> buffers_by_panel;

}  // namespace

wall_panel_result_buffers* wall_panel_buffers(int32_t panel_row)
{
    if (panel_row < 0)
        return nullptr;
    return &buffers_by_panel[panel_row];
}

void free_wall_panel_buffers(int32_t panel_row)
{
    auto found = buffers_by_panel.find(panel_row);
    if (found == buffers_by_panel.end())
        return;
    wall_panel_result_buffers& buffers = found->second;
    std::free(buffers.text);
    buffers.text = nullptr;
    for (int slot = 0; slot < 3; ++slot) {
        std::free(buffers.arrays[slot]);
        buffers.arrays[slot] = nullptr;
        buffers.counts[slot] = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Seismic detailing

void init_seismic_design_results(seismic_design_results* record)
{
    if (!cleared(record))
        return;
    fill(record->indexes, -1);
    record->flag = 1;
}

void init_seismic_column_result(seismic_column_result* record)
{
    if (cleared(record))
        fill(record->indexes, -1);
}

void init_panel_zone(panel_zone_record* record)
{
    if (!cleared(record))
        return;
    fill(record->indexes, -1);
    record->last = -1;
}

void init_seismic_result_part(seismic_part* record)
{
    if (cleared(record))
        fill(record->indexes, -1);
}

void init_seismic_beam_part(seismic_part* record)
{
    init_seismic_result_part(record);
}

void init_seismic_beam_result(seismic_beam_result* record)
{
    if (!cleared(record))
        return;
    fill(record->indexes, -1);
    record->last = -1;
}

void init_seismic_beam_record(seismic_beam_record* record)
{
    if (!cleared(record))
        return;
    fill(record->indexes, -1);
    fill(record->more, -1);
}

void init_seismic_beam_ratio(seismic_beam_ratio* record)
{
    if (cleared(record))
        record->index = -1;
}

void init_lintel_force(seismic_part* record)
{
    init_seismic_result_part(record);
}

void init_seismic_brace_part(seismic_brace_part* record)
{
    if (!cleared(record))
        return;
    for (int slot : {0, 2, 4, 6})
        record->ints[slot] = -1;
}

void init_seismic_brace_result(seismic_brace_result* record)
{
    if (cleared(record))
        fill(record->indexes, -1);
}

// ---------------------------------------------------------------------------------------------
// Foundation results

// Identification starts at "none", the per-combination corners at A and the overturning
// factors at their cap; a category number of -1 marks a load table not yet built.
void init_footing_result(footing_solution* record)
{
    if (!cleared(record))
        return;
    record->support_index = -1;
    record->footing_number = -1;
    fill(record->max_bearing_corner, 1);
    fill(record->osf_xx, 999.0);
    fill(record->osf_zz, 999.0);
    record->punching_comb = -1;
    for (category_load& load : record->category_loads)
        load.category = -1;
    record->pedestal_governing_comb = -1;
    record->pedestal_shear_comb = -1;
}

void init_pile_code_check(pile_code_check* record)
{
    if (!cleared(record))
        return;
    record->first = 1;
    fill(record->combinations, -1);
    fill(record->more, -1);
    record->last = 1;
}

void init_pile_cap_result(pile_cap_result* record)
{
    if (!cleared(record))
        return;
    record->first = 1;
    for (value_with_combination& extreme : record->extremes)
        extreme.combination = -1;
    fill(record->group_combinations, -1);
    for (pile_code_check& pile : record->piles)
        init_pile_code_check(&pile);
    fill(record->unset_values, -1.0);
}

void init_retwall_result(retwall_result* record)
{
    if (!cleared(record))
        return;
    fill(record->combinations, -1);
    fill(record->switches, 1);
    record->factor = 1.0;
    fill(record->unset_values, -1.0);
}

void init_fnd_reaction(fnd_reaction* record)
{
    if (!cleared(record))
        return;
    record->index = -1;
    fill(record->factors, 1.0);
    set_padded_text(record->label, "", label_size - 1);
}

void init_fnd_line_reaction(fnd_line_reaction* record)
{
    if (!cleared(record))
        return;
    record->index = -1;
    fill(record->factors, 1.0);
}

void init_punching_part_a(punching_part* record)
{
    if (!cleared(record))
        return;
    record->ints[0] = -1;
    record->ints[1] = -1;
}

void init_punching_part_b(punching_part* record)
{
    if (cleared(record))
        record->ints[1] = -1;
}

void init_punching_part_c(punching_part* record)
{
    if (cleared(record))
        record->ints[0] = -1;
}

void init_material_takeoff(material_takeoff* record)
{
    if (cleared(record))
        record->index = -1;
}
