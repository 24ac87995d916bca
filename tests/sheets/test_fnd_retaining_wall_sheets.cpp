// The retaining wall definition pages and the sheet of placed walls: the order rules of heights,
// angles and key offsets, the "N/A" cells of single layers and dry soil, and the default file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/fnd_kept_system.h"
#include "core/error_state.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "design/bar_size_table.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/material_tables.h"
#include "settings/product_setup.h"
#include "sheets/grid_definitions.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "sheets/sheet_defaults.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t general = 30030;
constexpr int32_t geometry = 30031;
constexpr int32_t soil = 30032;
constexpr int32_t wall_bars = 30033;
constexpr int32_t footing_bars = 30034;
constexpr int32_t walls = 30040;

void set_label(char* field, const char* text) { set_padded_text(field, text, 32); }

// Definitions "W1" and "W2" with the values given below, bars #3 to #8, concrete "Conc4" and
// "Conc5", a steel "A36", points "P1" to "P3" and one wall "RW1" from P1 to P2 on W1.
class retaining_wall_sheets : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        spreaddecimal = 4;
        rebar_count = 0;
        for (const char* name : {"#3", "#4", "#5", "#6", "#7", "#8"}) {
            set_padded_text(rebar_data[rebar_count].name, name, rebar_name_width);
            pad_text(rebar_data[rebar_count].name, rebar_name_width);
            ++rebar_count;
        }
        for (const char* label : {"W1", "W2"}) {
            retaining_wall_def& d = fnd_retainwall_defs[fnd_retainwall_def_count++];
            init_retaining_wall(&d);
            set_label(d.label, label);
            d.wall_height = 14;
            d.soil_height = 12;
            d.water_height = 6;
            d.toe_depth = 2;
            d.wall_thick = 18;
            d.toe_length = 3;
            d.heel_length = 4;
            d.key_width = 0;
            d.phi_heel = d.phi_sat_heel = 30;
            d.backfill_angle = 0;
            d.continuity = 0;
            d.gamma_heel = 0.145;
            d.gamma_sat_heel = 0.155;
        }
        for (const char* label : {"Conc4", "Conc5"})
            set_label(mat_conc_data[mat_conc_count++].label, label);
        set_label(mat_hrstl_data[mat_hrstl_count++].label, "A36");
        for (const char* label : {"P1", "P2", "P3"})
            set_label(fnd_points[fnd_point_count++].label, label);
        fnd_retaining_wall& w = fnd_retainingwall_values[fnd_retaining_wall_count++];
        init_fnd_retaining_wall(&w);
        set_label(w.label, "RW1");
        w.start_point = 1;
        w.end_point = 2;
        w.material = 0;
        w.definition = 0;
        // Lengths in feet, dimensions in inches.
        units_factors[factor_slot_lengths] = 12.0;
        units_factors[factor_slot_dimensions] = 1.0;
    }
    int32_t commit(int32_t table, int32_t column, const char* typed)
    {
        int32_t repaint = 0;
        error_id = 0;
        store_cell_value(grid_definition_of(table), 0, column, &repaint, typed);
        return repaint;
    }
    static std::string cell(int32_t table, int32_t column) { return grid_test::input_cell(table, 0, column); }
    static retaining_wall_def& w1() { return fnd_retainwall_defs[0]; }
};

struct commit_case {
    const char* name;
    int32_t table, column;
    const char* typed;
    int32_t error;
    const char* shown;
};

class retaining_wall_commit : public retaining_wall_sheets, public ::testing::WithParamInterface<commit_case> {};

} // namespace

