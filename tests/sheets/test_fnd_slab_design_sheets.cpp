// The soil region, design strip and design cut sheets of the foundation program.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "files/fnd_results_file.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "platform/testing_answers.h"
#include "sheets/grid_definitions.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"

namespace {

constexpr int32_t cuts = 30006;
constexpr int32_t strips = 30007;
constexpr int32_t regions = 30008;

void set_label(char* field, const char* text) { set_padded_text(field, text, 32); }

// Regions "S1", "S2"; strips "DS1" (angle 0, 5 cuts, default rule) and "DS2"; free cuts "C1",
// "C2"; design rules "R1", "R2". Strip DS1 holds one cut already, to show whether it is rebuilt.
void build_slab_design_model()
{
    for (const char* label : {"S1", "S2"}) {
        fnd_soil_region& r = fnd_soil_regions[fnd_soil_region_count++];
        r = fnd_soil_region{};
        set_label(r.label, label);
        r.subgrade_modulus = 100.0;
        r.allowable_bearing = 3.0;
    }
    // Both strips cover the square of points N1..N4, 10 on a side.
    grid_test::add_points(4);
    const double corners[4][2] = {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}};
    for (int32_t k = 0; k < 4; ++k) {
        fnd_points[k].x = corners[k][0];
        fnd_points[k].z = corners[k][1];
    }
    for (const char* label : {"DS1", "DS2"}) {
        fnd_strip& s = fnd_strips[fnd_strip_count++];
        s = fnd_strip{};
        set_label(s.label, label);
        s.cut_count = 5;
        s.design_rule = -1;
        s.point_count = 4;
        for (int32_t k = 0; k < 4; ++k) {
            s.points[k] = k + 1;
            s.vertex_x[k] = corners[k][0];
            s.vertex_z[k] = corners[k][1];
        }
    }
    fnd_strip_designs[0] = fnd_strip_designs[1] = strip_design_result{};
    fnd_strip_cuts[1].clear();
    design_cut kept{};
    std::snprintf(kept.label, sizeof kept.label, "KEPT");
    fnd_strip_cuts[0].assign(1, kept);
    for (const char* label : {"C1", "C2"}) {
        design_cut c{};
        std::snprintf(c.label, sizeof c.label, "%-*s", design_cut_label_size - 1, label);
        c.design_rule = -1;
        free_design_cuts.push_back(c);
    }
    member_design_rule_count = 2;
    for (int32_t r = 0; r < 2; ++r) {
        init_design_rule_groups(&redesign_data[r]);
        set_label(redesign_data[r].label, r == 0 ? "R1" : "R2");
    }
}

struct commit_case {
    const char* name;
    int32_t table, column;
    const char* typed;
    int32_t error;
    const char* shown;
    bool rebuilt;  // strip DS1's cuts were built anew
};

class slab_design_commit : public fnd_state_test, public ::testing::WithParamInterface<commit_case> {
protected:
    void TearDown() override
    {
        free_design_cuts.clear();
        fnd_strip_cuts[0].clear();
        fnd_state_test::TearDown();
    }
};

} // namespace

