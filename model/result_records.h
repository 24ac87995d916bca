// Result, envelope and design records in their empty state. A solution, a design or a results
// reader initialises each record before it fills it, so values that an older file lacks keep
// these defaults.
//
// Markers: an item or combination field of -1 means none yet; a double of -1.0 a value not
// computed; 1.0 is the default of ratio and factor fields. A fresh member, plate, solid or
// envelope record carries 2 in its state word. Result arrays and chains that belong to a record
// live outside it, found by the record's row.
#pragma once

#include <cstdint>

#include "design/footing_solution.h"
#include "model/table_basics.h"

constexpr int32_t result_state_empty = 2;

// ---------------------------------------------------------------------------------------------
// Per-combination results of the frame programs

struct result_header {
    int32_t item;   // -1
    int32_t state;  // 2 no result
    int32_t rank;   // -1
};

// Six components: member forces, joint deflections, member displacements and torsion, solid
// element stresses.
struct force_result {
    result_header header;
    double values[6];
};

struct stress_result {
    result_header header;
    double values[7];
};

struct reaction_result {
    int32_t item;
    int32_t index;
    int32_t state;
    int32_t rank;
    int32_t assembled;  // 2 once the reaction is assembled
    double values[6];
};

struct drift_group {
    int32_t joint;
    double drift;
    double second;
};

struct drift_result {
    drift_group groups[3];
};

struct column_story_shear {
    int32_t first;  // -1
    int32_t ints[3];
    double values[12];
};

struct plate_element_result {
    result_header header;
    double values[8];
};

struct corner_forces_result {
    int32_t word;   // kept in memory only
    result_header header;
    double values[24];
};

struct principal_result {
    result_header header;
    double values[10];
};

struct node_stress_result {
    int32_t first;
    int32_t counts[16];
    double values[16];
};

struct solid_principal_result {
    result_header header;
    double values[13];
};

struct solid_node_stress {
    int32_t count;
    double values[10];
};

struct node_correction {
    int32_t ints[4];  // -1
    double value;
    int32_t link;     // next record, 0 none
};

struct suggested_shape {
    int32_t ints[4];  // 2, -1, -1, 0
    char shape[label_size];
    double values[4];
};

struct suggested_wall {
    int32_t ints[4];  // 2, -1, 0, 0
    char text[label_size];
    double values[4];
};

// Unity checks: the governing check and shear check with their sections and the shear direction.
struct unity_head {
    result_header header;
    double code_check;
    int32_t check_section;
    double shear_check;
    int32_t shear_section;
    int32_t shear_direction;  // 121 y, 122 z
};

struct alum_unity_result {
    unity_head head;
    double values_a[7];
    int32_t int_16;
    double values_b[16];
};

struct hr_unity_result {
    unity_head head;
    double values_a[8];
    int32_t int_17;
    double values_b[15];
    int32_t int_33;  // -1 where not applicable
    double value_34;
};

struct cf_unity_result {
    unity_head head;
    double values_a[7];
    int32_t int_16;
    double values_b[18];  // the last two are factors
};

struct wood_unity_values {
    unity_head head;
    double values_a[21];  // [2] not computed, [20] a factor
    int32_t int_30;
    double values_b[12];
};

// ---------------------------------------------------------------------------------------------
// Envelopes of the frame programs: item, state, then per extreme its value and the governing
// combination

struct envelope_header {
    int32_t item;   // -1
    int32_t state;  // 2
};

struct env_deflection {
    envelope_header header;
    double extremes[12];
    int32_t combinations[12];
};

struct env_reaction {
    int32_t header[5];  // 0, 0, 2, 1, 1
    double extremes_a[12];
    double extremes_b[12];
    int32_t combinations_a[12];
    int32_t combinations_b[12];
};

struct env_member_force {
    envelope_header header;
    double extremes_a[12];
    int32_t combinations_a[12];
    double extremes_b[12];
    int32_t combinations_b[12];
};

struct env_stress {
    envelope_header header;
    double extremes_a[14];
    int32_t combinations_a[14];
    double extremes_b[14];
    int32_t combinations_b[14];
};

struct env_plate_element {
    envelope_header header;
    double extremes[16];
    int32_t combinations[16];
};

