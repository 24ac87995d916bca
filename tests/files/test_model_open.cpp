// Opening a foundation model: the model, its lock, its results and its place as the current model
// change together, and a file that cannot be opened changes none of them.
#include <gtest/gtest.h>

#include "sheets/input_grid_defs.h"
#include "sheets/result_tables.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/program/fnd_state.h"
#include "app/error_dialog.h"
#include "app/main_frame.h"
#include "files/model_file_lock.h"
#include "app/program_switching.h"
#include "commands/fnd_model_open.h"
#include "files/fnd_model_values.h"
#include "files/fnd_results_file.h"
#include "files/read_log.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/settings_values.h"
#include "units/unit_selection.h"
#include "tests/support/files.h"

namespace fs = std::filesystem;

namespace {

const std::string fixtures = TEST_FIXTURES;
const char* const pump_house_key = "123456789012345";

void replace_once(std::string& text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

std::string trimmed(const char* s)
{
    std::string t(s);
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

class model_open_test : public fnd_state_test {
protected:
    plat_test_session session;
    fs::path folder;
    fs::path pump;       // pump_house.fnd with one point the mesher made
    int32_t saved_autosave = 0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        register_program_resources();
        saved_autosave = autosave_interval;
        folder = fs::path(testing::TempDir()) / ("model_open_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        pump = folder / "pump_house.fnd";
        write_file(pump, pump_house_with_generated_point());
        std::snprintf(model_path, sizeof model_path, "%s", "untitled.fnd");
    }

    void TearDown() override
    {
        release_model_file_lock();
        fs::remove_all(folder);
        autosave_interval = saved_autosave;
        fnd_state_test::TearDown();
    }

    static std::string pump_house_with_generated_point()
    {
        std::string text = read_file(fixtures + "/pump_house.fnd");
        replace_once(text, "[.FND_POINT_LOCATIONS] <4>", "[.FND_POINT_LOCATIONS] <5>");
        replace_once(text, "[.END_FND_POINT_LOCATIONS]",
                     "\"G1                              \" 5.000000 4.000000 0 1000.000000 4 65535;\r\n"
                     "[.END_FND_POINT_LOCATIONS]");
        return text;
    }

    static std::string item_text(HWND dialog, int id)
    {
        char text[300] = {};
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }

    // The error dialog's first line, closed with Enter.
    std::string* expect_error_dialog()
    {
        static std::string shown;
        shown.clear();
        plat_when_dialog("ERRORDLG", [](HWND dialog) {
            shown = item_text(dialog, error_first_line_id);
            plat_press_key(VK_RETURN);
        });
        return &shown;
    }

    // A previous model the failed opens must leave as it was: pump_house, changed and unsaved.
    void open_previous_model()
    {
        ASSERT_EQ(open_fnd_model_file(pump.c_str(), 0), 1);
        fnd_points[0].x = 99.0;
        model_saved = 0;
    }
    void expect_previous_model() const
    {
        EXPECT_EQ(std::string(model_path), pump.string());
        EXPECT_EQ(std::string(own_model_lock_name()), pump.string() + ".lock");
        EXPECT_EQ(fnd_point_count, 4);
        EXPECT_EQ(fnd_points[0].x, 99.0);
        EXPECT_EQ(model_saved, 0);
    }
};

TEST_F(model_open_test, a_model_opens_with_its_lock_and_keeps_mesh_points_only_beside_its_results)
{
    fnd_model_fresh = 1;
    const std::string leftover = pump.string() + ".saving-q1w2e3";  // an interrupted save's
    write_file(leftover, "half a model");
    ASSERT_EQ(open_fnd_model_file(pump.c_str(), 0), 1);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(std::string(model_path), pump.string());
    EXPECT_EQ(std::string(own_model_lock_name()), pump.string() + ".lock");
    EXPECT_EQ(model_saved, 1);
    EXPECT_EQ(fnd_model_fresh, 0);
    EXPECT_EQ(read_log_written, read_log_clean);
    // No results file: the mesher's point goes.
    ASSERT_EQ(fnd_point_count, 4);
    EXPECT_EQ(trimmed(fnd_points[3].label), "P4");

    // Results saved beside this very file keep it.
    ASSERT_EQ(write_fnd_results_file(pump.c_str(), pump_house_key), 1);
    ASSERT_EQ(open_fnd_model_file(pump.c_str(), 0), 1);
    EXPECT_EQ(fnd_point_count, 5);
    EXPECT_TRUE(fs::exists(fnd_results_path(pump.c_str())));
    EXPECT_EQ(std::string(own_model_lock_name()), pump.string() + ".lock");
}

TEST_F(model_open_test, an_opened_model_fills_the_result_table_definitions_again)
{
    // The model's design codes decide result columns: what the previous model left is redone.
    build_input_grid_defs();
    result_grid_def* def = browser_table_for_id(30110);
    ASSERT_NE(def, nullptr);
    std::snprintf(def->grid.sheet_title, sizeof def->grid.sheet_title, "%s", "stale");
    ASSERT_EQ(open_fnd_model_file(pump.c_str(), 0), 1);
    EXPECT_STREQ(def->grid.sheet_title, "Point Reactions");
}

TEST_F(model_open_test, a_damaged_results_file_is_deleted_only_when_the_user_agrees)
{
    const std::string results = fnd_results_path(pump.c_str());
    write_file(results, "not a results file");
    expect_error_dialog();  // the results reader says why first
    plat_answer_message_box({IDYES, plat_box_key::none, "must be deleted", "Warning"});
    ASSERT_EQ(open_fnd_model_file(pump.c_str(), 0), 1);
    EXPECT_FALSE(fs::exists(results));
    EXPECT_EQ(fnd_point_count, 4);
    EXPECT_EQ(std::string(model_path), pump.string());

    // No: the file stays, and the program is left with an empty model that belongs to no file,
    // so that a Save cannot overwrite the model on disk with it.
    write_file(results, "not a results file");
    expect_error_dialog();
    plat_answer_message_box(IDNO);
    EXPECT_EQ(open_fnd_model_file(pump.c_str(), 0), 0);
    EXPECT_TRUE(fs::exists(results));
    EXPECT_EQ(fnd_point_count, 0);
    EXPECT_EQ(fnd_beam_count, 0);
    EXPECT_EQ(std::string(own_model_lock_name()), "");
    EXPECT_NE(std::string(model_path), pump.string());
    EXPECT_EQ(plat_message_box_log().back().flags & MB_DEFBUTTON2, (UINT)MB_DEFBUTTON2);
}

TEST_F(model_open_test, a_model_locked_by_another_user_is_refused_and_nothing_changes)
{
    open_previous_model();
    const fs::path theirs = folder / "theirs.fnd";
    write_file(theirs, read_file(pump));
    const std::string lock = theirs.string() + ".lock";
    struct holder_case {
        const char* owner;
        const char* message;
    } cases[] = {{"bob", "File %s is in use by: bob!"}, {"", "File %s is in use by another user!"}};
    for (const holder_case& c : cases) {
        SCOPED_TRACE(c.message);
        HANDLE other = CreateFileA(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(other, c.owner, (DWORD)std::strlen(c.owner), &written, nullptr);
        char expected[600];
        std::snprintf(expected, sizeof expected, c.message, theirs.c_str());
        plat_answer_message_box({IDOK, plat_box_key::none, expected, "File Error"});
        EXPECT_EQ(open_fnd_model_file(theirs.c_str(), 0), 0);
        CloseHandle(other);
        fs::remove(lock);
        expect_previous_model();
    }
}

TEST_F(model_open_test, unreadable_and_refused_files_leave_the_previous_model)
{
    open_previous_model();
    // A file that does not exist.
    const fs::path missing = folder / "missing.fnd";
    plat_answer_message_box({IDOK, plat_box_key::none, "Unable to open " + missing.string() + " !", "File Error"});
    EXPECT_EQ(open_fnd_model_file(missing.c_str(), 0), 0);
    expect_previous_model();

    // A pipe (which would block the read until something writes to it) and a folder named like a
    // model are refused at once.
    const fs::path pipe = folder / "pipe.fnd", directory = folder / "folder.fnd";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(directory);
    for (const fs::path& odd : {pipe, directory}) {
        plat_answer_message_box({IDOK, plat_box_key::none, "Unable to open " + odd.string() + " !", "File Error"});
        EXPECT_EQ(open_fnd_model_file(odd.c_str(), 0), 0);
        expect_previous_model();
    }

    // A file the reader refuses, and one that holds no foundation model: the read log says why.
    std::string dangling = read_file(pump);
    replace_once(dangling, "19 1 2 5 0 -1", "19 1 9 5 0 -1");
    // One changed byte in a section tag would otherwise drop the whole section without a word.
    std::string end_damaged = read_file(pump), start_damaged = end_damaged, end_missing = end_damaged;
    replace_once(end_damaged, "[END_FND_LAYOUTS]", "[END_FND_LAYOUTZ]");
    replace_once(start_damaged, "[.FND_BEAMS]", "[.FND_BEAMZ]");
    replace_once(end_missing, "[.END_FND_CONC_MATERIAL]", "");
    struct refused_case {
        const char* name;
        std::string text;
        const char* logged;
    } cases[] = {{"dangling.fnd", dangling, "Point 9 does not exist."},
                 {"empty.fnd", "[Tellar_INPUT_DATA]\r\n[Tellar_FINISH]\r\n", "holds no Grundo model"},
                 {"end_damaged.fnd", end_damaged, "[END_FND_LAYOUTZ]  This end tag closes no section."},
                 {"start_damaged.fnd", start_damaged, "[.END_FND_BEAMS]  This end tag closes no section."},
                 {"end_missing.fnd", end_missing,
                  "[.FND_CONC_MATERIAL]  The section has no end tag [.END_FND_CONC_MATERIAL]."}};
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path bad = folder / c.name;
        write_file(bad, c.text);
        std::string* shown = expect_error_dialog();
        EXPECT_EQ(open_fnd_model_file(bad.c_str(), 0), 0);
        EXPECT_EQ(*shown, "Errors were found while reading Input File.");
        EXPECT_EQ(read_log_written, read_log_clean);
        const std::string log = read_file(folder / (bad.stem().string() + ".log"));
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(bad.string() + ".lock"));
        expect_previous_model();
    }
}

// A model whose read log cannot be named (a path of 260 characters or more, or a model named
// like its own log) is refused before anything is read: the previous model, its path, lock and
// saved state stay, so a later Save cannot write the refused file's tables over it.
TEST_F(model_open_test, a_model_without_a_read_log_is_refused_before_it_is_read)
{
    open_previous_model();
    const fs::path deep = folder / std::string(250, 'd');
    fs::create_directories(deep);
    const fs::path long_path = deep / "pump_house.fnd";
    const fs::path log_named = folder / "pump_house.log";
    for (const fs::path& path : {long_path, log_named}) {
        SCOPED_TRACE(path.filename().string());
        fs::copy_file(pump, path, fs::copy_options::overwrite_existing);
        std::string* shown = expect_error_dialog();
        EXPECT_EQ(open_fnd_model_file(path.c_str(), 0), 0);
        EXPECT_EQ(shown->rfind("Errors were found while reading Input File.", 0), 0u) << *shown;
        expect_previous_model();
        EXPECT_EQ(fnd_points[0].x, 99.0);
    }
}

TEST_F(model_open_test, autosave_recovery_reports_a_failure_and_recovers_an_unsaved_model)
{
    autosave_interval = 300;
    const fs::path autosave = folder / "x__fndauto.tmp";
    plat_answer_message_box({IDOK, plat_box_key::none, "Unable to read Automatic Save file!", "Autosave File Error"});
    EXPECT_EQ(open_fnd_model_file(autosave.c_str(), 1), 0);
    EXPECT_EQ(autosave_interval, 0);

    // Recovered: the model is the only copy once the autosave file goes, so it is not saved; it
    // keeps the untitled path and takes no lock.
    write_file(autosave, read_file(pump));
    ASSERT_EQ(open_fnd_model_file(autosave.c_str(), 1), 1);
    EXPECT_EQ(fnd_point_count, 4);
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(std::string(model_path), "untitled.fnd");
    EXPECT_EQ(std::string(own_model_lock_name()), "");
}

TEST_F(model_open_test, the_values_of_an_opened_model_come_back_for_a_save)
{
    ASSERT_EQ(open_fnd_model_file(pump.c_str(), 0), 1);
    fnd_model_file_values values;
    collect_fnd_model_file_values(&values);
    const int32_t units[fnd_unit_choice_count] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    for (int32_t i = 0; i < fnd_unit_choice_count; ++i)
        EXPECT_EQ(values.units[i], units[i]) << i;
    EXPECT_EQ(units_selection.lengths, 1);
    EXPECT_EQ(std::string(values.project.title), "Pump house");
    // B1 names no layout ("Optimize"), so none goes back into the file.
    EXPECT_EQ(values.rebar_layouts.beam_layout_count, 0);

    // File New forgets them.
    clear_model();
    collect_fnd_model_file_values(&values);
    EXPECT_EQ(values.project.title[0], '\0');
}

}  // namespace
