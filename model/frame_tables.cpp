#include "model/frame_tables.h"

#include <cstdlib>
#include <cstring>

#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "core/random_id.h"
#include "floor/category_flags.h"
#include "units/unit_factors.h"

int32_t model_saved = 1;

joint_record* joint_data = nullptr;
char (*node_label)[label_size] = nullptr;
int32_t joint_count = 0;

boundary_record* boundary_codes = nullptr;
int32_t boundary_record_count = 0;
boundary_record* fnd_boundary_codes = nullptr;
int32_t fnd_boundary_record_count = 0;

int32_t* rigid_diaphragm_joint = nullptr;
int32_t* rigid_diaphragm_plane = nullptr;
int32_t* rigid_diaphragm_kind = nullptr;
int32_t* rigid_diaphragm_active = nullptr;
int32_t rigid_diaphragm_count = 0;
double rigid_diaphragm_shared_value = 0.0;

member_record* bm_data = nullptr;
aisc_parms_record* aisc_parms = nullptr;
int32_t member_count = 0;

plate_record* plate_data = nullptr;
int32_t plate_count = 0;
plate_record* fnd_plate_data = nullptr;
int32_t fnd_plate_count = 0;

solid_record* solid_data = nullptr;
int32_t solid_count = 0;

load_combination_record* LC_data = nullptr;
int32_t LC_count = 0;

char blc_description[basic_load_case_capacity][label_size];
int32_t blc_category[basic_load_case_capacity];
double blc_gravity_x[basic_load_case_capacity];
double blc_gravity_y[basic_load_case_capacity];
double blc_gravity_z[basic_load_case_capacity];
double blc_values_a[basic_load_case_capacity];
double blc_values_b[basic_load_case_capacity];
int32_t blc_load_counts[blc_load_kind_slots][basic_load_case_capacity + 1];

int32_t load_list_capacity = load_list_full_capacity;

label_lengths_record label_lengths;

connection_rule_record connectionRules[connection_rule_capacity];
int32_t connection_rule_count = 0;

area_load_def_record* al_defs = nullptr;
int32_t area_load_def_count = 0;

void allocate_frame_tables()
{
    allocate_material_tables();
    allocate_table_rows(joint_data, joint_rows_allocated, "joint_data");
    allocate_table_rows(node_label, joint_rows_allocated, "node_label");
    allocate_table_rows(boundary_codes, joint_rows_allocated, "boundary_codes");
    allocate_table_rows(fnd_boundary_codes, joint_rows_allocated, "fnd_boundary_codes");
    allocate_table_rows(bm_data, member_rows_allocated, "bm_data");
    allocate_table_rows(aisc_parms, member_rows_allocated, "aisc_parms");
    allocate_table_rows(plate_data, plate_capacity, "plate_data");
    allocate_table_rows(fnd_plate_data, plate_capacity, "fnd_plate_data");
    allocate_table_rows(solid_data, solid_capacity, "solid_data");
    allocate_table_rows(al_defs, area_load_def_capacity, "al_defs");
    allocate_table_rows(LC_data, combination_rows_allocated, "LC_data");
    // The diaphragm list is numbered from 1.
    allocate_table_rows(rigid_diaphragm_joint, rigid_diaphragm_capacity + 1, "rigid_diaphragm_list");
    allocate_table_rows(rigid_diaphragm_plane, rigid_diaphragm_capacity + 1, "rigid_diaphragm_list");
    allocate_table_rows(rigid_diaphragm_kind, rigid_diaphragm_capacity + 1, "rigid_diaphragm_list");
    allocate_table_rows(rigid_diaphragm_active, rigid_diaphragm_capacity + 1, "rigid_diaphragm_list");
}

void init_frame_table_rows()
{
    if (joint_data)
        for (int32_t row = 0; row < joint_capacity; ++row)
            init_node(&joint_data[row]);
    if (aisc_parms)
        zero_memory(aisc_parms, sizeof(aisc_parms_record) * member_rows_allocated);
    for (int32_t row = 0; row < member_capacity; ++row) {
        if (bm_data)
            init_bm_data(&bm_data[row]);
        if (aisc_parms)
            init_aisc_parms(&aisc_parms[row]);
    }
}

