// Resources compiled from tests/fixtures/test_resources.rsc: strings, menus, accelerators,
// dialog templates, raw access, and the resource compiler's errors.
#include "platform/testing.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

void register_test_resources();

namespace {

class Resources : public testing::Test {
protected:
    void SetUp() override { register_test_resources(); }
};

// ---------------------------------------------------------------------------------------------
// Strings.

struct string_case {
    UINT id;
    int size;
    int result;
    const char* text;
};

TEST_F(Resources, LoadStringCopiesTruncatesAndTerminates)
{
    const string_case cases[] = {
        {1, 100, 5, "Hello"},
        {1, 6, 5, "Hello"},  // exactly room for the terminator
        {1, 5, 4, "Hell"},   // truncated, still terminated
        {1, 1, 0, ""},
        {2, 100, 43, "Tab\there, quote \" and backslash \\\nnext line"},
        {3, 100, 18, "Angle 45\xB0 costs 5\x80"},  // Windows-1252 bytes written raw in the script
        {4, 100, 16, "Escaped \xB0 joined"},       // \x escape and adjacent strings
        {1001, 100, 19, "Name of the footing"},    // id through DEFINE
        {17, 100, 0, ""},                          // an empty string is no string
    };
    for (const string_case& c : cases) {
        char buffer[100];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(LoadString(nullptr, c.id, buffer, c.size), c.result) << "id " << c.id << " size " << c.size;
        EXPECT_STREQ(buffer, c.text) << "id " << c.id << " size " << c.size;
    }
}

TEST_F(Resources, LoadStringMissingAndModules)
{
    char buffer[16] = "untouched";
    SetLastError(0);
    EXPECT_EQ(LoadString(nullptr, 999, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_STREQ(buffer, "");

    EXPECT_EQ(LoadString(GetModuleHandle(nullptr), 1, buffer, sizeof buffer), 5);
    SetLastError(0);
    EXPECT_EQ(LoadString((HINSTANCE)(uintptr_t)0x1234, 1, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);

    // Size 0: a read-only pointer to the string itself.
    const char* pointer = nullptr;
    EXPECT_EQ(LoadString(nullptr, 1, reinterpret_cast<LPSTR>(&pointer), 0), 5);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(std::string(pointer, 5), "Hello");
}

// A string block read raw: sixteen counted UTF-16 strings, ids 0..15 in block 1.
TEST_F(Resources, StringBlockReadRaw)
{
    HRSRC block = FindResource(nullptr, MAKEINTRESOURCE(1), RT_STRING);
    ASSERT_NE(block, nullptr);
    const uint16_t* words = static_cast<const uint16_t*>(LockResource(LoadResource(nullptr, block)));
    ASSERT_NE(words, nullptr);
    // id 0 absent, id 1 "Hello", id 2 of 43 characters, id 3 ends in the euro sign U+20AC.
    EXPECT_EQ(words[0], 0);
    EXPECT_EQ(words[1], 5);
    EXPECT_EQ(words[2], 'H');
    EXPECT_EQ(words[6], 'o');
    const uint16_t* third = words + 7 + 1 + 43;
    ASSERT_EQ(third[0], 18);
    EXPECT_EQ(third[9], 0x00B0);
    EXPECT_EQ(third[18], 0x20AC);
    // 16 counts, 5 + 43 + 18 + 16 characters (id 17 lies in block 2).
    EXPECT_EQ(SizeofResource(nullptr, block), 2u * (16 + 5 + 43 + 18 + 16));
}

// ---------------------------------------------------------------------------------------------
// Menus.

struct menu_item_case {
    int position;
    UINT id;           // GetMenuItemID: -1 for popups, 0 for separators
    UINT state_bits;   // bits that must be set in GetMenuState by position
    const char* text;  // nullptr for separators
};

void expect_menu_items(HMENU menu, const std::vector<menu_item_case>& items)
{
    ASSERT_EQ(GetMenuItemCount(menu), (int)items.size());
    for (const menu_item_case& item : items) {
        SCOPED_TRACE(testing::Message() << "position " << item.position);
        EXPECT_EQ(GetMenuItemID(menu, item.position), item.id);
        UINT state = GetMenuState(menu, item.position, MF_BYPOSITION);
        EXPECT_EQ(state & item.state_bits, item.state_bits);
        if (item.text) {
            char text[64] = "";
            GetMenuString(menu, item.position, text, sizeof text, MF_BYPOSITION);
            EXPECT_STREQ(text, item.text);
        }
    }
}

TEST_F(Resources, LoadMenuBuildsTheTemplate)
{
    HMENU bar = LoadMenu(nullptr, "main_menu");  // names match without case
    ASSERT_NE(bar, nullptr);
    expect_menu_items(bar, {{0, (UINT)-1, MF_POPUP, "&File"}, {1, (UINT)-1, MF_POPUP, "&Help"}});
    // HELP: the popup is right-justified in the bar (a type bit, which GetMenuState of a popup
    // cannot show: its high byte holds the item count).
    MENUITEMINFO help{};
    help.cbSize = sizeof help;
    help.fMask = MIIM_FTYPE;
    ASSERT_TRUE(GetMenuItemInfo(bar, 1, TRUE, &help));
    EXPECT_EQ(help.fType & MFT_RIGHTJUSTIFY, (UINT)MFT_RIGHTJUSTIFY);

    HMENU file = GetSubMenu(bar, 0);
    expect_menu_items(file, {
                                {0, 100, 0, "&New\tCtrl+N"},
                                {1, 101, 0, "&Open...\tCtrl+O"},
                                {2, 0, MF_SEPARATOR, nullptr},
                                {3, (UINT)-1, MF_POPUP, "&Recent"},
                                {4, 0, MF_SEPARATOR, nullptr},
                                {5, 108, 0, "E&xit"},
                            });
    expect_menu_items(GetSubMenu(file, 3), {{0, 110, MF_CHECKED, "Model &1"}});
    expect_menu_items(GetSubMenu(bar, 1), {{0, 300, MF_GRAYED, "&Contents\tF1"}});
    EXPECT_EQ(GetMenuState(file, 101, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), 0u);
    EXPECT_TRUE(DestroyMenu(bar));
}

TEST_F(Resources, MissingNamesFailWithTheWin32Error)
{
    SetLastError(0);
    EXPECT_EQ(LoadMenu(nullptr, "NO_SUCH_MENU"), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
    SetLastError(0);
    EXPECT_EQ(LoadAccelerators(nullptr, MAKEINTRESOURCE(4711)), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
    SetLastError(0);
    EXPECT_EQ(plat_find_dialog_template(nullptr, "NODIALOG"), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
    SetLastError(0);
    EXPECT_EQ(LoadBitmap(nullptr, "NOBITMAP"), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
    SetLastError(0);
    EXPECT_EQ(FindResource(nullptr, "NODATA", RT_RCDATA), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
    // No resource of the type at all.
    SetLastError(0);
    EXPECT_EQ(FindResource(nullptr, "TESTDATA", "NOSUCHTYPE"), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_TYPE_NOT_FOUND);
}

// ---------------------------------------------------------------------------------------------
// Accelerators.

TEST_F(Resources, LoadAcceleratorsEntries)
{
    HACCEL table = LoadAccelerators(nullptr, "Main_Menu");
    ASSERT_NE(table, nullptr);
    const ACCEL expected[] = {
        {FVIRTKEY | FCONTROL, 'N', 100},
        {FVIRTKEY, VK_F1, 300},
        {0, 'a', 400},
        {0, 3, 401},  // "^C": the control character
        {FVIRTKEY | FSHIFT | FALT | FNOINVERT, VK_DELETE, 402},
    };
    ACCEL entries[8] = {};
    ASSERT_EQ(CopyAcceleratorTable(table, entries, 8), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(entries[i].fVirt, expected[i].fVirt) << "entry " << i;
        EXPECT_EQ(entries[i].key, expected[i].key) << "entry " << i;
        EXPECT_EQ(entries[i].cmd, expected[i].cmd) << "entry " << i;
    }
    EXPECT_TRUE(DestroyAcceleratorTable(table));

    // Read raw: Win32's eight-byte entries, the last flagged with 0x80.
    HRSRC raw = FindResource(nullptr, "MAIN_MENU", RT_ACCELERATOR);
    ASSERT_EQ(SizeofResource(nullptr, raw), 5u * 8);
    const uint16_t* words = static_cast<const uint16_t*>(LockResource(LoadResource(nullptr, raw)));
    EXPECT_EQ(words[0], FVIRTKEY | FCONTROL);
    EXPECT_EQ(words[1], 'N');
    EXPECT_EQ(words[2], 100);
    EXPECT_EQ(words[16], (FVIRTKEY | FSHIFT | FALT | FNOINVERT) | 0x80);
}

// ---------------------------------------------------------------------------------------------
// Dialog templates.

struct control_case {
    const char* class_name;
    const char* text;
    int id;
    DWORD style;
    DWORD exstyle;
    SHORT x, y, cx, cy;
};

TEST_F(Resources, DialogTemplateFields)
{
    const plat_dialog_template* dialog = plat_find_dialog_template(nullptr, "ErrorDlg");
    ASSERT_NE(dialog, nullptr);
    // CAPTION adds WS_CAPTION and FONT adds DS_SETFONT to the STYLE given.
    const DWORD ds_modalframe = 0x80, ds_setfont = 0x40;
    EXPECT_EQ(dialog->style, (DWORD)(ds_modalframe | WS_POPUP | WS_CAPTION | WS_SYSMENU | ds_setfont));
    EXPECT_EQ(dialog->exstyle, 0u);
    EXPECT_EQ(dialog->x, 10);
    EXPECT_EQ(dialog->y, 20);
    EXPECT_EQ(dialog->cx, 200);
    EXPECT_EQ(dialog->cy, 100);
    EXPECT_STREQ(dialog->caption, "Error");
    EXPECT_EQ(dialog->font_size, 8);
    EXPECT_STREQ(dialog->font_face, "MS Sans Serif");
    EXPECT_EQ(dialog->class_name, nullptr);
    EXPECT_EQ(dialog->menu.text, nullptr);
    EXPECT_EQ(dialog->menu.id, 0);

    // Every control gets WS_CHILD | WS_VISIBLE; shorthands add their Win32 default styles.
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const control_case controls[] = {
        {"Static", "Message:", -1, child | 0x0000 /* SS_LEFT */ | WS_GROUP, 0, 7, 7, 50, 8},
        {"Edit", "", 1001, child | WS_TABSTOP | 0x0080 /* ES_AUTOHSCROLL; NOT WS_BORDER */, 0, 60, 5, 100, 12},
        {"Button", "OK", IDOK, child | 0x0001 /* BS_DEFPUSHBUTTON */ | WS_TABSTOP, 0, 40, 80, 50, 14},
        {"Button", "&Help", 9, child | WS_TABSTOP | WS_DISABLED, WS_EX_STATICEDGE, 100, 80, 50, 14},
        {"msctls_trackbar32", "", 1002, child | WS_TABSTOP | 0x0001 /* TBS_AUTOTICKS */, 0, 7, 30, 100, 15},
        {"msctls_updown32", "Spin", 1003, child | 0x0002 /* UDS_SETBUDDYINT */, WS_EX_CLIENTEDGE, 110, 30, 10, 14},
        {"Button", "One", 1004, child | 0x0009 /* BS_AUTORADIOBUTTON */ | WS_TABSTOP | WS_GROUP, 0, 7, 50, 40, 10},
        {"ComboBox", "", 1005, child | 0x0003 /* CBS_DROPDOWNLIST */ | WS_TABSTOP | WS_VSCROLL, 0, 60, 50, 60, 80},
        {"Static", "TESTICON", 1006, child | 0x0003 /* SS_ICON */, 0, 150, 7, 0, 0},
    };
    ASSERT_EQ(dialog->control_count, std::size(controls));
    for (size_t i = 0; i < std::size(controls); ++i) {
        const plat_dialog_control& got = dialog->controls[i];
        const control_case& want = controls[i];
        SCOPED_TRACE(testing::Message() << "control " << i);
        EXPECT_STREQ(got.class_name, want.class_name);
        EXPECT_STREQ(got.text.text, want.text);
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.style, want.style);
        EXPECT_EQ(got.exstyle, want.exstyle);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.cx, want.cx);
        EXPECT_EQ(got.cy, want.cy);
    }
}

TEST_F(Resources, NumberedDialogWithClassMenuAndDefaultStyle)
{
    const plat_dialog_template* dialog = plat_find_dialog_template(nullptr, MAKEINTRESOURCE(200));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog, plat_find_dialog_template(nullptr, "#200"));
    EXPECT_EQ(dialog->style, (DWORD)(WS_POPUP | WS_BORDER | WS_SYSMENU));
    EXPECT_EQ(dialog->exstyle, (DWORD)WS_EX_TOOLWINDOW);
    EXPECT_STREQ(dialog->caption, "");
    EXPECT_STREQ(dialog->class_name, "MyDialogClass");
    EXPECT_STREQ(dialog->menu.text, "MAIN_MENU");
    EXPECT_EQ(dialog->font_face, nullptr);
    EXPECT_EQ(dialog->control_count, 0u);

    HRSRC found = FindResource(nullptr, MAKEINTRESOURCE(200), RT_DIALOG);
    EXPECT_EQ(LockResource(LoadResource(nullptr, found)), dialog);
}

// ---------------------------------------------------------------------------------------------
// Raw data.

TEST_F(Resources, RawDataAndStaleHandles)
{
    HRSRC found = FindResourceEx(nullptr, RT_RCDATA, "testdata", 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, FindResource(GetModuleHandle(nullptr), "TESTDATA", MAKEINTRESOURCE(10)));
    HGLOBAL loaded = LoadResource(nullptr, found);
    const char* bytes = static_cast<const char*>(LockResource(loaded));
    ASSERT_EQ(SizeofResource(nullptr, found), 11u);
    EXPECT_EQ(std::string(bytes, 11), std::string("RAW\0\1\2\377data", 11));
    EXPECT_FALSE(FreeResource(loaded));
    EXPECT_EQ(LockResource(loaded), bytes);  // resources stay loaded

    HRSRC wave = FindResource(nullptr, "BEEP", "WAVE");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(std::memcmp(LockResource(LoadResource(nullptr, wave)), "RIFF", 4), 0);

    HRSRC bogus = (HRSRC)(uintptr_t)0x7777;
    SetLastError(0);
    EXPECT_EQ(SizeofResource(nullptr, bogus), 0u);
    EXPECT_EQ(LoadResource(nullptr, bogus), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
    EXPECT_EQ(LockResource((HGLOBAL)found), nullptr);  // an HRSRC is no HGLOBAL
}

// ---------------------------------------------------------------------------------------------
// Sound: headless, a sound that exists is recorded as an event.

struct sound_case {
    LPCSTR sound;
    DWORD flags;
    BOOL result;
    const char* event;  // nullptr: nothing recorded
};

TEST_F(Resources, PlaySoundRecordsSoundsThatExist)
{
    plat_test_session session;
    const sound_case cases[] = {
        {"beep", SND_RESOURCE | SND_ASYNC, TRUE, "beep"},
        {"BEEP", SND_RESOURCE | SND_SYNC | SND_NODEFAULT, TRUE, "BEEP"},
        {"NOSOUND", SND_RESOURCE | SND_ASYNC | SND_NODEFAULT, FALSE, nullptr},
        {"TESTDATA", SND_RESOURCE | SND_ASYNC, FALSE, nullptr},  // raw data, not a "WAVE"
        {TEST_FIXTURES "/beep.wav", SND_FILENAME | SND_ASYNC, TRUE, TEST_FIXTURES "/beep.wav"},
        {TEST_FIXTURES "/missing.wav", SND_FILENAME, FALSE, nullptr},
        {nullptr, 0, TRUE, ""},  // stop
        {"beep", SND_PURGE, TRUE, ""},
    };
    for (const sound_case& c : cases) {
        SCOPED_TRACE(c.sound ? c.sound : "NULL");
        plat_clear_events();
        EXPECT_EQ(PlaySound(c.sound, nullptr, c.flags), c.result);
        std::vector<std::string> events = plat_events("sound");
        if (!c.event) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0], c.event);
    }
}

// ---------------------------------------------------------------------------------------------
// The compiler fails the build on a bad script, naming the file and line.

struct bad_script_case {
    const char* script;
    const char* where;    // "file:line"
    const char* message;  // part of the text
};

std::string run_rescomp(const std::string& script_path, int* status)
{
    std::string command = std::string(RESCOMP_PATH) + " --function f --output " + script_path + ".cpp " +
                          script_path + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char chunk[256];
    while (pipe && std::fgets(chunk, sizeof chunk, pipe))
        output += chunk;
    *status = pipe ? pclose(pipe) : -1;
    return output;
}

TEST(ResourceCompiler, BadScriptsFailWithFileAndLine)
{
    const bad_script_case cases[] = {
        {"DIALOG D 0 0 10 10\nSTYLE WS_POPUP | WS_BOGUS\nBEGIN\nEND\n", "bad.rsc:2:", "WS_BOGUS"},
        {"MENU M\nBEGIN\n  MENUITEM \"&Open\", 1, SHINY\nEND\n", "bad.rsc:3:", "SHINY"},
        {"STRINGTABLE\nBEGIN\n  1 \"never closed\nEND\n", "bad.rsc:3:", "not closed"},
        {"STRINGTABLE\nBEGIN\n  1 \"a\"\n  1 \"b\"\nEND\n", "bad.rsc:4:", "already defined"},
        {"\n\nBITMAP B \"images/missing.svg\"\n", "bad.rsc:3:", "missing.svg"},
        {"ACCELERATORS A\nBEGIN\n  VK_F1, 3\nEND\n", "bad.rsc:3:", "VIRTKEY"},
        {"MENU M\nBEGIN\n  MENUITEM \"x\", 1\n", "bad.rsc:3:", "END"},
        {"FROBNICATE X\n", "bad.rsc:1:", "FROBNICATE"},
    };
    std::string path = std::string(TEST_BINARY_DIR) + "/bad.rsc";
    for (const bad_script_case& c : cases) {
        SCOPED_TRACE(c.script);
        std::ofstream(path, std::ios::binary) << c.script;
        int status = 0;
        std::string output = run_rescomp(path, &status);
        EXPECT_NE(status, 0);
        EXPECT_NE(output.find(c.where), std::string::npos) << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
    }
    std::remove(path.c_str());
}

}  // namespace
