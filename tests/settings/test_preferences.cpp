// The Preferences sheet driven as a user would: pages edited, then OK or Cancel, and what reaches
// the settings and the settings file.
#include "app/drawing_resources.h"
#include "core/error_state.h"
#include "app/help_launcher.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "app/win_main.h"
#include "platform/commctrl.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "commands/preferences_sheet.h"
#include "commands/preferences_sheet_pages.h"
#include "commands/preferences_sheet_values.h"
#include "settings/product_setup.h"
#include "settings/settings_file.h"
#include "settings/settings_fonts.h"
#include "settings/settings_values.h"
#include "settings/settings_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

constexpr int general = 0, data_entry = 1, solution = 2, fonts = 3, printing = 4, paths = 5;

// A private data folder; the settings are put back afterwards.
struct preferences_test : testing::Test {
    plat_test_session session;
    product_variant_guard variant{3};
    std::string folder;
    char saved_data_folder[sizeof data_folder];

    void SetUp() override
    {
        char name[] = "/tmp/grundo-preferences-XXXXXX";
        folder = std::string(mkdtemp(name) ? name : "") + "/";
        std::memcpy(saved_data_folder, data_folder, sizeof data_folder);
        std::snprintf(data_folder, sizeof data_folder, "%s", folder.c_str());
        register_program_resources();
        create_fonts();
        load_settings(1);
        preferences_last_page = 0;
    }
    void TearDown() override
    {
        std::memcpy(data_folder, saved_data_folder, sizeof data_folder);
        load_settings(1);
        std::filesystem::remove_all(folder);
    }
    std::string settings_text() const
    {
        std::ifstream in(folder + "tellarw.ini", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    INT_PTR run(std::function<void(HWND sheet)> act)
    {
        plat_when_dialog("Preferences", std::move(act));
        return open_preferences_sheet(nullptr);
    }
};

HWND show_page(HWND sheet, int index)
{
    PropSheet_SetCurSel(sheet, nullptr, index);
    return PropSheet_GetCurrentPageHwnd(sheet);
}

void press(HWND sheet, int button)
{
    SendMessage(sheet, PSM_PRESSBUTTON, button, 0);
}

void click(HWND page, int id)
{
    ASSERT_NE(GetDlgItem(page, id), nullptr) << id;
    SendMessage(GetDlgItem(page, id), BM_CLICK, 0, 0);
}

void type(HWND page, int id, const char* text)
{
    ASSERT_NE(GetDlgItem(page, id), nullptr) << id;
    SetDlgItemText(page, id, text);
}

std::string field(HWND page, int id)
{
    char text[600] = "";
    GetDlgItemText(page, id, text, sizeof text);
    return text;
}

bool checked(HWND page, int id)
{
    return IsDlgButtonChecked(page, id) == BST_CHECKED;
}

} // namespace

TEST_F(preferences_test, OkStoresThePagesAndWritesTheFile)
{
    ASSERT_EQ(error_sound_enabled, 1);
    plat_answer_file_dialog({true, "/work/models/new place/any.fnd"});
    plat_answer_message_box({IDOK, plat_box_key::none, "restart the program", ""});
    const INT_PTR result = run([](HWND sheet) {
        char caption[64];
        GetWindowText(sheet, caption, sizeof caption);
        EXPECT_STREQ(caption, "Preferences");
        HWND page = show_page(sheet, general);
        EXPECT_TRUE(checked(page, preference_error_sound));
        click(page, preference_error_sound);
        HWND folders = show_page(sheet, paths);
        EXPECT_EQ(SendDlgItemMessage(folders, preference_folder_list, LB_GETCOUNT, 0, 0), 4);
        EXPECT_EQ(SendDlgItemMessage(folders, preference_folder_list, LB_GETCURSEL, 0, 0), 0);
        click(folders, preference_browse_folder);
        char line[600] = "";
        SendDlgItemMessage(folders, preference_folder_list, LB_GETTEXT, 0, (LPARAM)line);
        EXPECT_STREQ(line, "Model Data Files:  [ /work/models/new place/ ]");
        press(sheet, PSBTN_OK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(error_sound_enabled, 0);
    EXPECT_STREQ(program_settings.tlrpath, "/work/models/new place/");

    const std::string text = settings_text();
    EXPECT_EQ(text.rfind("[Tellar]\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nerrorsound=N\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\ntlrpath=/work/models/new place/\r\n"), std::string::npos) << text;
    load_settings(1);
    load_settings(2);
    EXPECT_EQ(error_sound_enabled, 0);
    EXPECT_STREQ(program_settings.tlrpath, "/work/models/new place/");
}

TEST_F(preferences_test, CancelRestoresTheSettingsFile)
{
    program_settings.print.report_color = 0;
    write_settings_file();
    load_settings(0);
    const std::string before = settings_text();
    const std::string folder_before = program_settings.savepath;
    ASSERT_EQ(print_options.report_color, 0);

    plat_answer_file_dialog({true, "/elsewhere/backup/x.tmp"});
    run([](HWND sheet) {
        HWND page = show_page(sheet, printing);
        click(page, preference_report_color);
        type(page, preference_margin_left, "2");
        HWND folders = show_page(sheet, paths);  // leaving Printing stores it
        EXPECT_EQ(print_options.report_color, 1);
        SendDlgItemMessage(folders, preference_folder_list, LB_SETCURSEL, 2, 0);
        click(folders, preference_browse_folder);
        EXPECT_STREQ(program_settings.savepath, "/elsewhere/backup/");
        HWND first = show_page(sheet, general);
        click(first, preference_start_panel);
        press(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(program_settings.print.report_color, 0);
    EXPECT_EQ(print_options.report_color, 0);
    EXPECT_EQ(program_settings.print.margin_left, 500);
    EXPECT_EQ(show_start_dialog, 1);
    EXPECT_EQ(folder_before, program_settings.savepath);
    EXPECT_EQ(settings_text(), before);
}

TEST_F(preferences_test, ResetGivesTheBuiltInValues)
{
    show_start_dialog = 0;
    auto_refresh = 0;
    std::snprintf(program_settings.fnd_slabprefix, settings_prefix_size, "%s", "SLB");
    plat_answer_message_box({IDNO, plat_box_key::none, "reset all the customization", "Reset All Options"});
    plat_answer_message_box({IDYES, plat_box_key::none, "reset all the customization", "Reset All Options"});
    run([](HWND sheet) {
        EXPECT_EQ(field(show_page(sheet, data_entry), preference_first_prefix + 3), "SLB");
        HWND page = show_page(sheet, general);
        click(page, preference_reset_options);  // No
        EXPECT_FALSE(checked(page, preference_start_panel));
        click(page, preference_reset_options);  // Yes
        EXPECT_TRUE(checked(page, preference_start_panel));
        EXPECT_TRUE(checked(page, preference_refresh));
        // A page made before the reset shows the reset values when shown again.
        EXPECT_EQ(field(show_page(sheet, data_entry), preference_first_prefix + 3), "S");
        press(sheet, PSBTN_OK);
    });
    EXPECT_EQ(show_start_dialog, 1);
    EXPECT_EQ(auto_refresh, 1);
    EXPECT_STREQ(program_settings.fnd_slabprefix, "S");
    EXPECT_NE(settings_text().find("\r\nfnd_slabprefix=S\r\n"), std::string::npos);
}

TEST_F(preferences_test, TypedValuesAreCleanedAndLimited)
{
    run([](HWND sheet) {
        HWND page = show_page(sheet, general);
        EXPECT_EQ(SendDlgItemMessage(page, preference_region, CB_GETCOUNT, 0, 0), 1);
        type(page, preference_backup_minutes, "90");
        page = show_page(sheet, data_entry);
        type(page, preference_first_prefix + 3, "sl ab");   // SLAB Labels
        type(page, preference_spread_row_height, "30");
        type(page, preference_spread_decimals, "9");
        page = show_page(sheet, solution);
        type(page, preference_small_rotation, "-0.5");
        type(page, preference_browse_decimals, "-2");
        click(page, preference_save_never);
        page = show_page(sheet, printing);
        type(page, preference_sketch_number, "");
        type(page, preference_sketch_prefix, "123456789012345678901234567890XYZ");
        type(page, preference_margin_top, "0.29");
        press(sheet, PSBTN_OK);
    });
    EXPECT_EQ(autosave_interval, 3600);
    EXPECT_STREQ(program_settings.fnd_slabprefix, "SLAB");
    EXPECT_EQ(grid_row_height, 24);
    EXPECT_EQ(grid_logfont.lfHeight, -16);   // -(2 x 24) / 3
    EXPECT_EQ(spreaddecimal, 4);
    EXPECT_DOUBLE_EQ(small_value_zero, 0.01);
    EXPECT_EQ(browsedecimal, 0);
    EXPECT_EQ(saveresults, 2);
    EXPECT_EQ(program_settings.sketchnumber, -1);
    EXPECT_STREQ(program_settings.sketchprefix, "123456789012345678901234567890");
    EXPECT_EQ(program_settings.print.margin_top, 290);
    EXPECT_EQ(print_options.margin_top, 290);
    EXPECT_NE(settings_text().find("\r\nautosave=60\r\n"), std::string::npos);

    // The blank sketch number shows blank again, and the sheet opens on the page left last.
    run([](HWND sheet) {
        HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        EXPECT_EQ(field(page, preference_margin_top), "0.29");
        EXPECT_EQ(field(page, preference_sketch_number), "");
        press(sheet, PSBTN_OK);
    });
}

TEST_F(preferences_test, SmallRotationThresholdTakesTheAbsoluteValue)
{
    run([](HWND sheet) {
        type(show_page(sheet, solution), preference_small_rotation, "-0.002");
        press(sheet, PSBTN_OK);
    });
    EXPECT_DOUBLE_EQ(small_value_zero, 0.002);
}

TEST_F(preferences_test, FontsSetRowHeightsAndCancelPutsThemBack)
{
    plat_answer_font_dialog({true, "", 12});
    plat_answer_font_dialog({true, "", 20});
    run([](HWND sheet) {
        HWND page = show_page(sheet, fonts);
        EXPECT_EQ(GetDlgItem(page, preference_font_button + font_solid), nullptr);
        click(page, preference_font_button + font_spread);
        click(page, preference_font_button + font_print);
        press(sheet, PSBTN_OK);
    });
    // Row height 12 x 3 / 2; the report font's companion is min(20, max(20 - 4, 10)) = 16 points.
    EXPECT_EQ(grid_row_height, 18);
    EXPECT_EQ(grid_logfont.lfHeight, -12);
    EXPECT_EQ(settings_logfont(font_print).lfHeight, -20);
    LOGFONT companion = {};
    ASSERT_NE(small_report_font, nullptr);
    GetObject(small_report_font, sizeof companion, &companion);
    EXPECT_EQ(companion.lfHeight, -16);
    EXPECT_NE(settings_text().find("\r\nPrintFontParms=-20 400 0\r\n"), std::string::npos);

    plat_answer_font_dialog({true, "", 16});
    run([](HWND sheet) {
        click(show_page(sheet, fonts), preference_font_button + font_browse);
        EXPECT_EQ(browser_row_height, 24);
        press(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(browser_row_height, 18);
    EXPECT_EQ(browser_logfont.lfHeight, -12);
}

TEST(preferences_values, TypedTexts)
{
    struct sketch_case {
        const char* typed;
        int32_t number;
        int32_t unset;
    };
    const sketch_case sketches[] = {
        {"", -1, 1}, {"abc", -1, 1}, {"-4", -1, 0}, {"0", 0, 0}, {"0abc", 0, 0}, {" 12", 12, 0},
        {"99999999999", INT32_MAX, 0},
    };
    for (const sketch_case& c : sketches) {
        int32_t unset = -7;
        EXPECT_EQ(initial_sketch_number(c.typed, &unset), c.number) << c.typed;
        EXPECT_EQ(unset, c.unset) << c.typed;
    }
    EXPECT_EQ(backup_seconds(-5), 3600);
    EXPECT_EQ(backup_seconds(0), 0);
    EXPECT_EQ(backup_seconds(60), 3600);
    EXPECT_EQ(margin_thousandths("0.7"), 700);
    EXPECT_EQ(margin_thousandths("1,5"), 1000);   // the decimal point is "." whatever the desktop
    EXPECT_EQ(margin_thousandths("inch"), 0);
    EXPECT_EQ(margin_thousandths("1e300"), 1000000);
    char text[8];
    clean_label_prefix(" a b c d e f g h i j", text, sizeof text);
    EXPECT_STREQ(text, "ABCDEFG");
    char folder[64];
    folder_of_file("C:\\models\\beam.fnd", folder, sizeof folder);
    EXPECT_STREQ(folder, "C:\\models\\");
    folder_of_file("/home/a\\b/c.txt", folder, sizeof folder);
    EXPECT_STREQ(folder, "/home/a\\b/");
    folder_of_file("c.txt", folder, sizeof folder);
    EXPECT_STREQ(folder, "");
}

// ---------------------------------------------------------------------------------------------
// The settings file writer.

TEST_F(preferences_test, WriterKeepsTheKeyOrderAndReadsBack)
{
    autosave_interval = 90;
    saveresults = 7;
    ask_about_headers = 1;
    pdelta_not_required = 1;
    small_value_zero = 0.004;
    program_settings.sketchnumber = 12;
    std::snprintf(program_settings.fnd_retainwallprefix, settings_prefix_size, "%s", "WALL");
    write_settings_file();
    const std::string text = settings_text();
    const char* const in_order[] = {
        "[Tellar]\r\nshapespath=", "\r\nsectionpath=", "\r\nwoodpath=", "\r\ntlrpath=", "\r\nkzlpath=",
        "\r\nmlpath=", "\r\nscratchpath=", "\r\nspectrapath=", "\r\nsavepath=", "\r\nstaadpath=",
        "\r\ndxfpath=", "\r\nbimpath=", "\r\nkz_jstpath=", "\r\ndesignlistpath=", "\r\nlcpath=",
        "\r\nwoodSchedulePath=", "\r\nDecks=", "\r\nDefaultRegion=UNITED_STATES\r\n", "\r\nautosave=1\r\n",
        "\r\nstartdlg=Y\r\n", "\r\nallowpatterns=N\r\n", "\r\nsmallvaluezero=0.004\r\n",
        "\r\nresultsclearwarn=Y\r\n", "\r\ngraphicslandscape=N\r\n", "\r\naskaboutheaders=1\r\n",
        "\r\nreportheader=3\r\n", "\r\nsketchnumber=12\r\n", "\r\nsketchprefix=SK - \r\n",
        "\r\nfnd_designsecprefix=X\r\n", "\r\nmemberreactiondecimal=0\r\n", "\r\nSpreadFontFace=Arial\r\n",
        "\r\nSpreadFontParms=-12 400 0\r\n", "\r\nPrintFontParms=-12 400 0\r\n", "\r\nPDelta_not_required=Y\r\n",
        "\r\nfnd_retainwallprefix=WALL\r\n",
    };
    size_t at = 0;
    for (const char* piece : in_order) {
        const size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece << " after " << at << "\n" << text;
        at = found + 1;
    }
    EXPECT_EQ(text.find("saveresults="), std::string::npos);   // no line for a value outside 0..2
    EXPECT_EQ(text.compare(text.size() - 2, 2, "\r\n"), 0);

    load_settings(1);
    load_settings(2);
    EXPECT_EQ(autosave_interval, 60);
    EXPECT_EQ(saveresults, 1);
    EXPECT_EQ(ask_about_headers, 1);
    EXPECT_EQ(pdelta_not_required, 1);
    EXPECT_DOUBLE_EQ(small_value_zero, 0.004);
    EXPECT_EQ(program_settings.sketchnumber, 12);
    EXPECT_STREQ(program_settings.sketchprefix, "SK -");   // the reader drops trailing blanks
    EXPECT_STREQ(program_settings.fnd_retainwallprefix, "WALL");
}

TEST_F(preferences_test, WriterKeepsHandAddedSwitchesAndRewritesReadOnlyFiles)
{
    {
        std::ofstream out(folder + "tellarw.ini", std::ios::binary);
        out << "[Tellar]\r\nGDIPlusDisable=Y\r\nstartdlg=N\r\nSTARTDLG=N\r\n[Other]\r\nkeep=no\r\n";
    }
    std::filesystem::permissions(folder + "tellarw.ini", std::filesystem::perms::owner_read);
    write_settings_file();
    const std::string text = settings_text();
    EXPECT_NE(text.find("\r\nGDIPlusDisable=Y\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nstartdlg=Y\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("=N\r\nSTARTDLG"), std::string::npos) << text;
    EXPECT_EQ(text.find("startdlg=N"), std::string::npos) << text;
    EXPECT_EQ(text.find("keep=no"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(folder + "tellarw.ini.tmp"));
}

TEST_F(preferences_test, WriterReportsAFolderItCannotWrite)
{
    std::snprintf(data_folder, sizeof data_folder, "%s", (folder + "missing/").c_str());
    plat_answer_message_box({IDOK, plat_box_key::none, "Can't Write INI File!!", "Error"});
    write_settings_file();
    EXPECT_FALSE(std::filesystem::exists(folder + "missing"));
}

// ---------------------------------------------------------------------------------------------
// The other programs' pages.

TEST_F(preferences_test, ChangedRegionIsKeptOnlyWhenConfirmed)
{
    product_variant_guard frame(2);
    const std::string region_folder = folder + "vexa__region_defaults/CANADA/";
    std::filesystem::create_directories(region_folder);
    std::ofstream(region_folder + "units_3d_kz.def") << "canada";
    std::ofstream(region_folder + "units_fnd.def") << "other program";

    const auto choose_canada = [](HWND sheet) {
        HWND page = show_page(sheet, general);
        EXPECT_EQ(SendDlgItemMessage(page, preference_region, CB_GETCOUNT, 0, 0), region_count);
        SendDlgItemMessage(page, preference_region, CB_SETCURSEL, 1, 0);
        press(sheet, PSBTN_OK);
    };
    plat_answer_message_box({IDNO, plat_box_key::none, "Changing the Default Region", "Reset Defaults"});
    run(choose_canada);
    EXPECT_EQ(default_region, 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "units_3d_kz.def"));
    EXPECT_NE(settings_text().find("\r\nDefaultRegion=UNITED_STATES\r\n"), std::string::npos);

    plat_answer_message_box({IDYES, plat_box_key::none, "Changing the Default Region", "Reset Defaults"});
    plat_answer_message_box({IDOK, plat_box_key::none, "restart the program", ""});
    run(choose_canada);
    EXPECT_EQ(default_region, 1);
    EXPECT_TRUE(std::filesystem::exists(folder + "units_3d_kz.def"));
    EXPECT_FALSE(std::filesystem::exists(folder + "units_fnd.def"));
    EXPECT_NE(settings_text().find("\r\nDefaultRegion=CANADA\r\n"), std::string::npos);
}

TEST_F(preferences_test, ProgramPagesStoreTheirOwnControls)
{
    product_variant_guard frame(1);
    load_settings(1);
    load_patterns_enabled = 1;
    std::snprintf(program_settings.solidprefix, settings_prefix_size, "%s", "SOL");
    program_settings.excludeconfirm = 1;
    // Clearing the load patterns flag needs a restart, even when the sheet is cancelled.
    plat_answer_message_box({IDOK, plat_box_key::none, "restart the program", ""});
    run([](HWND sheet) {
        HWND page = show_page(sheet, general);
        click(page, preference_exclude_confirm);
        page = show_page(sheet, data_entry);
        EXPECT_EQ(GetDlgItem(page, preference_first_prefix + 4), nullptr);   // no solids in 2D
        type(page, preference_first_prefix, "j t");
        click(page, preference_ask_headers);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, preference_include_headers)));
        click(page, preference_include_headers);
        page = show_page(sheet, solution);
        EXPECT_EQ(exclude_confirm, 0);
        EXPECT_EQ(ask_about_headers, 1);
        EXPECT_STREQ(program_settings.jointprefix, "JT");
        EXPECT_EQ(load_patterns_enabled, 0);
        click(page, preference_lock_rotations);
        click(page, preference_by_item);
        page = show_page(sheet, fonts);
        EXPECT_NE(GetDlgItem(page, preference_font_button + font_plate), nullptr);
        EXPECT_EQ(GetDlgItem(page, preference_font_button + font_solid), nullptr);
        EXPECT_EQ(program_settings.lockinconsequential, 0);
        EXPECT_EQ(batch_results_by_item, 1);
        press(sheet, PSBTN_CANCEL);
    });
    EXPECT_STREQ(program_settings.solidprefix, "S");   // re-read: the file is absent
    EXPECT_EQ(exclude_confirm, 1);
    EXPECT_EQ(batch_results_by_item, 0);
}

TEST_F(preferences_test, HelpOpensThePageTopic)
{
    const std::string help = folder + "help/";
    std::filesystem::create_directories(help);
    std::ofstream(help + "362.htm") << "<html></html>";
    std::ofstream(help + "364.htm") << "<html></html>";
    const std::string saved_help_path = html_help_file_path;
    std::snprintf(html_help_file_path, sizeof html_help_file_path, "%s", (help + "grundo.chm").c_str());
    clear_help_names();
    run([](HWND sheet) {
        show_page(sheet, solution);
        press(sheet, PSBTN_HELP);
        show_page(sheet, printing);
        press(sheet, PSBTN_HELP);
        press(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(plat_events("launch"), (std::vector<std::string>{"open " + help + "362.htm", "open " + help + "364.htm"}));
    std::snprintf(html_help_file_path, sizeof html_help_file_path, "%s", saved_help_path.c_str());
    clear_help_names();
}
