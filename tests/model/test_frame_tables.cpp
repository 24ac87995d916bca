#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "tests/support/program/model_state.h"
#include "tests/support/record_init.h"
#include "units/unit_factors.h"
#include "walls/wood_schedules.h"

namespace {

using frame_tables = model_state_test;

std::string blanks(size_t n)
{
    return std::string(n, ' ');
}

TEST_F(frame_tables, initialisers_overwrite_every_field)
{
    expect_overwrites_every_field<joint_record>(init_node, "joint");
    expect_overwrites_every_field<boundary_record>(init_boundary_record, "boundary");
    expect_overwrites_every_field<member_record>(init_bm_data, "member");
    expect_overwrites_every_field<aisc_parms_record>(init_aisc_parms, "design parameters");
    expect_overwrites_every_field<plate_record>(init_plate, "plate");
    expect_overwrites_every_field<solid_record>(init_solid, "solid");
    expect_overwrites_every_field<load_combination_record>(init_load_combination, "combination");
    expect_overwrites_every_field<node_load_record>(init_node_load, "joint load");
    expect_overwrites_every_field<point_load_record>(init_point_load, "point load");
    expect_overwrites_every_field<direct_dist_load_record>(init_direct_dist_load, "direct load");
    expect_overwrites_every_field<area_load_record>(init_area_load, "area load");
    expect_overwrites_every_field<surface_load_record>(init_surface_load, "surface load");
    expect_overwrites_every_field<general_material>(init_general_material, "general material");
    expect_overwrites_every_field<hr_steel_material>(init_hr_steel_material, "hot-rolled");
    expect_overwrites_every_field<cf_steel_material>(init_cf_steel_material, "cold-formed");
    expect_overwrites_every_field<wood_material>(init_wood_material, "wood");
    expect_overwrites_every_field<masonry_material>(init_masonry_material, "masonry");
    expect_overwrites_every_field<concrete_material>(init_concrete_material, "concrete");
    expect_overwrites_every_field<aluminum_material>(init_aluminum_material, "aluminum");
    expect_overwrites_every_field<label_lengths_record>(init_label_lengths, "label lengths");
    expect_overwrites_every_field<shape_list_entry>(init_shape_list_entry, "shape entry");
    expect_overwrites_every_field<saved_view_record>(init_saved_view, "saved view");
    expect_overwrites_every_field<file_info_record>(init_file_info, "file info");
    expect_overwrites_every_field<area_load_def_record>(init_area_load_def, "area load def");
    expect_overwrites_every_field<old_frame_record>(init_old_frame_record, "old record");
    expect_overwrites_every_field<rule_rebar_defaults>(init_rule_rebar_defaults, "rebar defaults");
    expect_overwrites_every_field<section_set_record>(
        [](section_set_record* set) { init_section_set(set, 3); }, "section set");
    expect_overwrites_every_field<design_rule_record>(init_member_design_rules, "design rule");
    expect_overwrites_every_field<design_rule_record>(init_old_floor_design_rule, "old rule");
}

TEST_F(frame_tables, null_records_are_ignored)
{
    init_node(nullptr);
    init_boundary_record(nullptr);
    init_bm_data(nullptr);
    init_aisc_parms(nullptr);
    init_plate(nullptr);
    init_solid(nullptr);
    init_load_combination(nullptr);
    init_node_load(nullptr);
    init_point_load(nullptr);
    init_direct_dist_load(nullptr);
    init_area_load(nullptr);
    init_surface_load(nullptr);
    init_general_material(nullptr);
    init_wood_material(nullptr);
    init_label_lengths(nullptr);
    init_file_info(nullptr);
    init_connection_rule(nullptr);
    init_area_load_def(nullptr);
    init_rule_rebar_defaults(nullptr);
    init_old_floor_design_rule(nullptr);
    zero_memory(nullptr, 16);
    EXPECT_EQ(nullptr, init_section_set(nullptr, 1));
    EXPECT_EQ(-1, init_member_design_rules(nullptr));
    EXPECT_EQ(-1, init_new_design_rule(nullptr));
    EXPECT_EQ(0, wood_diaphragm_schedules.count());  // a null rule looks nothing up
}

TEST_F(frame_tables, new_member_is_active_included_and_tagged_as_generated)
{
    member_record member;
    init_bm_data(&member);
    EXPECT_EQ(19, member.member_flags);
    EXPECT_EQ("GeneratedByVexa" + blanks(21), std::string(member.source_tag));
    EXPECT_EQ(-1, member.design_rule);
    EXPECT_EQ(-1, member.seismic_rule);
    EXPECT_EQ(-1, member.start_connection);
    EXPECT_EQ(-1, member.end_connection);
    EXPECT_EQ(1, member.physical);
    EXPECT_EQ(10, member.i_cardinal_point);
    EXPECT_EQ(10, member.j_cardinal_point);
    EXPECT_EQ(1.0, member.value_after_fourth_text);
    EXPECT_EQ(0xffffu, member.selection_mask);
    EXPECT_STREQ("", member.label);

    aisc_parms_record parms;
    init_aisc_parms(&parms);
    EXPECT_EQ(0.0, parms.k_yy);
    EXPECT_EQ(0.0, parms.k_zz);
    EXPECT_EQ(-1.0, parms.values_after_k[4]);
    EXPECT_EQ(-1.0, parms.values_after_k[5]);
    EXPECT_STREQ("Optimize", parms.layout_texts[0]);
    EXPECT_STREQ("Optimize", parms.layout_texts[1]);
}

TEST_F(frame_tables, new_combination_solves_with_unit_factors_and_blank_entries)
{
    load_combination_record lc;
    init_load_combination(&lc);
    EXPECT_EQ(1, lc.solve);
    EXPECT_EQ(0, lc.solved);
    EXPECT_EQ(0, lc.service);
    EXPECT_EQ(1.0, lc.asif);
    EXPECT_EQ(1.0, lc.cd);
    EXPECT_EQ(1.0, lc.abif);
    for (int32_t value : {lc.design_hot_rolled, lc.design_cold_formed, lc.design_aluminum, lc.design_wood,
                          lc.switch_152, lc.switch_156, lc.design_concrete, lc.design_masonry,
                          lc.design_footings})
        EXPECT_EQ(1, value);
    EXPECT_EQ(-1, lc.design_connection);
    for (int entry = 0; entry < combination_entries; ++entry) {
        EXPECT_EQ(blanks(32), std::string(lc.entry_labels[entry]));
        EXPECT_EQ(0.0, lc.factors[entry]);
    }
    EXPECT_EQ(-1, lc.merge_id);
    EXPECT_STREQ("", lc.label);
}

TEST_F(frame_tables, new_plate_is_active_with_its_optional_values_unset)
{
    plate_record plate;
    init_plate(&plate);
    EXPECT_EQ(3, plate.plate_flags);
    EXPECT_EQ(0, plate.plate_flags & plate_excluded_bit);
    for (double value : plate.optional_values)
        EXPECT_EQ(-1.0, value);
    EXPECT_EQ(0.0, plate.thickness);
    EXPECT_EQ(-1, plate.ints_minus_one[0]);
    EXPECT_EQ(-1, plate.ints_minus_one[1]);

    solid_record solid;
    init_solid(&solid);
    EXPECT_EQ(3, solid.solid_flags);
    EXPECT_EQ(0xffffu, solid.selection_mask);
}

TEST_F(frame_tables, joints_supports_and_loads_start_with_their_markers)
{
    joint_record joint;
    init_node(&joint);
    EXPECT_EQ(0xffffu, joint.selection_mask);
    EXPECT_EQ(-1, joint.slab_polygon);
    EXPECT_EQ(-1, joint.int_56);
    EXPECT_EQ(0, joint.companion_mark);

    boundary_record support;
    init_boundary_record(&support);
    EXPECT_EQ(-1, support.footing);
    EXPECT_EQ(-1, support.ints_after_springs[0]);
    EXPECT_EQ(-1, support.ints_after_springs[1]);

    point_load_record point;
    init_point_load(&point);
    EXPECT_EQ(2, point.int_two);
    EXPECT_EQ(-1, point.link);
    surface_load_record surface;
    init_surface_load(&surface);
    EXPECT_EQ(surface_on_plate, surface.element_kind);
    EXPECT_EQ(-1, surface.link);
}

TEST_F(frame_tables, basic_load_case_reset_keeps_transient_joint_load_counts)
{
    set_padded_text(blc_description[4], "Dead", 32);
    blc_category[4] = 3;
    blc_gravity_y[4] = -1.0;
    blc_load_counts[blc_point_loads][5] = 7;
    blc_load_counts[blc_area_loads][1000] = 2;
    blc_load_counts[blc_transient_joint_loads][5] = 4;

    init_basic_load_cases();

    EXPECT_EQ(blanks(32), std::string(blc_description[4]));
    EXPECT_EQ(-1, blc_category[4]);
    EXPECT_EQ(0.0, blc_gravity_y[4]);
    EXPECT_EQ(0, blc_load_counts[blc_point_loads][5]);
    EXPECT_EQ(0, blc_load_counts[blc_area_loads][1000]);
    EXPECT_EQ(4, blc_load_counts[blc_transient_joint_loads][5]);
    blc_load_counts[blc_transient_joint_loads][5] = 0;
}

TEST_F(frame_tables, label_lengths_give_each_kind_its_reader_limit)
{
    label_lengths_record lengths;
    init_label_lengths(&lengths);
    for (int slot = 0; slot < 14; ++slot)
        EXPECT_EQ(32, lengths.lengths[slot]) << slot;
    const int32_t rest[] = {79, 200, 200, 32, 36, 32, 10};
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(rest[slot], lengths.lengths[14 + slot]) << slot;
    EXPECT_EQ(0, lengths.lengths[21]);  // only files carry the last one
}

// Steel with E 29,000 ksi and 0.49 kcf in SI: 1 MPa = 0.1450377 ksi, so E = 29000 / 0.1450377
// = 199,948 MPa; 1 kN/m3 = 0.2248089 kip / 61,023.74 in3 = 3.68396e-6 kip/in3, and 0.49 kcf =
// 0.49 / 1728 = 2.83565e-4 kip/in3, so the density is 76.97 kN/m3.
TEST_F(frame_tables, material_defaults_are_stored_in_the_current_units)
{
    modulus_unit_factor = 0.1450377;
    strength_unit_factor = 0.1450377;
    density_unit_factor = 0.2248089 / 61023.74;

    hr_steel_material steel;
    init_hr_steel_material(&steel);
    EXPECT_NEAR(199948.0, steel.elastic_modulus, 1.0);
    EXPECT_NEAR(76.97, steel.weight_density, 0.01);
    EXPECT_NEAR(248.2, steel.fy, 0.1);   // 36 ksi
    EXPECT_NEAR(399.9, steel.fu, 0.1);   // 58 ksi
    EXPECT_EQ(1.5, steel.ry);            // ratios carry no unit
    EXPECT_EQ(1.2, steel.rt);
    EXPECT_EQ(0.65, steel.thermal_coeff);
    EXPECT_EQ(-1, steel.trailing_index);

    // In ksi and kcf the defaults read as written.
    modulus_unit_factor = 1.0;
    strength_unit_factor = 1.0;
    density_unit_factor = 1.0 / 1728.0;
    concrete_material concrete;
    init_concrete_material(&concrete);
    EXPECT_DOUBLE_EQ(3644.0, concrete.elastic_modulus);
    EXPECT_DOUBLE_EQ(0.145, concrete.weight_density);
    EXPECT_DOUBLE_EQ(4.0, concrete.fc);
    EXPECT_DOUBLE_EQ(60.0, concrete.fy_shear);
    masonry_material masonry;
    init_masonry_material(&masonry);
    EXPECT_EQ(2, masonry.self_weight_mode);
    EXPECT_EQ(2, masonry.block_material);
    EXPECT_EQ(1, masonry.grout_weight);
    EXPECT_EQ(-1, masonry.trailing_index);
    wood_material wood;
    init_wood_material(&wood);
    EXPECT_DOUBLE_EQ(0.035, wood.weight_density);
    EXPECT_EQ(1, wood.species);
    EXPECT_EQ(1, wood.grade);
    aluminum_material aluminum;
    init_aluminum_material(&aluminum);
    EXPECT_DOUBLE_EQ(3787.5, aluminum.shear_modulus);
    EXPECT_EQ(141.0, aluminum.ct);
    EXPECT_DOUBLE_EQ(12.0, aluminum.fsu);
}

TEST_F(frame_tables, section_set_takes_the_family_and_returns_its_row)
{
    section_set_record set;
    EXPECT_EQ(&set, init_section_set(&set, material_hot_rolled));
    EXPECT_EQ(material_hot_rolled, set.family);
    const int32_t ints[] = {0, -1, 0, 1, 0, 0};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(ints[slot], set.ints_after_family[slot]);
    EXPECT_EQ(0.0, set.area);
    EXPECT_EQ(-1, set.trailing_index);
}

TEST_F(frame_tables, design_rule_defaults)
{
    section_dimension_factor = 0.3937;  // centimetres
    design_rule_record rule;
    init_member_design_rules(&rule);
    EXPECT_EQ(-1.0, rule.max_depth);
    EXPECT_EQ(-1.0, rule.min_width);
    EXPECT_EQ(1.0, rule.max_bending_check);
    EXPECT_EQ(240.0, rule.deflection[0].ratio);
    EXPECT_EQ(360.0, rule.deflection[1].ratio);
    EXPECT_EQ(-1, rule.deflection_int_b);
    EXPECT_EQ(360.0, rule.deflection_b.ratio);
    EXPECT_EQ(2, rule.min_flexural_bar);
    EXPECT_EQ(7, rule.max_flexural_bar);
    EXPECT_EQ(1.5, rule.cover_side);  // plain numbers, not converted
    EXPECT_EQ(18.0, rule.spacings[2]);
    EXPECT_EQ(1, rule.rebar_ints[6]);
    EXPECT_EQ(1.5, rule.rebar_value_c);
    EXPECT_STREQ("Structural-I", rule.sheathing_grade);
    // 0.35 in = 0.889 cm; the counts 2 and 6 stay as they are.
    EXPECT_NEAR(0.889, rule.diaphragm_values[0], 0.001);
    EXPECT_NEAR(1.905, rule.diaphragm_values[1], 0.001);
    EXPECT_EQ(2.0, rule.diaphragm_values[2]);
    EXPECT_EQ(6.0, rule.diaphragm_values[3]);
    EXPECT_NEAR(2.540, rule.diaphragm_values[4], 0.001);

    init_new_design_rule(&rule);
    EXPECT_NEAR(0.375 / 0.3937, rule.diaphragm_values[0], 1e-12);
    EXPECT_EQ(3.0, rule.diaphragm_values[3]);

    init_old_floor_design_rule(&rule);
    EXPECT_EQ(2, rule.min_flexural_bar);
    EXPECT_EQ(0.0, rule.cover_top);
    EXPECT_EQ(0.0, rule.diaphragm_values[0]);
}

TEST_F(frame_tables, design_rules_share_the_default_diaphragm_schedule_entry)
{
    design_rule_record rule;
    ASSERT_EQ(0, wood_diaphragm_schedules.count());
    EXPECT_EQ(0, init_member_design_rules(&rule));  // appended a copy of the default
    EXPECT_EQ(0, rule.diaphragm_schedule);
    EXPECT_EQ(0, init_new_design_rule(&rule));      // found, not appended again
    EXPECT_EQ(1, wood_diaphragm_schedules.count());

    // Names match without case once trimmed; a different row count is another schedule.
    wood_diaphragm_schedule& fresh = wood_diaphragm_schedules.default_schedule;
    set_padded_text(fresh.name, "DEFAULT", 32);
    EXPECT_EQ(0, init_member_design_rules(&rule));
    fresh.row_count = 2;
    EXPECT_EQ(1, init_member_design_rules(&rule));
    EXPECT_EQ(2, wood_diaphragm_schedules.count());
    EXPECT_EQ(2, wood_diaphragm_schedules.nodes[1].row_count);
}

// 11 psf in psf units: the area load factor of psf is 1 / 144,000 ksi.
TEST_F(frame_tables, area_load_definition_carries_11_psf_in_its_last_category)
{
    area_load_unit_factor = 1.0 / 144000.0;
    area_load_def_record def;
    init_area_load_def(&def);
    EXPECT_NEAR(11.0, def.magnitudes[21], 1e-12);
    for (int slot = 0; slot < 21; ++slot)
        EXPECT_EQ(0.0, def.magnitudes[slot]);
    for (int slot = 0; slot < load_category_slots; ++slot)
        EXPECT_EQ((slot == 3 || (slot >= 7 && slot <= 15)) ? 1 : 0, def.category_flags[slot]) << slot;
    EXPECT_EQ(-1, def.link);
}

TEST_F(frame_tables, small_records)
{
    connection_rule_record first;
    connection_rule_record second;
    init_connection_rule(&first);
    init_connection_rule(&second);
    EXPECT_NE(first.identifier, second.identifier);
    EXPECT_EQ(1, first.type);
    EXPECT_EQ(1, first.int_one);
    EXPECT_EQ(0u, first.value);

    file_info_record info;
    {
        product_variant_guard guard(1);
        init_file_info(&info);
    }
    EXPECT_EQ(1, info.variant);
    EXPECT_EQ(3, product_variant);

    rule_rebar_defaults rebar;
    init_rule_rebar_defaults(&rebar);
    EXPECT_EQ(60.0, rebar.fy_a[0]);
    EXPECT_EQ(60.0, rebar.fy_b[1]);
    EXPECT_EQ(2, rebar.ints[0]);
    EXPECT_EQ(1, rebar.ints[2]);
}

TEST_F(frame_tables, startup_gives_rows_within_capacity_their_defaults_and_new_empties_counts)
{
    ASSERT_NE(nullptr, joint_data);
    EXPECT_EQ(0xffffu, joint_data[0].selection_mask);
    EXPECT_EQ(0xffffu, joint_data[joint_capacity - 1].selection_mask);
    // The spare rows are allocated but get no default record.
    EXPECT_EQ(0u, joint_data[joint_capacity].selection_mask);
    EXPECT_EQ(0u, joint_data[joint_rows_allocated - 1].selection_mask);
    EXPECT_EQ(19, bm_data[member_capacity - 1].member_flags);
    EXPECT_EQ(-1.0, aisc_parms[member_capacity - 1].values_after_k[5]);
    EXPECT_EQ(0, bm_data[member_capacity].member_flags);

    joint_count = 12;
    member_count = 3;
    LC_count = 2;
    mat_conc_count = 4;
    HR_section_set_count = 5;
    rigid_diaphragm_count = 7;
    reset_frame_tables();
    EXPECT_EQ(0, joint_count);
    EXPECT_EQ(0, member_count);
    EXPECT_EQ(0, LC_count);
    EXPECT_EQ(0, mat_conc_count);
    EXPECT_EQ(0, HR_section_set_count);
    EXPECT_EQ(0, rigid_diaphragm_count);
    EXPECT_EQ(32, label_lengths.lengths[0]);
    // The tables keep their storage: New never frees a table.
    EXPECT_NE(nullptr, joint_data);
    EXPECT_NE(nullptr, rigid_diaphragm_joint);
    rigid_diaphragm_joint[rigid_diaphragm_capacity] = 1;  // numbered from 1 up to the capacity
}

}  // namespace
