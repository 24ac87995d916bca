// Foundation combinations, definitions, placed walls, materials, design rules and label lengths.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/program/fnd_state.h"
#include "settings/global_params.h"

namespace {

class FndDefinitions : public fnd_state_test {};

TEST_F(FndDefinitions, NewCombinationSolvesWithNoEntriesAndTheModelSafetyFactor)
{
    fnd_load_combination combination;
    std::memset(&combination, 0x5a, sizeof combination);
    init_fnd_load_combination(&combination);
    EXPECT_STREQ(combination.label, "");
    EXPECT_EQ(combination.solve, 1);
    EXPECT_EQ(combination.solved, 0);
    EXPECT_EQ(combination.service, 0);
    EXPECT_EQ(combination.abif, 1.0);
    EXPECT_EQ(combination.sf, 1.5);
    for (int i = 0; i < fnd_combination_entries; ++i) {
        EXPECT_EQ(combination.categories[i], -1);
        EXPECT_EQ(combination.factors[i], 0.0);
    }

    global_params.fnd_footing_otm_factor = 2.0;
    init_fnd_load_combination(&combination);
    EXPECT_EQ(combination.sf, 2.0);
}

// The combination description holds 80 characters.
TEST_F(FndDefinitions, CombinationDescriptionHoldsEightyCharacters)
{
    fnd_load_combination combination;
    init_fnd_load_combination(&combination);
    set_padded_text(combination.label, "1.2 DL", 80);
    EXPECT_EQ(std::strlen(combination.label), 80u);
}

TEST_F(FndDefinitions, NewPileIsRigidInCompressionAndShearAndFreeInTension)
{
    pile_def pile;
    init_pile(&pile);
    EXPECT_EQ(pile.comp_stiffness, 1e20);
    EXPECT_EQ(pile.shear_stiffness, 1e20);
    EXPECT_EQ(pile.ten_stiffness, 0.0);
    EXPECT_EQ(pile.shape, 0);  // round
    EXPECT_EQ(pile.diameter, 0.0);
}

TEST_F(FndDefinitions, FootingAndPileCapDefaults)
{
    footing_def footing;
    init_footing(&footing);
    EXPECT_EQ(footing.min_steel_ratio, 0.0018);
    EXPECT_EQ(footing.max_steel_ratio, 0.0075);
    EXPECT_EQ(footing.option_c, -1);
    EXPECT_EQ(footing.option_e, 1);
    EXPECT_EQ(footing.use_bl, 0);
    EXPECT_EQ(footing.is_gross, 0);
    EXPECT_EQ(footing.max_length, 0.0);

    pile_cap_def cap;
    EXPECT_EQ(init_pile_cap(&cap), &cap);
    EXPECT_EQ(cap.pile_def, 0);
    EXPECT_EQ(cap.pile_count, 2);
    EXPECT_EQ(cap.pile_spacing_factor, 1.5);
    EXPECT_EQ(cap.axial_reduction, 1.0);
    EXPECT_EQ(cap.shear_reduction, 1.0);
    EXPECT_EQ(cap.min_steel_ratio, 0.0018);
    EXPECT_EQ(cap.max_steel_ratio, 0.0075);
    EXPECT_EQ(cap.thickness, 0.0);
}

// Retaining wall defaults in feet, inches, kip per cubic foot and ksf:
// 168 in = 14 ft, 144 in = 12 ft, 72 in = 6 ft, 36 in = 3 ft, 48 in = 4 ft, 24 in = 2 ft.
TEST_F(FndDefinitions, RetainingWallDefaultsInFeetAndKcf)
{
    length_unit_factor = 12.0;
    density_unit_factor = 1.0 / 1728.0;
    area_load_unit_factor = 1.0 / 144.0;
    retaining_wall_def wall;
    init_retaining_wall(&wall);
    EXPECT_DOUBLE_EQ(wall.wall_height, 14.0);
    EXPECT_DOUBLE_EQ(wall.soil_height, 12.0);
    EXPECT_DOUBLE_EQ(wall.water_height, 6.0);
    EXPECT_DOUBLE_EQ(wall.toe_length, 3.0);
    EXPECT_DOUBLE_EQ(wall.heel_length, 4.0);
    EXPECT_DOUBLE_EQ(wall.toe_depth, 2.0);
    EXPECT_DOUBLE_EQ(wall.wall_thick, 18.0);  // dimension stays in inches
    EXPECT_DOUBLE_EQ(wall.hor_spacing, 18.0);
    EXPECT_DOUBLE_EQ(wall.gamma_heel, 0.145);
    EXPECT_DOUBLE_EQ(wall.gamma_toe, 0.14);
    EXPECT_DOUBLE_EQ(wall.gamma_sat_heel, 0.155);
    EXPECT_DOUBLE_EQ(wall.heel_surcharge, 0.5);
    EXPECT_EQ(wall.phi_heel, 30.0);
    EXPECT_EQ(wall.k_lat_heel, 0.0);
    EXPECT_EQ(wall.k_wall, 1.0);
    EXPECT_EQ(wall.icr_factor, 0.35);
    EXPECT_EQ(wall.foot_dowels, 1);
    EXPECT_EQ(wall.continuity, 0);
    const int32_t bars[] = {wall.wall_bar_layers, wall.int_bar, wall.ext_bar, wall.hor_bar,
                            wall.outer_bars, wall.foot_bar_layers, wall.top_bar, wall.bot_bar,
                            wall.long_bar};
    const int32_t expected[] = {0, 4, 5, 1, 0, 0, 3, 3, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(bars[i], expected[i]) << i;
    EXPECT_DOUBLE_EQ(wall.min_top_spacing, 4.0);
    EXPECT_DOUBLE_EQ(wall.int_cover, 3.0);
    EXPECT_DOUBLE_EQ(wall.ext_cover, 1.5);
}

TEST_F(FndDefinitions, PlacedWallAndMaterialDefaults)
{
    fnd_retaining_wall wall;
    init_fnd_retaining_wall(&wall);
    EXPECT_EQ(wall.start_point, 1);
    EXPECT_EQ(wall.end_point, 1);
    EXPECT_EQ(wall.material_type, 5);
    EXPECT_EQ(wall.definition, 0);

    // 60 ksi in MPa: 60 / 0.1450389352391608 = 413.682 MPa.
    strength_unit_factor = 0.1450389352391608;
    concrete_material concrete;
    EXPECT_EQ(init_fnd_material(&concrete), &concrete);
    EXPECT_NEAR(concrete.fy_flexure, 413.682, 1e-3);
    EXPECT_NEAR(concrete.fy_shear, 413.682, 1e-3);
    EXPECT_EQ(concrete.lambda, 1.0);
    EXPECT_EQ(concrete.elastic_modulus, 0.0);
    EXPECT_EQ(concrete.fc, 0.0);
    EXPECT_EQ(concrete.trailing_index, -1);
}

TEST_F(FndDefinitions, DesignRuleDefaults)
{
    design_rule_record rule;
    std::memset(&rule, 0x5a, sizeof rule);
    init_fnd_design_rules(&rule);
    EXPECT_EQ(rule.max_depth, -1.0);
    EXPECT_EQ(rule.min_width, -1.0);
    EXPECT_EQ(rule.max_bending_check, 1.0);
    EXPECT_EQ(rule.max_shear_check, 1.0);
    EXPECT_EQ(rule.deflection[1].ratio, 360.0);
    EXPECT_EQ(rule.deflection[2].ratio, 240.0);
    EXPECT_EQ(rule.deflection_int_b, -1);
    EXPECT_EQ(rule.deflection_b.ratio, 360.0);
    EXPECT_EQ(rule.min_flexural_bar, 2);
    EXPECT_EQ(rule.max_flexural_bar, 7);
    EXPECT_EQ(rule.shear_bar, 1);
    EXPECT_EQ(rule.cover_side, 1.5);
    EXPECT_EQ(rule.spacings[1], 3.0);
    EXPECT_EQ(rule.rebar_ints[1], 5);
    EXPECT_EQ(rule.rebar_ints[6], 1);
    EXPECT_EQ(rule.rebar_value_c, 1.5);
    EXPECT_EQ(rule.diaphragm_values[0], 0.0);  // not a foundation group
}

TEST_F(FndDefinitions, LabelLengthsInFileOrder)
{
    fnd_label_length_record lengths;
    EXPECT_EQ(init_fnd_label_lengths(&lengths), &lengths);
    const int32_t expected[16] = {32, 32, 32, 80, 200, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 200};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(lengths.lengths[i], expected[i]) << i;
}

TEST_F(FndDefinitions, NullRowsAreIgnored)
{
    init_fnd_load_combination(nullptr);
    init_footing(nullptr);
    init_pile(nullptr);
    EXPECT_EQ(init_pile_cap(nullptr), nullptr);
    init_retaining_wall(nullptr);
    init_fnd_retaining_wall(nullptr);
    EXPECT_EQ(init_fnd_material(nullptr), nullptr);
    init_fnd_design_rules(nullptr);
    EXPECT_EQ(init_fnd_label_lengths(nullptr), nullptr);
}

// Every table holds its full capacity; a second allocation keeps the rows in place.
TEST_F(FndDefinitions, TablesHoldTheirFullCapacity)
{
    fnd_load_combination* combinations = fnd_LC_data;
    init_fnd_load_combination(&fnd_LC_data[fnd_combination_capacity - 1]);
    init_footing(&fnd_footing_defs[fnd_definition_capacity - 1]);
    init_pile(&fnd_pile_defs[fnd_definition_capacity - 1]);
    init_pile_cap(&fnd_pilecap_defs[fnd_definition_capacity - 1]);
    init_retaining_wall(&fnd_retainwall_defs[fnd_definition_capacity - 1]);
    init_fnd_retaining_wall(&fnd_retainingwall_values[fnd_retaining_wall_capacity - 1]);
    allocate_fnd_definition_tables();
    EXPECT_EQ(fnd_LC_data, combinations);
    EXPECT_EQ(fnd_LC_data[fnd_combination_capacity - 1].solve, 1);
    EXPECT_EQ(fnd_pile_defs[fnd_definition_capacity - 1].comp_stiffness, 1e20);
}

}  // namespace
