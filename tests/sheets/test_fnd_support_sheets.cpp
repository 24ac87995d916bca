// The support and pedestal sheets of the foundation program.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analysis/fnd_kept_system.h"
#include "core/error_state.h"
#include "core/number_format.h"
#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/program_links.h"
#include "platform/testing_answers.h"
#include "sheets/grid_definitions.h"
#include "sheets/row_insert.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"
#include "tools/boundary_code_text.h"
#include "view/support_labels.h"

namespace {

constexpr int32_t supports = 30009;
constexpr int32_t pedestals = 30012;

void set_label(char* field, const char* text) { set_padded_text(field, text, 32); }

// Points N1..N6; footing "F1"; piles "F1" (square) and "RP" (round); pile caps "C3" (three
// piles) and "C4". Supports: N1 with footing F1, N2 a spring of 100 without definition, N5 with
// cap C3. A pedestal on N3 (24 x 24, "Conc4", 36 high) and one on N4.
void build_support_model()
{
    grid_test::add_points(6);
    grid_test::add_footings(1);
    set_label(fnd_footing_defs[0].label, "F1");
    for (const char* label : {"F1", "RP"}) {
        pile_def& p = fnd_pile_defs[fnd_pile_def_count++];
        init_pile(&p);
        set_label(p.label, label);
        p.shape = label[0] == 'R' ? 0 : 1;
    }
    for (int32_t count : {1, 2}) {
        pile_cap_def& c = *init_pile_cap(&fnd_pilecap_defs[fnd_pilecap_def_count++]);
        set_label(c.label, count == 1 ? "C3" : "C4");
        c.pile_count = count;
    }
    set_label(mat_conc_data[mat_conc_count++].label, "Conc4");
    const int32_t caps_from = fnd_footing_def_count + fnd_pile_def_count;
    const int32_t rows[][3] = {{1, 0, 0}, {2, -1, 2}, {5, caps_from, 0}};
    for (const auto& row : rows) {
        fnd_point_support& s = *init_point_support(&fnd_point_supports[fnd_point_support_count++]);
        s.point = row[0];
        s.definition = row[1];
        s.support_type = row[2];
        s.support_value = row[2] == 2 ? 100.0 : 0.0;
        s.angle = 0.0;
    }
    for (int32_t point : {3, 4}) {
        fnd_pedestal& p = fnd_pedestals[fnd_pedestal_count++];
        init_fnd_pedestal(&p);
        p.point = point;
        set_label(p.shape, "CRECT24X24");
        p.material_type = material_concrete;
        p.material = 0;
        p.design_rule = -1;
        p.height = 36.0;
        p.angle = 0.0;
    }
}

std::string cell(int32_t table, int32_t row, int32_t column) { return grid_test::input_cell(table, row, column); }

int32_t commit(int32_t table, int32_t row, int32_t column, const char* typed)
{
    int32_t repaint = -1;
    store_cell_value(grid_definition_of(table), row, column, &repaint, typed);
    return repaint;
}

struct commit_case {
    const char* name;
    int32_t table, row, column;
    const char* typed;
    int32_t error;       // expected error_id, 0 accepted
    const char* shown;   // the cell afterwards
};

class support_commit : public fnd_state_test, public ::testing::WithParamInterface<commit_case> {};

} // namespace

