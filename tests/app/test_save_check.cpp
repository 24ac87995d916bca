#include "app/save_check.h"

#include "analysis/frame_solution_state.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "files/model_file_lock.h"
#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/settings_values.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

class SaveCheck : public ::testing::Test {
protected:
    plat_test_session session;
    std::string folder;
    product_variant_guard variant{3};

    void SetUp() override
    {
        char name[] = "/tmp/savecheck-XXXXXX";
        folder = mkdtemp(name) ? name : "";
        std::snprintf(untitled_name, sizeof untitled_name, "%s", "Untitled.fnd");
        std::snprintf(model_path, sizeof model_path, "%s/%s", folder.c_str(), untitled_name);
        model_folder[0] = 0;
        model_saved = 0;
        attached_to_3d = 0;
    }
    void TearDown() override
    {
        release_model_file_lock();
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
        model_saved = 0;
    }
    std::string file(const char* name) const { return folder + "/" + name; }
    void expect_save_question(int answer)
    {
        plat_answer_message_box(plat_box_answer{answer, plat_box_key::none, "Save changes to [" + std::string(model_path) + "] ?",
                                                "Check for Save", false});
    }
};

TEST_F(SaveCheck, SavedModelGoesOnWithoutAQuestion)
{
    model_saved = 1;
    EXPECT_EQ(check_for_save(nullptr), 1);
    EXPECT_TRUE(plat_message_box_log().empty());
}

TEST_F(SaveCheck, CancelStopsAndNoGoesOnWithoutSaving)
{
    expect_save_question(IDCANCEL);
    EXPECT_EQ(check_for_save(nullptr), 0);
    expect_save_question(IDNO);
    EXPECT_EQ(check_for_save(nullptr), 1);
    EXPECT_EQ(model_saved, 0);
    EXPECT_FALSE(std::filesystem::exists(model_path));
}

// Going on after a Save As that saved nothing would throw the changes away.
TEST_F(SaveCheck, CancelledSaveAsOfANewModelStops)
{
    expect_save_question(IDYES);
    plat_answer_file_dialog({false, "", 0});
    EXPECT_EQ(check_for_save(nullptr), 0);
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(std::string(model_path), file("Untitled.fnd"));
}

TEST_F(SaveCheck, SaveAsOfANewModelWritesItAndMovesTheModelThere)
{
    const std::string target = file("mat.fnd");
    expect_save_question(IDYES);
    plat_answer_file_dialog({true, target, 0});
    EXPECT_EQ(check_for_save(nullptr), 1);
    EXPECT_EQ(model_saved, 1);
    EXPECT_EQ(std::string(model_path), target);
    const std::string text = read_file(target);
    EXPECT_NE(text.find("[FINISH]"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
    EXPECT_STREQ(own_model_lock_name()[0] ? "held" : "none", "held");
}

TEST_F(SaveCheck, TitledModelIsWrittenInPlace)
{
    const std::string target = file("mat.fnd");
    std::ofstream(target) << "old";
    std::snprintf(model_path, sizeof model_path, "%s", target.c_str());
    expect_save_question(IDYES);
    EXPECT_EQ(check_for_save(nullptr), 1);
    EXPECT_EQ(model_saved, 1);
    EXPECT_NE(read_file(target).find("[FINISH]"), std::string::npos);
}

TEST_F(SaveCheck, FailedWriteStopsAndKeepsTheOldFile)
{
    const std::string target = file("mat.fnd");
    std::ofstream(target) << "old";
    std::snprintf(model_path, sizeof model_path, "%s", target.c_str());
    // The folder refuses new files, so the temporary file cannot be made.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (std::FILE* probe = std::fopen(file("probe").c_str(), "w")) {
        std::fclose(probe);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    expect_save_question(IDYES);
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "Unable to open " + target + " !", "File Error", false});
    EXPECT_EQ(check_for_save(nullptr), 0);
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(read_file(target), "old");
}

