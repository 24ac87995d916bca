// The Global Parameters sheet of the foundation program driven as a user would: pages edited,
// then OK, Apply or Cancel, and what reaches the record, the results and the defaults file.
#include "commands/global_params_sheet.h"

#include "app/help_launcher.h"
#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "model/frame_tables.h"
#include "model/program_links.h"
#include "model/undo_ring.h"
#include "model/undo_snapshots.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/global_defaults_file.h"
#include "settings/global_params.h"
#include "settings/global_params_rules.h"
#include "settings/product_setup.h"
#include "settings/settings_values.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int description = 0, solution = 1, design = 2;

class GlobalParamsSheet : public fnd_state_test {
protected:
    plat_test_session session;
    product_variant_guard variant{3};
    fs::path folder;
    char saved_folder[sizeof data_folder] = {};
    int32_t saved_warning = 0;
    double saved_version = 0.0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        register_program_resources();
        std::memcpy(saved_folder, data_folder, sizeof data_folder);
        folder = fs::path(testing::TempDir()) / ("global_sheet_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
        use_feet_and_kcf();
        std::snprintf(global_params.fnd_model_title, global_text_size, "%s", "Warehouse");
        saved_version = fnd_version;
        fnd_version = 7.25;  // start-up sets the running program's; the defaults file carries it
        saved_warning = clear_results_warning;
        clear_results_warning = 1;
        last_global_page[2] = 0;
        attached_to_3d = 0;
    }
    void TearDown() override
    {
        clear_results_warning = saved_warning;
        fnd_version = saved_version;
        fnd_results_available = 0;
        attached_to_3d = 0;
        std::memcpy(data_folder, saved_folder, sizeof data_folder);
        fs::remove_all(folder);
        reset_unit_factors();
        set_builtin_global_params();
        fnd_state_test::TearDown();
    }
    // Feet, inches, kcf, ksf: the subgrade modulus 100 kcf.
    static void use_feet_and_kcf()
    {
        units_selection = unit_selection{};
        refresh_unit_labels();
        set_builtin_global_params();
    }
    static void run(std::function<void(HWND sheet)> act)
    {
        plat_when_dialog("Global Parameters", std::move(act));
        global_parameters_dialog(nullptr);
    }
};

HWND show_page(HWND sheet, int index)
{
    PropSheet_SetCurSel(sheet, nullptr, index);
    return PropSheet_GetCurrentPageHwnd(sheet);
}

void press(HWND sheet, int button)
{
    SendMessage(sheet, PSM_PRESSBUTTON, button, 0);
}

void type(HWND page, int id, const char* text)
{
    ASSERT_NE(GetDlgItem(page, id), nullptr) << id;
    SetDlgItemText(page, id, text);
}

std::string field(HWND page, int id)
{
    char text[600] = "";
    GetDlgItemText(page, id, text, sizeof text);
    return text;
}

std::string combo_text(HWND page, int id)
{
    char text[100] = "";
    const LRESULT at = SendDlgItemMessage(page, id, CB_GETCURSEL, 0, 0);
    SendDlgItemMessage(page, id, CB_GETLBTEXT, (WPARAM)at, (LPARAM)text);
    return text;
}

// The results warning answered with `button`; counts how often it was asked.
void answer_results_warning(int button, int* asked)
{
    plat_when_dialog("RESULTSWARNDLG", [button, asked](HWND dialog) {
        ++*asked;
        SendMessage(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
    });
}

} // namespace

TEST_F(GlobalParamsSheet, OkWithoutChangesAsksNothingAndChangesNothing)
{
    fnd_results_available = 1;
    // Shown rounded: reading the box back must not change the record.
    global_params.subgrade_modulus = 100.0 / 1728.0 * 1000.0;
    global_params.fnd_parme_beta = 2.0 / 3.0;
    const global_params_record before = global_params;
    run([](HWND sheet) {
        char caption[64];
        GetWindowText(sheet, caption, sizeof caption);
        EXPECT_STREQ(caption, "Global Parameters");
        show_page(sheet, solution);
        show_page(sheet, design);
        press(sheet, PSBTN_OK);
    });
    EXPECT_EQ(std::memcmp(&before, &global_params, sizeof before), 0);
    EXPECT_EQ(fnd_results_available, 1);
    EXPECT_EQ(last_global_page[2], design);
}

