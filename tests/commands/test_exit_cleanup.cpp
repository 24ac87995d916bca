// What exit leaves behind: the autosave kept as the backup (or kept for recovery after a failed
// allocation), the run's scratch files gone, and the default files written unless the defaults
// were reset; the recent-files list it writes comes back at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/autosave.h"
#include "commands/exit_cleanup.h"
#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "settings/product_setup.h"
#include "settings/recent_files.h"
#include "settings/settings_values.h"
#include "tests/support/files.h"
#include "tests/support/program/exit_folders.h"

namespace fs = std::filesystem;

namespace {

class exit_cleanup_test : public testing::Test {
protected:
    int32_t saved_variant = product_variant;
    char saved_autosave[sizeof autosave_name_format] = {};
    void SetUp() override
    {
        product_variant = 3;
        std::memcpy(saved_autosave, autosave_name_format, sizeof saved_autosave);
        std::snprintf(autosave_name_format, sizeof autosave_name_format, "%s", "%s__fndauto.tmp");
        defaults_reset_this_run = 0;
        keep_autosave_on_exit = 0;
    }
    void TearDown() override
    {
        product_variant = saved_variant;
        std::memcpy(autosave_name_format, saved_autosave, sizeof saved_autosave);
        defaults_reset_this_run = 0;
        keep_autosave_on_exit = 0;
        recent_file_count = 0;
    }
};

TEST_F(exit_cleanup_test, the_autosave_becomes_the_backup_and_the_scratch_files_go)
{
    const exit_folders folders;
    write_file(folders / "__fndauto.tmp", "last autosave");
    write_file(folders / "__fndauto.bak", "older backup");
    for (const char* name : {"_3dstf.tmp", "fnd_lock.log", "kz_lock.log", "zerolock.log", "_FND_recovery.tmp",
                             "_3DFLR_recovery.__r", "keep.txt"})
        write_file(folders / name, "x");
    exit_cleanup();
    EXPECT_FALSE(fs::exists(folders / "__fndauto.tmp"));
    EXPECT_EQ(read_file(folders / "__fndauto.bak"), "last autosave");
    for (const char* name : {"_3dstf.tmp", "fnd_lock.log", "kz_lock.log", "zerolock.log", "_FND_recovery.tmp",
                             "_3DFLR_recovery.__r"})
        EXPECT_FALSE(fs::exists(folders / name)) << name;
    EXPECT_TRUE(fs::exists(folders / "keep.txt"));
    EXPECT_TRUE(fs::exists(folders / "_misc_fnd.def"));
    EXPECT_TRUE(fs::exists(folders / "_widths_fnd.def"));
    EXPECT_TRUE(fs::exists(folders / "_files_fnd.def"));
}

TEST_F(exit_cleanup_test, after_a_failed_allocation_the_autosave_stays_and_reset_defaults_skips_the_widths)
{
    const exit_folders folders;
    write_file(folders / "__fndauto.tmp", "last autosave");
    keep_autosave_on_exit = 1;
    defaults_reset_this_run = 1;
    exit_cleanup();
    EXPECT_EQ(read_file(folders / "__fndauto.tmp"), "last autosave");
    EXPECT_FALSE(fs::exists(folders / "__fndauto.bak"));
    EXPECT_TRUE(fs::exists(folders / "_misc_fnd.def"));
    EXPECT_FALSE(fs::exists(folders / "_widths_fnd.def"));
}

// The file ends without a line feed, holds one path a line, and reads back the same list; a model
// carried over from the 3D program writes the 3D program's list.
TEST_F(exit_cleanup_test, the_recent_files_list_reads_back_what_exit_wrote)
{
    const exit_folders folders;
    recent_file_count = 3;
    std::snprintf(recent_file_paths[0], recent_file_path_size, "/models/a b.fnd");
    std::snprintf(recent_file_paths[1], recent_file_path_size, "/models/c.fnd");
    std::snprintf(recent_file_paths[2], recent_file_path_size, "/models/d.fnd");
    write_recent_files();
    const std::string text = read_file(folders / "_files_fnd.def");
    EXPECT_NE(text.find("[RECENT_FILE_NAMES] <3>\r\n/models/a b.fnd\r\n/models/c.fnd\r\n/models/d.fnd\r\n"
                        "[END_RECENT_FILE_NAMES]"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 23), "[END_RECENT_FILE_NAMES]");
    recent_file_count = 0;
    recent_file_paths[1][0] = '\0';
    read_recent_files();
    EXPECT_EQ(recent_file_count, 3);
    EXPECT_STREQ(recent_file_paths[0], "/models/a b.fnd");
    EXPECT_STREQ(recent_file_paths[1], "/models/c.fnd");
    EXPECT_STREQ(recent_file_paths[2], "/models/d.fnd");

    tlr_model_in_fnd = 1;
    write_recent_files();
    tlr_model_in_fnd = 0;
    EXPECT_TRUE(fs::exists(folders / "_files_3d.def"));
}

TEST_F(exit_cleanup_test, a_short_or_oversized_recent_files_list_stays_in_bounds)
{
    const exit_folders folders;
    write_file(folders / "_files_fnd.def", "[VERSION]\n1.0;\n[END_VERSION]\n\n[RECENT_FILE_NAMES] <9>\n/x.fnd\n");
    read_recent_files();
    EXPECT_EQ(recent_file_count, recent_file_capacity);
    EXPECT_STREQ(recent_file_paths[0], "/x.fnd");
    EXPECT_STREQ(recent_file_paths[1], "");
}

}  // namespace
