// The footing definition pages of the frame programs ("Footing Geometry", "Footing Pedestal",
// "Footing Soil Properties") and the pedestal pages that follow the running program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "results/solution_flags.h"
#include "sheets/grid_definitions.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "sheets/row_insert.h"
#include "sheets/sheet_rows.h"
#include "tests/sheets/footing_compare.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

constexpr int32_t geometry = 685;
constexpr int32_t pedestal = 686;
constexpr int32_t soil = 687;

// Frame footings "F1" (lengths 4..10, thickness 12..24, bearing 2, net) and "F2"; the foundation
// table holds a footing of its own, "F1" as well, which the frame pages never touch.
class frame_footing_test : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;
        for (int32_t k = 0; k < 2; ++k) {
            footing_def& f = footing_defs[footing_def_count++];
            init_footing(&f);
            set_padded_text(f.label, k == 0 ? "F1" : "F2", 32);
            f.max_length = 10.0;
            f.min_length = 4.0;
            f.max_thickness = 24.0;
            f.min_thickness = 12.0;
            f.allowable_bearing = 2.0;
        }
        footing_def& own = fnd_footing_defs[fnd_footing_def_count++];
        init_footing(&own);
        set_padded_text(own.label, "F1", 32);
        foundation_copy = own;
    }
    void TearDown() override
    {
        product_variant = saved_variant_;
        fnd_state_test::TearDown();
    }
    int32_t saved_variant_ = product_variant;
    footing_def foundation_copy{};
};

struct commit_case {
    const char* name;
    int32_t table, column;
    const char* typed;
    int32_t error;
    const char* shown;
};

class frame_footing_commit : public frame_footing_test, public ::testing::WithParamInterface<commit_case> {};

} // namespace

TEST_P(frame_footing_commit, StoresOrRefuses)
{
    const commit_case& c = GetParam();
    spreaddecimal = 4;
    int32_t repaint = 0;
    store_cell_value(grid_definition_of(c.table), 0, c.column, &repaint, c.typed);
    EXPECT_EQ(error_id, c.error);
    EXPECT_EQ(grid_test::input_cell(c.table, 0, c.column), c.shown);
    if (c.error == error_not_positive || c.error == error_label_used) {
        EXPECT_STREQ(error_entry_text, c.typed);
    }
    EXPECT_TRUE(same_footing(fnd_footing_defs[0], foundation_copy));
}

INSTANTIATE_TEST_SUITE_P(
    frame_footing_pages, frame_footing_commit,
    ::testing::Values(
        commit_case{"LabelBlank", geometry, 0, "  ", 1006, "F1"},
        commit_case{"LabelOfAnotherFrameFootingInOtherCase", soil, 0, "f2", 1008, "F1"},
        commit_case{"OwnLabelInOtherCase", pedestal, 0, "f1", 0, "f1"},
        // A minimum above the maximum cannot be sized: refused as on the foundation page.
        commit_case{"MinLengthAboveMax", geometry, 2, "11", 2196, "4"},
        commit_case{"MaxThicknessBelowMin", geometry, 6, "6", 2196, "24"},
        commit_case{"MaxLengthEqualToMin", geometry, 1, "4", 0, "4"},
        commit_case{"MaxLengthZero", geometry, 1, "0", 1014, "10"},
        commit_case{"MinThicknessNegative", geometry, 7, "-1", 1014, "12"},
        commit_case{"IncrementZero", geometry, 5, "0", 0, "0"},
        commit_case{"ThicknessIncrementNegative", geometry, 8, "-0.5", 1014, "0"},
        commit_case{"PedestalLengthZero", pedestal, 2, "0", 1014, "0"},
        commit_case{"PedestalHeightZero", pedestal, 3, "0", 0, "0"},
        commit_case{"BoundaryLineUpperCase", pedestal, 4, "USE BLX,BLZ", 0, "Use BLx,BLz"},
        commit_case{"BoundaryNegative", pedestal, 7, "-3", 0, "-3"},
        commit_case{"BearingZero", soil, 1, "0", 1014, "2"},
        commit_case{"Bearing", soil, 1, "2.5", 0, "2.5"},
        commit_case{"GrossTyped", soil, 2, "Gross", 0, "Gross"},
        commit_case{"AnyOtherTextIsGross", soil, 2, "x", 0, "Gross"},
        commit_case{"LowerCaseNet", soil, 2, "net", 0, "Net"},
        commit_case{"OverburdenNegative", soil, 3, "-0.1", 1014, "0"},
        commit_case{"PassiveZero", soil, 4, "0", 0, "0"},
        commit_case{"Friction", soil, 5, "0.45", 0, ".45"}),
    [](const ::testing::TestParamInfo<commit_case>& info) { return std::string(info.param.name); });

// "Net" after "Gross": the stored flag follows the first letter only.
TEST_F(frame_footing_test, GrossOrNetFlag)
{
    int32_t repaint = 0;
    const grid_def* def = grid_definition_of(soil);
    store_cell_value(def, 1, 2, &repaint, "gross");
    EXPECT_EQ(footing_defs[1].is_gross, 1);
    store_cell_value(def, 1, 2, &repaint, "N");
    EXPECT_EQ(footing_defs[1].is_gross, 0);
    cell_choices choices;
    find_sheet_definition(soil)->columns[2].choices(1, &choices);
    EXPECT_EQ(choices.items, (std::vector<std::string>{"Net", "Gross"}));
    EXPECT_EQ(choices.selected, 0);
}

