#include "app/autosave.h"
#include "app/main_frame.h"
#include "core/product_variant.h"
#include "platform/testing.h"
#include "settings/product_setup.h"
#include "settings/settings_values.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A foundation program with autosave every 5 minutes, writing into a folder of its own.
class Autosave : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("autosave_test_" + std::to_string(getpid()));
        fs::create_directories(folder);
        saved_folder = data_folder;
        saved_format = autosave_name_format;
        saved_interval = autosave_interval;
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
        std::snprintf(autosave_name_format, sizeof autosave_name_format, "%s", "%s__fndauto.tmp");
        autosave_interval = 300;
        elapsed_seconds = 0;
        last_autosave_second = 0;
        solution_running = 0;
        attached_to_3d = 0;
        file = (folder / "__fndauto.tmp").string();
    }
    void TearDown() override
    {
        std::snprintf(data_folder, sizeof data_folder, "%s", saved_folder.c_str());
        std::snprintf(autosave_name_format, sizeof autosave_name_format, "%s", saved_format.c_str());
        autosave_interval = saved_interval;
        elapsed_seconds = 0;
        last_autosave_second = 0;
        fs::remove_all(folder);
    }
    // One timer tick at the given second.
    void tick_at(int32_t second)
    {
        elapsed_seconds = second;
        autosave_tick();
    }
    product_variant_guard variant{3};
    fs::path folder;
    std::string file, saved_folder, saved_format;
    int32_t saved_interval = 0;
};

TEST_F(Autosave, WritesWhenMoreThanTheIntervalHasPassed)
{
    tick_at(300);
    EXPECT_FALSE(fs::exists(file));
    tick_at(301);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(last_autosave_second, 301);
    const std::string text = read_file(file);
    EXPECT_NE(text.find("[FINISH]"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // no temporary left

    fs::remove(file);
    tick_at(601);
    EXPECT_FALSE(fs::exists(file));
    tick_at(602);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(last_autosave_second, 602);
}

TEST_F(Autosave, NothingWhileSolvingOrSwitchedOff)
{
    solution_running = 1;
    tick_at(1000);
    solution_running = 0;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(last_autosave_second, 0);

    autosave_interval = 0;
    tick_at(2000);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Autosave, FailedWriteKeepsTheOldCopySwitchesOffAndTellsTheUser)
{
    { std::ofstream(file) << "earlier copy"; }

    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "Unable to write Automatic Save file!\nAutomatic Save has now been disabled!";
    answer.caption_contains = "Autosave File Error";
    plat_answer_message_box(answer);
    {
        // Every write past 100 bytes fails, as on a full disk.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        auto previous = signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &small);
        tick_at(301);
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, previous);
    }
    EXPECT_EQ(autosave_interval, 0);
    EXPECT_EQ(last_autosave_second, 301);
    EXPECT_EQ(read_file(file), "earlier copy");

    tick_at(5000);  // no second message: none is queued
}

TEST_F(Autosave, NoFileNothingAsked)
{
    EXPECT_EQ(autosave_recover(), 0);
}

TEST_F(Autosave, DeclinedRecoveryDeletesTheFile)
{
    { std::ofstream(file) << "crashed run"; }
    plat_box_answer answer;
    answer.result = IDNO;
    answer.text_contains = "An automatic save file for Grundo has been detected.\nWould you like to recover the data";
    answer.caption_contains = "Recover Autosave Data";
    plat_answer_message_box(answer);
    EXPECT_EQ(autosave_recover(), 0);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Autosave, UnreadableRecoveryKeepsTheFileAndSaysWhere)
{
    { std::ofstream(file) << "crashed run"; }
    plat_answer_message_box(IDYES);
    plat_box_answer kept;
    kept.result = IDOK;
    kept.text_contains = file;
    plat_answer_message_box(kept);
    EXPECT_EQ(autosave_recover(), 0);
    EXPECT_EQ(read_file(file), "crashed run");
}

TEST_F(Autosave, OtherProgramsNameThemselves)
{
    const char* const names[] = {"Kazmira", "Dovar", "Tellar"};
    for (int32_t variant = 0; variant < 3; ++variant) {
        product_variant_guard other(variant);
        { std::ofstream(file) << "x"; }
        plat_box_answer answer;
        answer.result = IDNO;
        answer.text_contains = std::string("An automatic save file for ") + names[variant] + " has";
        plat_answer_message_box(answer);
        EXPECT_EQ(autosave_recover(), 0);
    }
}

} // namespace
