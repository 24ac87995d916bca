// TrackPopupMenu: the messages the owner gets on the way, the choice from the test's answer,
// returned or posted, and failures for choices a user could not make.
#include "platform/testing.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct seen_message {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    bool operator==(const seen_message&) const = default;
};

std::vector<seen_message> seen;
std::vector<std::string> failures;
UINT grey_on_init = 0; // an item the owner greys when its popup opens

bool is_menu_message(UINT message)
{
    return message == WM_ENTERMENULOOP || message == WM_EXITMENULOOP || message == WM_INITMENU ||
           message == WM_INITMENUPOPUP || message == WM_MENUSELECT || message == WM_COMMAND;
}

LRESULT CALLBACK owner_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (is_menu_message(message))
        seen.push_back({message, wparam, lparam});
    if (message == WM_INITMENUPOPUP && grey_on_init)
        EnableMenuItem(reinterpret_cast<HMENU>(wparam), grey_on_init, MF_BYCOMMAND | MF_GRAYED);
    return DefWindowProc(window, message, wparam, lparam);
}

class PopupMenu : public testing::Test {
protected:
    void SetUp() override
    {
        seen.clear();
        failures.clear();
        grey_on_init = 0;
        WNDCLASS window_class = {};
        window_class.lpfnWndProc = owner_proc;
        window_class.lpszClassName = "PopupOwner";
        RegisterClass(&window_class);
        owner = CreateWindowEx(0, "PopupOwner", "Grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                               nullptr, nullptr, nullptr);
        // Like a grid popup: Insert 5000, Delete 5002 (greyed), separator, Paste ▸ (Values 5018).
        menu = CreatePopupMenu();
        paste = CreatePopupMenu();
        AppendMenu(paste, MF_STRING, 5018, "&Values\tCtrl-V");
        AppendMenu(menu, MF_STRING, 5000, "&Insert New Line\tF3");
        AppendMenu(menu, MF_STRING | MF_GRAYED, 5002, "&Delete Line");
        AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(paste), "&Paste");
    }
    void TearDown() override
    {
        DestroyMenu(menu);
        if (previous_handler)
            plat_set_failure_handler(previous_handler);
    }

    static void record_failure(const char* text) { failures.push_back(text); }
    void expect_failures() { previous_handler = plat_set_failure_handler(record_failure); }

    plat_failure_handler previous_handler = nullptr;

    bool posted_command(UINT* id)
    {
        MSG msg;
        if (!PeekMessage(&msg, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE))
            return false;
        *id = static_cast<UINT>(msg.wParam);
        return true;
    }

    plat_test_session session;
    HWND owner;
    HMENU menu, paste;
};

// The owner hears the whole pass: loop start, the menu initialised, the popup item passed on
// the way opened and initialised with its position, the chosen item highlighted, then the close.
TEST_F(PopupMenu, ChoiceInASubMenuWithReturnCommand)
{
    plat_popup_answer answer;
    answer.command = 5018;
    plat_answer_popup_menu(answer);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD, 120, 80, 0, owner, nullptr), 5018);
    const WPARAM paste_flags = MF_POPUP | MF_HILITE | MF_MOUSESELECT;
    const std::vector<seen_message> expected = {
        {WM_ENTERMENULOOP, TRUE, 0},
        {WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0},
        {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, 0)},
        {WM_MENUSELECT, MAKEWPARAM(3, paste_flags), reinterpret_cast<LPARAM>(menu)},
        {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(paste), MAKELPARAM(3, 0)},
        {WM_MENUSELECT, MAKEWPARAM(5018, MF_HILITE | MF_MOUSESELECT), reinterpret_cast<LPARAM>(paste)},
        {WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0},
        {WM_EXITMENULOOP, TRUE, 0},
    };
    EXPECT_EQ(seen, expected);
    UINT id = 0;
    EXPECT_FALSE(posted_command(&id)) << "TPM_RETURNCMD posts nothing";
    ASSERT_EQ(plat_popup_menu_log().size(), 1u);
    EXPECT_EQ(plat_popup_menu_log()[0].owner, owner);
    EXPECT_EQ(plat_popup_menu_log()[0].menu, menu);
    EXPECT_EQ(plat_popup_menu_log()[0].x, 120);
    EXPECT_EQ(plat_popup_menu_log()[0].command, 5018u);
}

