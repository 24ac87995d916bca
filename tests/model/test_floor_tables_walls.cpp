#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/product_variant.h"
#include "model/lumber_sizes.h"
#include "model/wall_tables.h"
#include "tests/support/program/model_state.h"
#include "tests/support/record_init.h"
#include "units/unit_factors.h"
#include "walls/wall_panel_editor.h"
#include "walls/rounding_helpers.h"
#include "walls/wood_schedules.h"

namespace {

using wall_tables = model_state_test;

TEST_F(wall_tables, initialisers_overwrite_every_field)
{
    expect_overwrites_every_field<wall_design_rule_record>(init_wall_design_rules, "wall rule");
    expect_overwrites_every_field<wall_panel_record>(init_wall_panel, "panel");
    expect_overwrites_every_field<wall_region>(init_wall_region, "region");
    expect_overwrites_every_field<wall_opening>(init_wall_opening, "opening");
    expect_overwrites_every_field<wall_lintel>(init_wall_lintel, "lintel");
    expect_overwrites_every_field<wall_bc_code>(init_wall_panel_bc, "boundary code");
    expect_overwrites_every_field<wall_wood_strap>(init_wood_strap, "strap");
    expect_overwrites_every_field<wall_floor_segment>(init_wall_floor, "floor segment");
    expect_overwrites_every_field<wall_floor_result>(init_wall_floor_data, "floor result");
    expect_overwrites_every_field<wall_story>(init_wall_story, "story");
    expect_overwrites_every_field<typical_wood_schedule_record>(init_typical_wood_schedule, "typical");
}

TEST_F(wall_tables, dressed_lumber_sizes)
{
    struct size_case {
        int thickness;
        int width;
        double dressed_thickness;
        double dressed_width;
    };
    const size_case cases[] = {
        {1, 4, 0.75, 3.5},  {2, 4, 1.5, 3.5},   {2, 8, 1.5, 7.25}, {2, 10, 1.5, 9.25},
        {4, 12, 3.5, 11.25}, {6, 8, 5.5, 7.5},  {8, 8, 7.5, 7.5},
    };
    for (const size_case& c : cases) {
        double thickness = 0.0;
        double width = 0.0;
        dressed_lumber_size(c.thickness, c.width, &thickness, &width);
        EXPECT_EQ(c.dressed_thickness, thickness) << c.thickness << "X" << c.width;
        EXPECT_EQ(c.dressed_width, width) << c.thickness << "X" << c.width;
    }
}

// In centimetres: the 6x8 header is 5.5 x 2.54 = 13.97 cm by 7.5 x 2.54 = 19.05 cm; the stud
// spacings of 16 in are 40.64 cm.
TEST_F(wall_tables, wall_design_rule_defaults)
{
    section_dimension_factor = 1.0 / 2.54;
    wall_design_rule_record rule;
    init_wall_design_rules(&rule);
    EXPECT_STREQ("", rule.label);
    EXPECT_EQ(1.0, rule.uc_max_bending);
    EXPECT_EQ(1.0, rule.uc_max_shear);
    EXPECT_EQ(2, rule.block_width);
    EXPECT_NEAR(40.64, rule.masonry_length_1, 1e-9);
    EXPECT_NEAR(20.32, rule.masonry_length_2, 1e-9);
    EXPECT_EQ("2-2X6" + std::string(27, ' '), std::string(rule.top_plate));
    EXPECT_EQ("2X6" + std::string(29, ' '), std::string(rule.studs));
    EXPECT_EQ("2-2X6" + std::string(27, ' '), std::string(rule.hd_chord));
    EXPECT_NEAR(40.64, rule.max_stud_spacing, 1e-9);
    EXPECT_NEAR(0.9525, rule.min_panel_thickness, 1e-9);
    EXPECT_EQ("6x8" + std::string(29, ' '), std::string(rule.header_size));
    EXPECT_NEAR(13.97, rule.stud_value_1, 1e-9);
    EXPECT_NEAR(19.05, rule.stud_value_2, 1e-9);
    EXPECT_EQ(-1, rule.hd_chord_material);
    EXPECT_EQ(-1, rule.header_material);
    EXPECT_EQ(-1, rule.wood_schedule);
    EXPECT_EQ(3.5, rule.lintel_bottom_distance);
    // The concrete block: 3, 18, 4, 2 in, 1, 18, 4, 2 in, covers 1, 1, 2 in.
    EXPECT_EQ(3, rule.conc_vert_bar);
    EXPECT_NEAR(45.72, rule.conc_max_vert_spacing, 1e-9);
    EXPECT_EQ(1, rule.conc_horz_bar);
    EXPECT_NEAR(5.08, rule.conc_horz_increment, 1e-9);
    EXPECT_NEAR(2.54, rule.conc_int_cover, 1e-9);
    EXPECT_NEAR(5.08, rule.conc_edge_cover, 1e-9);
}

TEST_F(wall_tables, new_wall_rule_copies_the_default_rule_and_gets_its_own_schedule)
{
    std::strcpy(default_rules_wall[0].label, "Masonry");
    default_rules_wall[0].grouting = 1;
    default_rules_wall[0].conc_vert_bar = 7;  // the block is set afresh
    wood_schedules.default_schedule.flag = 5;
    const int32_t schedules_before = wood_schedules.count();

    wall_design_rule_record rule;
    init_new_wall_design_rule(&rule, 4);
    EXPECT_EQ("Masonry" + std::string(25, ' '), std::string(rule.label));
    EXPECT_EQ(1, rule.grouting);
    EXPECT_EQ(3, rule.conc_vert_bar);
    EXPECT_EQ(-1, rule.wood_schedule);
    ASSERT_EQ(schedules_before + 1, wood_schedules.count());
    EXPECT_EQ(0, wood_schedules.nodes.back().flag);
    EXPECT_EQ(1, wood_schedules.nodes.back().row_count);
}

TEST_F(wall_tables, wood_schedules_start_as_one_default_row)
{
    wood_schedule schedule;
    init_wood_schedule(&schedule);
    EXPECT_EQ("Default" + std::string(25, ' '), std::string(schedule.name));
    EXPECT_EQ("Default" + std::string(25, ' '), std::string(schedule.second_name));
    EXPECT_EQ(1, schedule.row_count);
    EXPECT_EQ(0, schedule.flag);
    EXPECT_EQ(1u, schedule.rows.size());

    typical_wood_schedule_record typical;
    init_typical_wood_schedule(&typical);
    EXPECT_EQ("Typical" + std::string(25, ' '), std::string(typical.label));
    EXPECT_EQ(60.0, typical.steel_yields[0]);
    EXPECT_EQ(1, typical.schedule_row_count);
    EXPECT_EQ(0, typical.member_rule.diaphragm_schedule);
    EXPECT_STREQ("Structural-I", typical.member_rule.sheathing_grade);
}

TEST_F(wall_tables, new_wall_panel)
{
    section_dimension_factor = 1.0;
    wall_panel_record panel;
    init_wall_panel(&panel);
    EXPECT_EQ(4, panel.node_count);
    EXPECT_EQ(3, panel.activity_flags);
    EXPECT_EQ(0xffffu, panel.selection_mask);
    EXPECT_EQ(12.0, panel.thickness);
    EXPECT_EQ(0.375, panel.sheathing_thickness);
    EXPECT_EQ(11.0, panel.wood_shear_stiffness);
    EXPECT_EQ(-1.0, panel.in_plane_crack_factor);
    EXPECT_EQ(-1, panel.release_codes[0]);
    EXPECT_EQ(0, panel.release_codes[1]);
    EXPECT_EQ(9, panel.panel_grout_spacing);
    EXPECT_EQ(30.0, panel.current_stud_spacing);
    EXPECT_EQ("No Value" + std::string(24, ' '), std::string(panel.current_sheathing));
    EXPECT_EQ(-1, panel.top_floor_index);
    EXPECT_EQ(1, panel.is_3d_panel);

    // Only the floor program makes gravity walls.
    EXPECT_EQ(0, panel.is_gravity_wall);
    product_variant_guard floor_program(0);
    init_wall_panel(&panel);
    EXPECT_EQ(1, panel.is_gravity_wall);
}

TEST_F(wall_tables, panel_parts_start_unnumbered_and_from_the_model_wide_values)
{
    default_wall_region_values.block_grouting = 2;
    default_wall_region_values.boundary_zone_width = 8.0;
    wall_region region;
    init_wall_region(&region);
    EXPECT_EQ(-1, region.number);
    EXPECT_EQ(-1, region.tied_region);
    EXPECT_EQ(-1, region.parent_region);
    EXPECT_EQ(-1, region.floor);
    EXPECT_EQ(2, region.block_grouting);
    EXPECT_EQ(8.0, region.boundary_zone_width);
    default_wall_region_values = wall_region{};

    wall_opening opening;
    init_wall_opening(&opening);
    EXPECT_EQ(-1, opening.number);
    EXPECT_EQ(-1, opening.lintel_source);
    EXPECT_EQ(-1, opening.merged_lintel_parent);
    for (int entry = 0; entry < wall_opening_entries; ++entry)
        EXPECT_EQ(entry, opening.zones[entry].number);

    wall_bc_code code;
    init_wall_panel_bc(&code);
    EXPECT_EQ(-1, code.number);
    EXPECT_EQ(1, code.kind);
    EXPECT_EQ(3, code.material);
    EXPECT_EQ(-1, code.edge);

    wall_wood_strap strap;
    init_wood_strap(&strap);
    EXPECT_EQ(-1, strap.number);
    EXPECT_EQ(0, strap.kind);
    EXPECT_EQ(-1, strap.sub_kind);
    EXPECT_EQ(-1, strap.region);
}

TEST_F(wall_tables, added_parts_go_to_their_panel)
{
    init_wall_panel(&wallPanel[2]);
    wall_panel_count = 3;
    std::strcpy(default_wall_lintel_values.header_size, "4X8");

    wall_region region;
    std::memset(&region, 0x5A, sizeof region);
    add_wall_region(&region, 2, 0);
    EXPECT_EQ(-1, region.number);  // initialised before it is handed over
    EXPECT_EQ(1, wallPanel[2].region_count);
    ASSERT_NE(nullptr, wall_panel_region(2, 0));
    EXPECT_EQ(-1, wall_panel_region(2, 0)->tied_region);
    EXPECT_EQ(nullptr, wall_panel_region(2, 1));

    wall_lintel lintel;
    wall_lintel* stored = add_wall_lintel(&lintel, 2);
    ASSERT_NE(nullptr, stored);
    EXPECT_STREQ("4X8", stored->header_size);
    EXPECT_EQ(-1, stored->header_material);
    EXPECT_EQ(stored, wall_panel_lintel(2, 0));
    EXPECT_EQ(nullptr, add_wall_lintel(&lintel, wall_panel_capacity));
    default_wall_lintel_values = wall_lintel{};
}

}  // namespace

