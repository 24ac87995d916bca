#include "commands/fnd_model_save.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/program/fnd_state.h"
#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "core/warning_log.h"
#include "files/fnd_model_values.h"
#include "files/fnd_model_writer.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "files/integrity_key.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/recent_files.h"
#include "settings/settings_values.h"
#include "tests/support/files.h"

namespace fs = std::filesystem;

namespace {

// The key a model file carries: the line after its key tag, without the ';'.
std::string key_in_model(const std::string& text)
{
    const std::string tag = "[FND_DATA_INTEGRITY_KEY] <1>\r\n";
    const size_t at = text.find(tag);
    if (at == std::string::npos)
        return {};
    const size_t start = at + tag.size();
    return text.substr(start, text.find(';', start) - start);
}

std::string writer_text(const std::string& key)
{
    fnd_model_file_values values;
    clear_fnd_model_file_values(&values);
    collect_fnd_model_file_values(&values);
    std::string text;
    format_fnd_model_text(text, values, key.c_str(), 0);
    std::string crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// Makes every write past `bytes` fail, as a full disk would, for the life of the object.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~file_size_limit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    sighandler_t previous_ = nullptr;
};

// A model with one solved combination and its results, saved into a folder of its own.
class fnd_model_save_test : public fnd_state_test {
protected:
    plat_test_session session;
    fs::path folder;
    fs::path model;
    int32_t saved_results_setting = 1;
    int32_t saved_interval = 0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        register_program_resources();
        create_pens_brushes();
        create_fonts();
        clear_fnd_results_store();
        clear_all_warning_logs();
        folder = fs::temp_directory_path() / ("fnd_save_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        model = folder / "house.fnd";
        std::snprintf(untitled_name, sizeof untitled_name, "%s", "UNTITLED.FND");
        saved_results_setting = saveresults;
        saved_interval = autosave_interval;
        recent_file_count = 0;
        fill_solution();
    }

    void TearDown() override
    {
        delete_fnd_save_recovery_copy();
        fs::remove_all(folder);
        saveresults = saved_results_setting;
        autosave_interval = saved_interval;
        recent_file_count = 0;
        clear_fnd_results_store();
        clear_all_warning_logs();
        fnd_results_available = 0;
        delete_fonts();
        delete_pens_brushes();
        fnd_state_test::TearDown();
    }

    void fill_solution()
    {
        fnd_point_count = 2;
        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        fnd_LC_data[0].solve = fnd_LC_data[0].solved = 1;
        fnd_LC_data[0].service = 1;
        fnd_combination_results& lc = fnd_results_for_combination(0);
        lc.deflections[1].header.item = 1;
        lc.deflections[1].values[1] = -0.25;
        fnd_results_available = 1;
    }

    std::string results_file() const { return fnd_results_path(model.c_str()); }

    int32_t save() { return write_fnd_model_file(model.c_str(), 0, nullptr, nullptr, nullptr); }

    // An old save beside which the next one is tried.
    void put_old_files()
    {
        write_file(model, "old model\r\n");
        write_file(results_file(), "old results");
    }
};

// An interrupted save leaves "<file>.saving-XXXXXX"; the next save of that model removes it
// (and the results file's), leaving anything else alone.
TEST_F(fnd_model_save_test, LeftoversOfAnInterruptedSaveGoWithTheNextSave)
{
    saveresults = 0;
    const std::string m = model.string();
    const std::string stale = m + ".saving-a1B2c3", stale_results = results_file() + ".saving-Zz9yX8";
    const std::string unlike[] = {m + ".saving-abc", m + ".saving-abcdefg", m + "x.saving-a1B2c3"};
    write_file(stale, "half a model");
    write_file(stale_results, "half the results");
    for (const std::string& keep : unlike)
        write_file(keep, "not ours");
    fill_solution();
    ASSERT_EQ(save(), 1);
    ASSERT_TRUE(std::filesystem::exists(results_file()));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(stale_results));
    for (const std::string& keep : unlike)
        EXPECT_TRUE(std::filesystem::exists(keep)) << keep;
    // No temporary of this save is left either.
    int32_t temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(model.parent_path()))
        temporaries += entry.path().string().find(".saving-") != std::string::npos;
    EXPECT_EQ(temporaries, 3);  // the three that are not this model's leftovers
}

// Saving through a symbolic link writes the file it leads to; the link stays a link.
TEST_F(fnd_model_save_test, SaveThroughALinkWritesItsTarget)
{
    saveresults = 2;
    const fs::path real = folder / "real.fnd", alias = folder / "alias.fnd";
    write_file(real, "old model\r\n");
    fs::create_symlink(real, alias);
    ASSERT_EQ(write_fnd_model_file(alias.c_str(), 0, nullptr, nullptr, nullptr), 1);
    EXPECT_TRUE(fs::is_symlink(alias));
    EXPECT_NE(read_file(real).find("[FINISH]"), std::string::npos);
}

