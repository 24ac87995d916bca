#include "settings/settings_file.h"
#include "app/drawing_resources.h"
#include "core/error_state.h"
#include "app/main_frame.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "app/win_main.h"
#include "platform/testing.h"
#include "settings/product_setup.h"
#include "settings/settings_fonts.h"
#include "settings/settings_values.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A private data folder holding the settings file; the settings are restored afterwards.
struct settings_test : testing::Test {
    plat_test_session session;
    std::string folder;
    char saved_data_folder[sizeof data_folder];
    settings_record saved = program_settings;

    void SetUp() override
    {
        char name[] = "/tmp/grundo-settings-XXXXXX";
        folder = std::string(mkdtemp(name) ? name : "") + "/";
        std::memcpy(saved_data_folder, data_folder, sizeof data_folder);
        std::snprintf(data_folder, sizeof data_folder, "%s", folder.c_str());
        default_region_saved = 0;
        create_fonts();
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_data_folder, sizeof data_folder);
        program_settings = saved;
        load_settings(1);
        std::filesystem::remove_all(folder);
    }
    // Writes the file with CR LF line ends (or LF) and reads it back with mode 2.
    void read(const std::string& body, const char* header = "[VEXA3D]", bool crlf = true)
    {
        std::string text = std::string(header) + "\n" + body;
        std::string out;
        for (char c : text) {
            if (c == '\n' && crlf)
                out += '\r';
            out += c;
        }
        std::ofstream(folder + "tellarw.ini", std::ios::binary) << out;
        load_settings(2);
    }
};

} // namespace

TEST_F(settings_test, MissingFileGivesTheBuiltInValues)
{
    product_variant_guard variant(3);
    autosave_interval = 5;
    spreaddecimal = 1;
    program_settings.shapespath[0] = '\0';
    std::snprintf(program_settings.fnd_beamprefix, settings_prefix_size, "ZZ");
    load_settings(0);
    EXPECT_EQ(autosave_interval, 300);
    EXPECT_EQ(spreaddecimal, 3);
    EXPECT_EQ(browsedecimal, 3);
    EXPECT_DOUBLE_EQ(small_value_zero, 1e-8);
    EXPECT_EQ(grid_row_height, 18);
    EXPECT_EQ(browser_header_height, 18);
    EXPECT_STREQ(program_settings.fnd_beamprefix, "B");
    EXPECT_STREQ(program_settings.sketchprefix, "SK - ");
    EXPECT_EQ(ask_about_headers, -1);
    EXPECT_EQ(saveresults, 1);
    EXPECT_EQ(show_start_dialog, 1);
    EXPECT_EQ(program_settings.print.margin_left, 500);
    EXPECT_EQ(program_settings.print.report_header, 3);
    EXPECT_EQ(folder, program_settings.savepath);
    EXPECT_EQ(folder + "vexa__LC_lists/", program_settings.lcpath);
    // The foundation program does not read the shape folder, but it still starts at the data
    // folder so the rebar layout file is never looked for in the current folder.
    EXPECT_EQ(folder, program_settings.shapespath);
    EXPECT_EQ(folder, model_folder);
    EXPECT_EQ(folder, model_path_stem);
}

TEST_F(settings_test, NumbersAreLimited)
{
    struct { const char* line; int32_t* setting; int32_t expected; } cases[] = {
        {"AUTOSAVE=90", &autosave_interval, 3600},  {"autosave=7", &autosave_interval, 420},
        {"autosave=0", &autosave_interval, 0},      {"autosave=-5", &autosave_interval, 0},
        {"autosave=", &autosave_interval, 300},     {"autosave=x", &autosave_interval, 0},
        {"spreadrowht=40", &grid_row_height, 24},   {"spreadrowht=3", &grid_header_height, 15},
        {"browserowht=20", &browser_header_height, 20},
        {"spreaddecimal=9", &spreaddecimal, 4},     {"browsedecimal=-2", &browsedecimal, 0},
        {"spreaddecimal=", &spreaddecimal, 3},
        {"memberreactiondecimal=7", &program_settings.memberreactiondecimal, 4},
        {"reportheader=2", &program_settings.print.report_header, 3},
        {"reportheader=1", &program_settings.print.report_header, 1},
        {"reportheader=-1", &program_settings.print.report_header, 3},
        {"marginleft=-250", &program_settings.print.margin_left, -250},
        {"sketchnumber=99999999999", &program_settings.sketchnumber, INT32_MAX},
        {"saveresults=0", &saveresults, 0},         {"saveresults=2", &saveresults, 2},
        {"saveresults=Y", &saveresults, 1},
        {"presentresults=1", &program_settings.presentresults, 1},
        {"askaboutheaders=0", &ask_about_headers_copy, 0},
        {"askaboutheaders=maybe", &ask_about_headers, -1},
    };
    for (const auto& c : cases) {
        read(std::string(c.line) + "\n");
        EXPECT_EQ(*c.setting, c.expected) << c.line;
    }
}

