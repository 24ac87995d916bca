// The footing definition pages of the foundation program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "model/material_tables.h"
#include "results/solution_flags.h"
#include "sheets/grid_definitions.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_choices.h"
#include "units/unit_labels.h"

namespace {

constexpr int32_t geometry = 697;
constexpr int32_t pedestal = 30013;
constexpr int32_t soil = 30010;
constexpr int32_t general = 30015;

// Footings "F1" (lengths 4..10, widths 4..8, thickness 12..24, steel 0.0018..0.0075) and "F2";
// a pile "P1"; concrete "Conc4" and a general material "Gen".
void build_footing_model()
{
    grid_test::add_footings(2);
    footing_def& f = fnd_footing_defs[0];
    set_padded_text(f.label, "F1", 32);
    set_padded_text(fnd_footing_defs[1].label, "F2", 32);
    f.max_length = 10.0;
    f.min_length = 4.0;
    f.max_width = 8.0;
    f.min_width = 4.0;
    f.max_thickness = 24.0;
    f.min_thickness = 12.0;
    f.min_steel_ratio = 0.0018;
    f.max_steel_ratio = 0.0075;
    f.material = 0;
    f.use_bl = 0;
    pile_def& p = fnd_pile_defs[fnd_pile_def_count++];
    init_pile(&p);
    set_padded_text(p.label, "P1", 32);
    set_padded_text(mat_conc_data[mat_conc_count++].label, "Conc4", 32);
    set_padded_text(mat_gen_data[mat_gen_count++].label, "Gen", 32);
}

struct commit_case {
    const char* name;
    int32_t table, column;
    const char* typed;
    int32_t error;
    const char* shown;
};

class footing_commit : public fnd_state_test, public ::testing::WithParamInterface<commit_case> {};

} // namespace