// The five check boxes of the geometry page each toggle their own option of the record.
TEST_F(frame_footing_test, CheckBoxes)
{
    struct box {
        int32_t column;
        int32_t& (*field)(footing_def&);
    };
    const box boxes[] = {
        {9, [](footing_def& d) -> int32_t& { return d.options_b[1]; }},   // orient to column
        {10, [](footing_def& d) -> int32_t& { return d.option_a; }},      // force square
        {11, [](footing_def& d) -> int32_t& { return d.options_b[0]; }},  // equal bar spacing
        {12, [](footing_def& d) -> int32_t& { return d.option_d; }},      // group design
        {13, [](footing_def& d) -> int32_t& { return d.options_b[3]; }},  // force top bar
    };
    const grid_def* def = grid_definition_of(geometry);
    for (const box& b : boxes) {
        SCOPED_TRACE(b.column);
        footing_def before = footing_defs[0];
        EXPECT_EQ(check_cell_value(def, 0, b.column), 0);
        set_check_cell_value(def, 0, b.column, 1);
        EXPECT_EQ(check_cell_value(def, 0, b.column), 1);
        EXPECT_EQ(b.field(footing_defs[0]), 1);
        b.field(before) = 1;
        EXPECT_TRUE(same_footing(footing_defs[0], before));
    }
}

// The frame pages store without asking to clear results; the foundation pages ask.
TEST_F(frame_footing_test, FramePagesDoNotAskBeforeStoring)
{
    const clear_results_gate old = set_clear_results_gate([](int32_t) { return 0; });
    int32_t repaint = 0;
    store_cell_value(grid_definition_of(soil), 0, 5, &repaint, "0.5");
    EXPECT_EQ(footing_defs[0].friction_coeff, 0.5);
    set_check_cell_value(grid_definition_of(geometry), 0, 10, 1);
    EXPECT_EQ(footing_defs[0].option_a, 1);
    {
        product_variant_guard foundation(3);
        store_cell_value(grid_definition_of(30010), 0, 3, &repaint, "0.5");
        EXPECT_EQ(fnd_footing_defs[0].friction_coeff, foundation_copy.friction_coeff);
    }
    set_clear_results_gate(old);
}

// Sheets 686 and 30013 show the running program's table; 685 and 687 always the frame table, 697
// the foundation table.
TEST_F(frame_footing_test, TablesFollowTheRunningProgram)
{
    int32_t repaint = 0;
    for (int32_t page : {pedestal, 30013}) {
        SCOPED_TRACE(page);
        store_cell_value(grid_definition_of(page), 0, 5, &repaint, "2");
        EXPECT_EQ(footing_defs[0].ecc_x, 2.0);
        footing_defs[0].ecc_x = 0.0;
        EXPECT_EQ(sheet_row_count(grid_definition_of(page)), 2);
    }
    product_variant_guard foundation(3);
    const clear_results_gate old = set_clear_results_gate([](int32_t) { return 1; });
    for (int32_t page : {pedestal, 30013}) {
        SCOPED_TRACE(page);
        store_cell_value(grid_definition_of(page), 0, 5, &repaint, "3");
        EXPECT_EQ(fnd_footing_defs[0].ecc_x, 3.0);
        EXPECT_EQ(footing_defs[0].ecc_x, 0.0);
        EXPECT_EQ(sheet_row_count(grid_definition_of(page)), 1);
    }
    EXPECT_EQ(grid_test::input_cell(geometry, 1, 0), "F2");
    EXPECT_EQ(grid_test::input_cell(697, 0, 0), "F1");
    set_clear_results_gate(old);
}