TEST_F(settings_test, SmallValueThreshold)
{
    struct { const char* value; double expected; } cases[] = {
        {"-0.5", 0.01}, {"0", 1e-8}, {"1e-5", 1e-5}, {"-2.5e-4", 2.5e-4}, {"abc", 1e-8},
    };
    for (const auto& c : cases) {
        read(std::string("smallvaluezero=") + c.value + "\n");
        EXPECT_DOUBLE_EQ(small_value_zero, c.expected) << c.value;
    }
}

TEST_F(settings_test, Switches)
{
    struct { const char* line; int32_t* setting; int32_t expected; } cases[] = {
        {"startdlg=", &show_start_dialog, 1},     {"startdlg=N", &show_start_dialog, 0},
        {"startdlg=no", &show_start_dialog, 0},   {"startdlg=0", &show_start_dialog, 1},
        {"errorsound=n", &error_sound_enabled, 0}, {"startsound=N", &play_start_sound, 0},
        {"refresh=N", &auto_refresh, 0},          {"allowklr200=y", &program_settings.allowklr200, 1},
        {"allowklr200=", &program_settings.allowklr200, 0},
        {"reportlandscape=Yes", &program_settings.print.report_landscape, 1},
        {"GDIPlusDisable=y", &gdiplus_disabled, 1},
        {"PDelta_not_required=N", &pdelta_not_required, 0},
        {"resultsclearwarn=N", &program_settings.resultsclearwarn, 0},
    };
    for (const auto& c : cases) {
        read(std::string(c.line) + "\n");
        EXPECT_EQ(*c.setting, c.expected) << c.line;
    }
    gdiplus_disabled = 0;
}

TEST_F(settings_test, FontParametersSetTheRowHeights)
{
    read("spreadrowht=40\nSpreadFontParms=-16 400 0\nBrowseFontParmsX=-10 700 1\n");
    EXPECT_EQ(grid_row_height, 24);   // -16 x -3 / 2
    EXPECT_EQ(grid_header_height, 24);
    EXPECT_EQ(grid_logfont.lfHeight, -16);
    EXPECT_EQ(browser_row_height, 15);
    EXPECT_EQ(browser_logfont.lfWeight, 700);
    EXPECT_NE(grid_fonts[0], nullptr);

    read("PrintFontFace=\nPrintFontParms=-20 400 0\nJointFontFace=Liberation Serif Extra Long Face Name\n");
    EXPECT_STREQ(settings_logfonts[font_print].lfFaceName, "Arial");
    EXPECT_EQ(settings_logfonts[font_print].lfHeight, -20);
    EXPECT_NE(small_report_font, nullptr);
    EXPECT_EQ(std::string(settings_logfonts[font_joint].lfFaceName).size(), 31u);
    // Size 20 -> max(16, 10) = 16; size 12 -> 10; size 8 -> 8.
    EXPECT_EQ(small_report_font_height(-20), -16);
    EXPECT_EQ(small_report_font_height(-12), -10);
    EXPECT_EQ(small_report_font_height(-8), -8);
}

// A reset makes the drawing fonts again (through the function start-up installs), so the cell
// fonts follow the built-in row heights and not the file's.
TEST_F(settings_test, ResetMakesTheCellFontsAgain)
{
    read("SpreadFontParms=-16 400 0\nSpreadFontFace=Liberation Serif\n");
    ASSERT_EQ(grid_logfont.lfHeight, -16);
    load_settings(1);
    EXPECT_EQ(grid_row_height, 18);
    EXPECT_EQ(grid_logfont.lfHeight, -12);   // two thirds of 18
    EXPECT_STREQ(grid_logfont.lfFaceName, "Arial");
    EXPECT_NE(grid_fonts[0], nullptr);
}

