// The detail report option defaults and their files in the data folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "core/product_variant.h"
#include "settings/detail_option_files.h"
#include "settings/product_setup.h"
#include "tests/support/scratch_folder.h"

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class detail_option_files : public ::testing::Test {
protected:
    scratch_folder folder_;
    char saved_folder_[sizeof data_folder] = {};
    detail_option_defaults_record saved_ = detail_option_defaults;
    double saved_versions_[3] = {frame_version, floor_version, fnd_version};

    void SetUp() override
    {
        std::memcpy(saved_folder_, data_folder, sizeof data_folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder_.path().c_str());
        frame_version = 2.5, floor_version = 1.75, fnd_version = 4.0;
        reset_detail_option_defaults();
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder_, sizeof data_folder);
        detail_option_defaults = saved_;
        frame_version = saved_versions_[0], floor_version = saved_versions_[1], fnd_version = saved_versions_[2];
    }
    std::string path(detail_option_file file)
    {
        char text[700];
        detail_option_file_path(file, text, sizeof text);
        return text;
    }
    const pilecap_report_option_set& cap() { return detail_option_defaults.fnd_report_options.pilecap_report_options; }
};

TEST_F(detail_option_files, built_in_defaults_show_every_block_but_the_expanded_views)
{
    const pilecap_report_option_set& c = cap();
    EXPECT_EQ(c.header, 1);
    EXPECT_EQ(c.pedestal_design, 1);
    for (int32_t flag : {c.pilecap_check_exp, c.pedestal_punch_shear_exp, c.pile_punch_shear_exp, c.punch_shear_geom_exp,
                         c.one_way_shear_exp})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(detail_option_defaults.kz_detail_options.cross_sections, 1);
    EXPECT_EQ(detail_option_defaults.fnd_report_options.retwall_report_options.foot_bearing_rslt, 1);
    EXPECT_EQ(path(detail_options_pile_cap), folder_.path() + "/_fndpilecapplot.def");
}

TEST_F(detail_option_files, file_layouts)
{
    const std::string wall = detail_option_file_text(detail_options_retaining_wall);
    EXPECT_TRUE(wall.starts_with("[RETAINWALL_PLOT_OPTIONS]\n\n[.VERSION]\n4.000000;\n[.END_VERSION]\n\n"
                                 "[.HEADER]\n1\n[.END_HEADER]\n\n"));
    // File order, not memory order; no line end after the outer closing tag.
    EXPECT_LT(wall.find("[.LOADING_DIA]"), wall.find("[.GEOMETRY]"));
    EXPECT_TRUE(wall.ends_with("[.FOOT_BEARING_RSLT]\n1\n[.END_FOOT_BEARING_RSLT]\n\n[END_RETAINWALL_PLOT_OPTIONS]"));
    EXPECT_NE(detail_option_file_text(detail_options_pile_cap).find("[.PILECAP_CHECK_EXP]\n0\n[.END_PILECAP_CHECK_EXP]\n\n"),
              std::string::npos);
    EXPECT_NE(detail_option_file_text(detail_options_frame).find("[.VERSION]\n2.500000;\n"), std::string::npos);

    // The floor file: "%d ;" values, two plural closing tags and no empty line after the point loads.
    const std::string floor = detail_option_file_text(detail_options_floor);
    EXPECT_NE(floor.find("[.VERSION]\n1.750000;\n"), std::string::npos);
    EXPECT_NE(floor.find("[.SHEAR_DIAGRAM]\n1 ;\n[.END_SHEAR_DIAGRAMS]\n\n"), std::string::npos);
    EXPECT_NE(floor.find("[.AXIAL_DIAGRAM]\n1 ;\n[.END_AXIAL_DIAGRAMS]\n\n"), std::string::npos);
    EXPECT_NE(floor.find("[.END_POINT_LOADS]\n[.LIVE_LOAD_REDUCTION]"), std::string::npos);
    EXPECT_TRUE(floor.ends_with("[.END_CROSS_SECTIONS]\n\n[END_DETAIL_PLOT_OPTIONS]"));
}