TEST_P(slab_design_commit, StoresOrRefuses)
{
    const commit_case& c = GetParam();
    build_slab_design_model();
    int32_t result = 0;
    store_cell_value(grid_definition_of(c.table), 0, c.column, &result, c.typed);
    EXPECT_EQ(error_id, c.error);
    EXPECT_EQ(grid_test::input_cell(c.table, 0, c.column), c.shown);
    const bool rebuilt = fnd_strip_cuts[0].size() != 1 || std::string(fnd_strip_cuts[0][0].label) != "KEPT";
    EXPECT_EQ(rebuilt, c.rebuilt);
    if (c.error == error_not_positive || c.error == error_label_used) {
        EXPECT_STREQ(error_entry_text, c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    slab_design_pages, slab_design_commit,
    ::testing::Values(commit_case{"RegionLabelBlank", regions, 0, "", 1006, "S1", false},
                      commit_case{"RegionLabelOfAnotherRegion", regions, 0, "s2", 1008, "S1", false},
                      commit_case{"RegionOwnLabelInOtherCase", regions, 0, "s1", 0, "s1", false},
                      commit_case{"SubgradeModulusZero", regions, 1, "0", 1014, "100", false},
                      commit_case{"BearingNegative", regions, 2, "-3", 1014, "3", false},
                      commit_case{"StripLabelOfAnotherStrip", strips, 0, "ds2", 1008, "DS1", false},
                      commit_case{"StripOwnLabelInOtherCaseKeepsTheCuts", strips, 0, "ds1", 0, "ds1", false},
                      commit_case{"StripNewLabelRebuilds", strips, 0, "North", 0, "North", true},
                      commit_case{"NegativeAngleIsStoredPositive", strips, 1, "-90", 0, "90", true},
                      commit_case{"SameAngleKeepsTheCuts", strips, 1, "-0", 0, "0", false},
                      commit_case{"TwoCutsRefused", strips, 2, "2", 2198, "5", false},
                      commit_case{"FiveHundredCutsIsTheMost", strips, 2, "500", 0, "210", true},
                      commit_case{"SameCutCountKeepsTheCuts", strips, 2, "5", 0, "5", false},
                      commit_case{"StripRuleByLabel", strips, 3, "r2", 0, "R2", true},
                      commit_case{"SameDefaultRuleKeepsTheCuts", strips, 3, "Default", 0, "Default", false},
                      commit_case{"CutLabelOfAnotherCut", cuts, 0, "c2", 1008, "C1", false},
                      commit_case{"CutRuleByLabel", cuts, 1, "R1", 0, "R1", false}),
    [](const ::testing::TestParamInfo<commit_case>& info) { return std::string(info.param.name); });

// An edited cut is reset, and with results present designed again; the strip then counts as
// designed; neither asks to clear the results.
TEST_F(fnd_state_test, StripAndCutRedesignInPlace)
{
    build_slab_design_model();
    free_design_cuts[1].designed = 1;
    int32_t result = 0;
    store_cell_value(grid_definition_of(cuts), 1, 1, &result, "R2");
    EXPECT_EQ(free_design_cuts[1].design_rule, 1);
    EXPECT_EQ(free_design_cuts[1].designed, 0);

    // At 30 degrees the corner cuts of the square are too short to design, and the cut builder says so.
    plat_answer_message_box(IDOK);
    store_cell_value(grid_definition_of(strips), 0, 1, &result, "-30");
    EXPECT_EQ(fnd_strips[0].rebar_angle, 30.0);

    fnd_results_available = 1;
    fnd_strip_designs[1].designed = 0;
    store_cell_value(grid_definition_of(strips), 1, 2, &result, "7");
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(fnd_strips[1].cut_count, 7);
    EXPECT_EQ(fnd_strip_designs[1].designed, 1);
    EXPECT_EQ(fnd_results_available, 1);
    fnd_results_available = 0;
    free_design_cuts.clear();
    fnd_strip_cuts[0].clear();
}

// The soil region's gross bearing is a check box of the grid.
TEST_F(fnd_state_test, SoilRegionGrossIsACheckBox)
{
    build_slab_design_model();
    const grid_def* def = grid_definition_of(regions);
    EXPECT_EQ(def->col_kind[3], 6);
    EXPECT_EQ(check_cell_value(def, 1, 3), 0);
    set_check_cell_value(def, 1, 3, 1);
    EXPECT_EQ(fnd_soil_regions[1].is_gross, 1);
    EXPECT_EQ(check_cell_value(def, 1, 3), 1);
    free_design_cuts.clear();
    fnd_strip_cuts[0].clear();
}

// Typed into the opened strips sheet with results present, a cut count lays the strip's cuts
// again and designs them without asking to clear the results.
TEST_F(grid_window_test, StripCutCountTypedWithResultsPresent)
{
    build_slab_design_model();
    fnd_results_available = 1;
    HWND grid = open(strips);
    ASSERT_NE(grid, nullptr);
    press(VK_DOWN);
    press(VK_RIGHT);
    press(VK_RIGHT);
    plat_type_text("6");
    plat_run_pending();
    press(VK_UP);  // Enter on the last row would ask for a new strip, which must be drawn
    EXPECT_EQ(fnd_strips[1].cut_count, 6);
    EXPECT_EQ(fnd_strip_designs[1].designed, 1);
    EXPECT_EQ(fnd_results_available, 1);
    fnd_results_available = 0;
    free_design_cuts.clear();
    fnd_strip_cuts[0].clear();
    fnd_strip_cuts[1].clear();
}
