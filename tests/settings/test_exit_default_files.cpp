// The default files kept between runs that exit writes and start-up reads: the misc options, the
// column widths, and the drawing grid and snap that File New starts from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/product_variant.h"
#include "settings/drawing_grid_settings.h"
#include "settings/grid_col_widths.h"
#include "settings/misc_defaults.h"
#include "settings/new_model_options.h"
#include "settings/product_setup.h"
#include "settings/saved_drawing_grids.h"
#include "settings/startup_loaders.h"
#include "settings/widths_defaults.h"
#include "units/unit_factors.h"

namespace fs = std::filesystem;

namespace {

class exit_default_files : public testing::Test {
protected:
    fs::path folder;
    char saved_folder[sizeof data_folder] = {};
    int32_t saved_variant = 0;
    double saved_length = 1.0;

    void SetUp() override
    {
        saved_variant = product_variant;
        product_variant = 3;
        saved_length = length_unit_factor;
        std::memcpy(saved_folder, data_folder, sizeof data_folder);
        folder = fs::path(testing::TempDir()) / ("exit_default_files_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
        for (grid_width_entry& e : grid_col_widths) {
            e.table_id = 0;
            for (int32_t& w : e.widths)
                w = 60;
        }
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder, sizeof data_folder);
        product_variant = saved_variant;
        length_unit_factor = saved_length;
        fs::remove_all(folder);
    }
    void write(const char* name, const std::string& text) const
    {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string read(const char* name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(exit_default_files, misc_options_written_at_exit_come_back_at_the_next_start)
{
    open_global_parameters_with_new = 1;
    print_symbol_scale = 1.25;
    print_text_scale = 0.75;
    print_title_bar = 0;
    for (int32_t k = 0; k < report_printing_option_count; ++k)
        report_printing_options[k] = k + 1;
    for (int32_t k = 0; k < apply_option_count; ++k)
        apply_options[k] = k % 2;
    ASSERT_TRUE(write_misc_defaults());
    const std::string text = read("_misc_fnd.def");
    EXPECT_NE(text.find("[.APPLY_OPTIONS]\r\n0 1 0 1 0 1 0 1 0 1 0 1 0 ;\r\n[.END_APPLY_OPTIONS]"), std::string::npos);
    EXPECT_NE(text.find("[.PRINT_OPTIONS]\r\n1.250000 0.750000 0 ;"), std::string::npos);

    open_global_parameters_with_new = 0;
    print_symbol_scale = print_text_scale = 0.5;
    print_title_bar = 1;
    for (int32_t& v : report_printing_options)
        v = 0;
    for (int32_t& v : apply_options)
        v = 0;
    read_misc_defaults();
    EXPECT_EQ(open_global_parameters_with_new, 1);
    EXPECT_DOUBLE_EQ(print_symbol_scale, 1.25);
    EXPECT_DOUBLE_EQ(print_text_scale, 0.75);
    EXPECT_EQ(print_title_bar, 0);
    EXPECT_EQ(report_printing_options[4], 5);
    EXPECT_EQ(apply_options[1], 1);
    EXPECT_EQ(apply_options[12], 0);
}

// A value that does not convert keeps its option and the later ones of the same line; the other
// sections are still read.
TEST_F(exit_default_files, a_bad_misc_value_keeps_the_rest_of_its_line)
{
    print_symbol_scale = 0.5;
    print_text_scale = 0.5;
    print_title_bar = 1;
    apply_options[0] = 0;
    write("_misc_fnd.def", "[MISC]\n[.PRINT_OPTIONS]\n2.0 x 0 ;\n[.END_PRINT_OPTIONS]\n"
                           "[.APPLY_OPTIONS]\n1 ;\n[.END_APPLY_OPTIONS]\n[END_MISC]\n");
    read_misc_defaults();
    EXPECT_DOUBLE_EQ(print_symbol_scale, 2.0);
    EXPECT_DOUBLE_EQ(print_text_scale, 0.5);
    EXPECT_EQ(print_title_bar, 1);
    EXPECT_EQ(apply_options[0], 1);
}

TEST_F(exit_default_files, a_width_line_ends_with_a_blank_before_its_semicolon)
{
    std::string text;
    const int32_t widths[] = {60, 80, 45};
    write_grid_widths_section(text, "[.FND_POINTS]", "[.END_FND_POINTS]", 30000, 3, widths);
    EXPECT_EQ(text, "[.FND_POINTS]\n[..GRID_ID]\n30000 ;\n[..END_GRID_ID]\n[..GRID_WIDTHS] <3>\n60 80 45 ;\n"
                    "[..END_GRID_WIDTHS]\n[.END_FND_POINTS]\n\n");
}

// Widths come back by the id inside each block: at most 40, none below 20, unknown ids ignored,
// and the pedestal result block only under its own closing tag.
TEST_F(exit_default_files, widths_come_back_by_grid_id)
{
    grid_col_widths[0].table_id = 30000;
    grid_col_widths[1].table_id = 903;
    grid_col_widths[2].table_id = 30001;
    std::string widths_45;
    for (int32_t k = 1; k <= 45; ++k)
        widths_45 += std::to_string(k == 2 ? 5 : 100 + k) + (k % 10 ? " " : "\n");
    write("_widths_fnd.def",
          "[GRID_AND_BROWSER_WIDTHS]\n"
          "[.FND_POINTS]\n[..GRID_ID]\n30000 ;\n[..END_GRID_ID]\n[..GRID_WIDTHS] <45>\n" + widths_45 +
              ";\n[..END_GRID_WIDTHS]\n[.END_FND_POINTS]\n"
              "[.FOOTINGS_PEDESTAL_RESULT]\n[..GRID_ID]\n903 ;\n[..END_GRID_ID]\n[..GRID_WIDTHS] <2>\n77 88 ;\n"
              "[..END_GRID_WIDTHS]\n[.END_FOOTINGS_PEDESTALS_RESULT]\n"
              "[.FND_BEAMS]\n[..GRID_ID]\n12345 ;\n[..END_GRID_ID]\n[..GRID_WIDTHS] <1>\n99 ;\n"
              "[..END_GRID_WIDTHS]\n[.END_FND_BEAMS]\n"
              "[.FND_SLAB]\n[..GRID_ID]\n30001 ;\n[..END_GRID_ID]\n[..GRID_WIDTHS] <9>\n70 71"
              "[END_GRID_AND_BROWSER_WIDTHS]");
    read_widths_defaults();
    EXPECT_EQ(grid_col_widths[0].widths[0], 101);
    EXPECT_EQ(grid_col_widths[0].widths[1], 20);
    EXPECT_EQ(grid_col_widths[0].widths[39], 140);
    EXPECT_EQ(grid_col_widths[1].widths[0], 77);
    EXPECT_EQ(grid_col_widths[1].widths[1], 88);
    EXPECT_EQ(grid_col_widths[1].widths[2], 60);
    // Its block never ends: the section is not found and the entry keeps its widths.
    EXPECT_EQ(grid_col_widths[2].widths[0], 60);
    for (const grid_width_entry& e : grid_col_widths)
        if (e.table_id == 0)
            EXPECT_EQ(e.widths[0], 60);
}

TEST_F(exit_default_files, the_whole_widths_file_reads_back_what_it_wrote)
{
    grid_col_widths[0].table_id = 30105;
    const auto source = [](int32_t table_id, int32_t* widths, int32_t* count) {
        if (table_id != 30105)
            return false;
        *count = 3;
        widths[0] = 33;
        widths[1] = 44;
        widths[2] = 55;
        return true;
    };
    ASSERT_TRUE(write_widths_defaults(source));
    const std::string text = read("_widths_fnd.def");
    EXPECT_EQ(text.rfind("\r\n\r\n[END_GRID_AND_BROWSER_WIDTHS]"), text.size() - 33);
    EXPECT_NE(text.find("[.KZ_POINT_LOCATIONS]\r\n[..GRID_ID]\r\n702 ;"), std::string::npos);
    read_widths_defaults();
    EXPECT_EQ(grid_col_widths[0].widths[0], 33);
    EXPECT_EQ(grid_col_widths[0].widths[2], 55);
    EXPECT_EQ(grid_col_widths[0].widths[3], 60);
}

TEST_F(exit_default_files, without_the_outer_block_the_widths_stay)
{
    grid_col_widths[0].table_id = 30000;
    write("_widths_fnd.def", "[.FND_POINTS]\n[..GRID_ID]\n30000 ;\n[..GRID_WIDTHS] <1>\n99 ;\n");
    read_widths_defaults();
    EXPECT_EQ(grid_col_widths[0].widths[0], 60);
}

// Grid lengths are kept in inches when the file has a version and come back in feet; angles and
// origins as they are; a missing text stays empty; the snap sections each replace their value.
TEST_F(exit_default_files, drawing_grid_and_snap_defaults_in_the_current_unit)
{
    length_unit_factor = 12.0;
    set_drawing_grid_defaults();
    write("_dwgrid_fnd.def", "[DRAWING_GRID]\n[.VERSION]\n 9.10 ;\n[.END_VERSION]\n"
                             "[.ORIGIN_X]\n24.000000 ;\n[.END_ORIGIN_X]\n[.GRID_TYPE]\n1 ;\n[.END_GRID_TYPE]\n"
                             "[.A_AXIS_1]\n\"10@12, 36\" ;\n[.END_A_AXIS_1]\n"
                             "[.ANGLE_INCREMENTS]\n\"4@90\" ;\n[.END_ANGLE_INCREMENTS]\n"
                             "[.RADIAL_INCREMENTS]\n\"48/4\" ;\n[.END_RADIAL_INCREMENTS]\n"
                             "[.NUM_GRIDS_A]\n11 ;\n[.END_NUM_GRIDS_A]\n[END_DRAWING_GRID]\n");
    write("_dwsnap_fnd.def", "[DRAWING_SNAP]\n[.PLANE]\n3 ;\n[.END_PLANE]\n[.Y_INC]\n2.5 ;\n[.END_Y_INC]\n"
                             "[END_DRAWING_SNAP]");
    read_dwgrid_defaults();
    read_dwsnap_defaults();
    const drawing_grid_settings& g = drawing_grid_defaults;
    EXPECT_STREQ(g.a_text[0], "10@1,3");
    EXPECT_STREQ(g.b_text[0], "");
    EXPECT_STREQ(g.angle_text, "4@90");
    EXPECT_STREQ(g.radial_text, "4/4");
    EXPECT_DOUBLE_EQ(g.origin[0], 24.0);
    EXPECT_EQ(g.radial, 1);
    EXPECT_EQ(g.grid_x_count, 11);
    EXPECT_EQ(g.grid_y_count, 30);
    EXPECT_EQ(g.show_as, 2);
    const drawing_snap_settings& s = drawing_snap_defaults;
    EXPECT_EQ(s.plane, 3);
    EXPECT_DOUBLE_EQ(s.increment_2, 2.5);
    EXPECT_DOUBLE_EQ(s.increment_1, 1.0);
    EXPECT_EQ(s.quarter_points, 1);
}

TEST_F(exit_default_files, a_grid_file_without_a_version_keeps_its_texts_as_typed)
{
    length_unit_factor = 12.0;
    set_drawing_grid_defaults();
    write("_dwgrid_fnd.def", "[DRAWING_GRID]\n[.A_AXIS_1]\n\"10@12\" ;\n[.END_A_AXIS_1]\n[END_DRAWING_GRID]\n");
    read_dwgrid_defaults();
    EXPECT_STREQ(drawing_grid_defaults.a_text[0], "10@12");
    EXPECT_STREQ(drawing_grid_defaults.radial_text, "");
}

// The foundation program's own file keeps every field whatever its version, lengths in inches.
TEST_F(exit_default_files, saved_grids_of_the_foundation_program_come_back_in_feet)
{
    length_unit_factor = 12.0;
    set_drawing_grid_defaults();
    write("_sgrid_fnd.fil", "2.0\n1\nEast wing\r\n12.0\n0\n24.0\n1\n2\n1\n15.0\n30.0\n"
                            "10@12\n\n\n5@24, 36\n\n\n8@45\n48/4\n");
    read_saved_drawing_grids();
    ASSERT_EQ(draw_grid_count, 1);
    const saved_drawing_grid& g = draw_grid_list[0];
    EXPECT_STREQ(g.name, "East wing");
    EXPECT_DOUBLE_EQ(g.origin[2], 24.0);
    EXPECT_EQ(g.show_as, 2);
    EXPECT_EQ(g.type, 1);
    EXPECT_DOUBLE_EQ(g.start_angle, 15.0);
    EXPECT_DOUBLE_EQ(g.skew_angle, 30.0);
    EXPECT_STREQ(g.a_text[0], "10@1");
    EXPECT_STREQ(g.b_text[0], "5@2,3");
    EXPECT_STREQ(g.angle_text, "8@45");
    EXPECT_STREQ(g.radial_text, "4/4");
}

// An old 3D file: type, angles and radial lists come from the current defaults, and each
// direction's further lines are joined to its third list; a short file leaves the rest empty.
TEST_F(exit_default_files, an_old_3d_grid_file_joins_its_further_lines)
{
    product_variant = 2;
    length_unit_factor = 12.0;
    set_drawing_grid_defaults();
    drawing_grid_defaults.skew_angle = 7.0;
    std::string text = "4.0\n2\nOld\n0\n0\n0\n1\n1\n";
    text += "10\n\n2@5 \n";                      // A lists
    text += "3@4\n \n6\n7\n\n\n\n\n\n";      // 2 + 7 further A lines
    text += "20\n\n\n";                            // B lists
    write("_sgrid3d.fil", text);
    read_saved_drawing_grids();
    ASSERT_EQ(draw_grid_count, 2);
    const saved_drawing_grid& g = draw_grid_list[0];
    EXPECT_STREQ(g.a_text[0], "10");  // an older file is not converted
    EXPECT_STREQ(g.a_text[2], "2@5,3@4");
    EXPECT_STREQ(g.b_text[0], "20");
    EXPECT_DOUBLE_EQ(g.skew_angle, 7.0);
    EXPECT_STREQ(g.angle_text, "8@22.5");
    EXPECT_STREQ(draw_grid_list[1].name, "");
}

}  // namespace