struct env_corner_forces {
    envelope_header header;
    double extremes[48];
    int32_t combinations[48];
};

struct env_principal {
    envelope_header header;
    double extremes[20];
    int32_t combinations[20];
};

struct env_solid_principal {
    envelope_header header;
    double extremes[26];
    int32_t combinations[26];
};

struct env_drift_group {
    double maximum;
    int32_t maximum_combination;
    double minimum;
    int32_t minimum_combination;
    double values[2];
};

struct env_drift {
    int32_t joints[3];
    env_drift_group groups[3];
};

struct unity_env_head {
    double code_check;
    int32_t check_combination;
    int32_t check_section;
    double shear_check;
    int32_t shear_combination;
    int32_t shear_section;
    int32_t shear_direction;
};

template <int A, int B>
struct unity_env_set {
    unity_env_head head;
    double values_a[A];
    int32_t int_value;
    double values_b[B];
};

struct env_alum_unity {
    envelope_header header;
    unity_env_set<7, 14> set_a;
    unity_env_set<7, 14> set_b;
};

struct env_hr_unity {
    envelope_header header;
    unity_env_set<8, 15> set_a;
    unity_env_set<7, 14> set_b;
};

struct env_cf_unity {
    envelope_header header;
    unity_env_set<7, 14> set_a;
    unity_env_set<7, 14> set_b;
    double ratios[2];  // 1.0
};

struct env_wood_unity {
    envelope_header header;
    unity_env_set<21, 12> set_a;  // values_a[2] not computed; values_a[10] and [20] factors
    unity_env_set<19, 12> set_b;  // values_a[18] a factor
};

constexpr int32_t story_capacity = 210;

extern env_drift env_drift_data[story_capacity];

void init_env_drift(env_drift* record);
void init_env_reaction(env_reaction* record);
void init_env_member_force(env_member_force* record);
void init_env_stress(env_stress* record);
void init_env_deflection(env_deflection* record);
void init_env_alum_unity(env_alum_unity* record);
void init_hr_unity(env_hr_unity* record);
void init_cf_unity(env_cf_unity* record);
void init_wood_unity(env_wood_unity* record);
void init_env_plate_element(env_plate_element* record);
void init_env_corner_forces(env_corner_forces* record);
void init_env_principal(env_principal* record);
void init_env_solid_principal(env_solid_principal* record);

void init_force_result(force_result* record);
void init_stress_result(stress_result* record);
void init_reaction_result(reaction_result* record);
void init_drift_result(drift_result* record);
void init_column_story_shear(column_story_shear* record);
void init_alum_unity_result(alum_unity_result* record);
void init_hr_unity_result(hr_unity_result* record);
void init_cf_unity_result(cf_unity_result* record);
void init_wood_unity_values(wood_unity_values* record);
void init_plate_element_result(plate_element_result* record);
void init_corner_forces(corner_forces_result* record);
void init_principal_result(principal_result* record);
void init_node_stress_result(node_stress_result* record);
void init_solid_element_result(force_result* record);
solid_principal_result* init_solid_principal_result(solid_principal_result* record);
void init_solid_node_stress(solid_node_stress* record);
void init_node_correction(node_correction* record);
void init_suggested_shape(suggested_shape* record);
void init_suggested_wall(suggested_wall* record);

// ---------------------------------------------------------------------------------------------
// Concrete design

struct conc_unity_env {
    int32_t beam_state;
    int32_t column_state;
    int32_t result_row;
    int32_t fourth;
};

struct conc_steel_env {
    int32_t ints[4];
    double values[16];
};

struct concrete_design_values {
    double values[20];
    int32_t ints[4];
};

struct concrete_steel_result {
    int32_t state;  // 2
    int32_t item;   // -1
    int32_t link;   // next record, 0 none
    double values[8];
};

struct env_conc_values {
    int32_t ints[4];
    double values[16];
};

