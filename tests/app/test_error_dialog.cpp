#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "core/error_state.h"
#include "settings/product_setup.h"
#include "platform/testing.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// What the dialog showed, read while it was open.
struct shown_dialog {
    bool opened = false;
    std::string caption;
    std::string entry, first, second, code;
    RECT rect = {};
    bool focus_on_ok = false;
};

std::string item_text(HWND dialog, int id)
{
    char text[600] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

class ErrorDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        register_program_resources();
        create_pens_brushes();
        create_fonts();
        error_id = 0;
        set_error_args("", "");
        set_error_entry_text("");
        error_sound_enabled = 1;
    }
    void TearDown() override
    {
        error_id = 0;
        error_sound_enabled = 1;
        delete_fonts();
        delete_pens_brushes();
    }

    // Reads the dialog's texts and closes it with the key given, as a user would.
    shown_dialog expect_dialog(int key = VK_RETURN)
    {
        shown_dialog* out = &shown;
        *out = shown_dialog{};
        plat_when_dialog("ERRORDLG", [out, key](HWND dialog) {
            out->opened = true;
            char caption[40] = {};
            GetWindowText(dialog, caption, sizeof caption);
            out->caption = caption;
            out->entry = item_text(dialog, error_entry_line_id);
            out->first = item_text(dialog, error_first_line_id);
            out->second = item_text(dialog, error_second_line_id);
            out->code = item_text(dialog, error_code_line_id);
            GetWindowRect(dialog, &out->rect);
            out->focus_on_ok = GetFocus() == GetDlgItem(dialog, IDOK);
            plat_press_key(key);
        });
        return shown;
    }

    plat_test_session session;
    shown_dialog shown;
};

} // namespace

TEST_F(ErrorDialog, NothingPendingShowsNothing)
{
    EXPECT_EQ(show_error_dialog(), 0);
    EXPECT_TRUE(plat_dialog_log().empty());
    EXPECT_TRUE(plat_events("sound").empty());
}

TEST_F(ErrorDialog, ShowsTheEntryTheFormattedPairAndTheCodeThenClearsTheError)
{
    error_id = 1162;
    set_error_args("AL3", "4");
    set_error_entry_text("AL3");
    expect_dialog();
    EXPECT_EQ(show_error_dialog(), 0);

    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.caption, "Error");
    EXPECT_EQ(shown.entry, "The entry in question is: AL3");
    EXPECT_EQ(shown.first, "Area Load AL3 in BLC 4 has crossing edges.");
    EXPECT_EQ(shown.second, "Check the area load using the program graphics.");
    EXPECT_EQ(shown.code, "Error code = 1082 ");  // (1162 - 1000) / 2 + 1001
    EXPECT_TRUE(shown.focus_on_ok);
    EXPECT_EQ(error_id, 0);
    EXPECT_STREQ(error_entry_text, "");
    EXPECT_EQ(plat_events("sound"), std::vector<std::string>{"ERRORWAV"});
}

TEST_F(ErrorDialog, IsLaidOutAt551By201CentredAcrossTheScreenWithItsTopAt250)
{
    plat_set_screen_size(1280, 1024);
    error_id = 1000;
    expect_dialog();
    show_error_dialog();
    // 550 x 200 gives a window rectangle whose inclusive size is 551 x 201; 1280 / 2 - 551 / 2 = 365.
    EXPECT_EQ(shown.rect.left, 365);
    EXPECT_EQ(shown.rect.top, 250);
    EXPECT_EQ(shown.rect.right - shown.rect.left, 551);
    EXPECT_EQ(shown.rect.bottom - shown.rect.top, 201);
}

TEST_F(ErrorDialog, TheSecondLineTakesTheSecondInsertionText)
{
    error_id = 2104;
    set_error_args("O1", "F2");
    expect_dialog();
    show_error_dialog();
    EXPECT_EQ(shown.first, "Unsupported opening from O1");
    EXPECT_EQ(shown.second, "on floor F2");
    EXPECT_EQ(shown.code, "Error code = 2053 ");
}

// A long path is carried whole and the box widens so that its line shows whole.
TEST_F(ErrorDialog, ALongPathShowsWholeInAWiderBox)
{
    plat_set_screen_size(1280, 1024);
    const std::string log = "/home/engineer/projects/" + std::string(60, 'p') + "/foundations/pump_house.log";
    error_id = 2222;
    set_error_args(log.c_str(), log.c_str());
    int line_width = 0, text_width = 0;
    plat_when_dialog("ERRORDLG", [&](HWND dialog) {
        HWND line = GetDlgItem(dialog, error_second_line_id);
        RECT r = {};
        GetWindowRect(line, &r);
        line_width = r.right - r.left;
        char text[600] = {};
        GetWindowText(line, text, sizeof text);
        shown.second = text;
        HDC dc = GetDC(line);
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(line, WM_GETFONT, 0, 0)));
        SIZE size = {};
        GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
        ReleaseDC(line, dc);
        text_width = size.cx;
        GetWindowRect(dialog, &shown.rect);
        plat_press_key(VK_RETURN);
    });
    show_error_dialog();
    EXPECT_EQ(shown.second, "written to " + log + ". Check Read/Write Permissions.");
    EXPECT_GT(text_width, 500);
    EXPECT_GE(line_width, text_width);
    EXPECT_GT(shown.rect.right - shown.rect.left, 551);
    EXPECT_LE(shown.rect.right, 1280);
}