void reset_frame_tables()
{
    joint_count = 0;
    boundary_record_count = 0;
    fnd_boundary_record_count = 0;
    rigid_diaphragm_count = 0;
    rigid_diaphragm_shared_value = 0.0;
    member_count = 0;
    plate_count = 0;
    fnd_plate_count = 0;
    solid_count = 0;
    LC_count = 0;
    connection_rule_count = 0;
    area_load_def_count = 0;
    member_design_rule_count = 0;
    init_basic_load_cases();
    init_label_lengths(&label_lengths);
    reset_material_tables();
}

// ---------------------------------------------------------------------------------------------
// Record initialisers

void init_node(joint_record* joint)
{
    if (!joint)
        return;
    zero_memory(joint, sizeof *joint);
    joint->selection_mask = new_item_selection_mask;
    joint->slab_polygon = -1;
    joint->int_56 = -1;
}

void init_boundary_record(boundary_record* record)
{
    if (!record)
        return;
    zero_memory(record, sizeof *record);
    record->footing = -1;
    record->ints_after_springs[0] = -1;
    record->ints_after_springs[1] = -1;
}

void init_bm_data(member_record* member)
{
    if (!member)
        return;
    zero_memory(member, sizeof *member);
    member->member_flags = item_created_bit | item_active_bit | member_included_bit;
    member->ints_after_j_joint[0] = -1;
    member->ints_after_j_joint[1] = -1;
    member->design_rule = -1;
    member->seismic_rule = -1;
    member->selection_mask = new_item_selection_mask;
    member->physical = 1;
    member->int_one_after_tom = 1;
    member->int_before_label = -1;
    member->value_after_fourth_text = 1.0;
    member->i_cardinal_point = 10;
    member->j_cardinal_point = 10;
    member->start_connection = -1;
    member->end_connection = -1;
    member->int_before_source_tag = -1;
    set_padded_text(member->source_tag, generated_source_tag, source_tag_size - 1);
}

void init_aisc_parms(aisc_parms_record* parms)
{
    if (!parms)
        return;
    zero_memory(parms, sizeof *parms);
    parms->values_after_k[4] = -1.0;
    parms->values_after_k[5] = -1.0;
    std::strcpy(parms->layout_texts[0], "Optimize");
    std::strcpy(parms->layout_texts[1], "Optimize");
}

void init_plate(plate_record* plate)
{
    if (!plate)
        return;
    zero_memory(plate, sizeof *plate);
    plate->plate_flags = item_created_bit | item_active_bit;
    for (double& value : plate->optional_values)
        value = -1.0;
    plate->selection_mask = new_item_selection_mask;
    plate->ints_minus_one[0] = -1;
    plate->ints_minus_one[1] = -1;
}

void init_solid(solid_record* solid)
{
    if (!solid)
        return;
    zero_memory(solid, sizeof *solid);
    solid->solid_flags = item_created_bit | item_active_bit;
    solid->selection_mask = new_item_selection_mask;
}

void init_load_combination(load_combination_record* combination)
{
    if (!combination)
        return;
    load_combination_record& lc = *combination;
    zero_memory(&lc, sizeof lc);
    lc.solve = 1;
    lc.asif = 1.0;
    lc.cd = 1.0;
    lc.abif = 1.0;
    lc.design_hot_rolled = 1;
    lc.design_cold_formed = 1;
    lc.design_aluminum = 1;
    lc.design_wood = 1;
    lc.switch_152 = 1;
    lc.switch_156 = 1;
    lc.design_concrete = 1;
    lc.design_masonry = 1;
    lc.design_footings = 1;
    lc.design_connection = -1;
    for (char* entry : lc.entry_labels)
        set_padded_text(entry, "", label_size - 1);
    lc.merge_id = -1;
}