TEST_P(footing_commit, StoresOrRefuses)
{
    const commit_case& c = GetParam();
    spreaddecimal = 4;
    build_footing_model();
    int32_t repaint = 0;
    store_cell_value(grid_definition_of(c.table), 0, c.column, &repaint, c.typed);
    EXPECT_EQ(error_id, c.error);
    EXPECT_EQ(grid_test::input_cell(c.table, 0, c.column), c.shown);
    if (c.error == error_not_positive || c.error == error_label_used) {
        EXPECT_STREQ(error_entry_text, c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    footing_pages, footing_commit,
    ::testing::Values(
        commit_case{"LabelBlank", geometry, 0, " ", 1006, "F1"},
        commit_case{"LabelOfAnotherFootingInOtherCase", soil, 0, "f2", 1008, "F1"},
        commit_case{"OwnLabelInOtherCase", pedestal, 0, "f1", 0, "f1"},
        commit_case{"LabelOfAPileIsFree", general, 0, "P1", 0, "P1"},
        commit_case{"MaxLengthEqualToMin", geometry, 1, "4", 0, "4"},
        commit_case{"MaxLengthBelowMin", geometry, 1, "3", 2196, "10"},
        commit_case{"MinLengthAboveMax", geometry, 2, "11", 2196, "4"},
        commit_case{"MinWidthZero", geometry, 4, "0", 1014, "4"},
        commit_case{"MaxThicknessBelowMin", geometry, 6, "10", 2196, "24"},
        commit_case{"IncrementZero", geometry, 5, "0", 0, "0"},
        commit_case{"IncrementNegative", geometry, 8, "-1", 1014, "0"},
        commit_case{"PedestalWidthZero", pedestal, 1, "0", 1014, "0"},
        commit_case{"PedestalHeightZero", pedestal, 3, "0", 0, "0"},
        commit_case{"BoundaryLineInLowerCase", pedestal, 4, "use blx,blz", 0, "Use BLx,BLz"},
        commit_case{"OtherTextIsEccentricity", pedestal, 4, "boundary", 0, "Use ex,ez"},
        commit_case{"EccentricityNegative", pedestal, 5, "-2", 0, "-2"},
        commit_case{"OverburdenNegative", soil, 1, "-0.1", 1014, "0"},
        commit_case{"Friction", soil, 3, "0.45", 0, ".45"},
        commit_case{"MinSteelBelowFloorIgnored", general, 1, "0.001", 0, ".0018"},
        commit_case{"MinSteelAtFloor", general, 1, "0.0014", 0, ".0014"},
        commit_case{"MaxSteelNegative", general, 2, "-1", 1014, ".0075"},
        commit_case{"MaterialUnknownUnchanged", general, 3, "nosuch", 0, "Conc4"},
        commit_case{"MaterialOfAnotherFamilyUnchanged", general, 3, "Gen", 0, "Conc4"},
        commit_case{"RuleDefault", general, 4, "Default", 0, "Default"}),
    [](const ::testing::TestParamInfo<commit_case>& info) { return std::string(info.param.name); });

// Check-box columns read and toggle their own option of the record.
TEST_F(fnd_state_test, FootingCheckBoxes)
{
    build_footing_model();
    struct box {
        int32_t table, column;
        int32_t& (*field)(footing_def&);
    };
    const box boxes[] = {
        {geometry, 9, [](footing_def& d) -> int32_t& { return d.option_a; }},
        {general, 5, [](footing_def& d) -> int32_t& { return d.options_b[0]; }},
        {general, 6, [](footing_def& d) -> int32_t& { return d.option_d; }},
        {general, 7, [](footing_def& d) -> int32_t& { return d.option_e; }},
        {general, 8, [](footing_def& d) -> int32_t& { return d.options_b[3]; }},
    };
    for (const box& b : boxes) {
        SCOPED_TRACE(b.column);
        const grid_def* def = grid_definition_of(b.table);
        b.field(fnd_footing_defs[0]) = 0;
        EXPECT_EQ(check_cell_value(def, 0, b.column), 0);
        set_check_cell_value(def, 0, b.column, 1);
        EXPECT_EQ(b.field(fnd_footing_defs[0]), 1);
        EXPECT_EQ(check_cell_value(def, 0, b.column), 1);
    }
}

// The four pages: titles as the tabs' sheets carry them, column kinds, unit headers and help lines.
TEST_F(fnd_state_test, FootingPagesDescriptors)
{
    struct page {
        int32_t table;
        const char* title;
        const char* kinds;  // per column
        int32_t column;
        const char* header;
        const char* help;
    } pages[] = {
        {geometry, "Footing Geometry  ", "3111111116", 6, "Max Thickness[D]",
         "Maximum thickness allowed when sizing footings based on this set of parameters"},
        {pedestal, " Pedestal Properties", "311141111", 7, "BLx[L]",
         "Distance from pedestal to a boundary line in the local x direction (width)"},
        {soil, "Soil Properties", "3111", 1, "Overburden[P]",
         "Soil overburden, the weight of the soil on top of the footing"},
        {general, "General Properties", "311446666", 7, "Concrete Bearing", "Check this to do concrete bearing check"},
    };
    // Each quantity with a label of its own, so that a header taking the wrong unit shows.
    char saved[unit_label_slot_count][unit_label_size];
    std::memcpy(saved, units_labels, sizeof saved);
    std::snprintf(units_labels[label_slot_lengths], unit_label_size, "L");
    std::snprintf(units_labels[label_slot_dimensions], unit_label_size, "D");
    std::snprintf(units_labels[label_slot_area_loads], unit_label_size, "P");
    for (const page& p : pages) {
        SCOPED_TRACE(p.table);
        grid_def* def = grid_definition_of(p.table);
        const sheet_definition* s = find_sheet_definition(p.table);
        ASSERT_NE(s, nullptr);
        grid_unit_headers(p.table, def);
        EXPECT_STREQ(def->sheet_title, p.title);
        EXPECT_STREQ(def->popup_menu, "FULLGRID_POPUP_MENU");
        std::string kinds;
        for (int32_t k = 0; k < def->col_count; ++k)
            kinds += static_cast<char>('0' + def->col_kind[k]);
        EXPECT_EQ(kinds, p.kinds);
        EXPECT_STREQ(def->header_text[p.column], p.header);
        EXPECT_STREQ(s->columns[p.column].help, p.help);
        EXPECT_STREQ(s->columns[0].help, "Label for this set of footing parameters");
    }
    std::memcpy(units_labels, saved, sizeof saved);
    for (const page& p : pages)
        grid_unit_headers(p.table, grid_definition_of(p.table));
}

// The soil numbers and the general page's ratios and material leave the other windows unrefreshed;
// the geometry and the pedestal choice refresh them.
TEST_F(fnd_state_test, FootingRefreshAfterCommit)
{
    build_footing_model();
    struct cell {
        int32_t table, column;
        const char* typed;
        int32_t result;
    } cells[] = {
        {soil, 2, "3", 0},        {soil, 3, "0.3", 0},     {general, 1, "0.002", 0}, {general, 2, "0.01", 0},
        {general, 3, "Conc4", 0}, {geometry, 5, "0.5", 1}, {pedestal, 4, "Use BLx,BLz", 1},
    };
    for (const cell& c : cells) {
        SCOPED_TRACE(c.typed);
        int32_t result = -1;
        store_cell_value(grid_definition_of(c.table), 0, c.column, &result, c.typed);
        EXPECT_EQ(error_id, 0);
        EXPECT_EQ(result, c.result);
    }
}

// Lists: the e/BL options with the row's choice, the concrete materials, and "Default" before the rules.
TEST_F(fnd_state_test, FootingChoices)
{
    build_footing_model();
    fnd_footing_defs[0].use_bl = 1;
    fnd_footing_defs[0].design_rule = -1;
    const sheet_definition* p = find_sheet_definition(pedestal);
    cell_choices e_bl;
    p->columns[4].choices(0, &e_bl);
    EXPECT_EQ(e_bl.items, (std::vector<std::string>{"Use ex,ez", "Use BLx,BLz"}));
    EXPECT_EQ(e_bl.selected, 1);
    const sheet_definition* g = find_sheet_definition(general);
    cell_choices materials;
    g->columns[3].choices(0, &materials);
    EXPECT_EQ(materials.items, (std::vector<std::string>{"Conc4"}));
    EXPECT_EQ(materials.selected, 0);
    cell_choices rules;
    g->columns[4].choices(0, &rules);
    ASSERT_FALSE(rules.items.empty());
    EXPECT_EQ(rules.items[0], "Default");
    EXPECT_EQ(rules.selected, 0);
}

// A check box of a footing page is an edit like a typed cell: declining to clear the results
// leaves it as it was.
TEST_F(grid_window_test, FootingCheckBoxAsksBeforeResultsGoStale)
{
    grid_test::add_footings(2);
    HWND grid = open(geometry);
    ASSERT_NE(grid, nullptr);
    const POINT check = cell_point(geometry, 0, 9);
    const clear_results_gate old = set_clear_results_gate([](int32_t) { return 0; });
    model_saved = 1;
    plat_click(grid, check.x, check.y);
    plat_run_pending();
    EXPECT_EQ(fnd_footing_defs[0].option_a, 0);
    EXPECT_EQ(model_saved, 1);
    set_clear_results_gate([](int32_t) { return 1; });
    plat_click(grid, check.x, check.y);
    plat_run_pending();
    EXPECT_EQ(fnd_footing_defs[0].option_a, 1);
    EXPECT_EQ(model_saved, 0);
    set_clear_results_gate(old);
}