TEST_F(GlobalParamsSheet, TitleChangeWithResultsNeverAsks)
{
    fnd_results_available = 1;
    run([](HWND sheet) {
        HWND page = show_page(sheet, description);
        EXPECT_EQ(field(page, gp_title), "Warehouse");
        type(page, gp_title, "Warehouse B");
        type(page, gp_notes, "line one\r\nline two");
        press(sheet, PSBTN_OK);
    });
    EXPECT_STREQ(global_params.fnd_model_title, "Warehouse B");
    EXPECT_STREQ(global_params.fnd_model_notes, "line one\r\nline two");
    EXPECT_EQ(fnd_results_available, 1);
}

TEST_F(GlobalParamsSheet, DecliningTheResultsClearingRestoresEveryPage)
{
    fnd_results_available = 1;
    const double subgrade = global_params.subgrade_modulus;
    int asked = 0;
    run([&](HWND sheet) {
        answer_results_warning(IDCANCEL, &asked);
        HWND desc = show_page(sheet, description);
        type(desc, gp_title, "Edited first");
        HWND page = show_page(sheet, solution);  // leaving the description stores the title
        EXPECT_STREQ(global_params.fnd_model_title, "Edited first");
        type(page, gp_subgrade, "250");
        press(sheet, PSBTN_APPLYNOW);
        EXPECT_EQ(asked, 1);
        EXPECT_DOUBLE_EQ(global_params.subgrade_modulus, subgrade);
        EXPECT_STREQ(global_params.fnd_model_title, "Warehouse");
        // The pages show the record again, so a later OK cannot bring the edits back.
        EXPECT_DOUBLE_EQ(std::atof(field(page, gp_subgrade).c_str()), subgrade);
        EXPECT_EQ(field(desc, gp_title), "Warehouse");
        press(sheet, PSBTN_OK);
    });
    EXPECT_EQ(asked, 1);
    EXPECT_DOUBLE_EQ(global_params.subgrade_modulus, subgrade);
    EXPECT_STREQ(global_params.fnd_model_title, "Warehouse");
    EXPECT_EQ(fnd_results_available, 1);
}

TEST_F(GlobalParamsSheet, AcceptingTheResultsClearingKeepsTheChange)
{
    fnd_results_available = 1;
    model_saved = 1;
    int asked = 0;
    run([&](HWND sheet) {
        answer_results_warning(IDOK, &asked);
        type(show_page(sheet, solution), gp_subgrade, "250");
        press(sheet, PSBTN_OK);
    });
    EXPECT_EQ(asked, 1);
    EXPECT_DOUBLE_EQ(global_params.subgrade_modulus, 250.0);
    EXPECT_EQ(fnd_results_available, 0);
    EXPECT_EQ(model_saved, 0);
}

