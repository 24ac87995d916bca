// The point, beam and slab sheets of the foundation program, and the descriptor, help line and
// commit rules every input sheet shares.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/error_state.h"
#include "core/frame_windows.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "model/design_rules.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_labels.h"
#include "model/material_tables.h"
#include "results/solution_flags.h"
#include "settings/grid_col_widths.h"
#include "sheets/grid_definitions.h"
#include "sheets/input_grid_defs.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_choices.h"
#include "units/unit_labels.h"
#include "units/unit_selection.h"

namespace {

constexpr int32_t points = 30000;
constexpr int32_t beams = 30001;
constexpr int32_t slabs = 30002;

void set_label(char* field, const char* text) { set_padded_text(field, text, 32); }

// Two points P1 and P2, a concrete material "Conc4", slab S1 of 12 with a meshed plate, and beam
// B1 from P1 to P2 in concrete.
void build_small_model()
{
    grid_test::add_points(2);
    set_label(fnd_points[0].label, "P1");
    set_label(fnd_points[1].label, "P2");
    set_label(mat_conc_data[mat_conc_count++].label, "Conc4");
    fnd_slab& s = fnd_slabs[fnd_slab_count++];
    set_label(s.label, "S1");
    s.thickness = 12.0;
    s.material = 0;
    plate_record& p = fnd_plate_data[fnd_plate_count++];
    p.thickness = 12.0;
    p.ints_after_plane_stress[1] = 1;
    fnd_beam& b = fnd_beams[fnd_beam_count++];
    set_label(b.label, "B1");
    set_label(b.shape, "CRECT24X12");
    set_label(b.flexural_layout, "Optimize");
    set_label(b.shear_layout, "Optimize");
    b.start_point = 1;
    b.end_point = 2;
    b.material_type = material_concrete;
    b.material = mat_conc_count - 1;
    b.design_rule = -1;
}

std::string cell(int32_t table, int32_t row, int32_t column) { return grid_test::input_cell(table, row, column); }

struct commit_case {
    const char* name;
    int32_t table, column;
    const char* typed;
    int32_t error;       // expected error_id, 0 accepted
    const char* shown;   // the cell afterwards
};

class sheet_commit : public fnd_state_test, public ::testing::WithParamInterface<commit_case> {};

} // namespace