// A name typed in the program's single-byte set ("é" is 0xE9) is saved under its UTF-8
// spelling, model and results, and reads back under the name the program holds.
TEST_F(fnd_model_save_test, ASingleByteNameIsSavedInUtf8AndReadsBack)
{
    saveresults = 0;
    const std::string typed = (folder / "caf\xE9.fnd").string();
    ASSERT_EQ(write_fnd_model_file(typed.c_str(), 0, nullptr, nullptr, nullptr), 1);
    const std::string text = read_file(folder / "caf\xC3\xA9.fnd");
    EXPECT_NE(text.find("[FINISH]"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "caf\xE9.fnd"));
    EXPECT_FALSE(read_file(folder / "caf\xC3\xA9.__f").empty());
    EXPECT_EQ(read_fnd_results_file(typed.c_str(), key_in_model(text).c_str()), fnd_results_read);
}

TEST_F(fnd_model_save_test, SavedFileIsTheWritersTextAndResultsCarryItsKey)
{
    saveresults = 0;
    int64_t count = -1;
    ASSERT_EQ(write_fnd_model_file(model.c_str(), 0, nullptr, &count, nullptr), 1);
    const std::string text = read_file(model);
    const std::string key = key_in_model(text);
    EXPECT_EQ(is_integrity_key(key.c_str()), 1) << key;
    EXPECT_EQ(text, writer_text(key));
    EXPECT_EQ(count, static_cast<int64_t>(text.size()));
    EXPECT_NE(read_file(results_file()).find("[DATA_INTEGRITY_KEY] <1>\n" + key + ";\n"), std::string::npos);

    // The model now lives at the saved path and heads the recent files.
    EXPECT_STREQ(model_path, model.c_str());
    ASSERT_EQ(recent_file_count, 1);
    EXPECT_STREQ(recent_file_paths[0], model.c_str());

    // The results read back under that key.
    clear_fnd_results_store();
    fnd_results_available = 0;
    fnd_LC_data[0].solved = 0;
    ASSERT_EQ(read_fnd_results_file(model.c_str(), key.c_str()), fnd_results_read);
    EXPECT_EQ(fnd_results_available, 1);
    ASSERT_GE(fnd_results.combinations.size(), 1u);
    EXPECT_EQ(fnd_results.combinations[0].deflections[1].values[1], -0.25);

    // Each save has a key of its own, and the old results go with the old key.
    ASSERT_EQ(save(), 1);
    const std::string second_key = key_in_model(read_file(model));
    EXPECT_NE(second_key, key);
    EXPECT_EQ(read_fnd_results_file(model.c_str(), second_key.c_str()), fnd_results_read);
}

TEST_F(fnd_model_save_test, ResultsSettingDecidesWhetherResultsAreWritten)
{
    struct row {
        int32_t setting;
        int32_t available;
        bool written;
    };
    for (row r : {row{0, 1, true}, row{2, 1, false}, row{0, 0, false}}) {
        put_old_files();
        saveresults = r.setting;
        fnd_results_available = r.available;
        ASSERT_EQ(save(), 1) << r.setting;
        // The old results never survive a save: they belong to the old key.
        EXPECT_EQ(fs::exists(results_file()), r.written) << r.setting << r.available;
        if (r.written) {
            EXPECT_NE(read_file(results_file()), "old results");
        }
    }
    // Asked: the answer decides; Don't Save leaves no results beside the new save either.
    for (int key : {VK_ESCAPE, VK_RETURN}) {
        put_old_files();
        saveresults = 1;
        fnd_results_available = 1;
        bool asked = false;
        plat_when_dialog("FNDSAVERESULTS", [&asked, key](HWND) {
            asked = true;
            plat_press_key(key);
        });
        ASSERT_EQ(save(), 1);
        EXPECT_TRUE(asked);
        EXPECT_EQ(fs::exists(results_file()), key == VK_RETURN);
    }
    saveresults = 2;
    ASSERT_EQ(save(), 1);
    // Opening that model then finds no results.
    const std::string key = key_in_model(read_file(model));
    EXPECT_EQ(read_fnd_results_file(model.c_str(), key.c_str()), fnd_results_absent);
}

TEST_F(fnd_model_save_test, ShortWriteKeepsTheOldFilesAndReportsTheError)
{
    saveresults = 0;
    put_old_files();
    std::snprintf(model_path, sizeof model_path, "%s", "/elsewhere/previous.fnd");
    std::string shown;
    plat_when_dialog("ERRORDLG", [&shown](HWND dialog) {
        char text[600] = {};
        GetDlgItemText(dialog, error_first_line_id, text, sizeof text);
        shown = text;
        plat_press_key(VK_RETURN);
    });
    int32_t written = 0;
    {
        file_size_limit limit(200);
        written = save();
    }
    EXPECT_EQ(written, 0);
    EXPECT_NE(shown.find("Possible error writing " + model.string()), std::string::npos) << shown;
    EXPECT_EQ(read_file(model), "old model\r\n");
    EXPECT_EQ(read_file(results_file()), "old results");
    EXPECT_STREQ(model_path, "/elsewhere/previous.fnd");
    EXPECT_EQ(recent_file_count, 0);
    int32_t files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 2);  // no partial file left behind
    EXPECT_EQ(error_id, 0);  // shown and cleared
}

