// The pile definition sheet and the pile cap pages of the foundation program.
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
#include "model/fnd_definitions.h"
#include "model/material_tables.h"
#include "platform/testing_answers.h"
#include "settings/product_setup.h"
#include "sheets/grid_definitions.h"
#include "sheets/grid_navigation.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"

namespace {

constexpr int32_t piles = 30016;
constexpr int32_t cap_general = 30017;
constexpr int32_t cap_geometry = 30018;
constexpr int32_t cap_pedestal = 30019;

void set_label(char* field, const char* text) { set_padded_text(field, text, 32); }

// Piles "P1" (round, 12 across) and "P2"; caps "C1" (4 piles of P1, spacing 3, edge 18) and
// "C2"; a footing "F1"; concrete "Conc4" and a general material "Gen".
void build_pile_model()
{
    for (const char* label : {"P1", "P2"}) {
        pile_def& p = fnd_pile_defs[fnd_pile_def_count++];
        init_pile(&p);
        set_label(p.label, label);
        p.diameter = 12.0;
    }
    for (const char* label : {"C1", "C2"}) {
        pile_cap_def& c = *init_pile_cap(&fnd_pilecap_defs[fnd_pilecap_def_count++]);
        set_label(c.label, label);
        c.pile_def = 0;
        c.pile_spacing_factor = 3.0;
        c.edge_distance = 18.0;
        c.thickness = 30.0;
    }
    grid_test::add_footings(1);
    set_label(fnd_footing_defs[0].label, "F1");
    set_label(mat_conc_data[mat_conc_count++].label, "Conc4");
    set_label(mat_gen_data[mat_gen_count++].label, "Gen");
}

struct commit_case {
    const char* name;
    int32_t table, column;
    const char* typed;
    int32_t error;
    const char* shown;
};

class pile_commit : public fnd_state_test, public ::testing::WithParamInterface<commit_case> {};

} // namespace