// One table of (column, typed text) -> (refusal, shown text) for the three sheets. A refusal keeps
// the shown value and leaves the model's saved flag alone.
TEST_P(sheet_commit, StoresOrRefuses)
{
    const commit_case& c = GetParam();
    spreaddecimal = 3;
    build_small_model();
    model_saved = 1;
    int32_t repaint = -1;
    EXPECT_EQ(store_cell_value(grid_definition_of(c.table), 0, c.column, &repaint, c.typed), 1);
    EXPECT_EQ(error_id, c.error);
    EXPECT_EQ(cell(c.table, 0, c.column), c.shown);
    EXPECT_EQ(model_saved, c.error ? 1 : 0);
    EXPECT_EQ(repaint, c.error ? 0 : (c.table == slabs && c.column == 0 ? 2 : 1));
    if (c.error == error_label_used || c.error == error_unknown_label || c.error == error_bad_shape) {
        EXPECT_STREQ(error_entry_text, c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    geometry, sheet_commit,
    ::testing::Values(
        commit_case{"PointLabelOfAnotherPointInOtherCase", points, 0, "p2", 1008, "P1"},
        commit_case{"PointLabelBlank", points, 0, "   ", 1006, "P1"},
        commit_case{"PointOwnLabelInOtherCase", points, 0, "p1", 0, "p1"},
        commit_case{"PointLabelLeadingBlanksDropped", points, 0, "  N7", 0, "N7"},
        commit_case{"PointZ", points, 1, "12.5", 0, "12.5"},
        // 3 decimals would show 0.123, which is not the stored value.
        commit_case{"PointXShownExactly", points, 2, "0.1234567", 0, "0.123457"},
        commit_case{"PointXZero", points, 2, "0.0", 0, "0"},
        commit_case{"BeamLabelOfAnotherKindIsFree", beams, 0, "p1", 0, "p1"},
        commit_case{"BeamLabelBlank", beams, 0, "", 1006, "B1"},
        commit_case{"BeamStartNamingNoPoint", beams, 1, "n9", 1010, "P1"},
        commit_case{"BeamStartByLabelInOtherCase", beams, 1, "p2", 0, "P2"},
        commit_case{"BeamEndPoint", beams, 2, "P1", 0, "P1"},
        commit_case{"BeamShapeBlank", beams, 3, " ", 1006, "CRECT24X12"},
        commit_case{"BeamShapeUnknown", beams, 3, "W99X1", 1084, "CRECT24X12"},
        commit_case{"BeamShape", beams, 3, "CRECT30X12", 0, "CRECT30X12"},
        commit_case{"BeamMaterial", beams, 4, "conc4", 0, "Conc4"},
        commit_case{"BeamRuleDefault", beams, 5, "Default", 0, "Default"},
        commit_case{"BeamRuleNamingNoRuleIsDefault", beams, 5, "nosuch", 0, "Default"},
        commit_case{"BeamLayoutOptimize", beams, 6, "optimize", 0, "optimize"},
        // A name that is no layout leaves the column alone without a message.
        commit_case{"BeamLayoutUnknown", beams, 7, "nosuch", 0, "Optimize"},
        commit_case{"SlabLabelRepaintsTheSheet", slabs, 0, "Raft", 0, "Raft"},
        commit_case{"SlabThicknessZero", slabs, 1, "0", 1014, "12"},
        commit_case{"SlabThicknessNegative", slabs, 1, "-3", 1014, "12"},
        commit_case{"SlabThickness", slabs, 1, "10", 0, "10"},
        commit_case{"SlabMaterialUnknown", slabs, 2, "nosuch", 1010, "Conc4"},
        commit_case{"SlabMaterial", slabs, 2, "CONC4", 0, "Conc4"}),
    [](const ::testing::TestParamInfo<commit_case>& info) { return std::string(info.param.name); });

// The slab's thickness and material reach its meshed plates.
TEST_F(fnd_state_test, SlabEditsReachItsPlates)
{
    build_small_model();
    set_label(mat_conc_data[mat_conc_count++].label, "Conc5");
    int32_t repaint = 0;
    store_cell_value(grid_definition_of(slabs), 0, 1, &repaint, "9");
    store_cell_value(grid_definition_of(slabs), 0, 2, &repaint, "Conc5");
    EXPECT_EQ(fnd_plate_data[0].thickness, 9.0);
    EXPECT_EQ(fnd_plate_data[0].material, 1);
}

// A material of another family than concrete cannot become a slab's material: its row would
// name some other concrete material or none.
TEST_F(fnd_state_test, SlabMaterialOfAnotherFamilyIsRefused)
{
    build_small_model();
    set_label(mat_gen_data[mat_gen_count++].label, "Generic");
    int32_t repaint = 0;
    store_cell_value(grid_definition_of(slabs), 0, 2, &repaint, "Generic");
    EXPECT_EQ(error_id, error_unknown_label);
    EXPECT_EQ(fnd_slabs[0].material, 0);
}

// A rule's label selects it; its list starts with "Default" and shows the choice.
TEST_F(fnd_state_test, BeamDesignRuleByLabel)
{
    build_small_model();
    const int32_t rule = member_design_rule_count++;
    std::snprintf(redesign_data[rule].label, sizeof redesign_data[rule].label, "%-39s", "Deep");
    int32_t repaint = 0;
    store_cell_value(grid_definition_of(beams), 0, 5, &repaint, "deep");
    EXPECT_EQ(fnd_beams[0].design_rule, rule);
    EXPECT_EQ(cell(beams, 0, 5), "Deep");
    store_cell_value(grid_definition_of(beams), 0, 5, &repaint, "Default");
    EXPECT_EQ(fnd_beams[0].design_rule, -1);
}

// A material of another family than the beam's is ignored without a message.
TEST_F(fnd_state_test, BeamMaterialOfAnotherFamilyChangesNothing)
{
    build_small_model();
    set_label(mat_gen_data[mat_gen_count++].label, "Generic");
    int32_t repaint = 0;
    store_cell_value(grid_definition_of(beams), 0, 4, &repaint, "Generic");
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(fnd_beams[0].material, mat_conc_count - 1);
}

// Widths come from the saved entry of the table (at most 800) or are 60; headers carry the unit.
TEST_F(fnd_state_test, DescriptorWidthsAndUnitHeaders)
{
    clear_grid_definitions();
    refresh_unit_labels();
    grid_col_widths[0] = {};
    grid_col_widths[0].table_id = points;
    grid_col_widths[0].widths[0] = 900;
    grid_col_widths[0].widths[1] = 75;
    const grid_def& p = *grid_definition_of(points);
    EXPECT_EQ(p.col_width[0], 800);
    EXPECT_EQ(p.col_width[1], 75);
    EXPECT_EQ(p.col_left[3], 50 + 800 + 75 + p.col_width[2]);
    EXPECT_EQ(std::string(p.header_text[1]), std::string("Z [") + units_labels[label_slot_lengths] + "]");
    EXPECT_STREQ(p.sheet_title, "Point Coordinates");
    EXPECT_STREQ(p.popup_menu, "FND_POINTS_GRID_POPUP_MENU");
    const grid_def& s = *grid_definition_of(slabs);
    for (int32_t k = 0; k < s.col_count; ++k)
        EXPECT_EQ(s.col_width[k], 60);
    EXPECT_EQ(std::string(s.header_text[1]), std::string("Thickness[") + units_labels[label_slot_dimensions] + "]");
    EXPECT_EQ(s.col_kind[2], 4);
    grid_col_widths[0] = {};
    clear_grid_definitions();
}

// Cells without a record show "No Val"; names are flagged.
TEST_F(fnd_state_test, CellTextOutsideTheTableAndNameFlag)
{
    build_small_model();
    char text[200];
    COLORREF colour = 1;
    int32_t name = 0;
    input_cell_texts(grid_definition_of(points), 5, 0, 0, text, &colour, &name);
    EXPECT_STREQ(text, "No Val");
    input_cell_texts(grid_definition_of(points), 0, 0, 0, text, &colour, &name);
    EXPECT_EQ(name, 1);
    EXPECT_EQ(colour, 0u);
    input_cell_texts(grid_definition_of(points), 0, 1, 0, text, &colour, &name);
    EXPECT_EQ(name, 0);
}

// Declining to clear the results leaves the cell and the model's saved flag alone.
TEST_F(fnd_state_test, DecliningTheResultsQuestionChangesNothing)
{
    build_small_model();
    model_saved = 1;
    const clear_results_gate old = set_clear_results_gate([](int32_t) { return 0; });
    int32_t repaint = 0;
    EXPECT_EQ(store_cell_value(grid_definition_of(points), 0, 1, &repaint, "44"), 0);
    set_clear_results_gate(old);
    EXPECT_EQ(fnd_points[0].z, 20.0);
    EXPECT_EQ(model_saved, 1);
}

// The help line and unit of the current column, and the prompt of an empty sheet.
TEST_F(grid_window_test, StatusLineShowsHelpAndUnit)
{
    refresh_unit_labels();
    std::vector<std::string> parts(3);
    WNDCLASS status_class = {};
    static std::vector<std::string>* seen = nullptr;
    seen = &parts;
    status_class.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        if (m == 1025 && wp < 3) {
            (*seen)[wp] = reinterpret_cast<const char*>(lp);
            return 1;
        }
        return DefWindowProc(w, m, wp, lp);
    };
    status_class.lpszClassName = "Status Catcher";
    RegisterClass(&status_class);
    HWND saved_main = main_window;
    main_window = CreateWindowEx(0, "Status Catcher", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    status_help_text(points, 1, 0, 3);
    EXPECT_EQ(parts[0], "Point Plan Horizontal Coordinate");
    EXPECT_EQ(parts[1], std::string("\t") + units_labels[label_slot_lengths]);
    status_help_text(points, 0, 0, 0);
    EXPECT_EQ(parts[0], "Press a key or click the mouse to begin data entry...");
    status_help_text(0, 0, 0, 0);
    EXPECT_EQ(parts[0], "");
    DestroyWindow(main_window);
    main_window = saved_main;
}

// Typing over a point's label in the open sheet commits it through the editor.
TEST_F(grid_window_test, PointLabelTypedInTheSheet)
{
    build_small_model();
    HWND grid = open(points);
    ASSERT_NE(grid, nullptr);
    plat_type_text("Corner");
    press(VK_DOWN);
    EXPECT_EQ(grid_test::trimmed(fnd_points[0].label), "Corner");
    EXPECT_EQ(model_saved, 0);
}

// Rebuilding the descriptors while a sheet is open puts the new unit labels into its header.
TEST_F(grid_window_test, RebuildUpdatesTheOpenHeader)
{
    build_small_model();
    HWND grid = open(points);
    ASSERT_NE(grid, nullptr);
    std::snprintf(units_labels[label_slot_lengths], unit_label_size, "%s", "m");
    build_input_grid_defs();
    char text[grid_header_stride] = {};
    HDITEM item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(GetDlgItem(grid, grid_header_id), HDM_GETITEM, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "Z [m]");
    refresh_unit_labels();
}
