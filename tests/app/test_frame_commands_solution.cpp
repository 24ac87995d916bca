#include "app/frame_commands_solution.h"

#include "tests/support/program/fnd_state.h"
#include "commands/fnd_solution_entry.h"
#include "analysis/frame_solution_state.h"
#include "app/frame_commands_solution_parts.h"
#include "app/frame_dialogs.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "app/save_check.h"
#include "core/warning_log.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/settings_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

class SolutionCommands : public ::testing::Test {
protected:
    plat_test_session session;
    HWND frame = nullptr;

    void SetUp() override
    {
        restore_fnd_startup_state();
        register_program_resources();
        plat_set_screen_size(1280, 1024);
        std::strcpy(model_path, "C:\\models\\linked.TLR");
        frame = CreateWindowEx(0, "VexaMainWin", "", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768, nullptr, nullptr,
                               GetModuleHandle(nullptr), nullptr);
        main_window = frame;
        model_saved = 1;
        clear_results_warning = 1;
    }
    void TearDown() override
    {
        if (IsWindow(frame))
            DestroyWindow(frame);
        plat_run_pending();
        main_window = nullptr;
        restore_fnd_startup_state();
        fnd_results_available = frame_solution_done = envelope_solution_done = 0;
        attached_to_3d = attached_to_floor = 0;
        clear_all_warning_logs();
    }

    int32_t command(int32_t id)
    {
        LRESULT result = -1;
        return on_solution_command(frame, id, id, 0, &result);
    }

    // A foundation model that passes every check: one slab on one soil region, one combination
    // to solve.
    void make_solvable_foundation()
    {
        fnd_slab_count = 1;
        fnd_soil_region_count = 1;
        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        fnd_LC_data[0].solve = 1;
    }
};

TEST_F(SolutionCommands, IdsReachTheirSheetsResultsOrHandlers)
{
    struct {
        int32_t id;
        int32_t envelope;
        int32_t group;
        int32_t target;
    } cases[] = {
        {30000, 0, solution_group_sheet, 30000},    {40110, 0, solution_group_sheet, 40110},
        {195, 0, solution_group_sheet, 507},        {12062, 0, solution_group_result, 12062},
        {30110, 0, solution_group_result, 30110},   {30106, 0, solution_group_result, 30104},
        {720, 0, solution_group_result, 498},       {710, 0, solution_group_result, 710},
        {710, 1, solution_group_result, 880},       {807, 1, solution_group_result, 893},
        {808, 1, solution_group_result, 808},       {197, 0, solution_group_handler, 197},
        {261, 0, solution_group_handler, 261},      {5000, 0, solution_group_none, 5000},
        {108, 0, solution_group_none, 108},         {30104 + 1000, 0, solution_group_none, 31104},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        envelope_solution_done = c.envelope;
        int32_t target = 0;
        EXPECT_EQ(solution_command_group_of(c.id, &target), c.group);
        EXPECT_EQ(target, c.target);
    }
    envelope_solution_done = 0;
    plat_answer_message_box(IDOK);  // the model has no slabs to show
    EXPECT_EQ(command(30002), 1);
    EXPECT_EQ(command(30146), 1);
    EXPECT_EQ(command(5000), 0);
    EXPECT_EQ(command(100), 0);
}