void init_basic_load_cases()
{
    static const blc_load_kind reset_kinds[] = {blc_joint_loads, blc_point_loads, blc_dist_loads,
                                                blc_surface_loads, blc_direct_dist_loads,
                                                blc_area_loads};
    for (int32_t row = 0; row < basic_load_case_capacity; ++row) {
        set_padded_text(blc_description[row], "", label_size - 1);
        blc_category[row] = -1;
        blc_gravity_x[row] = 0.0;
        blc_gravity_y[row] = 0.0;
        blc_gravity_z[row] = 0.0;
        blc_values_a[row] = 0.0;
        blc_values_b[row] = 0.0;
    }
    // Transient joint load counts are left as they are.
    for (blc_load_kind kind : reset_kinds)
        for (int32_t number = 0; number <= basic_load_case_capacity; ++number)
            blc_load_counts[kind][number] = 0;
}

void init_node_load(node_load_record* load)
{
    if (!load)
        return;
    zero_memory(load, sizeof *load);
    load->link = -1;
}

void init_point_load(point_load_record* load)
{
    if (!load)
        return;
    zero_memory(load, sizeof *load);
    load->int_two = 2;
    load->link = -1;
}

void init_direct_dist_load(direct_dist_load_record* load)
{
    if (!load)
        return;
    zero_memory(load, sizeof *load);
    load->int_two = 2;
    load->link = -1;
}

void init_area_load(area_load_record* load)
{
    if (!load)
        return;
    zero_memory(load, sizeof *load);
    load->link = -1;
}

void init_surface_load(surface_load_record* load)
{
    if (!load)
        return;
    zero_memory(load, sizeof *load);
    load->element_kind = surface_on_plate;
    load->link = -1;
}

void init_label_lengths(label_lengths_record* lengths)
{
    if (!lengths)
        return;
    static const int32_t defaults[] = {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32,
                                       32, 32, 32, 79, 200, 200, 32, 36, 32, 10};
    static_assert(sizeof defaults / sizeof defaults[0] == 21);
    zero_memory(lengths, sizeof *lengths);
    for (size_t slot = 0; slot < sizeof defaults / sizeof defaults[0]; ++slot)
        lengths->lengths[slot] = defaults[slot];
}

void init_shape_list_entry(shape_list_entry* entry)
{
    zero_memory(entry, sizeof *entry);
}

void init_saved_view(saved_view_record* view)
{
    zero_memory(view, sizeof *view);
}

void init_file_info(file_info_record* info)
{
    if (!info)
        return;
    zero_memory(info, sizeof *info);
    info->variant = product_variant;
}

void init_connection_rule(connection_rule_record* rule)
{
    if (!rule)
        return;
    zero_memory(rule, sizeof *rule);
    rule->identifier = random_u64();
    rule->type = 1;
    rule->int_one = 1;
}

void init_area_load_def(area_load_def_record* def)
{
    if (!def)
        return;
    zero_memory(def, sizeof *def);
    // 11 psf in the last category, in ksi before the unit conversion.
    def->magnitudes[load_category_slots - 1] = 11.0 / 1000.0 / 144.0 / area_load_unit_factor;
    for (int32_t slot = 0; slot < load_category_slots; ++slot)
        def->category_flags[slot] = default_category_flag(slot);
    def->link = -1;
}

void init_old_frame_record(old_frame_record* record)
{
    zero_memory(record, sizeof *record);
}

void init_rule_rebar_defaults(rule_rebar_defaults* defaults)
{
    if (!defaults)
        return;
    zero_memory(defaults, sizeof *defaults);
    const double fy = 60.0 / strength_unit_factor;
    defaults->fy_a[0] = fy;
    defaults->fy_a[1] = fy;
    defaults->ints[0] = 2;
    defaults->ints[1] = 2;
    defaults->ints[2] = 1;
    defaults->fy_b[0] = fy;
    defaults->fy_b[1] = fy;
}