TEST_F(ErrorDialog, WarningCodesShowAsWarnings)
{
    struct {
        int32_t message;
        const char* caption;
        const char* code;
    } const cases[] = {
        {1154, "Warning", "Warning code = 1078 "},
        {1156, "Error", "Error code = 1079 "},
        {1164, "Warning", "Warning code = 1083 "},
        {1274, "Warning", "Warning code = 1138 "},
    };
    for (const auto& c : cases) {
        error_id = c.message;
        expect_dialog();
        show_error_dialog();
        EXPECT_EQ(shown.caption, c.caption) << c.message;
        EXPECT_EQ(shown.code, c.code) << c.message;
    }
}

TEST_F(ErrorDialog, AMessageWithoutStringsShowsBlankLinesButItsCode)
{
    error_id = 1998;
    expect_dialog();
    show_error_dialog();
    EXPECT_EQ(shown.first, " ");
    EXPECT_EQ(shown.second, " ");
    EXPECT_EQ(shown.code, "Error code = 1500 ");

    error_id = 1266;  // a message with no second string
    expect_dialog();
    show_error_dialog();
    EXPECT_EQ(shown.first, "Number of Increments must be at least 2");
    EXPECT_EQ(shown.second, " ");
}

TEST_F(ErrorDialog, TheEntryIsShownOnlyOnce)
{
    error_id = 1008;
    set_error_entry_text("N12");
    expect_dialog();
    show_error_dialog();
    EXPECT_EQ(shown.entry, "The entry in question is: N12");

    error_id = 1008;
    expect_dialog();
    show_error_dialog();
    EXPECT_EQ(shown.entry, " ");
}

TEST_F(ErrorDialog, EscapeEndsItAndTheSoundFollowsTheSetting)
{
    error_sound_enabled = 0;
    error_id = 1004;
    expect_dialog(VK_ESCAPE);
    EXPECT_EQ(show_error_dialog(), 0);
    EXPECT_TRUE(shown.opened);
    EXPECT_EQ(error_id, 0);
    EXPECT_TRUE(plat_events("sound").empty());
}

TEST_F(ErrorDialog, IsRedWithWhiteTextAndGreyButtons)
{
    error_id = 1000;
    struct colours {
        HBRUSH dialog_brush, static_brush, button_brush;
        COLORREF static_text, button_text;
    } seen = {};
    colours* out = &seen;
    plat_when_dialog("ERRORDLG", [out](HWND dialog) {
        HDC dc = GetDC(dialog);
        out->dialog_brush = reinterpret_cast<HBRUSH>(
            SendMessage(dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog)));
        HWND line = GetDlgItem(dialog, error_first_line_id);
        out->static_brush = reinterpret_cast<HBRUSH>(
            SendMessage(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(line)));
        out->static_text = GetTextColor(dc);
        HWND ok = GetDlgItem(dialog, IDOK);
        out->button_brush = reinterpret_cast<HBRUSH>(
            SendMessage(dialog, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(ok)));
        out->button_text = GetTextColor(dc);
        ReleaseDC(dialog, dc);
        plat_press_key(VK_RETURN);
    });
    show_error_dialog();
    ASSERT_NE(palette_brushes[colour_red], nullptr);
    EXPECT_EQ(seen.dialog_brush, palette_brushes[colour_red]);
    EXPECT_EQ(seen.static_brush, palette_brushes[colour_red]);
    EXPECT_EQ(seen.static_text, RGB(255, 255, 255));
    EXPECT_EQ(seen.button_brush, palette_brushes[colour_light_grey]);
    EXPECT_EQ(seen.button_text, RGB(0, 0, 0));
}

TEST_F(ErrorDialog, HelpOpensTheTopicOfTheMessageNumberAndLeavesTheDialogOpen)
{
    char folder[] = "/tmp/grundo_error_help_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string page = std::string(folder) + "/1004.htm";
    std::FILE* file = std::fopen(page.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("<html></html>", file);
    std::fclose(file);
    char saved_path[sizeof help_file_path];
    std::snprintf(saved_path, sizeof saved_path, "%s", help_file_path);
    std::snprintf(help_file_path, sizeof help_file_path, "%s/grundo.chm", folder);

    error_id = 1004;
    bool still_open_after_help = false;
    bool* open = &still_open_after_help;
    plat_when_dialog("ERRORDLG", [open](HWND dialog) {
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(error_help_button_id, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, error_help_button_id)));
        *open = IsWindow(dialog) && IsWindowVisible(dialog);
        plat_press_key(VK_ESCAPE);
    });
    EXPECT_EQ(show_error_dialog(), 0);
    EXPECT_TRUE(still_open_after_help);
    const std::vector<std::string> launches = plat_events("launch");
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_NE(launches[0].find("1004.htm"), std::string::npos) << launches[0];

    std::snprintf(help_file_path, sizeof help_file_path, "%s", saved_path);
    std::remove(page.c_str());
    rmdir(folder);
}