TEST_F(SolutionCommands, FoundationModelChecksRefuseInOrder)
{
    const char* text = nullptr;
    // Nothing at all: no slab, beam, wall, footing or pile cap.
    EXPECT_EQ(fnd_solve_refusal(0.0, &text), 1);
    EXPECT_STREQ(text, "There must be at least one slab, beam, footing, retaining wall or pile cap present to solve.");

    // Supports carrying only piles (definitions after the footings, before the pile caps).
    fnd_footing_def_count = 1;
    fnd_pile_def_count = 1;
    fnd_point_support_count = 1;
    fnd_point_supports[0].definition = 1;
    EXPECT_EQ(fnd_solve_refusal(0.0, &text), 1);
    fnd_point_supports[0].definition = 0;   // a footing
    EXPECT_EQ(fnd_solve_refusal(0.0, &text), 4);
    fnd_point_supports[0].definition = 2;   // a pile cap
    EXPECT_EQ(fnd_solve_refusal(0.0, &text), 4);

    fnd_point_support_count = 0;
    fnd_slab_count = 1;
    init_fnd_slab_item(&fnd_slabs[0]);
    std::snprintf(fnd_slabs[0].label, sizeof fnd_slabs[0].label, "%-31s", "S1");
    mat_conc_count = 1;
    std::snprintf(mat_conc_data[0].label, sizeof mat_conc_data[0].label, "%-31s", "C3");
    mat_conc_data[0].elastic_modulus = 3000;
    fnd_soil_region_count = 1;
    init_soil_region(&fnd_soil_regions[0]);
    std::snprintf(fnd_soil_regions[0].label, sizeof fnd_soil_regions[0].label, "%-31s", "R1");
    // Values no foundation can have name their item (the solver would fail without saying why).
    const struct {
        double thickness, modulus, subgrade;
        const char* text;
    } impossible[] = {{0.0, 3000, 1, "Slab S1 has a thickness of zero or less.\nCan't Perform a Solution."},
                      {12, 0.0, 1, "Concrete C3 of slab S1 has an elastic modulus of zero or less.\nCan't Perform a Solution."},
                      {12, 3000, -1, "Soil region R1 has a negative subgrade modulus.\nCan't Perform a Solution."}};
    for (const auto& c : impossible) {
        fnd_slabs[0].thickness = c.thickness;
        mat_conc_data[0].elastic_modulus = c.modulus;
        fnd_soil_regions[0].subgrade_modulus = c.subgrade;
        EXPECT_EQ(fnd_solve_refusal(0.0, &text), 5);
        EXPECT_STREQ(text, c.text);
    }
    fnd_slabs[0].thickness = 12;
    mat_conc_data[0].elastic_modulus = 3000;
    fnd_soil_region_count = 0;
    fnd_point_count = 100000;
    EXPECT_EQ(fnd_solve_refusal(0.0, &text), 2);
    fnd_point_count = 99999;
    EXPECT_EQ(fnd_solve_refusal(0.0, &text), 3);
    EXPECT_STREQ(text, "The model does not have a soil region!\nCan't Perform a Solution.");
    EXPECT_EQ(fnd_solve_refusal(1e-8, &text), 3);     // the modulus must exceed 1e-8
    EXPECT_EQ(fnd_solve_refusal(2e-8, &text), 4);
    EXPECT_STREQ(text, "No Load Combinations Are Defined!\nCan't Perform a Solution.");

    fnd_LC_count = 1;
    init_fnd_load_combination(&fnd_LC_data[0]);
    fnd_LC_data[0].solve = 0;
    EXPECT_EQ(fnd_solve_refusal(2e-8, &text), 4);
    EXPECT_STREQ(text, "Please Check at Least one Solve Check Box in Load Combinations Spreadsheet to Perform Solution!");
    fnd_LC_data[0].solve = 1;
    EXPECT_EQ(fnd_solve_refusal(2e-8, &text), 0);
}

// The warning log a Solve leaves is opened from the Results menu, with or without results.
TEST_F(SolutionCommands, TheResultsMenuOpensTheWarningLog)
{
    HMENU menu = LoadMenu(GetModuleHandle(nullptr), "MAIN_GRUNDO_MENU");
    ASSERT_NE(menu, nullptr);
    char text[64] = {};
    EXPECT_GT(GetMenuString(GetSubMenu(menu, 9), 12062, text, sizeof text, MF_BYCOMMAND), 0);
    EXPECT_STREQ(text, "&Warning Log");
    DestroyMenu(menu);

    // The command opens the result table 12062, the browser's Warning Log (its own tests show it
    // opens without results).
    int32_t target = 0;
    EXPECT_EQ(solution_command_group_of(12062, &target), solution_group_result);
    EXPECT_EQ(target, 12062);
}

TEST_F(SolutionCommands, FoundationSolveShowsTheRefusalWithItsCaption)
{
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "at least one slab", "Error", false});
    EXPECT_EQ(command(197), 1);
    make_solvable_foundation();
    fnd_LC_data[0].solve = 0;
    plat_answer_message_box(IDOK);
    command(197);
    ASSERT_EQ(plat_message_box_log().size(), 2u);
    EXPECT_EQ(plat_message_box_log()[1].caption, "");
    EXPECT_EQ(plat_message_box_log()[1].flags & MB_ICONERROR, (UINT)MB_ICONERROR);
}

