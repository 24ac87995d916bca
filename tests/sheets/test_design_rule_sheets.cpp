// The member and foundation design rule pages: what each cell stores or refuses, what it shows,
// the lists, and the default file the pages save.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "model/design_rules.h"
#include "settings/global_params.h"
#include "settings/product_setup.h"
#include "sheets/grid_definitions.h"
#include "sheets/grid_navigation.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "sheets/sheet_defaults.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"

namespace {

// Rules "R1" and "R2"; bars #3 #4 #5 #6 ... at 0 1 2 3. R1: depth 20 to 10, checks 1, flexural
// bars #4 to #6, shear #3, two legs, covers 1.5, slab spacings 18/3 top and bottom, increment 2.
void build_rules()
{
    global_params.rebar_set = 0;
    global_params.fnd_rebar_set = 0;
    init_rebar_data();
    member_design_rule_count = 2;
    for (int32_t r = 0; r < 2; ++r) {
        design_rule_record& d = redesign_data[r];
        init_member_design_rules(&d);
        set_padded_text(d.label, r == 0 ? "R1" : "R2", 32);
        d.max_depth = 20.0;
        d.min_depth = 10.0;
        d.max_width = d.min_width = -1.0;
        d.max_bending_check = d.max_shear_check = 1.0;
        d.deflection[0] = {-1.0, 360.0};
        d.deflection_int_a = d.deflection_int_b = -1;
        d.deflection_a = d.deflection_b = {-1.0, -1.0};
        d.min_flexural_bar = 1;
        d.max_flexural_bar = 3;
        d.shear_bar = 0;
        d.legs_per_stirrup = 2;
        d.cover_top = d.cover_bottom = d.cover_side = 1.5;
        const double spacings[4] = {18.0, 3.0, 18.0, 3.0};
        std::copy(spacings, spacings + 4, d.spacings);
        d.rebar_value_a = 2.0;
        d.rebar_value_b = 1.0;
        d.rebar_ints[0] = 2;
        d.rebar_ints[1] = 1;
        d.rebar_ints[2] = 0;
    }
}

struct commit_case {
    const char* name;
    int32_t table, column;
    const char* typed;
    int32_t error;
    const char* shown;
};

class rule_commit : public fnd_state_test, public ::testing::WithParamInterface<commit_case> {};

int32_t commit(int32_t table, int32_t column, const char* typed)
{
    int32_t result = 0;
    store_cell_value(grid_definition_of(table), 0, column, &result, typed);
    return result;
}

} // namespace

