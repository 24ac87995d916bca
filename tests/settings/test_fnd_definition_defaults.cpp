// What a new foundation model starts with, and the default files of the definition and
// combination sheets read back over it: base units to current ones, references out of range,
// rigid springs, short files and fields that do not convert.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/new_model.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/material_tables.h"
#include "settings/fnd_definition_defaults.h"
#include "settings/product_setup.h"
#include "sheets/sheet_defaults.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"

namespace fs = std::filesystem;

namespace {

std::string trimmed(const char* text)
{
    std::string s(text);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

class fnd_definition_defaults : public fnd_state_test {
protected:
    fs::path folder;
    char saved_folder[sizeof data_folder] = {};

    void SetUp() override
    {
        fnd_state_test::SetUp();
        std::memcpy(saved_folder, data_folder, sizeof data_folder);
        folder = fs::path(testing::TempDir()) / ("fnd_definition_defaults_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder, sizeof data_folder);
        fs::remove_all(folder);
        fnd_state_test::TearDown();
    }
    void write(const char* name, const std::string& text) const
    {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    // Feet, inches, kips, ksf, kcf and kips per inch.
    static void imperial_units()
    {
        units_factors[factor_slot_lengths] = 12.0;
        units_factors[factor_slot_dimensions] = 1.0;
        units_factors[factor_slot_forces] = 1.0;
        units_factors[factor_slot_area_loads] = 1.0 / 144.0;
        units_factors[factor_slot_weight_densities] = 1.0 / 1728.0;
        units_factors[factor_slot_trans_springs] = 1.0;
    }
};

}  // namespace

// With no default files a new model holds the built-in definitions, rule and combinations.
TEST_F(fnd_definition_defaults, ANewModelStartsFromTheBuiltInValues)
{
    imperial_units();
    clear_model();
    ASSERT_EQ(fnd_LC_count, 2);
    const fnd_load_combination& service = fnd_LC_data[0];
    const fnd_load_combination& strength = fnd_LC_data[1];
    EXPECT_EQ(trimmed(service.label), "Service");
    EXPECT_EQ(trimmed(strength.label), "Strength");
    EXPECT_EQ(service.service, 1);
    EXPECT_EQ(strength.service, 0);
    EXPECT_DOUBLE_EQ(service.sf, 1.5);
    EXPECT_DOUBLE_EQ(strength.sf, 1.0);
    const int32_t categories[3] = {0, 1, 9};
    const double factors[3] = {1.2, 1.6, 1.6};
    for (int32_t k = 0; k < fnd_combination_entries; ++k) {
        EXPECT_EQ(strength.categories[k], k < 3 ? categories[k] : -1) << k;
        EXPECT_DOUBLE_EQ(strength.factors[k], k < 3 ? factors[k] : 0.0) << k;
        EXPECT_DOUBLE_EQ(service.factors[k], k < 3 ? 1.0 : 0.0) << k;
    }

    ASSERT_EQ(fnd_footing_def_count, 1);
    const footing_def& f = fnd_footing_defs[0];
    EXPECT_EQ(trimmed(f.label), "Footing 1");
    EXPECT_DOUBLE_EQ(f.max_length, 10.0);          // 120 in in feet
    EXPECT_DOUBLE_EQ(f.lw_increment, 0.5);
    EXPECT_DOUBLE_EQ(f.ped_height, 24.0);          // inches
    EXPECT_DOUBLE_EQ(f.allowable_bearing, 2.0);    // ksf
    EXPECT_EQ(f.option_c, -1);
    ASSERT_EQ(fnd_pile_def_count, 2);
    EXPECT_EQ(fnd_pile_defs[1].shape, 1);
    EXPECT_DOUBLE_EQ(fnd_pile_defs[1].comp_capacity, 80.0);
    ASSERT_EQ(fnd_pilecap_def_count, 2);
    EXPECT_EQ(trimmed(fnd_pilecap_defs[1].label), "Pile Cap 2");
    EXPECT_EQ(fnd_pilecap_defs[1].pile_def, 1);
    EXPECT_EQ(fnd_pilecap_defs[1].pile_count, 5);  // seven piles
    EXPECT_DOUBLE_EQ(fnd_pilecap_defs[1].edge_distance, 18.0);
    ASSERT_EQ(fnd_retainwall_def_count, 2);
    EXPECT_EQ(fnd_retaining_wall_count, 0);
    EXPECT_DOUBLE_EQ(fnd_retainwall_defs[0].wall_thick, 12.0);
    const retaining_wall_def& w = fnd_retainwall_defs[1];
    EXPECT_DOUBLE_EQ(w.wall_height, 10.0);
    EXPECT_DOUBLE_EQ(w.key_offset, -6.0);
    EXPECT_DOUBLE_EQ(w.gamma_sat_heel, 0.165);
    EXPECT_DOUBLE_EQ(w.long_spacing, 18.0);
    ASSERT_EQ(member_design_rule_count, 1);
    EXPECT_EQ(trimmed(redesign_data[0].label), "Typical");
}

// The sheets' own files, written in base units, come back in the current ones.
TEST_F(fnd_definition_defaults, WhatTheSheetsSaveIsReadBack)
{
    imperial_units();
    set_builtin_fnd_definitions();
    set_builtin_fnd_combinations();
    mat_conc_count = 1;
    member_design_rule_count = 1;
    fnd_footing_defs[0].max_length = 12.5;
    fnd_footing_defs[0].allowable_bearing = 3.0;
    fnd_pile_defs[0].comp_stiffness = 400.0;
    fnd_retainwall_defs[1].gamma_heel = 0.12;
    fnd_LC_data[1].factors[1] = 1.0;
    ASSERT_EQ(save_grid_defaults(30010), 1);
    ASSERT_EQ(save_grid_defaults(30016), 1);
    ASSERT_EQ(save_grid_defaults(30018), 1);
    ASSERT_EQ(save_grid_defaults(30030), 1);
    ASSERT_EQ(save_grid_defaults(696), 1);
    reset_fnd_definition_tables();

    read_footings_defaults();
    read_pile_defaults();
    read_pilecap_defaults();
    read_retainwall_defaults();
    read_lc_defaults();
    ASSERT_EQ(fnd_footing_def_count, 1);
    EXPECT_DOUBLE_EQ(fnd_footing_defs[0].max_length, 12.5);
    EXPECT_NEAR(fnd_footing_defs[0].allowable_bearing, 3.0, 1e-4);  // six decimals of ksi
    ASSERT_EQ(fnd_pile_def_count, 2);
    EXPECT_DOUBLE_EQ(fnd_pile_defs[0].comp_stiffness, 400.0);
    EXPECT_EQ(fnd_pile_defs[0].shear_stiffness, rigid_stiffness);
    ASSERT_EQ(fnd_pilecap_def_count, 2);
    EXPECT_EQ(fnd_pilecap_defs[1].pile_count, 5);
    ASSERT_EQ(fnd_retainwall_def_count, 2);
    EXPECT_NEAR(fnd_retainwall_defs[1].gamma_heel, 0.12, 0.001);
    EXPECT_DOUBLE_EQ(fnd_retainwall_defs[1].key_offset, -6.0);
    ASSERT_EQ(fnd_LC_count, 2);
    EXPECT_EQ(trimmed(fnd_LC_data[1].label), "Strength");
    EXPECT_EQ(fnd_LC_data[1].categories[2], 9);
    EXPECT_DOUBLE_EQ(fnd_LC_data[1].factors[1], 1.0);
}

TEST_F(fnd_definition_defaults, ReferencesOutOfRangeRigidSpringsAndShortFiles)
{
    imperial_units();
    units_factors[factor_slot_trans_springs] = 0.5;
    member_design_rule_count = 3;
    mat_conc_count = 2;
    // Design rule 7 of three and material 1 of two; 30 in lengths are 2.5 ft.
    write("_footings_fnd.def",
          "[FOOTING_DATA] <1>\n\"F A\" 30 30 30 30 12 12 6 1 12 12 24 0 0 0 0 0.0138889 0 0 0.3"
          " 0 0 0 0 0 0 0 7 1 1 0.0018 0.0075 0;\n[END_FOOTING_DATA]");
    // A pile's rigid shear spring stays rigid; a spring of 100 k/in is 200 in springs of 0.5.
    write("_pile_fnd.def",
          "[PILE_DATA] <3>\n\"P A\" 0 12 4 60 0 3 0 100 1e20;\n\"P B\" 1 x 6 80;\n[END_PILE_DATA]");
    write("_LC_fnd.def", "[LOAD_COMBINATIONS] <1>\n\"Wind\" 1 1.33 0 1.5 | 0 0.9 | 4 1.0 | -1 0 | -1 0 | -1 0"
                         " | -1 0 | -1 0 | -1 0;\n[END_LOAD_COMBINATIONS]");
    read_footings_defaults();
    read_pile_defaults();
    read_lc_defaults();

    ASSERT_EQ(fnd_footing_def_count, 1);
    EXPECT_EQ(trimmed(fnd_footing_defs[0].label), "F A");
    EXPECT_DOUBLE_EQ(fnd_footing_defs[0].max_length, 2.5);
    EXPECT_NEAR(fnd_footing_defs[0].allowable_bearing, 2.0, 1e-4);
    EXPECT_EQ(fnd_footing_defs[0].design_rule, 0);
    EXPECT_EQ(fnd_footing_defs[0].material, 1);

    ASSERT_EQ(fnd_pile_def_count, 3);
    EXPECT_DOUBLE_EQ(fnd_pile_defs[0].comp_stiffness, 200.0);
    EXPECT_EQ(fnd_pile_defs[0].shear_stiffness, rigid_stiffness);
    // "x" stops the second record: its later fields keep the initial values.
    EXPECT_EQ(fnd_pile_defs[1].shape, 1);
    EXPECT_DOUBLE_EQ(fnd_pile_defs[1].diameter, 0.0);
    EXPECT_DOUBLE_EQ(fnd_pile_defs[1].comp_capacity, 0.0);
    // The third row has no record at all.
    EXPECT_EQ(fnd_pile_defs[2].label[0], '\0');
    EXPECT_EQ(fnd_pile_defs[2].comp_stiffness, rigid_stiffness);

    // A strength combination's safety factor is 1 whatever the file says.
    ASSERT_EQ(fnd_LC_count, 1);
    EXPECT_DOUBLE_EQ(fnd_LC_data[0].abif, 1.33);
    EXPECT_DOUBLE_EQ(fnd_LC_data[0].sf, 1.0);
    EXPECT_EQ(fnd_LC_data[0].categories[1], 4);
    EXPECT_EQ(fnd_LC_data[0].categories[2], -1);
}

// A missing file or block changes nothing.
TEST_F(fnd_definition_defaults, WithoutAFileOrItsBlockNothingChanges)
{
    set_builtin_fnd_definitions();
    write("_pilecap_fnd.def", "[PILE_DATA] <0>\n[END_PILE_DATA]");
    read_pilecap_defaults();
    read_retainwall_defaults();
    EXPECT_EQ(fnd_pilecap_def_count, 2);
    EXPECT_EQ(fnd_retainwall_def_count, 2);
    EXPECT_EQ(trimmed(fnd_pilecap_defs[0].label), "Pile Cap 1");
}
