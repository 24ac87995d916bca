// What start-up loads by name besides its folders: the variants' icons and the Data Entry bar.
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "sheets/spreadsheet_buttons.h"

#include <gtest/gtest.h>

namespace {

class StartupResources : public ::testing::Test {
protected:
    plat_test_session session;
    void SetUp() override { register_program_resources(); }
};

} // namespace

TEST_F(StartupResources, EveryVariantHasItsIcon)
{
    for (const char* name : {"KAZMIRAICON", "TELLARICON", "GRUNDOICON"}) {
        HICON icon = LoadIcon(GetModuleHandle(nullptr), name);
        ASSERT_NE(icon, nullptr) << name;
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info)) << name;
        BITMAP picture = {};
        GetObject(info.hbmColor, sizeof picture, &picture);
        EXPECT_EQ(picture.bmWidth, 32) << name;
        EXPECT_EQ(picture.bmHeight, 32) << name;
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST_F(StartupResources, DataEntryBarIsAVisibleCaptionedWindowThatCloses)
{
    HWND bar = CreateDialog(GetModuleHandle(nullptr), "SPREADSHEETDLG", nullptr, spreadsheet_buttons_proc);
    ASSERT_NE(bar, nullptr);
    char caption[64] = "";
    GetWindowText(bar, caption, sizeof caption);
    EXPECT_STREQ(caption, "Data Entry");
    EXPECT_TRUE(IsWindowVisible(bar));
    const LONG style = GetWindowLong(bar, GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU) << "its close box sends IDCANCEL";
    EXPECT_EQ(GetWindow(bar, GW_CHILD), nullptr) << "the buttons are the procedure's to make";
    SendMessage(bar, WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(IsWindow(bar));
}
