// Reset All Program Defaults: the program's default files go (other programs' stay), the report
// names file holds the built-in reports again, exit no longer writes the widths; No changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/exit_cleanup.h"
#include "commands/reset_defaults.h"
#include "core/product_variant.h"
#include "files/model_paths.h"
#include "platform/testing_answers.h"
#include "settings/settings_values.h"
#include "tests/support/files.h"
#include "tests/support/program/exit_folders.h"

namespace fs = std::filesystem;

namespace {

class reset_defaults_test : public testing::Test {
protected:
    int32_t saved_variant = product_variant;
    int32_t saved_region = default_region;
    void SetUp() override
    {
        product_variant = 3;
        defaults_reset_this_run = 0;
    }
    void TearDown() override
    {
        product_variant = saved_variant;
        default_region = saved_region;
        defaults_reset_this_run = 0;
    }
};

TEST_F(reset_defaults_test, the_programs_default_files_go_and_the_region_defaults_come_in)
{
    const exit_folders folders;
    for (const char* name : {"_global_fnd.def", "_LC_fnd.def", "_glob.def", "detail.def", "_global_2d.def",
                             "_units_3d_kz.def"})
        write_file(folders / name, "x");
    default_region = 1;  // CANADA
    fs::create_directories(folders / "vexa__region_defaults/CANADA");
    write_file(folders / "vexa__region_defaults/CANADA/_units_fnd.def", "metric");
    write_file(folders / "vexa__region_defaults/CANADA/_units_2d.def", "other program");

    plat_answer_message_box({IDYES, plat_box_key::none, "ALL program defaults", "Reset Defaults"});
    plat_answer_message_box({IDOK, plat_box_key::none, "restart", ""});
    reset_all_program_defaults(nullptr);

    for (const char* name : {"_global_fnd.def", "_LC_fnd.def", "_glob.def", "detail.def"})
        EXPECT_FALSE(fs::exists(folders / name)) << name;
    EXPECT_TRUE(fs::exists(folders / "_global_2d.def"));
    EXPECT_TRUE(fs::exists(folders / "_units_3d_kz.def"));
    EXPECT_EQ(read_file(folders / "_units_fnd.def"), "metric");
    EXPECT_FALSE(fs::exists(folders / "_units_2d.def"));
    EXPECT_EQ(defaults_reset_this_run, 1);

    const std::string reports = read_file(folders / "fnd_repts.fil");
    EXPECT_EQ(reports.substr(0, 6), "1\r\n4\r\n");
    EXPECT_NE(reports.find("\r\nAll Input\r\n"), std::string::npos);
}

TEST_F(reset_defaults_test, no_keeps_every_file)
{
    const exit_folders folders;
    write_file(folders / "_global_fnd.def", "x");
    plat_answer_message_box({IDNO, plat_box_key::none, "ALL program defaults", "Reset Defaults"});
    reset_all_program_defaults(nullptr);
    EXPECT_TRUE(fs::exists(folders / "_global_fnd.def"));
    EXPECT_FALSE(fs::exists(folders / "fnd_repts.fil"));
    EXPECT_EQ(defaults_reset_this_run, 0);
}

}  // namespace