TEST_F(detail_option_files, the_reader_takes_what_a_file_delivers)
{
    // Sections out of order, an extra section, comment lines, and an unreadable number.
    const char* text = "[PILECAP_PLOT_OPTIONS]\n\n"
                       "[.PEDESTAL_DESIGN]\n0\n[.END_PEDESTAL_DESIGN]\n"
                       "// [.SKETCH]\n0\n"
                       "[.NOT_A_FIELD]\n7\n[.END_NOT_A_FIELD]\n"
                       "[.HEADER]\n  2\n[.END_HEADER]\n"
                       "[.GEOMETRY]\nno\n[.END_GEOMETRY]\n"
                       "[.ONE_WAY_SHEAR_EXP]\n1\n[.END_ONE_WAY_SHEAR_EXP]\n"
                       "[END_PILECAP_PLOT_OPTIONS]";
    EXPECT_TRUE(read_detail_option_text(detail_options_pile_cap, text));
    EXPECT_EQ(cap().pedestal_design, 0);
    EXPECT_EQ(cap().sketch, 1);
    EXPECT_EQ(cap().header, 2);
    EXPECT_EQ(cap().geometry, 1);
    EXPECT_EQ(cap().one_way_shear_exp, 1);

    // Without its outer closing tag a file is ignored entirely; header values pass unchanged.
    EXPECT_FALSE(read_detail_option_text(detail_options_pile_cap, "[PILECAP_PLOT_OPTIONS]\n[.HEADER]\n0\n[.END_HEADER]\n"));
    EXPECT_EQ(cap().header, 2);
    EXPECT_TRUE(read_detail_option_text(detail_options_pile_cap,
                                        "[PILECAP_PLOT_OPTIONS]\n[.HEADER]\n0\n[.END_HEADER]\n[END_PILECAP_PLOT_OPTIONS]"));
    EXPECT_EQ(cap().header, 0);
}

TEST_F(detail_option_files, saved_defaults_come_back_at_the_next_start)
{
    kz_detail_option_set floor;
    floor.vibrations = 0;
    floor.axial_diagram = 0;
    ASSERT_TRUE(save_floor_detail_defaults(floor));
    // Saving the pile cap defaults rewrites only the pile cap file, but all three foundation
    // records take the saving window's values.
    fnd_report_option_block window;
    window.pilecap_report_options.pile_punch_shear_exp = 1;
    window.retwall_report_options.sketch = 0;
    ASSERT_TRUE(save_fnd_report_defaults(detail_options_pile_cap, window));
    EXPECT_EQ(detail_option_defaults.fnd_report_options.retwall_report_options.sketch, 0);
    struct stat status {};
    EXPECT_NE(stat(path(detail_options_retaining_wall).c_str(), &status), 0);
    EXPECT_NE(read_file(path(detail_options_pile_cap)).find("[.PILE_PUNCH_SHEAR_EXP]\r\n1\r\n"), std::string::npos);

    product_variant_guard variant(3);
    init_detail_option_defaults();
    EXPECT_EQ(detail_option_defaults.kz_detail_options.vibrations, 0);
    EXPECT_EQ(detail_option_defaults.kz_detail_options.axial_diagram, 0);
    EXPECT_EQ(detail_option_defaults.kz_detail_options.reactions, 1);
    EXPECT_EQ(cap().pile_punch_shear_exp, 1);
    EXPECT_EQ(detail_option_defaults.fnd_report_options.retwall_report_options.sketch, 1);
}

TEST_F(detail_option_files, a_file_that_cannot_be_written_keeps_the_old_file_and_the_defaults)
{
    write_file(path(detail_options_pile_cap), "old");
    // A folder where the temporary file would go makes the write fail, whoever runs the test.
    ASSERT_EQ(mkdir((path(detail_options_pile_cap) + ".tmp").c_str(), 0700), 0);
    fnd_report_option_block window;
    window.pilecap_report_options.sketch = 0;
    EXPECT_FALSE(save_fnd_report_defaults(detail_options_pile_cap, window));
    EXPECT_EQ(cap().sketch, 1);
    EXPECT_EQ(read_file(path(detail_options_pile_cap)), "old");
}

TEST_F(detail_option_files, older_positional_files)
{
    // Floor 1.02: no joist load value, the detailing switches default to 1.
    detail_option_defaults.kz_detail_options.joist_load_diagram = 0;
    detail_option_defaults.kz_detail_options.cross_sections = 0;
    read_old_detail_option_text(0, "1.02,0,1,1,1,1,0,1,1,1,1,1,1,1,1,0,");
    const kz_detail_option_set& o = detail_option_defaults.kz_detail_options;
    EXPECT_EQ(o.general_info, 0);
    EXPECT_EQ(o.deflect_diagram, 0);
    EXPECT_EQ(o.joist_load_diagram, 1);
    EXPECT_EQ(o.vibrations, 0);
    EXPECT_EQ(o.cross_sections, 1);
    // 2.0 reads the joist value and the three detailing switches.
    read_old_detail_option_text(0, "2.0 1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 1 0 1 0 ");
    EXPECT_EQ(o.joist_load_diagram, 0);
    EXPECT_EQ(o.rebar_detailing, 0);
    EXPECT_EQ(o.cross_sections, 0);
    // A tagged file under the foundation beam name fails the positional read at once.
    reset_detail_option_defaults();
    read_old_detail_option_text(3, detail_option_file_text(detail_options_fnd_beam).c_str());
    EXPECT_EQ(detail_option_defaults.fnd_report_options.fnd_detail_options.general_info, 1);
    read_old_detail_option_text(3, "3.1;0;1;0;1;1;0;1;");
    EXPECT_EQ(detail_option_defaults.fnd_report_options.fnd_detail_options.general_info, 0);
    EXPECT_EQ(detail_option_defaults.fnd_report_options.fnd_detail_options.req_steel, 0);
}

}  // namespace