TEST_P(retaining_wall_commit, StoresIgnoresOrRefuses)
{
    const commit_case& c = GetParam();
    commit(c.table, c.column, c.typed);
    EXPECT_EQ(error_id, c.error);
    EXPECT_EQ(cell(c.table, c.column), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    definition_pages, retaining_wall_commit,
    ::testing::Values(
        commit_case{"LabelBlank", general, 0, " ", 1006, "W1"},
        commit_case{"LabelOfTheOtherDefinition", soil, 0, "w2", 1008, "W1"},
        commit_case{"LabelStored", footing_bars, 0, "Cantilever", 0, "Cantilever"},
        commit_case{"WallHeightBelowTheSoilIgnored", general, 1, "11", 0, "14"},
        commit_case{"WallHeightZeroRefused", general, 1, "0", 1014, "14"},
        commit_case{"WallHeightEqualToTheSoil", general, 1, "12", 0, "12"},
        commit_case{"SoilHeightAboveTheWallIgnored", general, 2, "15", 0, "12"},
        commit_case{"SoilHeightBelowTheWaterIgnored", general, 2, "5", 0, "12"},
        commit_case{"WaterEqualToTheSoil", general, 3, "12", 0, "12"},
        commit_case{"WaterJustAboveTheSoilIgnored", general, 3, "12.01", 0, "6"},
        commit_case{"WaterNegativeRefused", general, 3, "-1", 1014, "6"},
        commit_case{"ProppedAnyWordButNo", general, 4, "maybe", 0, "Yes"},
        commit_case{"FootRestrainedNo", general, 5, "no", 0, "No"},
        commit_case{"ContinuitySmooth", general, 6, "no(smooth)", 0, "No(Smooth)"},
        commit_case{"ContinuityAnythingElseIsYes", general, 6, "Nope", 0, "Yes"},
        commit_case{"DowelsTwoLayers", general, 7, "2 Layers", 0, "2 Layers"},
        commit_case{"WallThicknessZero", geometry, 1, "0", 1014, "18"},
        commit_case{"KeyDepthZero", geometry, 6, "0", 0, "0"},
        commit_case{"KeyOffsetPastTheHeelIgnored", geometry, 7, "49", 0, "0"},
        commit_case{"KeyOffsetAtTheHeel", geometry, 7, "48", 0, "48"},
        // Towards the toe the key may reach wall + toe - key width = 18 + 36 - 0.
        commit_case{"KeyOffsetUnderTheToe", geometry, 7, "-54", 0, "-54"},
        commit_case{"KeyOffsetPastTheToeIgnored", geometry, 7, "-54.1", 0, "0"},
        commit_case{"UnitWeightZero", soil, 1, "0", 1014, ".145"},
        commit_case{"FrictionZeroRefused", soil, 2, "0", 1014, "30"},
        commit_case{"BackfillAboveTheFrictionIgnored", soil, 7, "31", 0, "0"},
        commit_case{"BackfillUpToTheFriction", soil, 7, "30", 0, "30"},
        commit_case{"CoefficientZeroShowsEmpty", soil, 3, "0", 0, ""},
        commit_case{"CoefficientStored", soil, 6, "0.4", 0, ".4"},
        commit_case{"ToeDepthAboveTheWallIgnored", soil, 9, "15", 0, "2"},
        commit_case{"SaturatedFrictionZero", soil, 11, "0", 0, "0"},
        commit_case{"SingleLayerOfWallBars", wall_bars, 1, "single", 0, "Single Layer"},
        commit_case{"BarByNameInAnyCase", wall_bars, 2, "#8", 0, "#8"},
        commit_case{"UnknownBarIgnored", wall_bars, 11, "#11", 0, "#4"},
        commit_case{"MinimumSpacingAboveItsMaximum", wall_bars, 3, "19", 2196, "6"},
        commit_case{"MinimumSpacingEqualToItsMaximum", wall_bars, 3, "18", 0, "18"},
        commit_case{"MinimumSpacingOfHalfIsOne", wall_bars, 3, "0.5", 0, "1"},
        commit_case{"MaximumSpacingBelowItsMinimum", footing_bars, 4, "3", 2196, "18"},
        commit_case{"IncrementZero", footing_bars, 8, "0", 0, "0"},
        commit_case{"BottomCoverZero", footing_bars, 10, "0", 1014, "3"},
        commit_case{"OuterBarsHorizontal", wall_bars, 13, "h", 0, "Horizontal"}),
    [](const ::testing::TestParamInfo<commit_case>& info) { return std::string(info.param.name); });

TEST_F(retaining_wall_sheets, PagesAndTheirColumns)
{
    struct page {
        int32_t table;
        const char* title;
        const char* kinds;
    } pages[] = {
        {general, "Retaining Wall General", "51114444"},
        {geometry, "Retaining Wall Geometry", "51111111"},
        {soil, "Retaining Wall Soil", "5111111111111"},
        {wall_bars, "Retaining Wall", "54411411111414"},
        {footing_bars, "Retaining Wall Footing", "5441141111141"},
        {walls, "Retaining Walls", "33344"},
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
    // "K Wall" and "Icr" stand behind the general page's eight columns, with their rules.
    const sheet_definition* s = find_sheet_definition(general);
    ASSERT_EQ(s->column_count, 8);
    EXPECT_STREQ(s->columns[8].header, "K Wall");
    EXPECT_STREQ(s->columns[9].header, "Icr");
    int32_t repaint = 0;
    s->columns[9].commit(0, "0", &repaint);
    EXPECT_EQ(error_id, 1014);
    EXPECT_DOUBLE_EQ(w1().icr_factor, 0.35);
    error_id = 0;
    s->columns[8].commit(0, "0.8", &repaint);
    EXPECT_DOUBLE_EQ(w1().k_wall, 0.8);
}

// Monolithic walls have no dowels to choose; two layers of dowels need bars on both faces.
TEST_F(retaining_wall_sheets, DowelsFollowContinuityAndTheWallBars)
{
    const sheet_definition* s = find_sheet_definition(general);
    EXPECT_EQ(commit(general, 6, "Yes"), 1);
    EXPECT_EQ(cell(general, 7), "N/A");
    cell_choices only;
    s->columns[7].choices(0, &only);
    EXPECT_EQ(only.items, (std::vector<std::string>{"N/A"}));

    commit(general, 6, "No(Rough)");
    w1().wall_bar_layers = 1;
    EXPECT_EQ(commit(general, 7, "2 Layers"), 1);
    EXPECT_EQ(w1().foot_dowels, 0);
    EXPECT_EQ(cell(general, 7), "1 Layer");
    cell_choices two;
    s->columns[7].choices(0, &two);
    EXPECT_EQ(two.items, (std::vector<std::string>{"1 Layer", "2 Layers"}));
    EXPECT_EQ(two.selected, 0);
}

// Without water the saturated soil does not apply; a single layer has no exterior face or top.
TEST_F(retaining_wall_sheets, CellsThatDoNotApplyShowNA)
{
    w1().water_height = 0;
    for (int32_t column : {10, 11, 12})
        EXPECT_EQ(cell(soil, column), "N/A") << column;
    commit(general, 3, "4");
    EXPECT_EQ(cell(soil, 10), ".155");
    EXPECT_EQ(cell(soil, 11), "30");
    EXPECT_EQ(cell(soil, 12), "");

    EXPECT_EQ(commit(wall_bars, 1, "Single Layer"), 1);
    for (int32_t column : {5, 6, 7, 10, 13})
        EXPECT_EQ(cell(wall_bars, column), "N/A") << column;
    EXPECT_EQ(cell(wall_bars, 2), "#7");
    cell_choices outer;
    find_sheet_definition(wall_bars)->columns[13].choices(0, &outer);
    EXPECT_EQ(outer.items, (std::vector<std::string>{"N/A"}));
    commit(footing_bars, 1, "s");
    for (int32_t column : {5, 6, 7, 9})
        EXPECT_EQ(cell(footing_bars, column), "N/A") << column;
    EXPECT_EQ(cell(footing_bars, 10), "3");
}

TEST_F(retaining_wall_sheets, PlacedWalls)
{
    // Renaming repaints the whole sheet; another wall's label in another case is refused.
    EXPECT_EQ(commit(walls, 0, "Front"), 2);
    EXPECT_EQ(cell(walls, 0), "Front");
    fnd_retaining_wall& second = fnd_retainingwall_values[fnd_retaining_wall_count++];
    init_fnd_retaining_wall(&second);
    set_label(second.label, "Back");
    commit(walls, 0, "BACK");
    EXPECT_EQ(error_id, 1008);
    EXPECT_STREQ(error_entry_text, "BACK");

    commit(walls, 1, "p3");
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(fnd_retainingwall_values[0].start_point, 3);
    commit(walls, 2, "P9");
    EXPECT_EQ(error_id, 1010);
    EXPECT_EQ(fnd_retainingwall_values[0].end_point, 2);
    // A wall may start and end at one point.
    commit(walls, 2, "P3");
    EXPECT_EQ(fnd_retainingwall_values[0].end_point, 3);

    stiffness_decomposed = 1;
    commit(walls, 3, "conc5");
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(cell(walls, 3), "Conc5");
    EXPECT_EQ(stiffness_decomposed, 0);
    // A steel's index would name some other concrete material.
    commit(walls, 3, "A36");
    EXPECT_EQ(error_id, 1010);
    EXPECT_EQ(fnd_retainingwall_values[0].material, 1);
    commit(walls, 3, "nothing");
    EXPECT_EQ(error_id, 1010);

    commit(walls, 4, "w2");
    EXPECT_EQ(cell(walls, 4), "W2");
    commit(walls, 4, "W9");
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(fnd_retainingwall_values[0].definition, 1);
    cell_choices definitions;
    find_sheet_definition(walls)->columns[4].choices(0, &definitions);
    EXPECT_EQ(definitions.items, (std::vector<std::string>{"W1", "W2"}));
    EXPECT_EQ(definitions.selected, 1);
}

// The default file: 53 values per definition, lengths and dimensions in inches, unit weights in
// kips per cubic inch, pressures in ksi.
TEST_F(retaining_wall_sheets, SaveAsDefaultsWritesEveryDefinitionInBaseUnits)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("retaining_defaults_" + std::to_string(getpid()));
    fs::create_directories(folder);
    char saved_folder[sizeof data_folder];
    std::memcpy(saved_folder, data_folder, sizeof data_folder);
    std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
    units_factors[factor_slot_weight_densities] = 1.0 / 1728.0;
    units_factors[factor_slot_area_loads] = 1.0 / 144.0;
    w1().gamma_heel = 0.12;
    w1().heel_surcharge = 0.288;

    EXPECT_EQ(save_grid_defaults(soil), 1);
    std::ifstream in(folder / "_retainwall_fnd.def", std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::memcpy(data_folder, saved_folder, sizeof data_folder);
    fs::remove_all(folder);

    ASSERT_NE(text.find("[RETAINWALL_DATA] <2>"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 21), "[END_RETAINWALL_DATA]");
    const size_t start = text.find("\"W1");
    ASSERT_NE(start, std::string::npos);
    const std::string line = text.substr(start, text.find(";", start) - start);
    std::istringstream fields(line.substr(line.find('"', 1) + 1));
    std::vector<double> values;
    for (double v; fields >> v;)
        values.push_back(v);
    ASSERT_EQ(values.size(), 53u) << line;
    EXPECT_DOUBLE_EQ(values[0], 168.0);              // 14 ft
    EXPECT_DOUBLE_EQ(values[9], 18.0);               // wall thickness, inches
    EXPECT_DOUBLE_EQ(values[11], 36.0);              // toe, 3 ft
    EXPECT_NEAR(values[16], 0.12 / 1728.0, 1e-6);    // kcf to kci
    EXPECT_DOUBLE_EQ(values[17], 30.0);              // heel friction angle as it stands
    EXPECT_NEAR(values[23], 0.288 / 144.0, 1e-6);    // ksf to ksi
    EXPECT_DOUBLE_EQ(values[24], 24.0);              // toe depth, 2 ft
    EXPECT_DOUBLE_EQ(values[29], 4.0);               // interior bar index
}
