#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "tests/support/program/model_state.h"
#include "tests/support/record_init.h"
#include "units/unit_factors.h"

namespace {

using floor_tables = model_state_test;

TEST_F(floor_tables, initialisers_overwrite_every_field)
{
    expect_overwrites_every_field<floor_plan>(init_floor_layout, "floor");
    expect_overwrites_every_field<floor_point>(init_floor_point, "point");
    expect_overwrites_every_field<floor_beam>(init_floor_beam, "beam");
    expect_overwrites_every_field<floor_column>(init_floor_column, "column");
    expect_overwrites_every_field<floor_slab_edge>(init_slab_edge, "slab");
    expect_overwrites_every_field<floor_edge_point_set>(init_edge_point_set, "opening");
    expect_overwrites_every_field<floor_area_load>(init_floor_area_load, "area load");
    expect_overwrites_every_field<floor_point_load>(init_floor_point_load, "point load");
    expect_overwrites_every_field<floor_line_load>(init_floor_line_load, "line load");
    expect_overwrites_every_field<floor_polygon_head>(init_floor_polygon_head, "polygon head");
    expect_overwrites_every_field<floor_polygon_node>(init_floor_polygon_node, "polygon node");
    expect_overwrites_every_field<old_floor_beam>(init_old_floor_beam, "old beam");
    expect_overwrites_every_field<deck_record>(init_deck, "deck");
    expect_overwrites_every_field<kz_load_combination_record>(init_kz_load_combination, "combination");
    expect_overwrites_every_field<kz_label_lengths_record>(init_kz_label_lengths, "label lengths");
    expect_overwrites_every_field<hr_steel_material>(init_kz_hr_steel_material, "steel");
}

TEST_F(floor_tables, new_floor_gives_every_list_row_its_defaults)
{
    section_dimension_factor = 0.3937;  // centimetres: 12 in = 30.48 cm
    floor_default_area_load = 2;
    floor_default_deck = 3;
    floor_default_deck_angle = 90.0;

    floor_plan* floor = create_floor_plan(nullptr);
    EXPECT_STREQ("", floor->label);
    EXPECT_EQ(-1, floor->linked_floor);
    EXPECT_EQ(0, floor->inactive);
    EXPECT_EQ(-1, floor->level);
    EXPECT_EQ(0, floor->point_load_count);
    EXPECT_EQ(2, floor->default_area_load);
    EXPECT_EQ(3, floor->default_deck);
    EXPECT_EQ(90.0, floor->deck_angle);
    EXPECT_EQ(1, floor->splice_type);
    EXPECT_EQ(-1, floor->exchange_id);
    EXPECT_EQ(std::string(200, ' '), floor->selection_names[14]);

    const floor_point& point = floor->points[floor_point_capacity - 1];
    EXPECT_EQ(-1, point.parent_link);
    EXPECT_EQ(0xffffu, point.selection_mask);
    EXPECT_EQ(-1, point.exchange_id);
    EXPECT_EQ(3120, floor->beams[floor_beam_capacity - 1].code);
    EXPECT_EQ(36.0, floor->columns[floor_column_capacity - 1].height_value);
    const floor_slab_edge& slab = floor->slabs[floor_slab_capacity - 1];
    EXPECT_NEAR(30.48, slab.thickness[floor_slab_edge_points - 1], 0.001);
    EXPECT_EQ(0xffffu, slab.selection_mask[floor_slab_edge_points - 1]);
    EXPECT_EQ(-5.0, slab.diaphragm_offsets[3]);
    EXPECT_EQ(-1, slab.exchange_id);
    EXPECT_NEAR(30.48, floor->openings[floor_opening_capacity - 1].thickness[99], 0.001);
    EXPECT_EQ(-1, floor->deck_areas[199].parent_link);
    EXPECT_EQ(-1, floor->point_deck_links[4999].link);
    EXPECT_EQ(-1, floor->area_load_areas[199].exchange_id);
    EXPECT_EQ(-1, floor->point_area_load_links[4999].link);
    EXPECT_EQ(5, floor->area_loads[floor_area_load_capacity - 1].load_kind);
    EXPECT_EQ(1, floor->point_loads[floor_point_load_capacity - 1].point);
    EXPECT_EQ(1, floor->line_loads[floor_line_load_capacity - 1].category_flags[15]);
    EXPECT_EQ(0, floor->line_loads[floor_line_load_capacity - 1].category_flags[16]);

    // A copy carries the floor as it stands.
    floor->point_count = 4;
    set_padded_text(floor->label, "Roof", 32);
    floor_plan* copy = create_floor_plan(floor);
    EXPECT_EQ(4, copy->point_count);
    EXPECT_EQ(0, std::memcmp(floor, copy, sizeof(floor_plan)));
    free_floor_plan(copy);
    free_floor_plan(floor);
    floor_default_area_load = 0;
    floor_default_deck = 0;
    floor_default_deck_angle = 0.0;
}

TEST_F(floor_tables, beams_and_columns_start_unset_with_optimized_layouts)
{
    section_dimension_factor = 0.03937;  // millimetres: 4.5 in = 114.3 mm
    floor_beam beam;
    init_floor_beam(&beam);
    EXPECT_EQ(-1, beam.parent_link);
    EXPECT_EQ(19, beam.member_flags);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(-1.0, beam.design_values[slot]);
    EXPECT_EQ(-2.0, beam.design_values[6]);
    EXPECT_EQ(-1, beam.indexes[4]);
    EXPECT_EQ(1, beam.switches[2]);
    EXPECT_STREQ("None", beam.section);
    EXPECT_STREQ("Optimize", beam.shear_layout);
    EXPECT_NEAR(114.3, beam.dimension, 0.001);
    EXPECT_EQ(10, beam.counts[1]);
    EXPECT_EQ(-1, beam.deck_indexes[1]);
    EXPECT_EQ("GeneratedByVexa" + std::string(21, ' '), std::string(beam.source_tag));
    EXPECT_EQ(1, beam.end_switches[1]);

    floor_column column;
    init_floor_column(&column);
    EXPECT_EQ(-1, column.parent_link);
    EXPECT_EQ(18.0, column.heights[1]);
    EXPECT_EQ(-2.0, column.unset_values[3]);
    EXPECT_EQ(-1.0, column.design_values[8]);
    EXPECT_STREQ("<No_Label>", column.stack_label);
    EXPECT_STREQ("Optimize", column.flexural_layout);
    EXPECT_EQ(0, column.result.indexes[0]);  // the design-result block stays zero
    EXPECT_EQ(0.0, column.result.factors[0]);

    old_floor_beam old;
    init_old_floor_beam(&old);
    EXPECT_NEAR(304.8, old.dimension, 0.001);  // 12 in
    EXPECT_EQ(32, old.count);
}

// A deck in feet and inches: length factor 12, so a 120 in span is 10 ft and the 10 in length
// is 0.8333 ft; dimensions stay in inches.
TEST_F(floor_tables, deck_defaults_follow_their_quantity_kinds)
{
    length_unit_factor = 12.0;
    density_unit_factor = 1.0 / 1728.0;
    deck_record deck;
    init_deck(&deck);
    EXPECT_DOUBLE_EQ(3.0, deck.rib_height);
    EXPECT_DOUBLE_EQ(10.0, deck.span);
    EXPECT_DOUBLE_EQ(1.0, deck.lengths[0]);
    EXPECT_NEAR(0.83333, deck.lengths[1], 1e-5);
    EXPECT_DOUBLE_EQ(0.15, deck.density);
    EXPECT_DOUBLE_EQ(5000.0, deck.modulus);
    EXPECT_DOUBLE_EQ(7.25, deck.rib_dimensions[1]);
    EXPECT_DOUBLE_EQ(0.75, deck.dimensions[2]);
    EXPECT_EQ(-1, deck.indexes[0]);
    const int32_t ints[] = {0, 0, -1, 0, 0, 0, -1};
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(ints[slot], deck.ints[slot]);
}

TEST_F(floor_tables, floor_combinations_label_lengths_and_materials)
{
    kz_load_combination_record lc;
    std::memset(&lc, 'x', sizeof lc);
    init_kz_load_combination(&lc);
    EXPECT_EQ('\0', lc.label[0]);
    EXPECT_EQ(1, lc.switches[7]);
    EXPECT_EQ(1.0, lc.factors[1]);
    EXPECT_EQ(0.0, lc.entry_factors[7]);
    EXPECT_EQ(-1, lc.index);

    kz_label_lengths_record lengths;
    init_kz_label_lengths(&lengths);
    const int32_t expected[kz_label_length_slots] = {32, 32, 32, 60, 32, 60, 80, 32, 200, 32, 32, 32,
                                                     32, 32, 32, 32, 32, 200, 32, 32, 36, 32, 10};
    for (int slot = 0; slot < kz_label_length_slots; ++slot)
        EXPECT_EQ(expected[slot], lengths.lengths[slot]) << slot;

    hr_steel_material steel;
    init_kz_hr_steel_material(&steel);
    EXPECT_EQ(29000.0, steel.elastic_modulus);
    EXPECT_EQ(36.0, steel.fy);
    EXPECT_EQ(0.0, steel.ry);  // the floor program leaves the ratios at zero
    EXPECT_EQ(0.0, steel.fu);
    EXPECT_EQ(-1, steel.trailing_index);

    floor_polygon_node node;
    init_floor_polygon_node(&node);
    EXPECT_EQ(-1, node.values[3]);
}

TEST_F(floor_tables, floor_table_is_emptied_and_freed)
{
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_plan_table[1] = create_floor_plan(nullptr);
    floor_count = 2;
    clear_floor_plans();
    EXPECT_EQ(0, floor_count);
    EXPECT_EQ(nullptr, floor_plan_table[0]);
    EXPECT_EQ(nullptr, floor_plan_table[1]);
}

}  // namespace