// Titles, column kinds, unit headers and help lines of the three pages.
TEST_F(frame_footing_test, Descriptors)
{
    struct page {
        int32_t table;
        const char* title;
        const char* kinds;
        int32_t column;
        const char* header;
        const char* help;
    } pages[] = {
        {geometry, "Footing Geometry", "31111111166666", 9, "Orient to Column",
         "Check this to orient the footing length direction with the column's strong axis bending"},
        {geometry, "Footing Geometry", "31111111166666", 5, "L/W Increment[L]",
         "Increment for changing length and width when sizing the footings"},
        {pedestal, "Footing Pedestal", "311141111", 2, "z dim[D]",
         "Pedestal cross section dimension in the local z direction (length)"},
        {soil, "Footing Soil Properties", "314111", 1, "Bearing Allowable[P]", "Allowable bearing pressure"},
        {soil, "Footing Soil Properties", "314111", 2, "Gross/Net",
         "Select whether allowable bearing is gross or net bearing"},
        {soil, "Footing Soil Properties", "314111", 4, "Passive[F]", "Passive soil resistance to sliding"},
    };
    char saved[unit_label_slot_count][unit_label_size];
    std::memcpy(saved, units_labels, sizeof saved);
    std::snprintf(units_labels[label_slot_lengths], unit_label_size, "L");
    std::snprintf(units_labels[label_slot_dimensions], unit_label_size, "D");
    std::snprintf(units_labels[label_slot_area_loads], unit_label_size, "P");
    std::snprintf(units_labels[label_slot_forces], unit_label_size, "F");
    for (const page& p : pages) {
        SCOPED_TRACE(p.header);
        grid_def* def = grid_definition_of(p.table);
        const sheet_definition* s = find_sheet_definition(p.table);
        ASSERT_NE(s, nullptr);
        grid_unit_headers(p.table, def);
        EXPECT_STREQ(def->sheet_title, p.title);
        EXPECT_STREQ(def->popup_menu, "FULLGRID_POPUP_MENU");
        EXPECT_EQ(def->toolbar_kind, 851);
        EXPECT_EQ(def->tab_group, 511);
        std::string kinds;
        for (int32_t k = 0; k < def->col_count; ++k)
            kinds += static_cast<char>('0' + def->col_kind[k]);
        EXPECT_EQ(kinds, p.kinds);
        EXPECT_STREQ(def->header_text[p.column], p.header);
        EXPECT_STREQ(s->columns[p.column].help, p.help);
        EXPECT_STREQ(s->columns[0].help, "Label for this set of footing parameters");
    }
    std::memcpy(units_labels, saved, sizeof saved);
    for (int32_t table : {geometry, pedestal, soil})
        grid_unit_headers(table, grid_definition_of(table));
}

// Typed into the opened frame page, a maximum length reaches the frame footing without asking to
// clear results; Enter on the last row then adds a copy of it.
TEST_F(grid_window_test, FrameFootingTypedIntoTheSheet)
{
    const int32_t saved_variant = product_variant;
    product_variant = 2;
    footing_def& f = footing_defs[footing_def_count++];
    init_footing(&f);
    set_padded_text(f.label, "F1", 32);
    f.max_length = 10.0;
    const clear_results_gate old = set_clear_results_gate([](int32_t) { return 0; });
    HWND grid = open(geometry);
    ASSERT_NE(grid, nullptr);
    press(VK_RIGHT);
    plat_type_text("11");
    plat_run_pending();
    press(VK_RETURN);
    EXPECT_EQ(footing_defs[0].max_length, 11.0);
    EXPECT_EQ(model_saved, 0);
    ASSERT_EQ(footing_def_count, 2);
    EXPECT_EQ(grid_test::trimmed(footing_defs[1].label), "Footing 2");
    EXPECT_EQ(footing_defs[1].max_length, 11.0);
    set_clear_results_gate(old);
    product_variant = saved_variant;
}

// A new frame footing definition: the insertion defaults (24 in thick at most) at the top, a copy
// of the row above elsewhere; boundary records follow the rows that moved; the foundation's
// definitions and supports stay.
TEST_F(frame_footing_test, InsertedRows)
{
    double saved[unit_factor_slot_count];
    std::memcpy(saved, units_factors, sizeof saved);
    units_factors[factor_slot_dimensions] = 1.0;
    units_factors[factor_slot_lengths] = 12.0;
    boundary_record_count = 2;
    boundary_codes[0].footing = 0;
    boundary_codes[1].footing = -1;
    fnd_boundary_record_count = 1;
    fnd_boundary_codes[0].footing = 0;
    grid_def* sheet = grid_definition_of(pedestal);
    addline(0, sheet, 0, 2, 0);
    EXPECT_EQ(error_id, 0);
    ASSERT_EQ(footing_def_count, 3);
    const footing_def& top = footing_defs[0];
    EXPECT_EQ(grid_test::trimmed(top.label), "Footing 1");
    EXPECT_EQ(top.max_thickness, 24.0);
    EXPECT_EQ(top.min_thickness, 12.0);
    EXPECT_EQ(top.max_length, 10.0);  // 120 in in feet
    EXPECT_EQ(top.option_c, -1);
    EXPECT_EQ(grid_test::trimmed(footing_defs[1].label), "F1");
    EXPECT_EQ(boundary_codes[0].footing, 1);
    EXPECT_EQ(boundary_codes[1].footing, -1);
    EXPECT_EQ(fnd_boundary_codes[0].footing, 0);
    EXPECT_EQ(fnd_footing_def_count, 1);

    addline(0, grid_definition_of(soil), 2, 3, 1);
    ASSERT_EQ(footing_def_count, 4);
    EXPECT_EQ(grid_test::trimmed(footing_defs[3].label), "Footing 4");  // numbered from the row
    EXPECT_EQ(footing_defs[3].max_length, footing_defs[2].max_length);
    EXPECT_EQ(footing_defs[3].allowable_bearing, 2.0);

    footing_def_count = fnd_definition_capacity;
    addline(0, grid_definition_of(geometry), 0, fnd_definition_capacity, 0);
    EXPECT_NE(error_id, 0);
    EXPECT_EQ(footing_def_count, fnd_definition_capacity);
    std::memcpy(units_factors, saved, sizeof saved);
}
