#include "app/save_check.h"

#include "analysis/frame_solution_state.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "app/model_file_lock.h"
#include "app/product_variant.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "settings/settings_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SaveCheck : public ::testing::Test {
protected:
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


class ClearResults : public ::testing::Test {
protected:
    product_variant_guard variant{3};

    void SetUp() override
    {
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



}  // namespace
