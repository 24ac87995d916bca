// The concrete material sheets of the foundation program (30011) and of the frame programs' tab (533).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "design/concrete_code.h"
#include "model/material_tables.h"
#include "settings/global_params.h"
#include "sheets/grid_definitions.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

constexpr int32_t foundation = 30011;
constexpr int32_t frame_tab = 533;

// Concretes "Conc4" (E 3600, nu 0.2, 145 pcf, f'c 4, Fy 60) and "Conc5"; steel "A992" and
// general "Gen", all in kip-inch units.
void build_material_model()
{
    for (const char* label : {"Conc4", "Conc5"}) {
        concrete_material& c = *init_fnd_material(&mat_conc_data[mat_conc_count++]);
        set_padded_text(c.label, label, 32);
        c.elastic_modulus = 3600.0;
        c.shear_modulus = 1500.0;
        c.poisson = 0.2;
        c.weight_density = 145.0 / 1728000.0;
        c.fc = 4.0;
        c.lambda = 1.0;
        c.fy_flexure = 60.0;
        c.fy_shear = 60.0;
    }
    set_padded_text(mat_hrstl_data[mat_hrstl_count++].label, "A992", 32);
    set_padded_text(mat_gen_data[mat_gen_count++].label, "Gen", 32);
    global_params.fnd_concrete_code = 12;  // ACI 318-08
}

struct commit_case {
    const char* name;
    int32_t column;
    const char* typed;
    int32_t error;
    const char* shown;
};

class material_commit : public fnd_state_test, public ::testing::WithParamInterface<commit_case> {};

} // namespace