void init_conc_beam_unity_env(conc_unity_env* record);
void init_conc_col_unity_env(conc_unity_env* record);
void init_conc_beam_tensile_env(conc_steel_env* record);
void init_conc_beam_shear_env(conc_steel_env* record);
void init_conc_col_shear_env(conc_steel_env* record);
void init_conc_col_tensile_env(conc_steel_env* record);
void init_concrete_design_values(concrete_design_values* record);
void init_concrete_steel_result(concrete_steel_result* record);
void init_env_conc_beam_unity_values(env_conc_values* record);
void init_env_conc_beam_shear_values(env_conc_values* record);
void init_env_conc_col_unity_values(env_conc_values* record);

// ---------------------------------------------------------------------------------------------
// Floor-program and wall results

struct result_block {
    double values[16];
};

struct env_column_unity {
    int32_t item;   // -1
    int32_t state;  // 2
    double values[24];
};

struct floor_member_result {
    int32_t flag;    // 1
    int32_t count;   // 1
    int32_t index;   // -1
    double dimension;  // 4.5 in
    double factors[3];  // 1.0
    double values[24];
};

struct floor_column_result {
    int32_t indexes[2];  // -1
    double factors[3];   // 1.0
    double values[24];
};

constexpr int32_t column_result_stations = 210;

struct column_results_level2 {
    double arrays[5][column_result_stations];
};

struct physical_column_result {
    int32_t counts[4];
    int32_t indexes[5];  // -1
    double values[8];
};

struct floor_wall_result {
    int32_t indexes[2];  // -1
    double factors[3];   // 1.0
    double values[16];
};

struct support_list_record {
    int32_t first;  // -1
    int32_t ints[3];
    double values[4];
};

struct internal_dist {
    int32_t ints_a[2];
    int32_t ints_b[2];  // -1
    double categories[load_category_slots][6];
    int32_t category_flags[load_category_slots];
    int32_t last;
};

struct internal_point {
    double categories[load_category_slots][3];
    int32_t category_flags[load_category_slots];
    int32_t link;  // next record, 0 none
};

struct wood_stud_design {
    int32_t first;  // 1
    double values[16];
};

struct wood_header_result {
    wood_unity_values unity;
    double pairs[21][2];
    int32_t flag;  // 1
};

struct region_force {
    int32_t ints[2];  // -1
    double values[8];
};

struct wall_region_result {
    double factor;  // 1.0
    double values[16];
};

using floor_end_result = result_block;
using deflection_result = result_block;
using shears_at_end = result_block;
using steel_joist_unity = result_block;
using wood_prod_unity = result_block;
using girder_vibration = result_block;
using beam_vibration = result_block;
using live_load_reduction = result_block;
using floor_slab_result = result_block;
using unbraced_length_record = result_block;
using member_frame_record = result_block;
using wood_values_record = result_block;
using glulam_data_record = result_block;
using wood_wall_deflection = result_block;

void init_floor_end_result(floor_end_result* record);
void init_kz_fe_end_result(floor_end_result* record);
void init_deflection_result(deflection_result* record);
void init_shears_at_end(shears_at_end* record);
void init_steel_joist_unity(steel_joist_unity* record);
void init_wood_prod_unity(wood_prod_unity* record);
void init_composite_unity(env_column_unity* record);
void init_girder_vibration(girder_vibration* record);
void init_beam_vibration(beam_vibration* record);
void init_live_load_reduction(live_load_reduction* record);
void init_env_col_hr_unity(env_column_unity* record);
void init_env_col_cf_unity(env_column_unity* record);
void init_env_col_wood_unity(env_column_unity* record);
void init_floor_member_result(floor_member_result* record);
void init_floor_column_result(floor_column_result* record);
void init_column_results_level2(column_results_level2* record);
void init_physical_column_result(physical_column_result* record);
void init_floor_wall_result(floor_wall_result* record);
void init_floor_slab_result(floor_slab_result* record);
void init_support_list(support_list_record* record);
void init_unbraced_length(unbraced_length_record* record);
void init_member_frame(member_frame_record* record);
void init_internal_dist(internal_dist* record);
void init_internal_point(internal_point* record);
void init_wood_values(wood_values_record* record);
void init_glulam_data(glulam_data_record* record);
void init_wood_wall_deflection(wood_wall_deflection* record);
void init_wood_stud_design(wood_stud_design* record);
void init_wood_header_result(wood_header_result* record);
void init_region_force(region_force* record);
// Sets the factor and leaves every other field as it is.
void init_wall_region_result(wall_region_result* record);