TEST_F(fnd_model_save_test, FolderThatCannotBeWrittenIsReported)
{
    const fs::path nowhere = folder / "missing" / "house.fnd";
    plat_answer_message_box(plat_box_answer{IDOK, plat_box_key::none, "Unable to open " + nowhere.string() + " !",
                                            "File Error", false});
    EXPECT_EQ(write_fnd_model_file(nowhere.c_str(), 0, nullptr, nullptr, nullptr), 0);
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(fnd_model_save_test, UntitledNameIsRefusedWhateverItsCase)
{
    const fs::path untitled = folder / "untitled.fnd";
    plat_answer_message_box(
        plat_box_answer{IDOK, plat_box_key::none, "Can't use a file name of \" UNTITLED.FND \" !", "File Error", false});
    EXPECT_EQ(write_fnd_model_file(untitled.c_str(), 0, nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(fnd_model_save_test, OldModelIsKeptAsTheRecoveryCopy)
{
    saveresults = 2;
    write_file(model, "old model\r\n");
    ASSERT_EQ(save(), 1);
    const std::string copy = (folder / "house_VEXA_recovery_.fnd").string();
    EXPECT_EQ(fnd_save_recovery_path(model.c_str()), copy);
    EXPECT_EQ(read_file(copy), "old model\r\n");
    EXPECT_STREQ(fnd_save_recovery_copy(), copy.c_str());
    delete_fnd_save_recovery_copy();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(fnd_save_recovery_path("a.b/model"), "a.b/model_VEXA_recovery_");
}

TEST_F(fnd_model_save_test, AutosaveWritesOnlyItsFileAndLeavesTheTitle)
{
    put_old_files();
    saveresults = 0;
    autosave_interval = 300;
    std::snprintf(model_path, sizeof model_path, "%s", model.c_str());
    const fs::path autosave = folder / "__fndauto.tmp";
    ASSERT_EQ(write_fnd_model_file(autosave.c_str(), 1, nullptr, nullptr, nullptr), 1);
    const std::string text = read_file(autosave);
    EXPECT_EQ(text, writer_text(key_in_model(text)));
    EXPECT_EQ(read_file(results_file()), "old results");
    EXPECT_FALSE(fs::exists(fnd_results_path(autosave.c_str())));
    EXPECT_STREQ(model_path, model.c_str());
    EXPECT_EQ(recent_file_count, 0);

    // Switched off, nothing is written.
    fs::remove(autosave);
    autosave_interval = 0;
    EXPECT_EQ(write_fnd_model_file(autosave.c_str(), 1, nullptr, nullptr, nullptr), 0);
    EXPECT_FALSE(fs::exists(autosave));
}

TEST_F(fnd_model_save_test, FoundationPartContinuesAnOpenFileWithItsKeyAndCount)
{
    saveresults = 2;
    const fs::path combined = folder / "tower.3dd";
    FILE* file = std::fopen(combined.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string head = "[Tellar_FINISH]\r\n1\r\n";
    std::fwrite(head.data(), 1, head.size(), file);
    int64_t count = static_cast<int64_t>(head.size());
    ASSERT_EQ(write_fnd_model_file(combined.c_str(), 0, file, &count, "1234567"), 1);
    const std::string text = read_file(combined);
    EXPECT_EQ(count, static_cast<int64_t>(text.size()));
    EXPECT_EQ(text, head + writer_text("1234567"));
}

TEST_F(fnd_model_save_test, RecentFilesMoveUpAndTheOldestDrops)
{
    const char* names[] = {"a.fnd", "b.fnd", "c.fnd", "d.fnd", "e.fnd"};
    for (const char* name : names)
        note_recent_model_file(name);
    ASSERT_EQ(recent_file_count, 5);
    EXPECT_STREQ(recent_file_paths[0], "e.fnd");
    note_recent_model_file("C.FND");  // there already, compared without case
    EXPECT_EQ(recent_file_count, 5);
    EXPECT_STREQ(recent_file_paths[0], "C.FND");
    EXPECT_STREQ(recent_file_paths[1], "e.fnd");
    EXPECT_STREQ(recent_file_paths[2], "d.fnd");
    EXPECT_STREQ(recent_file_paths[3], "b.fnd");
    note_recent_model_file("f.fnd");
    EXPECT_STREQ(recent_file_paths[0], "f.fnd");
    EXPECT_STREQ(recent_file_paths[4], "b.fnd");  // a.fnd dropped off the end
}

}  // namespace