TEST_F(SolutionCommands, FoundationSolveOpensTheSolutionDialog)
{
    make_solvable_foundation();
    plat_when_dialog("SOLVEDLG", [](HWND) {});   // the dialog runs its chain on its own
    // The slab has no outline yet: meshing refuses it and the chain ends there.
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "intersecting boundary", "", false});
    EXPECT_EQ(command(197), 1);
    ASSERT_FALSE(plat_dialog_log().empty());
    EXPECT_EQ(plat_dialog_log()[0].name, "SOLVEDLG");
    EXPECT_EQ(fnd_slab_count, 1);
}

TEST_F(SolutionCommands, FrameSolveShowsTheChoicesThenTheSolutionEntry)
{
    product_variant_guard variant{2};
    LC_count = 1;
    plat_when_dialog("SOLVEBUTTONDLG", [](HWND dialog) {
        CheckRadioButton(dialog, solve_single_id, solve_design_connections_id, solve_batch_id);
        SendMessage(GetDlgItem(dialog, solve_button_id), BM_CLICK, 0, 0);
    });
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "cannot solve the model", "", false});
    command(197);
    EXPECT_EQ(solution_kind, solution_batch);
    EXPECT_EQ(frame_solution_done, 0);

    // Cancel in the choices changes nothing and asks nothing more.
    plat_when_dialog("SOLVEBUTTONDLG", [](HWND dialog) { SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); });
    command(197);
    EXPECT_EQ(plat_message_box_log().size(), 1u);
}

TEST_F(SolutionCommands, FrameSolveWithoutCombinationsIsRefused)
{
    product_variant_guard variant{2};
    LC_count = 0;
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "No Load Combinations Are Defined!", "", false});
    command(197);
    EXPECT_TRUE(plat_dialog_log().empty());
}

TEST_F(SolutionCommands, ClearResultsEmptiesTheFoundationLogEvenWhenDeclined)
{
    add_warning_message("Beam B1 is overstressed");
    fnd_results_available = 1;
    plat_when_dialog("RESULTSWARNDLG", [](HWND dialog) { SendMessage(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0); });
    command(200);
    EXPECT_EQ(error_log_strings.foundation.count, 0);
    EXPECT_EQ(fnd_results_available, 1);
}

TEST_F(SolutionCommands, DetachGrundoAsksAndDetachesOnYesOnly)
{
    attached_to_3d = 1;
    plat_answer_message_box(plat_box_answer{IDNO, plat_box_key::none, "detached from Tellar", "Detach Model from Tellar", false});
    command(261);
    EXPECT_EQ(attached_to_3d, 1);

    plat_answer_message_box(IDYES);
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "Model has been detached!", "", false});
    command(261);
    EXPECT_EQ(attached_to_3d, 0);
    EXPECT_STREQ(model_path + std::strlen(model_path) - 3, "FND");

    // Not attached: nothing is asked.
    command(261);
    EXPECT_EQ(plat_message_box_log().size(), 3u);
}

TEST_F(SolutionCommands, GrundoLinkNeedsASolved3DModel)
{
    product_variant_guard variant{2};
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "must be solved before linking", "", false});
    command(1002);
    EXPECT_EQ(product_variant, 2);
}

TEST_F(SolutionCommands, FootingDesignNeedsABatchSolutionAndASupportedCode)
{
    product_variant_guard variant{2};
    struct {
        int32_t solved, envelope;
        const char* text;
    } cases[] = {
        {0, 0, "A batch solution must be performed before footings can be designed."},
        {1, 1, "Footing design requires a batch solution."},
        {1, 0, "Currently Footing design only available for ACI-99"},
    };
    for (const auto& c : cases) {
        frame_solution_done = c.solved;
        envelope_solution_done = c.envelope;
        plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, c.text, "", false});
        command(3027);
    }
    EXPECT_EQ(plat_message_box_log().size(), 3u);
}

} // namespace

#include "commands/dynamics_dialog.h"

namespace {

TEST_F(SolutionCommands, DynamicsRunsTheDialogThenTheEigensolution)
{
    product_variant_guard variant{2};
    LC_count = 1;
    init_dynamics_settings(&dynamics_settings);
    plat_when_dialog("DYNAMICSDLG", [](HWND dialog) { SendMessage(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); });
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "cannot solve the model", "", false});
    command(198);
    EXPECT_EQ(current_mass_case, 0);
    EXPECT_EQ(dynamic_results_present, 0);

    // While the dialog is open the command is ignored.
    dynamics_dialog_busy = 1;
    command(198);
    dynamics_dialog_busy = 0;
    EXPECT_EQ(plat_dialog_log().size(), 1u);
}

} // namespace