TEST_P(pile_commit, StoresOrRefuses)
{
    const commit_case& c = GetParam();
    spreaddecimal = 4;
    build_pile_model();
    int32_t repaint = 0;
    store_cell_value(grid_definition_of(c.table), 0, c.column, &repaint, c.typed);
    EXPECT_EQ(error_id, c.error);
    EXPECT_EQ(grid_test::input_cell(c.table, 0, c.column), c.shown);
    if (c.error == error_not_positive || c.error == error_label_used) {
        EXPECT_STREQ(error_entry_text, c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    pile_pages, pile_commit,
    ::testing::Values(
        commit_case{"PileLabelBlank", piles, 0, "  ", 1006, "P1"},
        commit_case{"PileLabelOfAnotherPile", piles, 0, "p2", 1008, "P1"},
        commit_case{"PileOwnLabelInOtherCase", piles, 0, "p1", 0, "p1"},
        commit_case{"PileLabelOfAFootingIsFree", piles, 0, "F1", 0, "F1"},
        commit_case{"PileLabelOfACapIsFree", piles, 0, "C1", 0, "C1"},
        commit_case{"ShapeSqIsRound", piles, 1, "sq", 0, "Round"},
        commit_case{"ShapeSquLowerCase", piles, 1, "squ", 0, "Square"},
        commit_case{"ShapeSquare", piles, 1, "Square", 0, "Square"},
        commit_case{"DiameterZero", piles, 2, "0", 1014, "12"},
        commit_case{"EmbedZero", piles, 3, "0", 0, "0"},
        commit_case{"CapacityNegative", piles, 5, "-5", 1014, "0"},
        commit_case{"CompressionStiffnessZero", piles, 7, "0", 1014, "RIGID"},
        commit_case{"CompressionStiffnessNumber", piles, 7, "500", 0, "500"},
        commit_case{"TensionRigidLowerCase", piles, 8, "rigid", 0, "RIGID"},
        commit_case{"TensionZero", piles, 8, "0", 0, "0"},
        commit_case{"TensionBlank", piles, 8, " ", 1014, "0"},
        commit_case{"TensionNegative", piles, 8, "-1", 1014, "0"},
        commit_case{"ShearStiffnessRigidOnlyAsAWord", piles, 9, "rig", 1014, "RIGID"},
        commit_case{"CapLabelBlank", cap_geometry, 0, "", 1006, "C1"},
        commit_case{"CapLabelOfAnotherCap", cap_pedestal, 0, "c2", 1008, "C1"},
        commit_case{"CapLabelOfAPile", cap_general, 0, "p2", 1008, "C1"},
        commit_case{"CapOwnLabelInOtherCase", cap_geometry, 0, "c1", 0, "c1"},
        commit_case{"CapLabelOfAFootingIsFree", cap_geometry, 0, "F1", 0, "F1"},
        commit_case{"SpacingZero", cap_geometry, 1, "0", 1014, "3"},
        commit_case{"PileDefinitionByLabel", cap_geometry, 3, "p2", 0, "P2"},
        commit_case{"PileDefinitionUnknownUnchanged", cap_geometry, 3, "P9", 0, "P1"},
        commit_case{"FourteenPiles", cap_geometry, 4, "14 Piles", 0, "14 Piles"},
        commit_case{"FifteenPilesUnchanged", cap_geometry, 4, "15 Piles", 0, "4 Piles"},
        commit_case{"ThicknessZero", cap_geometry, 5, "0", 1014, "30"},
        commit_case{"ToleranceNegativeIgnored", cap_geometry, 6, "-1", 0, "0"},
        commit_case{"ToleranceStored", cap_geometry, 6, "3", 0, "3"},
        commit_case{"GroupFactorBelowOneIgnored", cap_geometry, 7, "0.9", 0, "1"},
        commit_case{"GroupFactorAboveOne", cap_geometry, 8, "1.2", 0, "1.2"},
        commit_case{"PedestalHeightZero", cap_pedestal, 3, "0", 0, "0"},
        commit_case{"PedestalWidthZero", cap_pedestal, 1, "0", 1014, "0"},
        commit_case{"MinSteelAboveMax", cap_general, 1, "0.008", 2196, ".0018"},
        commit_case{"MinSteelBelowFloorIgnored", cap_general, 1, "0.0015", 0, ".0018"},
        commit_case{"MinSteelStored", cap_general, 1, "0.002", 0, ".002"},
        commit_case{"MaxSteelBelowMin", cap_general, 2, "0.001", 2196, ".0075"},
        commit_case{"MaxSteelNegative", cap_general, 2, "-1", 1014, ".0075"},
        commit_case{"MaterialOfAnotherFamilyUnchanged", cap_general, 3, "Gen", 0, "Conc4"},
        commit_case{"RuleUnknownIsDefault", cap_general, 4, "nosuch", 0, "Default"},
        commit_case{"OverburdenNegative", cap_general, 5, "-1", 1014, "0"}),
    [](const ::testing::TestParamInfo<commit_case>& info) { return std::string(info.param.name); });

// A cap that would no longer hold its pedestal keeps the old value and says why, with no error
// entry; a pedestal as wide as its cap fits, one wider is refused the same way.
TEST_F(fnd_state_test, PedestalMustStayOnItsCap)
{
    build_pile_model();
    // Four piles of 12 in at 3 x 12 = 36 in, 18 in to the edges: a 72 in square cap.
    const double cap_side = 72.0 / section_dimension_factor;
    pile_cap_def& c = fnd_pilecap_defs[0];
    c.ped_x = c.ped_z = 60.0 / section_dimension_factor;
    const grid_def* geometry = grid_definition_of(cap_geometry);
    const grid_def* pedestal = grid_definition_of(cap_pedestal);
    int32_t result = 0;

    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "Hang over the Edge of the Pile Cap", "Error"});
    store_cell_value(geometry, 0, 2, &result, "6");  // edge 6: a 48 in cap
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(c.edge_distance, 18.0);
    ASSERT_FALSE(plat_message_box_log().empty());
    EXPECT_NE(plat_message_box_log().back().flags & MB_ICONSTOP, 0u);

    store_cell_value(geometry, 0, 2, &result, "12");  // a 60 in cap still holds 60
    EXPECT_EQ(c.edge_distance, 12.0);
    c.edge_distance = 18.0;

    char typed[40];
    std::snprintf(typed, sizeof typed, "%.12g", cap_side);
    store_cell_value(pedestal, 0, 1, &result, typed);
    EXPECT_DOUBLE_EQ(c.ped_x, cap_side);
    const size_t boxes = plat_message_box_log().size();
    plat_answer_message_box(IDOK);
    std::snprintf(typed, sizeof typed, "%.12g", cap_side * 1.1);
    store_cell_value(pedestal, 0, 2, &result, typed);
    EXPECT_EQ(error_id, 0);
    EXPECT_DOUBLE_EQ(c.ped_z, 60.0 / section_dimension_factor);
    EXPECT_EQ(plat_message_box_log().size(), boxes + 1);
}