#include "floor/floor_points.h"
#include "walls/diaphragms.h"

namespace {

TEST_F(wall_tables, wood_schedule_row_defaults)
{
    wood_schedule_row row{};
    init_wood_schedule_row(&row);
    EXPECT_EQ("Default" + std::string(25, ' '), std::string(row.label));
    EXPECT_EQ("St-I      ", std::string(row.grade));
    EXPECT_EQ(0.3125, row.min_panel_thickness);
    EXPECT_EQ(1.25, row.min_penetration);
    EXPECT_EQ(1, row.sheathed_sides);
    EXPECT_EQ("6         ", std::string(row.nail_size));
    EXPECT_EQ("n/a       ", std::string(row.staple_size));
    EXPECT_EQ(6.0, row.boundary_nail_spacing);
    EXPECT_EQ(13.0, row.ga);
}

TEST_F(wall_tables, deleting_a_wood_schedule_renumbers_the_rules_that_follow_it)
{
    for (const char* name : {"A", "B", "C"}) {
        wood_schedule schedule;
        init_wood_schedule(&schedule);
        set_padded_text(schedule.name, name, 32);
        append_schedule_copy(wood_schedules, schedule, "Wood Schedule");
    }
    wall_rule_count = 3;
    for (int32_t row = 0; row < 3; ++row)
        redesign_data_wall[row].wood_schedule = row;
    wood_schedule_delete(1);
    ASSERT_EQ(2, wood_schedules.count());
    EXPECT_EQ('C', wood_schedules.nodes[1].name[0]);
    EXPECT_EQ(0, redesign_data_wall[0].wood_schedule);
    EXPECT_EQ(-1, redesign_data_wall[1].wood_schedule);  // back to the default schedule
    EXPECT_EQ(1, redesign_data_wall[2].wood_schedule);
    wood_schedule_delete(5);  // no such schedule
    EXPECT_EQ(2, wood_schedules.count());

    wood_schedule copy;
    wood_schedule_free_list(&copy, &wood_schedules.nodes[1]);
    EXPECT_EQ('C', copy.name[0]);
    EXPECT_EQ(1u, copy.rows.size());
}

TEST_F(wall_tables, round_to_step)
{
    // The magnitude raised by the step, then cut to one decimal fewer than the step has.
    EXPECT_DOUBLE_EQ(1.234, round_to_ten_thousandth(1.23456));
    EXPECT_DOUBLE_EQ(1.235, round_to_ten_thousandth(1.23496));
    EXPECT_DOUBLE_EQ(0.3, round_to_ten_thousandth(0.29999999));
    EXPECT_DOUBLE_EQ(-1.235, round_to_ten_thousandth(-1.23496));
    EXPECT_DOUBLE_EQ(0.0, round_to_ten_thousandth(0.0));
    EXPECT_DOUBLE_EQ(3.0, round_to_step(2.95, 0.1));
    EXPECT_DOUBLE_EQ(2.0, round_to_step(2.85, 0.1));
}

TEST_F(wall_tables, diaphragm_entries_follow_their_slabs)
{
    diaphragm_entry_add(0, 1, 0);
    diaphragm_entry_add(0, 3, 0);
    diaphragm_entry_add(1, 3, 0);
    diaphragm_entry_add(0, 1, 2);
    EXPECT_EQ(0xffffu, diaphragms[0].selection_mask);
    delete_diaphragm_region(0, 1);
    ASSERT_EQ(2, diaphragm_count);
    renumber_diaphragm_regions(0, 1);
    EXPECT_EQ(0, diaphragms[0].floor);
    EXPECT_EQ(2, diaphragms[0].slab_row);
    EXPECT_EQ(1, diaphragms[1].floor);
    EXPECT_EQ(3, diaphragms[1].slab_row);  // another floor keeps its rows
    diaphragm_count = diaphragm_capacity;
    diaphragm_entry_add(0, 0, 0);
    EXPECT_EQ(diaphragm_capacity, diaphragm_count);
}

TEST_F(wall_tables, panel_codes_and_straps_are_deleted_together)
{
    init_wall_panel(&wallPanel[0]);
    wall_panel_count = 1;
    wall_bc_code code;
    init_wall_panel_bc(&code);
    wall_wood_strap strap;
    init_wood_strap(&strap);
    append_wall_bc(&code, 0);
    append_wall_bc(&code, 0);
    append_wood_strap(&strap, 0);
    EXPECT_EQ(2, wallPanel[0].bc_count);
    EXPECT_EQ(1, wallPanel[0].wood_strap_count);
    wall_panel_delete_all_bcs(0);
    wall_panel_delete_all_straps(0);
    EXPECT_EQ(0, wallPanel[0].bc_count);
    EXPECT_EQ(0, wallPanel[0].wood_strap_count);
    wall_panel_delete_all_bcs(-1);  // no such panel
}

// Points (0, 0) and (3, 4) in plan, the second 12 above the first: 5 in plan, 13 in space.
TEST_F(wall_tables, floor_point_distances)
{
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_count = 1;
    floor_plan& floor = *floor_plan_table[0];
    floor.points[1].x = 3.0;
    floor.points[1].z = 4.0;
    floor.points[1].elevation = 12.0;
    floor.point_count = 2;
    double distance = 0.0;
    EXPECT_EQ(1, floor_point_distance_2d(0, 0, 1, &distance));
    EXPECT_DOUBLE_EQ(5.0, distance);
    EXPECT_EQ(1, floor_point_distance_3d(0, 0, 1, &distance));
    EXPECT_DOUBLE_EQ(13.0, distance);
    EXPECT_EQ(0, floor_point_distance_2d(0, 0, 2, &distance));
    EXPECT_EQ(0, floor_point_distance_2d(1, 0, 1, &distance));
}

}  // namespace