TEST_F(SaveCheck, ReadOnlyFileIsLeftAloneAndSaveAsDecides)
{
    const std::string target = file("locked.fnd");
    std::ofstream(target) << "old";
    chmod(target.c_str(), 0444);
    std::snprintf(model_path, sizeof model_path, "%s", target.c_str());

    expect_save_question(IDYES);
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "is read-only", "Vexa", false});
    plat_answer_file_dialog({false, "", 0});
    EXPECT_EQ(check_for_save(nullptr), 0);
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(read_file(target), "old");

    const std::string copy = file("copy.fnd");
    expect_save_question(IDYES);
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "is read-only", "Vexa", false});
    plat_answer_file_dialog({true, copy, 0});
    EXPECT_EQ(check_for_save(nullptr), 1);
    EXPECT_EQ(model_saved, 1);
    EXPECT_EQ(std::string(model_path), copy);
    EXPECT_EQ(read_file(target), "old");
}


// A path from which the model could not be opened again is refused, and another is asked for.
TEST_F(SaveCheck, SaveAsRefusesAPathTheModelCouldNotBeOpenedFrom)
{
    const std::string deep = file(std::string(250, 'd').c_str());
    std::filesystem::create_directories(deep);
    for (const std::string& refused : {deep + "/mat.fnd", file("mat.log")}) {
        SCOPED_TRACE(refused);
        expect_save_question(IDYES);
        plat_answer_file_dialog({true, refused, 0});
        plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "could not be opened again", "", false});
        plat_answer_file_dialog({false, "", 0});
        EXPECT_EQ(check_for_save(nullptr), 0);
        EXPECT_FALSE(std::filesystem::exists(refused));
        EXPECT_EQ(model_saved, 0);
    }
}

// The model's own type is offered: a name typed without an extension gets ".fnd", another
// extension is kept only when the user confirms it.
TEST_F(SaveCheck, SaveAsAddsTheModelExtensionAndAsksAboutAnother)
{
    expect_save_question(IDYES);
    plat_answer_file_dialog({true, file("noextension"), 0});
    EXPECT_EQ(check_for_save(nullptr), 1);
    EXPECT_EQ(std::string(model_path), file("noextension.fnd"));
    EXPECT_TRUE(std::filesystem::exists(file("noextension.fnd")));

    model_saved = 0;
    std::snprintf(model_path, sizeof model_path, "%s", file("Untitled.fnd").c_str());
    const char* warning = "WARNING: You've used an extension other than .FND!\nAre you sure you want to do this?";
    expect_save_question(IDYES);
    plat_answer_file_dialog({true, file("notes.txt"), 0});
    plat_answer_message_box(plat_box_answer{IDNO, plat_box_key::none, warning, "Warning", false});
    plat_answer_file_dialog({true, file("notes.txt"), 0});
    plat_answer_message_box(plat_box_answer{IDYES, plat_box_key::none, warning, "Warning", false});
    EXPECT_EQ(check_for_save(nullptr), 1);
    EXPECT_EQ(std::string(model_path), file("notes.txt"));
}

class ClearResults : public ::testing::Test {
protected:
    plat_test_session session;
    product_variant_guard variant{3};

    void SetUp() override
    {
        register_program_resources();
        clear_results_warning = 1;
        fnd_results_available = 1;
        frame_solution_done = 0;
        attached_to_floor = 0;
        floor_results_stage = 0;
    }
    void TearDown() override
    {
        clear_results_warning = 1;
        fnd_results_available = 0;
        frame_solution_done = 0;
        attached_to_floor = 0;
        floor_results_stage = 0;
    }
};

TEST_F(ClearResults, WithoutResultsGoesOnWithoutAQuestion)
{
    fnd_results_available = 0;
    EXPECT_EQ(confirm_clear_results(0), 1);
    EXPECT_TRUE(plat_dialog_log().empty());
}