// One table of (row, column, typed text) -> (refusal, shown text) for both sheets.
TEST_P(support_commit, StoresOrRefuses)
{
    const commit_case& c = GetParam();
    spreaddecimal = 3;
    build_support_model();
    model_saved = 1;
    commit(c.table, c.row, c.column, c.typed);
    EXPECT_EQ(error_id, c.error);
    EXPECT_EQ(cell(c.table, c.row, c.column), c.shown);
    EXPECT_EQ(model_saved, c.error ? 1 : 0);
    if (c.error == error_unknown_label || c.error == error_bad_shape || c.error == error_bad_boundary_code) {
        EXPECT_STREQ(error_entry_text, c.typed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    supports_and_pedestals, support_commit,
    ::testing::Values(
        commit_case{"PointBlank", supports, 0, 0, "  ", 1006, "N1"},
        commit_case{"PointNamingNoPoint", supports, 0, 0, "n9", 1010, "N1"},
        commit_case{"PointOfAnotherSupport", supports, 1, 0, "n1", 1018, "N2"},
        commit_case{"OwnPointAgain", supports, 1, 0, "N2", 0, "N2"},
        // A pedestal's point is passed over without a message.
        commit_case{"PointOfAPedestal", supports, 1, 0, "N3", 0, "N2"},
        commit_case{"PointInLowerCase", supports, 1, 0, "n6", 0, "N6"},
        commit_case{"Spring", supports, 1, 1, "S250", 0, "S250"},
        commit_case{"CompressionOnlySpring", supports, 1, 1, "cs50", 0, "CS50"},
        commit_case{"TensionOnlySpring", supports, 1, 1, "TS 5", 0, "TS5"},
        commit_case{"TinySpringIsNone", supports, 1, 1, "S0.00001", 0, "S0"},
        commit_case{"Reaction", supports, 1, 1, "r", 0, "Reaction"},
        commit_case{"FixedReadsBack", supports, 1, 1, "Fixed", 0, "Fixed"},
        commit_case{"Free", supports, 1, 1, "", 0, ""},
        commit_case{"UnknownCode", supports, 1, 1, "X", 1024, "S100"},
        commit_case{"SpringWithoutNumber", supports, 1, 1, "Sabc", 1024, "S100"},
        // Slaves and stories are frame-program codes the foundation solver cannot use.
        commit_case{"SlaveOfNoFrameJoint", supports, 1, 1, "SLAVE N1", 1020, "S100"},
        commit_case{"StoryRefused", supports, 1, 1, "STORY 2", 1024, "S100"},
        commit_case{"CodeUnderAFootingShowsCalced", supports, 0, 1, "S5", 0, "Calc'ed"},
        commit_case{"CodeUnderAPileCapShowsTheCap", supports, 2, 1, "R", 0, "C3"},
        commit_case{"SameLabelTakesTheFooting", supports, 1, 2, "f1", 0, "F1"},
        commit_case{"NoSupportRemoves", supports, 0, 2, "No support", 0, ""},
        commit_case{"UnknownRemoves", supports, 0, 2, "nosuch", 0, ""},
        commit_case{"PileCap", supports, 1, 2, "c4", 0, "C4"},
        commit_case{"AngleOverHalfTurn", supports, 0, 3, "270", 0, "90"},
        commit_case{"AngleBelowHalfTurn", supports, 0, 3, "-200", 0, "-20"},
        commit_case{"ThreePileCapAngle", supports, 2, 3, "400", 0, "40"},
        commit_case{"ThreePileCapNegativeAngle", supports, 2, 3, "-370", 0, "-10"},
        commit_case{"AngleWithoutDefinition", supports, 1, 3, "30", 0, "N/A"},
        commit_case{"PedestalPointBlank", pedestals, 0, 0, "", 1006, "N3"},
        commit_case{"PedestalPointNamingNoPoint", pedestals, 0, 0, "zz", 1010, "N3"},
        // A footing's point keeps its own pedestal: passed over without a message.
        commit_case{"PedestalOnAFooting", pedestals, 0, 0, "N1", 0, "N3"},
        commit_case{"PedestalOnAPileCap", pedestals, 0, 0, "n5", 0, "N3"},
        commit_case{"PedestalOnAPlainSupport", pedestals, 0, 0, "n2", 0, "N2"},
        commit_case{"PedestalOnAnotherPedestal", pedestals, 0, 0, "N4", 1018, "N3"},
        commit_case{"PedestalShapeBlank", pedestals, 0, 1, " ", 1006, "CRECT24X24"},
        commit_case{"PedestalShapeUnknown", pedestals, 0, 1, "W99X1", 1084, "CRECT24X24"},
        commit_case{"PedestalShape", pedestals, 0, 1, "CRECT30X30", 0, "CRECT30X30"},
        commit_case{"PedestalMaterial", pedestals, 0, 2, "conc4", 0, "Conc4"},
        commit_case{"PedestalMaterialUnknown", pedestals, 0, 2, "nosuch", 0, "Conc4"},
        commit_case{"PedestalRuleDefault", pedestals, 0, 3, "Default", 0, "Default"},
        commit_case{"PedestalAngle", pedestals, 0, 4, "190", 0, "10"},
        commit_case{"PedestalNegativeAngle", pedestals, 0, 4, "-190", 0, "-10"},
        commit_case{"PedestalNegativeHeight", pedestals, 0, 5, "-3", 0, "0"},
        commit_case{"PedestalHeight", pedestals, 0, 5, "48", 0, "48"}),
    [](const ::testing::TestParamInfo<commit_case>& info) { return std::string(info.param.name); });

// The definition cell stores the combined index, footings before piles before caps; support and
// angle cells follow it and the commit asks for the row to be repainted.
TEST_F(fnd_state_test, SupportDefinitionByLabel)
{
    build_support_model();
    EXPECT_EQ(commit(supports, 1, 2, "F1"), 1);
    EXPECT_EQ(fnd_point_supports[1].definition, 0);
    EXPECT_EQ(cell(supports, 1, 1), "Calc'ed");
    commit(supports, 1, 2, "rp");
    EXPECT_EQ(fnd_point_supports[1].definition, 2);
    EXPECT_EQ(cell(supports, 1, 1), "RP");
    // A round pile has no direction: the angle stays 0.
    commit(supports, 1, 3, "45");
    EXPECT_EQ(fnd_point_supports[1].angle, 0.0);
    EXPECT_EQ(cell(supports, 1, 3), "N/A");
    EXPECT_EQ(commit(supports, 1, 2, "No support"), 1);
    EXPECT_EQ(fnd_point_supports[1].definition, -1);
    // The code typed meanwhile shows again once the definition is gone.
    EXPECT_EQ(cell(supports, 1, 1), "S100");

    cell_choices choices;
    find_sheet_definition(supports)->columns[2].choices(2, &choices);
    const std::vector<std::string> expected = {"No support", "F1", "F1", "RP", "C3", "C4"};
    EXPECT_EQ(choices.items, expected);
    EXPECT_EQ(choices.selected, 4);
}

// Under a pedestal a pile is accepted; a footing or a pile cap is refused with a message box and
// the old definition stays.
TEST_F(fnd_state_test, PedestalAllowsOnlyAPileBelow)
{
    plat_test_session session;
    build_support_model();
    fnd_point_supports[1].point = 3;
    struct attempt {
        const char* typed;
        int32_t definition;
        const char* message;
    };
    for (const attempt& a : {attempt{"RP", 2, nullptr}, attempt{"F1", 2, "Footing is not Allowed Under a Pedestal."},
                             attempt{"C4", 2, "Pile Cap is not Allowed Under a Pedestal."}}) {
        SCOPED_TRACE(a.typed);
        const size_t boxes = plat_message_box_log().size();
        if (a.message)
            plat_answer_message_box(IDOK);
        commit(supports, 1, 2, a.typed);
        EXPECT_EQ(error_id, 0);
        EXPECT_EQ(fnd_point_supports[1].definition, a.definition);
        if (a.message) {
            ASSERT_EQ(plat_message_box_log().size(), boxes + 1);
            EXPECT_EQ(plat_message_box_log().back().text, a.message);
            EXPECT_EQ(plat_message_box_log().back().caption, "Error");
            EXPECT_EQ(plat_message_box_log().back().flags & MB_ICONSTOP, static_cast<UINT>(MB_ICONSTOP));
        } else {
            EXPECT_EQ(plat_message_box_log().size(), boxes);
        }
    }
}

// A pile definition inserted before the others moves the later definitions; the supports still
// show the definitions they had.
TEST_F(fnd_state_test, SupportsKeepTheirDefinitionsWhenAPileIsInserted)
{
    build_support_model();
    fnd_point_supports[1].definition = 2;  // RP
    const std::string before[] = {cell(supports, 0, 2), cell(supports, 1, 2), cell(supports, 2, 2)};
    addline(0, grid_definition_of(30016), 0, fnd_pile_def_count, 0);
    ASSERT_EQ(error_id, 0);
    ASSERT_EQ(fnd_pile_def_count, 3);
    EXPECT_EQ(cell(supports, 0, 2), before[0]);
    EXPECT_EQ(cell(supports, 1, 2), before[1]);
    EXPECT_EQ(cell(supports, 2, 2), before[2]);
}

// Support edits make the next solution assemble the stiffness again; a refused one does not.
TEST_F(fnd_state_test, SupportEditsClearTheDecomposedStiffness)
{
    build_support_model();
    for (int32_t column : {0, 1}) {
        stiffness_decomposed = 1;
        commit(supports, 1, column, "x");
        EXPECT_EQ(stiffness_decomposed, 1);
        commit(supports, 1, column, column == 0 ? "N6" : "S9");
        EXPECT_EQ(stiffness_decomposed, 0);
    }
}

// Angles are reduced by whole half turns (whole turns for a three-pile cap) however large they
// are; an entry that is no finite number leaves 0.
TEST(angle_reduction, MatchesOneTurnAtATime)
{
    for (double limit : {180.0, 360.0}) {
        for (double x : {0.0, 180.0, 181.0, 360.0, 539.5, 1000.25, -180.0, -181.0, -725.0, 12345.0}) {
            double loop = x;
            while (loop > limit)
                loop -= limit;
            while (loop < -limit)
                loop += limit;
            EXPECT_DOUBLE_EQ(reduced_angle(x, limit), loop) << x << " by " << limit;
        }
        const double huge = reduced_angle(1e300, limit);
        EXPECT_LE(huge, limit);
        EXPECT_GE(huge, -limit);
    }
    EXPECT_EQ(reduced_angle(typed_real("inf"), 180.0), 0.0);
    EXPECT_EQ(reduced_angle(typed_real("nan"), 180.0), 0.0);
}

// The boundary code texts of the frame programs: slaves name another joint, stories 0..199, and
// what is written reads back the same.
TEST_F(fnd_state_test, BoundaryCodeTexts)
{
    char saved_labels[3][label_size];
    char (*saved_node_label)[label_size] = node_label;
    const int32_t saved_joint_count = joint_count;
    node_label = saved_labels;
    joint_count = 3;
    for (int32_t j = 0; j < 3; ++j)
        std::snprintf(node_label[j], label_size, "%-32s", ("J" + std::to_string(j + 1)).c_str());
    struct code_case {
        const char* typed;
        int32_t row_joint;
        int32_t error, code;
        double value;
        const char* written;
    };
    const code_case cases[] = {
        {"  ", 1, 0, 0, 0.0, ""},
        {"f", 1, 0, 1, 0.0, "Fixed"},
        {"1", 1, 0, 1, 0.0, "Fixed"},
        {"Reaction", 1, 0, 4, 0.0, "Reaction"},
        {"S1e40", 1, 0, 2, 1e30, nullptr},
        {"S-5", 1, 0, 2, 0.0, "S0"},
        {"SLAVE j2", 1, 0, -2, 0.0, "SlaveJ2"},
        {"SlaveJ2", 1, 0, -2, 0.0, "SlaveJ2"},
        {"SLAVE J1", 1, 1020, 0, 0.0, nullptr},   // its own joint
        {"SLAVE J9", 1, 1020, 0, 0.0, nullptr},
        {"SLAVE J2", 0, 1020, 0, 0.0, nullptr},   // the ALL row
        {"STORY 12", 1, 0, 1012, 0.0, "Story 12"},
        {"Storey 0", 1, 0, 1000, 0.0, "Story 0"},
        {"STORY 200", 1, 1022, 0, 0.0, nullptr},
        {"STORY 2", 0, 1022, 0, 0.0, nullptr},
        {"Q", 1, 1024, 0, 0.0, nullptr},
    };
    for (const code_case& c : cases) {
        SCOPED_TRACE(c.typed);
        error_id = 0;
        double value = -1.0;
        int32_t code = -99;
        parse_boundary_code(&value, &code, c.row_joint, c.typed);
        EXPECT_EQ(error_id, c.error);
        if (c.error)
            continue;
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(value, c.value);
        if (c.written) {
            char text[64] = "unchanged";
            format_support_label(code, value, text);
            EXPECT_STREQ(text, c.written);
        }
    }
    node_label = saved_node_label;
    joint_count = saved_joint_count;
}

// The angle help names the column orientation while the model is linked to a 3D model.
TEST_F(fnd_state_test, SupportAngleHelpFollowsTheLink)
{
    const sheet_column& angle = find_sheet_definition(supports)->columns[3];
    EXPECT_EQ(angle.help_now(), nullptr);
    fnd_linked_to_3d = 1;
    EXPECT_STREQ(angle.help_now(),
                 "The angle of the footing/pile/pile cap local x axis to the global X axis (column orient will "
                 "override this)");
    fnd_linked_to_3d = 0;
    EXPECT_STREQ(angle.unit_text, "deg");
}

// Typing a point label over a support row in the open sheet moves the support there.
TEST_F(grid_window_test, SupportPointTypedInTheSheet)
{
    build_support_model();
    HWND grid = open(supports);
    ASSERT_NE(grid, nullptr);
    press(VK_DOWN);
    plat_type_text("n6");
    press(VK_DOWN);
    EXPECT_EQ(fnd_point_supports[1].point, 6);
    EXPECT_EQ(model_saved, 0);
}