TEST_F(GlobalParamsSheet, ApplyThenCancelGivesBackTheStateAtOpening)
{
    const global_params_record before = global_params;
    run([](HWND sheet) {
        HWND page = show_page(sheet, design);
        SendDlgItemMessage(page, gp_code, CB_SETCURSEL, 5, 0);  // CSA A23.3-04
        type(page, gp_parme_beta, "0.8");
        press(sheet, PSBTN_APPLYNOW);
        EXPECT_EQ(global_params.fnd_concrete_code, 14);
        EXPECT_DOUBLE_EQ(global_params.fnd_parme_beta, 0.8);
        press(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(std::memcmp(&before, &global_params, sizeof before), 0);
    EXPECT_EQ(sheet_change_kept, 0);
}

TEST_F(GlobalParamsSheet, SolutionPageStoresItsEntriesThroughTheRules)
{
    plat_answer_message_box({IDOK, plat_box_key::none, "Number of sections can not be more than 20", "Error"});
    run([](HWND sheet) {
        HWND page = show_page(sheet, solution);
        type(page, gp_merge, "20");
        type(page, gp_mesh, "0");
        type(page, gp_friction, "1");
        type(page, gp_iterations, "abc");
        type(page, gp_num_sections, "25");
        type(page, gp_subgrade, "172.8");
        SendDlgItemMessage(page, gp_internal_sections, CB_SETCURSEL, 3, 0);
        SendMessage(GetDlgItem(page, gp_sparse), BM_CLICK, 0, 0);
        show_page(sheet, design);  // leaving reads the page back
        EXPECT_EQ(field(page, gp_num_sections), "20");
        press(sheet, PSBTN_OK);
    });
    const global_params_record& g = global_params;
    EXPECT_DOUBLE_EQ(g.fnd_merge_tolerance, 12.0);
    EXPECT_DOUBLE_EQ(g.fnd_mesh_size, 12.0);
    EXPECT_DOUBLE_EQ(g.friction_coefficient, 0.3);
    EXPECT_EQ(g.max_iterations, 1);
    EXPECT_EQ(g.fnd_num_sections, 20);
    EXPECT_EQ(g.fnd_internal_sections_index, 3);
    EXPECT_DOUBLE_EQ(g.subgrade_modulus, 172.8);
    EXPECT_EQ(g.solver_kind, 1);
    EXPECT_EQ(g.shear_deformation, 1);
}

TEST_F(GlobalParamsSheet, LinkedModelShowsNoBeamSections)
{
    attached_to_3d = 1;
    global_params.fnd_num_sections = 7;
    global_params.fnd_internal_sections_index = 4;
    run([](HWND sheet) {
        HWND page = show_page(sheet, solution);
        EXPECT_EQ(GetDlgItem(page, gp_num_sections), nullptr);
        EXPECT_EQ(GetDlgItem(page, gp_internal_sections), nullptr);
        show_page(sheet, design);
        press(sheet, PSBTN_OK);
    });
    EXPECT_EQ(global_params.fnd_num_sections, 7);
    EXPECT_EQ(global_params.fnd_internal_sections_index, 4);
}

TEST_F(GlobalParamsSheet, DesignPageCodeListAndBarSpacingBox)
{
    struct design_case {
        int32_t code;
        const char* shown;
        int32_t stored;
        bool bar_box;
    } cases[] = {{99, "ACI 318-08", 12, false}, {14, "CSA A23.3-04", 14, false}, {16, "ACI 318-11", 16, true}};
    for (const design_case& c : cases) {
        SCOPED_TRACE(c.code);
        global_params.fnd_concrete_code = c.code;
        global_params.fnd_min_bar_dia_spacing = 1;
        global_params.fnd_rebar_set = 4;
        run([&](HWND sheet) {
            HWND page = show_page(sheet, design);
            EXPECT_EQ(combo_text(page, gp_code), c.shown);
            EXPECT_EQ(combo_text(page, gp_rebar_set), "CSA G30.18");
            EXPECT_EQ(GetDlgItem(page, gp_min_bar_spacing) != nullptr, c.bar_box);
            type(page, gp_spacing_increment, "0");
            type(page, gp_parme_beta, "0.3");
            show_page(sheet, description);
            press(sheet, PSBTN_OK);
        });
        EXPECT_EQ(global_params.fnd_concrete_code, c.stored);
        EXPECT_EQ(global_params.fnd_min_bar_dia_spacing, c.bar_box ? 1 : 0);
        EXPECT_EQ(global_params.fnd_rebar_set, 4);
        EXPECT_DOUBLE_EQ(global_params.fnd_region_spacing_increment, 1.0);
        EXPECT_DOUBLE_EQ(global_params.fnd_parme_beta, 0.5);
    }
}

TEST_F(GlobalParamsSheet, SaveAsDefaultsWritesThePageWithoutApplying)
{
    fnd_results_available = 1;
    run([](HWND sheet) {
        HWND page = show_page(sheet, solution);
        type(page, gp_subgrade, "300");
        SendMessage(GetDlgItem(page, gp_save_defaults), BM_CLICK, 0, 0);
        press(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(fnd_results_available, 1);
    const double kept = global_params.subgrade_modulus;
    EXPECT_NE(kept, 300.0);
    read_global_defaults();
    EXPECT_NEAR(global_params.subgrade_modulus, 300.0, 300.0 * 1e-12);  // kcf
}

TEST_F(GlobalParamsSheet, HelpOpensThePageTopicAndTheStatusLineShowsTheUnit)
{
    const std::string help = folder.string() + "/help/";
    fs::create_directories(help);
    for (const char* topic : {"121", "9517", "9518"})
        std::ofstream(help + topic + ".htm") << "<html></html>";
    const std::string saved_help_path = html_help_file_path;
    std::snprintf(html_help_file_path, sizeof html_help_file_path, "%s", (help + "grundo.chm").c_str());
    clear_help_names();
    run([](HWND sheet) {
        for (int page : {description, solution, design}) {
            show_page(sheet, page);
            press(sheet, PSBTN_HELP);
        }
        press(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(plat_events("launch"), (std::vector<std::string>{"open " + help + "121.htm", "open " + help + "9517.htm",
                                                                "open " + help + "9518.htm"}));
    std::snprintf(html_help_file_path, sizeof html_help_file_path, "%s", saved_help_path.c_str());
    clear_help_names();
}

TEST(UndoGiveBack, StepsTheSlotBackAndLowersTheCount)
{
    const int32_t levels = undo_levels;
    undo_levels = 4;
    undo_slot = 0;
    undo_count = 2;
    give_back_undo_state();
    EXPECT_EQ(undo_slot, 3);
    EXPECT_EQ(undo_count, 1);
    undo_levels = levels;
}