// The four sheets: titles, kinds of every column, and the lists of the cap columns.
TEST_F(fnd_state_test, PileSheetsDescriptorsAndLists)
{
    build_pile_model();
    struct page {
        int32_t table;
        const char* title;
        const char* kinds;
    } pages[] = {
        {piles, "Pile Definitions", "3411111111"},
        {cap_geometry, "Pile Cap Geometry", "311441111"},
        {cap_pedestal, "Pile Cap Pedestal Properties", "3111"},
        {cap_general, "Pile Cap General Properties", "311441"},
    };
    for (const page& p : pages) {
        SCOPED_TRACE(p.table);
        const grid_def* def = grid_definition_of(p.table);
        EXPECT_STREQ(def->sheet_title, p.title);
        std::string kinds;
        for (int32_t k = 0; k < def->col_count; ++k)
            kinds += static_cast<char>('0' + def->col_kind[k]);
        EXPECT_EQ(kinds, p.kinds);
    }
    const sheet_definition* g = find_sheet_definition(cap_geometry);
    cell_choices pile_choices;
    g->columns[3].choices(0, &pile_choices);
    EXPECT_EQ(pile_choices.items, (std::vector<std::string>{"P1", "P2"}));
    cell_choices counts;
    g->columns[4].choices(0, &counts);
    ASSERT_EQ(counts.items.size(), 13u);
    EXPECT_EQ(counts.items.front(), "2 Piles                         ");
    EXPECT_EQ(counts.items.back().substr(0, 8), "14 Piles");
    EXPECT_EQ(counts.selected, 2);
}

// Typed into the opened sheet, a diameter reaches the pile through the cell editor.
TEST_F(grid_window_test, PileDiameterTypedIntoTheSheet)
{
    build_pile_model();
    HWND grid = open(piles);
    ASSERT_NE(grid, nullptr);
    press(VK_RIGHT);
    press(VK_RIGHT);
    plat_type_text("18");
    plat_run_pending();
    press(VK_RETURN);
    EXPECT_EQ(fnd_pile_defs[0].diameter, 18.0);
    EXPECT_EQ(model_saved, 0);
}

// Save As Defaults on the sheet first stores what is still in the cell editor, then writes the
// sheet's rows as the table's default file.
TEST_F(grid_window_test, SaveAsDefaultsStoresTheOpenEditorFirst)
{
    build_pile_model();
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("pile_defaults_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    char saved_folder[sizeof data_folder];
    std::memcpy(saved_folder, data_folder, sizeof data_folder);
    std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
    HWND grid = open(piles);
    ASSERT_NE(grid, nullptr);
    press(VK_RIGHT);
    press(VK_RIGHT);
    plat_type_text("18");
    plat_run_pending();
    SendMessage(grid, WM_COMMAND, cmd_save_defaults, 0);
    EXPECT_EQ(fnd_pile_defs[0].diameter, 18.0);
    std::ifstream in(folder / "_pile_fnd.def");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[PILE_DATA] <2>"), std::string::npos) << text;
    std::memcpy(data_folder, saved_folder, sizeof data_folder);
    std::filesystem::remove_all(folder);
}
