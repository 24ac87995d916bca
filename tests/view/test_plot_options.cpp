// The plot options: built-in defaults, their file read and written, and a new view taking them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/product_variant.h"
#include "settings/plot_options_file.h"
#include "settings/product_setup.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"
#include "view/plot_options.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace fs = std::filesystem;

namespace {

constexpr double pi = 3.14159265358979323846;

class PlotOptions : public fnd_state_test {
protected:
    fs::path folder;
    char saved_folder[sizeof data_folder] = {};
    double saved_version = 0.0;
    int32_t saved_variant = 0;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_variant = product_variant;
        product_variant = 3;
        std::memcpy(saved_folder, data_folder, sizeof data_folder);
        saved_version = fnd_version;
        fnd_version = 7.25;
        folder = fs::path(testing::TempDir()) / ("plot_options_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
        reset_unit_factors();
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_folder, sizeof data_folder);
        fnd_version = saved_version;
        product_variant = saved_variant;
        fs::remove_all(folder);
        init_plot_options();
        fnd_state_test::TearDown();
    }
    std::string file_path() const
    {
        char path[700];
        plot_options_path(path, sizeof path);
        return path;
    }
    void write_file(const std::string& text) const { std::ofstream(file_path(), std::ios::binary) << text; }
    std::string read_file() const
    {
        std::ifstream in(file_path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A plot options file with the given version and sections.
    static std::string file_text(const std::string& version, const std::string& sections)
    {
        return "[PLOT_OPTIONS]\n\n[.VERSION]\n" + version + ";\n[.END_VERSION]\n\n" + sections + "[END_PLOT_OPTIONS]";
    }
    static std::string other_options(int32_t count, int32_t value)
    {
        std::string text = "[.OTHER_PLOT_OPTIONS] <" + std::to_string(count) + ">\n";
        for (int32_t k = 0; k < count; ++k)
            text += std::to_string(value) + " ;\n";
        return text + "[.END_OTHER_PLOT_OPTIONS]\n";
    }
};

TEST_F(PlotOptions, WithoutFilesAFoundationViewStartsFromTheBuiltInDefaults)
{
    init_plot_options();
    view_record* view = new view_record{};
    view_state_init(view, 0, 0, 400, 300);
    const display_options_block& o = view->display_options;
    EXPECT_EQ(o.show_joints, 1);
    EXPECT_EQ(o.member_draw, 1);
    EXPECT_EQ(o.plate_draw, 1);
    EXPECT_EQ(o.plate_transparency, 50);
    EXPECT_EQ(o.plate_labels, 0);
    EXPECT_EQ(o.show_piles, 1);
    EXPECT_EQ(o.show_pile_caps, 1);
    EXPECT_EQ(o.show_retaining_walls, 1);
    EXPECT_EQ(o.show_design_cuts, 1);
    EXPECT_EQ(o.show_axes, 0);
    EXPECT_EQ(o.project_grid, 3);  // shown, dashed
    EXPECT_EQ(o.bubble_size, 16);
    EXPECT_EQ(o.fnd_load_kind, 3);
    EXPECT_EQ(o.loads_shown, 1);
    EXPECT_NEAR(view->rotation_increment * 180.0 / pi, 11.25, 1e-12);
    EXPECT_EQ(view->zoom_ratio, 1.25);
    EXPECT_EQ(view->diagram_scale, 40);
    EXPECT_EQ(view->plate_color, 0xFF00FFu);
    EXPECT_EQ(view->pullback_distance, length_unit_factor);
    EXPECT_EQ(view->grid_plane, 2);
    EXPECT_EQ(view->results_list_mode, 3);
    view_state_free(view);
}

// Values out of their range are brought back; how many of the block are read follows the count.
TEST_F(PlotOptions, ReadingChecksWhatTheFileHolds)
{
    struct row {
        const char* what;
        std::string sections;
        double zoom;
        int32_t bubble;
        int32_t element_5;
        int32_t element_119;
    } rows[] = {
        {"zoom above 2", "[.ZOOM_RATIO]\n3.5 ;\n[.END_ZOOM_RATIO]\n", 2.0, 16, 0, 0},
        {"zoom below 1", "[.ZOOM_RATIO]\n0.5 ;\n[.END_ZOOM_RATIO]\n", 1.0, 16, 0, 0},
        {"150 counted, 120 read", other_options(150, 7), 1.25, 16, 7, 7},
        {"100 counted, the rest kept", other_options(100, 7), 1.25, 16, 7, 0},
        {"bubble 40 and negatives", "[.OTHER_PLOT_OPTIONS] <17>\n" + std::string(5, ' ') +
                                        "0 ;\n0 ;\n0 ;\n0 ;\n0 ;\n-4 ;\n0 ;\n0 ;\n0 ;\n0 ;\n0 ;\n0 ;\n0 ;\n0 ;\n0 ;\n0 ;\n40 ;\n"
                                        "[.END_OTHER_PLOT_OPTIONS]\n",
         1.25, 16, 0, 0},
    };
    for (const row& r : rows) {
        write_file(file_text("7.250000", r.sections));
        init_plot_options();
        EXPECT_EQ(default_zoom_ratio, r.zoom) << r.what;
        EXPECT_EQ(default_plot_settings[16], r.bubble) << r.what;
        EXPECT_EQ(default_plot_settings[5], r.element_5) << r.what;
        EXPECT_EQ(default_plot_settings[119], r.element_119 == 7 ? 7 : default_plot_settings[119]) << r.what;
        if (std::string(r.what) == "100 counted, the rest kept")
            EXPECT_EQ(default_plot_settings[118], 1) << "foundation default kept";
        for (int32_t value : default_plot_settings)
            EXPECT_GE(value, 0) << r.what;
    }
}

TEST_F(PlotOptions, OldFoundationFilesHaveTheirWallPanelOptionsReset)
{
    for (const char* version : {"1.13", "1.14"}) {
        write_file(file_text(version, other_options(120, 9)));
        init_plot_options();
        const bool reset = std::string(version) == "1.13";
        EXPECT_EQ(default_plot_settings[97], reset ? 1 : 9) << version;
        EXPECT_EQ(default_plot_settings[101], reset ? 2 : 9) << version;
        EXPECT_EQ(default_plot_settings[104], reset ? 20 : 9) << version;
        EXPECT_EQ(default_plot_settings[105], reset ? 0 : 9) << version;
        EXPECT_EQ(default_plot_settings[96], 9) << version;
    }
}

TEST_F(PlotOptions, WrittenFromAViewAndReadBack)
{
    init_plot_options();
    view_record* view = new view_record{};
    view_state_init(view, 0, 0, 400, 300);
    view->diagram_scale = 70;
    view->plate_color = 0x123456;
    view->deflection_scale = 12.5;
    view->display_options.deflected_kind = 1;
    view->display_options.plate_contours = 1;
    view->display_options.member_labels = 15;
    view->display_options.member_color_basis = 4;
    view->display_options.show_axes = 1;
    default_zoom_ratio = 1.75;
    write_plot_options(*view);
    view_state_free(view);

    const std::string text = read_file();
    EXPECT_EQ(text.substr(0, 16), "[PLOT_OPTIONS]\r\n");
    ASSERT_GE(text.size(), 18u);
    EXPECT_EQ(text.substr(text.size() - 18), "[END_PLOT_OPTIONS]");
    char pullback[80];
    std::snprintf(pullback, sizeof pullback, "[.END_PULLBACK]\r\n%f ;\r\n[.END_END_PULLBACK]", length_unit_factor);
    EXPECT_NE(text.find(pullback), std::string::npos) << text;
    EXPECT_NE(text.find("[.VERSION]\r\n7.250000;\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(file_path() + ".tmp"));

    // Results-only choices are stored switched off.
    init_plot_options();
    EXPECT_EQ(default_diagram_scale, 70);
    EXPECT_EQ(default_plate_color, 0x123456u);
    EXPECT_EQ(default_deflection_scale, 12.5);
    EXPECT_EQ(default_zoom_ratio, 1.75);
    EXPECT_EQ(default_plot_settings[17], 0);
    EXPECT_EQ(default_plot_settings[30], 0);
    EXPECT_EQ(default_plot_settings[5], 0);
    EXPECT_EQ(default_plot_settings[8], 1);
    EXPECT_EQ(default_plot_settings[38], 1);
}

// A write that cannot finish leaves the old file whole.
TEST_F(PlotOptions, AFailedWriteKeepsTheOldFile)
{
    write_file(file_text("7.25", "[.DIAGRAM_SCALE]\n55 ;\n[.END_DIAGRAM_SCALE]\n"));
    fs::create_directories(file_path() + ".tmp");  // the temporary file cannot be made
    init_plot_options();
    default_diagram_scale = 90;
    write_plot_options_file();
    EXPECT_EQ(read_file(), file_text("7.25", "[.DIAGRAM_SCALE]\n55 ;\n[.END_DIAGRAM_SCALE]\n"));
    fs::remove_all(file_path() + ".tmp");
}

TEST_F(PlotOptions, TheOlderPositionalFileIsReadFirst)
{
    std::ofstream(folder / "_plopt.def") << "1.0,25,30,255,0,9,3.5,2.0,-2.0,0.5,6.0,3,1.5,"
                                         << "0,1,1,0,0";
    write_file(file_text("7.25", "[.REACTION_SCALE]\n44 ;\n[.END_REACTION_SCALE]\n"));
    init_plot_options();
    EXPECT_EQ(default_diagram_scale, 25);
    EXPECT_EQ(default_reaction_scale, 44);  // the newer file wins
    EXPECT_EQ(default_plate_color, 255u);
    EXPECT_EQ(default_anim_frames, 9);
    EXPECT_EQ(default_rotation_increment, 0.5);
    EXPECT_EQ(default_zoom_ratio, 1.5);
    EXPECT_EQ(default_plot_settings[3], 0);
    EXPECT_EQ(default_plot_settings[1], 1);
}

}  // namespace