TEST_P(material_commit, StoresOrRefuses)
{
    const commit_case& c = GetParam();
    spreaddecimal = 4;
    build_material_model();
    int32_t result = 0;
    store_cell_value(grid_definition_of(foundation), 0, c.column, &result, c.typed);
    EXPECT_EQ(error_id, c.error);
    EXPECT_EQ(grid_test::input_cell(foundation, 0, c.column), c.shown);
    if (c.error != 0 && c.error != error_blank_label) {
        EXPECT_STREQ(error_entry_text, c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    material_columns, material_commit,
    ::testing::Values(commit_case{"LabelBlank", 0, " ", 1006, "Conc4"},
                      commit_case{"OwnLabelInOtherCaseChangesNothing", 0, "CONC4", 0, "Conc4"},
                      commit_case{"LabelOfAnotherConcrete", 0, "conc5", 1008, "Conc4"},
                      commit_case{"LabelOfASteel", 0, "a992", 1008, "Conc4"},
                      commit_case{"LabelOfAGeneralMaterial", 0, "Gen", 1008, "Conc4"},
                      commit_case{"NewLabel", 0, "Mat Conc", 0, "Mat Conc"},
                      commit_case{"ENegative", 1, "-1", 1014, "3600"},
                      commit_case{"EZeroShowsEmpty", 1, "0", 0, ""},
                      commit_case{"GZeroShowsEmpty", 2, "0", 0, ""},
                      commit_case{"GMatchingNu", 2, "1500", 0, "1500"},
                      commit_case{"GNotMatchingNuIsKept", 2, "1400", 1164, "1400"},
                      commit_case{"NuHalf", 3, "0.5", 0, ".5"},
                      commit_case{"NuAboveHalf", 3, "0.500002", 1012, ".2"},
                      commit_case{"NuNegative", 3, "-0.1", 1012, ".2"},
                      commit_case{"ThermalNegative", 4, "-1", 1014, "0"},
                      commit_case{"FcNegative", 6, "-4", 1014, "4"},
                      commit_case{"LambdaAboveOne", 7, "1.2", 0, "1"},
                      commit_case{"LambdaZero", 7, "0", 1014, "1"},
                      commit_case{"NormalWeightBlankLambda", 7, " ", 0, "1"},
                      commit_case{"FlexuralFyCapped", 8, "90", 0, "80"},
                      commit_case{"FlexuralFyZero", 8, "0", 1014, "60"},
                      commit_case{"ShearFyCappedByAci", 9, "75", 0, "60"}),
    [](const ::testing::TestParamInfo<commit_case>& info) { return std::string(info.param.name); });

// The shear modulus that does not fit E and nu stays stored and marks the model changed, unlike a
// refusal.
TEST_F(fnd_state_test, ShearModulusNoticeKeepsTheValue)
{
    build_material_model();
    model_saved = 1;
    mat_conc_data[0].poisson = 0.15;
    int32_t result = 0;
    store_cell_value(grid_definition_of(foundation), 0, 2, &result, "1500");
    EXPECT_EQ(error_id, 1164);
    EXPECT_EQ(mat_conc_data[0].shear_modulus, 1500.0);
    EXPECT_EQ(model_saved, 0);
}

// Lambda from the density of a lightweight concrete; caps that follow the code and the units.
TEST_F(fnd_state_test, MaterialLimitsFollowDensityCodeAndUnits)
{
    build_material_model();
    const grid_def* def = grid_definition_of(foundation);
    int32_t result = 0;
    mat_conc_data[0].weight_density = 110.0 / 1728000.0;
    store_cell_value(def, 0, 7, &result, "");
    EXPECT_EQ(mat_conc_data[0].lambda, 0.75);

    global_params.fnd_concrete_code = 5;  // EC 2: no cap on shear steel
    store_cell_value(def, 0, 9, &result, "75");
    EXPECT_EQ(mat_conc_data[0].fy_shear, 75.0);

    // Stresses in MPa under BS 8110: 600 MPa is above 66.718 ksi.
    const double saved = units_factors[factor_slot_stresses];
    const double ksi_per_mpa = 0.1450377;
    units_factors[factor_slot_stresses] = ksi_per_mpa;
    global_params.fnd_concrete_code = 4;
    store_cell_value(def, 0, 9, &result, "600");
    EXPECT_NEAR(mat_conc_data[0].fy_shear, 66.718 / ksi_per_mpa, 1e-9);
    units_factors[factor_slot_stresses] = saved;
}

// The two sheets: titles that differ by two blanks, the strength header after the code, and the
// frame tab's own help lines and code.
TEST_F(fnd_state_test, ConcreteSheetsTitlesAndHeaders)
{
    build_material_model();
    const int32_t saved_code = concrete_code;
    EXPECT_STREQ(grid_definition_of(foundation)->sheet_title, "Concrete Properties  ");
    EXPECT_STREQ(grid_definition_of(frame_tab)->sheet_title, "Concrete Properties");
    struct header_case {
        int32_t table, code;
        const char* header;
    } cases[] = {{foundation, 4, "fcu"}, {foundation, 7, "fck"}, {foundation, 13, "f'c"},
                 {frame_tab, 13, "fck"}, {frame_tab, 12, "f'c"}};
    for (const header_case& c : cases) {
        SCOPED_TRACE(c.header);
        global_params.fnd_concrete_code = c.code;
        concrete_code = c.code;
        grid_def* def = grid_definition_of(c.table);
        input_grid_def(c.table, def);
        EXPECT_EQ(std::string(def->header_text[6]).substr(0, std::string(c.header).size()), c.header);
    }
    EXPECT_STREQ(find_sheet_definition(frame_tab)->columns[8].help,
                 "Flexure Steel Fy for Members; Vertical bar Fy for Walls");
    EXPECT_STREQ(find_sheet_definition(foundation)->columns[9].help, "Shear steel Fy");
    concrete_code = 12;
    int32_t result = 0;
    store_cell_value(grid_definition_of(frame_tab), 0, 9, &result, "75");
    EXPECT_EQ(mat_conc_data[0].fy_shear, 60.0);
    concrete_code = saved_code;
}

// Typed into the opened foundation material sheet, a strength reaches the material.
TEST_F(grid_window_test, ConcreteStrengthTypedIntoTheSheet)
{
    build_material_model();
    HWND grid = open(foundation);
    ASSERT_NE(grid, nullptr);
    for (int k = 0; k < 6; ++k)
        press(VK_RIGHT);
    plat_type_text("5");
    plat_run_pending();
    press(VK_RETURN);
    EXPECT_EQ(mat_conc_data[0].fc, 5.0);
    EXPECT_EQ(model_saved, 0);
}

// The status line's unit part: per 10^5 degrees for the thermal coefficient, the material
// strength unit for the concrete strength, whose header takes the stress unit.
TEST_F(grid_window_test, ConcreteHelpUnits)
{
    std::vector<std::string> parts(3);
    static std::vector<std::string>* seen = nullptr;
    seen = &parts;
    WNDCLASS status_class = {};
    status_class.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == 1025 && wp < 3) {
            (*seen)[wp] = reinterpret_cast<const char*>(lp);
            return 1;
        }
        return DefWindowProc(w, m, wp, lp);
    };
    status_class.lpszClassName = "Material Status Catcher";
    RegisterClass(&status_class);
    HWND saved_main = main_window;
    main_window = CreateWindowEx(0, "Material Status Catcher", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    status_help_text(foundation, 4, 0, 1);
    EXPECT_EQ(parts[0], "Coefficient of Thermal Expansion");
    EXPECT_EQ(parts[1], std::string("\t1/1E5") + units_labels[label_slot_temperatures]);
    status_help_text(foundation, 6, 0, 1);
    EXPECT_EQ(parts[1], std::string("\t") + units_labels[label_slot_material_strengths]);
    status_help_text(foundation, 8, 0, 1);
    EXPECT_EQ(parts[1], std::string("\t") + units_labels[label_slot_stresses]);
    DestroyWindow(main_window);
    main_window = saved_main;
}