TEST_F(ClearResults, ClearsWithoutAskingWhenWarningOffOrCallerAskedAlready)
{
    struct {
        int32_t warning;
        int32_t mode;
    } cases[] = {{0, 0}, {1, 2}, {1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        clear_results_warning = c.warning;
        fnd_results_available = 1;
        EXPECT_EQ(confirm_clear_results(c.mode), 1);
        EXPECT_EQ(fnd_results_available, 0);
    }
    EXPECT_TRUE(plat_dialog_log().empty());
}




// The user answers the warning, unticking "always warn"; Yes clears and No keeps the results,
// and either answer turns the warning off for the rest of the session.
TEST_F(ClearResults, WarningAnswersDecideAndTheBoxSetsTheWarning)
{
    struct {
        int answer;
        int32_t result;
        int32_t results_left;
    } cases[] = {{IDOK, 1, 0}, {IDCANCEL, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        clear_results_warning = 1;
        fnd_results_available = 1;
        bool box_was_ticked = false;
        std::string warning;
        plat_when_dialog("RESULTSWARNDLG", [&](HWND dialog) {
            box_was_ticked = IsDlgButtonChecked(dialog, 4518) == BST_CHECKED;
            char text[100] = "";
            GetDlgItemText(dialog, 14010, text, sizeof text);
            warning = text;
            SendMessage(GetDlgItem(dialog, 4518), BM_CLICK, 0, 0);
            SendMessage(GetDlgItem(dialog, c.answer), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(confirm_clear_results(0), c.result);
        EXPECT_TRUE(box_was_ticked);
        EXPECT_EQ(warning, "This operation will cause the current results to be cleared!");
        EXPECT_EQ(fnd_results_available, c.results_left);
        EXPECT_EQ(clear_results_warning, 0);
    }
    EXPECT_EQ(plat_dialogs_unused(), "");
}

// Left ticked, the box keeps the warning on.
TEST_F(ClearResults, TickedBoxKeepsTheWarning)
{
    plat_when_dialog("Clear Results Warning", [](HWND dialog) {
        SendMessage(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(confirm_clear_results(1), 1);
    EXPECT_EQ(clear_results_warning, 1);
    EXPECT_EQ(fnd_results_available, 0);
}


// A 3D model taken from the floor program first asks about both programs' results (the text
// control made wider for it); later clearings ask the ordinary question.
TEST_F(ClearResults, AttachedModelAsksAboutTheFloorResultsOnce)
{
    product_variant_guard frame_program{2};
    attached_to_floor = 1;
    floor_results_stage = 1;
    frame_solution_done = 1;
    struct seen {
        std::string text;
        int width = 0;
    };
    const auto answer = [](seen& out, int button) {
        return [&out, button](HWND dialog) {
            char text[100] = "";
            GetDlgItemText(dialog, 14010, text, sizeof text);
            out.text = text;
            RECT place;
            GetWindowRect(GetDlgItem(dialog, 14010), &place);
            out.width = place.right - place.left;
            SendMessage(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
        };
    };
    seen first, second;
    plat_when_dialog("RESULTSWARNDLG", answer(first, IDOK));
    EXPECT_EQ(confirm_clear_results(0), 1);
    EXPECT_EQ(first.text, "This operation will cause Tellar && Kazmira results to be cleared!");
    EXPECT_EQ(floor_results_stage, 2);
    EXPECT_EQ(frame_solution_done, 0);
    EXPECT_EQ(plat_dialog_log().size(), 1u);  // one question only

    frame_solution_done = 1;
    plat_when_dialog("RESULTSWARNDLG", answer(second, IDCANCEL));
    EXPECT_EQ(confirm_clear_results(0), 0);
    EXPECT_EQ(second.text, "This operation will cause the current results to be cleared!");
    EXPECT_EQ(first.width, second.width + 20);
    EXPECT_EQ(frame_solution_done, 1);
}

}  // namespace
