// Opening a 3D model file: the model with the foundation it may carry, its lock and its path; a
// file that cannot be opened changes none of them. And the Save Results question.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/program/fnd_state.h"
#include "analysis/frame_solution_state.h"
#include "app/main_frame.h"
#include "files/model_file_lock.h"
#include "core/product_variant.h"
#include "app/save_check.h"
#include "files/keyword_model_reader.h"
#include "commands/model_file_open.h"
#include "files/read_log.h"
#include "commands/save_results_dialog.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/global_params.h"
#include "units/unit_selection.h"
#include "tests/support/files.h"

namespace fs = std::filesystem;

namespace {

const std::string fixtures = TEST_FIXTURES;

// portal.tlr with the flag line after "[Tellar_FINISH]" and what follows it replaced.
std::string portal_with_tail(const std::string& tail)
{
    std::string text = read_file(fs::path(fixtures) / "keyword" / "portal.tlr");
    const size_t finish = text.find("[Tellar_FINISH]");
    text.resize(finish + std::strlen("[Tellar_FINISH]"));
    return text + "\r\n" + tail;
}

class frame_open_test : public fnd_state_test {
protected:
    plat_test_session session;
    fs::path folder;
    unit_selection saved_units{};
    global_params_record saved_params{};
    double saved_version = 0.0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        register_program_resources();
        product_variant = 2;
        clear_model();
        saved_units = units_selection;
        saved_params = global_params;
        saved_version = model_file_version;
        folder = fs::path(testing::TempDir()) / ("frame_open_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::snprintf(model_path, sizeof model_path, "%s", "untitled.tlr");
    }

    void TearDown() override
    {
        release_model_file_lock();
        units_selection = saved_units;
        refresh_unit_labels();
        global_params = saved_params;
        model_file_version = saved_version;
        old_2d_model_read = exchange_file_read = 0;
        fs::remove_all(folder);
        fnd_state_test::TearDown();
    }

    fs::path put(const char* name, const std::string& text)
    {
        const fs::path path = folder / name;
        write_file(path, text);
        return path;
    }
};

TEST_F(frame_open_test, a_3d_model_opens_with_or_without_the_foundation_it_carries)
{
    const std::string foundation = read_file(fs::path(fixtures) / "pump_house.fnd");
    struct carried_case {
        const char* name;
        std::string tail;
        int32_t points;
    } cases[] = {{"bare.tlr", "0\r\n[FINISH]\r\n", 0}, {"carried.tlr", "1\r\n" + foundation, 4}};
    for (const carried_case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = put(c.name, portal_with_tail(c.tail));
        model_saved = 0;
        ASSERT_EQ(open_model_file(path.c_str(), 0, nullptr, nullptr), 1);
        EXPECT_GT(joint_count, 0);
        EXPECT_GT(member_count, 0);
        EXPECT_EQ(fnd_point_count, c.points);
        EXPECT_EQ(std::string(model_path), path.string());
        EXPECT_EQ(std::string(own_model_lock_name()), path.string() + ".lock");
        EXPECT_EQ(model_saved, 1);
    }
}

TEST_F(frame_open_test, locked_and_refused_files_leave_the_previous_model)
{
    const fs::path portal = put("portal.tlr", portal_with_tail("0\r\n[FINISH]\r\n"));
    ASSERT_EQ(open_model_file(portal.c_str(), 0, nullptr, nullptr), 1);
    const int32_t joints = joint_count;
    model_saved = 0;
    auto expect_previous = [&] {
        EXPECT_EQ(joint_count, joints);
        EXPECT_EQ(std::string(model_path), portal.string());
        EXPECT_EQ(std::string(own_model_lock_name()), portal.string() + ".lock");
        EXPECT_EQ(model_saved, 0);
    };

    const fs::path theirs = put("theirs.tlr", read_file(portal));
    HANDLE other = CreateFileA((theirs.string() + ".lock").c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                               nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(other, "bob", 3, &written, nullptr);
    plat_answer_message_box({IDOK, plat_box_key::none, "File " + theirs.string() + " is being used by: bob!", "File Error"});
    EXPECT_EQ(open_model_file(theirs.c_str(), 0, nullptr, nullptr), 0);
    CloseHandle(other);
    expect_previous();

    const fs::path missing = folder / "missing.tlr";
    plat_answer_message_box({IDOK, plat_box_key::none, "Unable to open " + missing.string() + "! Error ", "File Error"});
    EXPECT_EQ(open_model_file(missing.c_str(), 0, nullptr, nullptr), 0);
    expect_previous();

    // An old positional file cannot be read yet: the read log refuses it.
    const fs::path old = put("old.tlr", "12 4 3\r\n");
    plat_when_dialog("ERRORDLG", [](HWND) { plat_press_key(VK_RETURN); });
    EXPECT_EQ(open_model_file(old.c_str(), 0, nullptr, nullptr), 0);
    EXPECT_NE(read_file(folder / "old.log").find("older layout"), std::string::npos);
    EXPECT_EQ(read_log_written, read_log_clean);
    expect_previous();
}

TEST_F(frame_open_test, an_autosave_recovery_sets_no_title_and_stays_unsaved)
{
    const fs::path autosave = put("x__3dauto.tmp", portal_with_tail("0\r\n[FINISH]\r\n"));
    ASSERT_EQ(open_model_file(autosave.c_str(), 1, nullptr, nullptr), 1);
    EXPECT_GT(joint_count, 0);
    EXPECT_EQ(std::string(model_path), "untitled.tlr");
    EXPECT_EQ(std::string(own_model_lock_name()), "");
    EXPECT_EQ(model_saved, 0);
}

TEST_F(frame_open_test, the_save_results_question_shows_what_exists_and_returns_the_choice)
{
    product_variant = 1;
    frame_solution_done = 1;
    dynamic_results_present = 0;
    results_saving = 0;
    struct seen_dialog {
        std::string question;
        UINT static_box = 0;
        BOOL dynamic_enabled = TRUE;
    } seen;
    plat_when_dialog("SAVERESULTS", [&seen](HWND dialog) {
        char text[200] = {};
        GetDlgItemText(dialog, 14010, text, sizeof text);
        seen.question = text;
        seen.static_box = IsDlgButtonChecked(dialog, 960);
        seen.dynamic_enabled = IsWindowEnabled(GetDlgItem(dialog, 961));
        plat_press_key(VK_RETURN);
    });
    EXPECT_EQ(ask_save_results_question(), 1);
    EXPECT_EQ(seen.question, "Dovar results are available. Would you like to save them?");
    EXPECT_EQ(seen.static_box, (UINT)BST_CHECKED);
    EXPECT_FALSE(seen.dynamic_enabled);
    EXPECT_EQ(results_saving, 1);

    product_variant = 3;
    results_saving = 0;
    plat_when_dialog("FNDSAVERESULTS", [](HWND) { plat_press_key(VK_ESCAPE); });
    EXPECT_EQ(ask_save_results_question(), 0);
    EXPECT_EQ(results_saving, 0);
    frame_solution_done = 0;
}

}  // namespace