// Result buffers of each wall panel, kept by panel row: a result text and three result arrays.
struct wall_panel_result_buffers {
    char* text;
    double* arrays[3];
    int32_t counts[3];
};

wall_panel_result_buffers* wall_panel_buffers(int32_t panel_row);
// Frees the panel's result text and arrays and clears their pointers and counts.
void free_wall_panel_buffers(int32_t panel_row);

// ---------------------------------------------------------------------------------------------
// Seismic detailing

struct seismic_design_results {
    double values[16];
    int32_t indexes[5];  // -1
    int32_t flag;        // 1
};

struct seismic_column_result {
    int32_t indexes[4];  // -1
    int32_t links[3];    // 0 none
};

struct panel_zone_record {
    int32_t indexes[2];  // -1
    double values[12];
    int32_t last;        // -1
};

struct seismic_part {
    int32_t indexes[2];  // -1
    double values[12];
};

struct seismic_beam_result {
    int32_t indexes[2];  // -1
    double value;
    int32_t last;        // -1
};

struct seismic_beam_record {
    int32_t indexes[2];  // -1
    int32_t link;        // 0 none
    int32_t more[2];     // -1
};

struct seismic_beam_ratio {
    int32_t index;       // -1
    double values[12];
};

struct seismic_brace_part {
    int32_t ints[8];     // -1 at four places
    double values[8];
};

struct seismic_brace_result {
    int32_t indexes[2];  // -1
    double values[12];
    int32_t link;        // 0 none
};

void init_seismic_design_results(seismic_design_results* record);
void init_seismic_column_result(seismic_column_result* record);
void init_panel_zone(panel_zone_record* record);
void init_seismic_result_part(seismic_part* record);
void init_seismic_beam_part(seismic_part* record);
void init_seismic_beam_result(seismic_beam_result* record);
void init_seismic_beam_record(seismic_beam_record* record);
void init_seismic_beam_ratio(seismic_beam_ratio* record);
void init_lintel_force(seismic_part* record);
void init_seismic_brace_part(seismic_brace_part* record);
void init_seismic_brace_result(seismic_brace_result* record);

// ---------------------------------------------------------------------------------------------
// Foundation results

constexpr int32_t fnd_category_groups = 65;

// footing_solution, one per designed footing, is declared in design/footing_solution.h.

constexpr int32_t pile_cap_piles = 40;

struct pile_code_check {
    int32_t first;            // 1
    int32_t combinations[3];  // -1
    int32_t more[2];          // -1
    double values[8];
    int32_t last;             // 1
};

struct value_with_combination {
    double value;
    int32_t combination;  // -1
};

struct pile_cap_result {
    int32_t first;  // 1
    value_with_combination extremes[6];
    int32_t group_combinations[6];  // -1
    pile_code_check piles[pile_cap_piles];
    double unset_values[5];  // -1.0
};

struct retwall_result {
    double values[16];
    int32_t combinations[10];  // -1
    int32_t switches[3];       // 1
    double factor;             // 1.0
    double unset_values[3];    // -1.0
};

struct fnd_reaction {
    double values[4];
    int32_t index;      // -1
    double factors[3];  // 1.0
    char label[label_size];  // 32 blanks
    double groups[fnd_category_groups][6];
};

struct fnd_line_reaction {
    double values[4];
    int32_t index;      // -1
    double factors[3];  // 1.0
    double pairs[fnd_category_groups][2];
};

struct punching_part {
    int32_t ints[4];
    double values[12];
};

struct material_takeoff {
    int32_t index;  // -1
    char text[label_size];
    double values[12];
};

void init_footing_result(footing_solution* record);
void init_pile_cap_result(pile_cap_result* record);
void init_pile_code_check(pile_code_check* record);
void init_retwall_result(retwall_result* record);
void init_fnd_reaction(fnd_reaction* record);
void init_fnd_line_reaction(fnd_line_reaction* record);
void init_punching_part_a(punching_part* record);
void init_punching_part_b(punching_part* record);
void init_punching_part_c(punching_part* record);
void init_material_takeoff(material_takeoff* record);