TEST_P(rule_commit, StoresOrRefuses)
{
    const commit_case& c = GetParam();
    spreaddecimal = 4;
    build_rules();
    commit(c.table, c.column, c.typed);
    EXPECT_EQ(error_id, c.error);
    EXPECT_EQ(grid_test::input_cell(c.table, 0, c.column), c.shown);
    if (c.error != 0) {
        EXPECT_STREQ(error_entry_text, c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    rule_pages, rule_commit,
    ::testing::Values(
        commit_case{"LabelBlank", 600, 0, "  ", 1006, "R1"},
        commit_case{"LabelOfAnotherRule", 600, 0, "r2", 1010, "R1"},
        commit_case{"LabelOfAnotherRuleWithBlanks", 607, 0, " R2  ", 1010, "R1"},
        commit_case{"OwnLabelInOtherCase", 603, 0, "r1", 0, "r1"},
        commit_case{"NewLabel", 606, 0, "Beams", 0, "Beams"},
        commit_case{"MaxDepthBlankIsNone", 600, 1, " ", 0, ""},
        commit_case{"MaxDepthZero", 600, 1, "0", 1014, "20"},
        commit_case{"MinDepthNegative", 602, 2, "-3", 1014, "10"},
        commit_case{"MaxWidthNotANumber", 602, 3, "wide", 1014, ""},
        commit_case{"MinDepthAboveMaxIsNotCompared", 602, 2, "30", 0, "30"},
        commit_case{"BendingCheckTwo", 600, 5, "2", 0, "2"},
        commit_case{"BendingCheckAboveTwo", 600, 5, "2.01", 1088, "1"},
        commit_case{"GeneralShearCheckAboveTwo", 605, 2, "3", 1088, "1"},
        commit_case{"DeadLoadDeflection", 601, 1, "2", 0, "2"},
        commit_case{"DeadLoadRatioZero", 601, 2, "0", 1014, "360"},
        commit_case{"OtherDeflectionZero", 601, 8, "0", 1014, ""},
        commit_case{"CategoryLowerCase", 601, 7, "dl", 0, "DL"},
        commit_case{"CategoryNone", 601, 7, "None", 0, "None"},
        commit_case{"CategoryUnknown", 601, 10, "Wind", 0, "None"},
        commit_case{"SecondCategory", 601, 10, "ol4", 0, "OL4"},
        commit_case{"ConcreteMinBarAboveMaxAccepted", 603, 1, "#8", 0, "#8"},
        commit_case{"UnknownBarUnchanged", 604, 1, "#99", 0, "#4"},
        commit_case{"BeamMinBarAboveMax", 606, 1, "#8", 2196, "#4"},
        commit_case{"BeamMaxBarBelowMin", 606, 2, "#3", 2196, "#6"},
        commit_case{"BeamMaxBar", 606, 2, "#9", 0, "#9"},
        commit_case{"ShearBar", 606, 3, "#5", 0, "#5"},
        commit_case{"LegsThree", 603, 4, "3", 0, "3"},
        commit_case{"LegsZero", 603, 4, "0", 1014, "2"},
        commit_case{"LegsNotANumber", 604, 4, "x", 1014, "2"},
        commit_case{"LegsNegativeOnBeams", 606, 4, "-1", 1014, "2"},
        commit_case{"CoverBlankIsZero", 603, 5, "", 0, "0"},
        commit_case{"CoverNegative", 604, 6, "-1", 1236, "1.5"},
        commit_case{"BeamSideCoverNegative", 606, 5, "-0.5", 1236, "1.5"},
        commit_case{"GeneralCoverBlank", 605, 3, "", 1236, "1.5"},
        commit_case{"GeneralCoverZero", 605, 3, "0", 1014, "1.5"},
        commit_case{"GeneralBottomCover", 605, 4, "2", 0, "2"},
        commit_case{"MaxTopSpacingBelowMin", 607, 3, "2", 2196, "18"},
        commit_case{"MinTopSpacingAboveMax", 607, 4, "20", 2196, "3"},
        commit_case{"MinBottomSpacingAtMostOneIsOne", 607, 6, "0.5", 0, "1"},
        commit_case{"MaxBottomSpacingBelowMin", 607, 5, "1", 2196, "18"},
        commit_case{"IncrementNegativeIsZero", 607, 7, "-2", 0, "0"},
        commit_case{"SlabSideCoverNegativeIsZero", 607, 8, "-1", 0, "0"},
        commit_case{"SlabTopBar", 607, 1, "#4", 0, "#4"},
        commit_case{"OptionInLowerCase", 607, 9, "mid-depth only", 0, "Mid-Depth Only"},
        commit_case{"OptionUnknownUnchanged", 607, 9, "Middle", 0, "Optimize"}),
    [](const ::testing::TestParamInfo<commit_case>& info) { return std::string(info.param.name); });

// What the shown text hides: none is -1, a small spacing is 1, a category its number; the pages
// of sizes, deflections and general checks leave the other windows alone.
TEST_F(fnd_state_test, DesignRuleStoredValues)
{
    build_rules();
    design_rule_record& r = redesign_data[0];
    EXPECT_EQ(commit(600, 1, ""), 0);
    EXPECT_EQ(r.max_depth, -1.0);
    EXPECT_EQ(commit(601, 7, "dl"), 0);
    EXPECT_EQ(r.deflection_int_a, 3);
    commit(601, 7, "none");
    EXPECT_EQ(r.deflection_int_a, -1);
    EXPECT_EQ(commit(605, 1, "1.5"), 0);
    r.spacings[1] = 0.25;
    EXPECT_EQ(commit(607, 3, "0.5"), 1);
    EXPECT_EQ(r.spacings[0], 1.0);
    EXPECT_EQ(commit(603, 4, "4"), 1);
    EXPECT_EQ(r.legs_per_stirrup, 4);
    commit(606, 1, "#8");
    EXPECT_EQ(r.min_flexural_bar, 1);
}

// With mid-depth bars only the top bar settings show "N/A" and are kept.
TEST_F(fnd_state_test, MidDepthOnlyHidesTheTopBars)
{
    build_rules();
    commit(607, 9, "Mid-Depth Only");
    EXPECT_EQ(redesign_data[0].rebar_ints[2], 1);
    std::vector<std::string> shown;
    for (int32_t c = 1; c <= 5; ++c)
        shown.push_back(grid_test::input_cell(607, 0, c));
    EXPECT_EQ(shown, (std::vector<std::string>{"N/A", "#4", "N/A", "N/A", "18"}));
    EXPECT_EQ(redesign_data[0].rebar_ints[0], 2);
    EXPECT_EQ(redesign_data[0].spacings[0], 18.0);
    commit(607, 9, "Optimize");
    EXPECT_EQ(grid_test::input_cell(607, 0, 1), "#5");
}

// The eight pages: titles, kinds of every column, and the lists.
TEST_F(fnd_state_test, DesignRuleSheetsDescriptorsAndLists)
{
    build_rules();
    struct page {
        int32_t table;
        const char* title;
        const char* kinds;
    } pages[] = {
        {600, "Design Size/U.C. Parameters", "3111111"},
        {601, "Design Deflection Parameters", "3111111411411"},
        {602, "Design Size and Code Check Parameters", "3111111"},
        {603, "Concrete Rebar Parameters", "34444111"},
        {604, "Parameters for Concrete Rebar", "34444111"},
        {605, "General Design Parameters", "31111"},
        {606, "Beam Rebar Parameters", "344411"},
        {607, "Slab Rebar Parameters", "3441111114"},
    };
    for (const page& p : pages) {
        SCOPED_TRACE(p.table);
        const grid_def* def = grid_definition_of(p.table);
        ASSERT_NE(def, nullptr);
        EXPECT_STREQ(def->sheet_title, p.title);
        std::string kinds;
        for (int32_t k = 0; k < def->col_count; ++k)
            kinds += static_cast<char>('0' + def->col_kind[k]);
        EXPECT_EQ(kinds, p.kinds);
    }
    cell_choices legs;
    find_sheet_definition(603)->columns[4].choices(0, &legs);
    EXPECT_EQ(legs.items, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(legs.selected, 1);
    cell_choices categories;
    find_sheet_definition(601)->columns[7].choices(0, &categories);
    ASSERT_EQ(categories.items.size(), 15u);
    EXPECT_EQ(categories.items[0], "None");
    EXPECT_EQ(categories.items[4], "DL");
    EXPECT_EQ(categories.items[14], "OL4");
    EXPECT_EQ(categories.selected, 0);
    cell_choices options;
    find_sheet_definition(607)->columns[9].choices(0, &options);
    ASSERT_EQ(options.items.size(), 3u);
    EXPECT_EQ(options.items[1], "Mid-Depth Only                  ");
    cell_choices bars;
    find_sheet_definition(606)->columns[2].choices(0, &bars);
    ASSERT_EQ(static_cast<int32_t>(bars.items.size()), rebar_count);
    EXPECT_EQ(bars.items[0], "#3");
    EXPECT_EQ(bars.selected, 3);
}

// Typed into the opened general page, a cover reaches the rule through the cell editor, and Save
// As Defaults writes the rule file of the foundation program.
TEST_F(grid_window_test, GeneralRulePageTypedAndSaved)
{
    build_rules();
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("rule_sheet_defaults_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    char saved_folder[sizeof data_folder];
    std::memcpy(saved_folder, data_folder, sizeof data_folder);
    std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
    HWND grid = open(605);
    ASSERT_NE(grid, nullptr);
    for (int k = 0; k < 3; ++k)
        press(VK_RIGHT);
    plat_type_text("2.5");
    plat_run_pending();
    SendMessage(grid, WM_COMMAND, cmd_save_defaults, 0);
    EXPECT_EQ(redesign_data[0].cover_top, 2.5);
    std::ifstream in(folder / "_dsgn_rl_mem_fnd.def");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[.SIZE_UC_RULES] <2>"), std::string::npos) << text;
    std::memcpy(data_folder, saved_folder, sizeof data_folder);
    std::filesystem::remove_all(folder);
}