TEST_F(settings_test, FoldersAndTexts)
{
    product_variant_guard variant(2);
    read("savepath=/home/eng/models\nscratchpath=D:\nkzlpath=work\\plans\\\n"
         "lcpath=" + std::string(420, 'x') + "\nfnd_beamprefix=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
         "jointprefix=\nshapespath=/srv/shapes\n");
    EXPECT_STREQ(program_settings.savepath, "/home/eng/models/");
    EXPECT_STREQ(program_settings.scratchpath, "D:");
    EXPECT_STREQ(program_settings.kzlpath, "work\\plans\\");
    EXPECT_EQ(folder + "vexa__LC_lists/", program_settings.lcpath);   // too long: kept
    EXPECT_STREQ(program_settings.fnd_beamprefix, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_STREQ(program_settings.jointprefix, "");
    EXPECT_STREQ(program_settings.shapespath, "/srv/shapes/");

    product_variant_guard foundation(3);
    std::snprintf(program_settings.shapespath, settings_folder_size, "/kept/");
    read("shapespath=/srv/shapes\n");
    EXPECT_STREQ(program_settings.shapespath, "/kept/");
}

TEST_F(settings_test, KeysMatchByPositions)
{
    // A design-section line written after the design-strip line keeps its own value; written
    // before it, the design-strip line sets both.
    read("fnd_designstrprefix=DS1\nfnd_designsecprefix=X1\n");
    EXPECT_STREQ(program_settings.fnd_designstrprefix, "DS1");
    EXPECT_STREQ(program_settings.fnd_designsecprefix, "X1");
    read("fnd_designsecprefix=X1\nfnd_designstrprefix=DS1\n");
    EXPECT_STREQ(program_settings.fnd_designsecprefix, "DS1");

    read("diagabcd=12\n");
    EXPECT_DOUBLE_EQ(geometry_epsilon, 1e-12);
    read("DIAGabcd=3\n");
    EXPECT_DOUBLE_EQ(geometry_epsilon, 1e-12);
    read("diagabcd=0\n");
    EXPECT_DOUBLE_EQ(geometry_epsilon, 1.0);
    geometry_epsilon = 1e-8;

    read("DefaultRegion=canada\n");
    EXPECT_EQ(default_region, 1);
    read("DefaultRegion=atlantis\n");
    EXPECT_EQ(default_region, 1);
    EXPECT_EQ(default_region_saved, 1);
}

TEST_F(settings_test, SectionLines)
{
    const std::string body = "autosave=10\n[OTHER]\nspreaddecimal=1\n";
    struct { const char* header; int32_t autosave; } cases[] = {
        {"[VEXA3D]", 600}, {"[vexa2d]", 600}, {"[Tellar]", 600}, {"[Dovar]", 600}, {"[Other]", 300},
    };
    for (const auto& c : cases) {
        read(body, c.header);
        EXPECT_EQ(autosave_interval, c.autosave) << c.header;
        EXPECT_EQ(spreaddecimal, 3) << c.header;
    }
    read("spreaddecimal=1\n[VEXA3D]\nbrowsedecimal=2\n", "// comment", false);
    EXPECT_EQ(spreaddecimal, 3);
    EXPECT_EQ(browsedecimal, 2);
}

TEST_F(settings_test, ModesTakeUpTheWorkingCopies)
{
    product_variant_guard variant(3);
    load_settings(1);   // working copies from the built-in values
    read("reportcolor=N\ntlrpath=/models/3d\npresentresults=1\n");
    EXPECT_EQ(print_options.report_color, 1);   // mode 2 leaves the working copies
    load_settings(0);
    EXPECT_EQ(print_options.report_color, 0);
    EXPECT_EQ(batch_results_by_item, 1);
    EXPECT_STREQ(model_folder, "/models/3d/");
    load_settings(1);   // reset: the file is not read
    EXPECT_EQ(print_options.report_color, 1);
    EXPECT_EQ(folder, model_folder);
}
