// The units default file: its text, its name per program, reading it back, and a failed write
// that leaves the old file as it was.
#include "units/units_default_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/product_variant.h"
#include "settings/product_setup.h"
#include "tests/support/scratch_folder.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

class units_default_file : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memcpy(saved_folder_, data_folder, sizeof saved_folder_);
        saved_variant_ = product_variant;
        saved_version_ = fnd_version;
        saved_frame_ = frame_version;
        saved_floor_ = floor_version;
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder_.path().c_str());
        product_variant = 3;
        fnd_version = 1.0;
        reset_unit_factors();
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder_, sizeof saved_folder_);
        product_variant = saved_variant_;
        fnd_version = saved_version_;
        frame_version = saved_frame_;
        floor_version = saved_floor_;
        reset_unit_factors();
    }
    std::string path() const
    {
        char text[700];
        units_defaults_path(text, sizeof text);
        return text;
    }
    void write_file(const std::string& body) { std::ofstream(path(), std::ios::binary) << body; }
    std::string contents() const
    {
        std::ifstream in(path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    scratch_folder folder_;

private:
    char saved_folder_[sizeof data_folder];
    int32_t saved_variant_ = 3;
    double saved_version_ = 0.0, saved_frame_ = 0.0, saved_floor_ = 0.0;
};

TEST_F(units_default_file, is_named_for_the_program)
{
    const struct {
        int32_t variant;
        const char* name;
    } cases[] = {{0, "_units_3d_kz.def"}, {1, "_units_2d.def"}, {2, "_units_3d_kz.def"}, {3, "_units_fnd.def"}};
    for (const auto& c : cases) {
        product_variant = c.variant;
        EXPECT_EQ(path(), std::string(data_folder) + c.name) << c.variant;
    }
}

TEST_F(units_default_file, writes_the_version_and_fifteen_sections_with_crlf)
{
    units_selection.lengths = 0;  // feet
    units_selection.forces = 2;
    display_fractions = 1;
    ASSERT_TRUE(write_units_defaults());
    const std::string text = contents();
    EXPECT_EQ(text.rfind("[UNITS]\r\n\r\n[.VERSION]\r\n1.000000;\r\n[.END_VERSION]\r\n\r\n"
                         "[.LENGTHS]\r\n0 ;\r\n[.END_LENGTHS]\r\n\r\n[.DIMENSIONS]\r\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("[.FORCES]\r\n2 ;\r\n[.END_FORCES]"), std::string::npos);
    EXPECT_NE(text.find("[.DISPLAY_FRACTIONS]\r\n1 ;\r\n"), std::string::npos);
    EXPECT_NE(text.find("[.CONSISTENT_UNITS]\r\n0 ;\r\n[.END_CONSISTENT_UNITS]\r\n\r\n[END_UNITS]"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 11), "[END_UNITS]");

    // Two version numbers in the floor and 3D frame programs.
    product_variant = 2;
    frame_version = 2.5;
    floor_version = 3.25;
    EXPECT_NE(units_defaults_text().find("[.VERSION]\n2.500000 3.250000;\n"), std::string::npos);
}

TEST_F(units_default_file, reads_back_what_it_wrote)
{
    const int32_t metric[unit_kind_count] = {2, 2, 2, 7, 3, 2, 1, 2, 4, 4, 5, 2, 2};
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        unit_choice_of(units_selection, kind) = metric[kind - 1];
    ASSERT_TRUE(write_units_defaults());
    set_default_units();
    read_units_defaults();
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        EXPECT_EQ(unit_choice_of(units_selection, kind), metric[kind - 1]) << kind;
}

TEST_F(units_default_file, keeps_fields_that_are_missing_or_out_of_range)
{
    units_selection.lengths = 0;
    units_selection.moments = 1;
    write_file("[UNITS]\r\n[.LENGTHS]\r\n4 ;\r\n[.END_LENGTHS]\r\n[.FORCES]\r\n99 ;\r\n[.END_FORCES]\r\n"
               "[.DIMENSIONS]\r\n-1 ;\r\n[.END_DIMENSIONS]\r\n[END_UNITS]");
    read_units_defaults();
    EXPECT_EQ(units_selection.lengths, 4);
    EXPECT_EQ(units_selection.forces, 0);
    EXPECT_EQ(units_selection.dimensions, 0);
    EXPECT_EQ(units_selection.moments, 1);

    // Without its frame the file changes nothing; consistent units give the kip-inch set.
    write_file("[.LENGTHS]\r\n2 ;\r\n[.END_LENGTHS]\r\n");
    read_units_defaults();
    EXPECT_EQ(units_selection.lengths, 4);
    write_file("[UNITS]\r\n[.LENGTHS]\r\n2 ;\r\n[.END_LENGTHS]\r\n[.CONSISTENT_UNITS]\r\n1 ;\r\n"
               "[.END_CONSISTENT_UNITS]\r\n[END_UNITS]");
    read_units_defaults();
    EXPECT_EQ(units_selection.lengths, 1);
    EXPECT_EQ(units_selection.consistent_units, 0);
}

TEST_F(units_default_file, a_failed_write_leaves_the_old_file)
{
    write_file("old");
    std::filesystem::create_directory(path() + ".tmp");  // the temporary file cannot be made
    EXPECT_FALSE(write_units_defaults());
    EXPECT_EQ(contents(), "old");
}

}  // namespace
