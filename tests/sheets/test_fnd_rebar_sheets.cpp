// The footing, pile cap and pedestal bar pages of the design rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "model/design_rules.h"
#include "sheets/grid_definitions.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_choices.h"

namespace {

constexpr int32_t footing_bars = 30124;
constexpr int32_t pedestal_bars = 30125;

// Rules "R1" (top #5, bottom #6, pedestal #8 with #3 ties, cover 2) and "R2"; the bars of the
// first set.
void build_rule_model()
{
    rebar_count = 0;
    for (const char* name : {"#3", "#4", "#5", "#6", "#7", "#8"}) {
        set_padded_text(rebar_data[rebar_count].name, name, rebar_name_width);
        pad_text(rebar_data[rebar_count].name, rebar_name_width);
        ++rebar_count;
    }
    member_design_rule_count = 2;
    for (int32_t r = 0; r < 2; ++r) {
        init_design_rule_groups(&redesign_data[r]);
        set_padded_text(redesign_data[r].label, r == 0 ? "R1" : "R2", 32);
    }
    design_rule_record& rule = redesign_data[0];
    rule.rebar_ints[3] = 2;
    rule.rebar_ints[4] = 3;
    rule.rebar_ints[5] = 5;
    rule.rebar_ints[6] = 0;
    rule.rebar_value_c = 2.0;
}

struct commit_case {
    const char* name;
    int32_t table, column;
    const char* typed;
    int32_t error;
    const char* shown;
};

// The bar table is the program's for the whole run: each test puts it back.
class rebar_test : public fnd_state_test {
protected:
    rebar_size saved_bars[rebar_data_capacity] = {};
    int32_t saved_count = 0;
    void SetUp() override
    {
        fnd_state_test::SetUp();
        std::memcpy(saved_bars, rebar_data, sizeof saved_bars);
        saved_count = rebar_count;
    }
    void TearDown() override
    {
        std::memcpy(rebar_data, saved_bars, sizeof saved_bars);
        rebar_count = saved_count;
        fnd_state_test::TearDown();
    }
};

class rebar_commit : public rebar_test, public ::testing::WithParamInterface<commit_case> {};

} // namespace

TEST_P(rebar_commit, StoresOrRefuses)
{
    const commit_case& c = GetParam();
    build_rule_model();
    int32_t result = 0;
    store_cell_value(grid_definition_of(c.table), 0, c.column, &result, c.typed);
    EXPECT_EQ(error_id, c.error);
    EXPECT_EQ(grid_test::input_cell(c.table, 0, c.column), c.shown);
    if (c.error != 0 && c.error != error_blank_label) {
        EXPECT_STREQ(error_entry_text, c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    rebar_pages, rebar_commit,
    ::testing::Values(commit_case{"LabelBlank", footing_bars, 0, " ", 1006, "R1"},
                      commit_case{"LabelOfAnotherRuleIsInvalid", pedestal_bars, 0, "r2", 1010, "R1"},
                      commit_case{"OwnLabelInOtherCase", footing_bars, 0, "r1", 0, "r1"},
                      commit_case{"NewLabel", pedestal_bars, 0, "Mat rule", 0, "Mat rule"},
                      commit_case{"TopBarByName", footing_bars, 1, "#7", 0, "#7"},
                      commit_case{"BarWithTrailingBlanks", footing_bars, 2, "#4     ", 0, "#4"},
                      commit_case{"UnknownBarUnchanged", pedestal_bars, 1, "#99", 0, "#8"},
                      commit_case{"TieByName", pedestal_bars, 2, "#4", 0, "#4"},
                      commit_case{"CoverZero", pedestal_bars, 3, "0", 1236, "2"},
                      commit_case{"CoverNegative", pedestal_bars, 3, "-1", 1236, "2"},
                      commit_case{"CoverStored", pedestal_bars, 3, "2.5", 0, "2.5"}),
    [](const ::testing::TestParamInfo<commit_case>& info) { return std::string(info.param.name); });

// Both pages: kinds, the cover's unit, and the bar list with the rule's bar chosen; a bar index
// outside the table shows nothing.
TEST_F(rebar_test, RebarPagesDescriptorsAndLists)
{
    build_rule_model();
    const grid_def* footing = grid_definition_of(footing_bars);
    const grid_def* pedestal = grid_definition_of(pedestal_bars);
    EXPECT_STREQ(footing->sheet_title, "Footing/Pile Cap Rebar Parameters");
    EXPECT_STREQ(pedestal->sheet_title, "Pedestal Rebar Parameters");
    EXPECT_EQ(footing->col_count, 3);
    EXPECT_EQ(pedestal->col_count, 4);
    EXPECT_EQ(pedestal->col_kind[2], 4);
    EXPECT_EQ(pedestal->col_kind[3], 1);
    EXPECT_EQ(find_sheet_definition(pedestal_bars)->columns[3].unit_slot, label_slot_dimensions);
    cell_choices bars;
    find_sheet_definition(pedestal_bars)->columns[1].choices(0, &bars);
    EXPECT_EQ(bars.items, (std::vector<std::string>{"#3", "#4", "#5", "#6", "#7", "#8"}));
    EXPECT_EQ(bars.selected, 5);
    redesign_data[0].rebar_ints[3] = rebar_count;
    EXPECT_EQ(grid_test::input_cell(footing_bars, 0, 1), "");
}