TEST_F(PopupMenu, ChoicePostedAsCommandOrDismissed)
{
    struct popup_case {
        UINT flags;
        UINT answer;
        BOOL returned;
        UINT posted; // 0 = nothing posted
    };
    const popup_case cases[] = {
        {TPM_LEFTALIGN, 5000, TRUE, 5000},
        {TPM_RETURNCMD, 0, 0, 0},
        {TPM_LEFTALIGN, 0, TRUE, 0},
    };
    for (const popup_case& test : cases) {
        SCOPED_TRACE(test.answer);
        plat_answer_popup_menu(test.answer);
        EXPECT_EQ(TrackPopupMenuEx(menu, test.flags, 0, 0, owner, nullptr), test.returned);
        UINT id = 0;
        EXPECT_EQ(posted_command(&id), test.posted != 0);
        EXPECT_EQ(id, test.posted);
    }
}

TEST_F(PopupMenu, HighlightedItemsReportMenuSelectAndNoNotifyIsSilent)
{
    plat_popup_answer answer;
    answer.highlighted = {5002, 5000};
    plat_answer_popup_menu(answer);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0);
    std::vector<seen_message> selects;
    for (const seen_message& message : seen)
        if (message.message == WM_MENUSELECT)
            selects.push_back(message);
    const LPARAM in_menu = reinterpret_cast<LPARAM>(menu);
    const std::vector<seen_message> expected = {
        {WM_MENUSELECT, MAKEWPARAM(5002, MF_GRAYED | MF_HILITE | MF_MOUSESELECT), in_menu},
        {WM_MENUSELECT, MAKEWPARAM(5000, MF_HILITE | MF_MOUSESELECT), in_menu},
        {WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0},
    };
    EXPECT_EQ(selects, expected);

    seen.clear();
    plat_answer_popup_menu(5000);
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 0, 0, 0, owner, nullptr), 5000);
    EXPECT_TRUE(seen.empty());
}

TEST_F(PopupMenu, SystemMenuIsFlaggedInInitMenuPopup)
{
    HMENU system = GetSystemMenu(owner, FALSE);
    ASSERT_TRUE(IsMenu(system));
    EXPECT_EQ(GetSystemMenu(owner, FALSE), system) << "one per window";
    EXPECT_EQ(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND), 0u);
    plat_answer_popup_menu(SC_CLOSE);
    EXPECT_EQ(TrackPopupMenu(system, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), SC_CLOSE);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[2].message, static_cast<UINT>(WM_INITMENUPOPUP));
    EXPECT_EQ(HIWORD(seen[2].lparam), 1) << "system-menu flag";
    EXPECT_EQ(GetSystemMenu(owner, TRUE), nullptr);
    EXPECT_FALSE(IsMenu(system)) << "reverting drops the window's copy";
}

// A choice a user could not make fails the test; the menu then counts as dismissed.
TEST_F(PopupMenu, ImpossibleChoicesFail)
{
    expect_failures();
    struct bad_case {
        UINT answer;
        UINT grey;
        const char* why;
    };
    const bad_case cases[] = {
        {5002, 0, "greyed from the start"},
        {5018, 5018, "greyed by the owner's WM_INITMENUPOPUP"},
        {777, 0, "not in the menu"},
    };
    for (const bad_case& test : cases) {
        SCOPED_TRACE(test.why);
        failures.clear();
        grey_on_init = test.grey;
        plat_answer_popup_menu(test.answer);
        EXPECT_EQ(TrackPopupMenu(menu, TPM_LEFTALIGN, 0, 0, 0, owner, nullptr), TRUE);
        UINT id = 0;
        EXPECT_FALSE(posted_command(&id));
        EXPECT_EQ(failures.size(), 1u);
    }

    failures.clear();
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr), 0) << "no answer queued";
    EXPECT_EQ(TrackPopupMenu(menu, TPM_LEFTALIGN, 0, 0, 0, owner, nullptr), 0) << "no answer queued";
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("unexpected popup menu"), std::string::npos);

    failures.clear();
    EXPECT_FALSE(TrackPopupMenu(reinterpret_cast<HMENU>(0x55), 0, 0, 0, 0, owner, nullptr));
    EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, reinterpret_cast<HWND>(0x55), nullptr));
    EXPECT_TRUE(failures.empty()) << "bad handles fail the call, not the test";
}

} // namespace
