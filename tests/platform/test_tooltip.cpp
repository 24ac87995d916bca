// Tooltips on controls added with TTF_SUBCLASS: the tip watches the control's mouse messages by
// itself, asks the owner for the text once the mouse has rested there, and the control keeps
// working as before.
#include <gtest/gtest.h>

#include <string>

#include "platform/commctrl.h"
#include "platform/testing.h"
#include "platform/windows.h"

namespace {

int commands = 0;
UINT_PTR asked_for = 0;

LRESULT CALLBACK owner_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lparam)->code == TTN_GETDISPINFO) {
        auto* info = reinterpret_cast<NMTTDISPINFO*>(lparam);
        asked_for = info->hdr.idFrom;
        info->lpszText = const_cast<char*>("Next Column");
        return 0;
    }
    if (message == WM_COMMAND && LOWORD(wparam) == 335)
        ++commands;
    return DefWindowProc(window, message, wparam, lparam);
}

std::string text_of(HWND window)
{
    char text[64] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

} // namespace

TEST(Tooltip, SubclassedControlShowsItsTipAndStillWorks)
{
    plat_test_session session;
    WNDCLASS owner_class = {};
    owner_class.lpfnWndProc = owner_proc;
    owner_class.lpszClassName = "Tip Owner";
    RegisterClass(&owner_class);
    HWND owner = CreateWindowEx(0, "Tip Owner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                nullptr, nullptr, nullptr);
    HWND button = CreateWindowEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 16, 16, owner,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(335)), nullptr, nullptr);
    HWND tips = CreateWindowEx(0, TOOLTIPS_CLASS, nullptr, TTS_ALWAYSTIP, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr);
    ASSERT_NE(tips, nullptr);
    TOOLINFO tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    tool.lpszText = LPSTR_TEXTCALLBACK;
    ASSERT_TRUE(SendMessage(tips, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool)));
    commands = 0;
    asked_for = 0;

    // Nobody relays: the mouse resting on the control is enough.
    plat_mouse_move(button, 8, 8);
    plat_run_pending();
    EXPECT_FALSE(IsWindowVisible(tips));
    plat_advance_clock(GetDoubleClickTime());
    plat_run_pending();
    EXPECT_TRUE(IsWindowVisible(tips));
    EXPECT_EQ(text_of(tips), "Next Column");
    EXPECT_EQ(asked_for, reinterpret_cast<UINT_PTR>(button));

    // A click hides the tip and still reaches the control.
    plat_click(button, 8, 8);
    plat_run_pending();
    EXPECT_FALSE(IsWindowVisible(tips));
    EXPECT_EQ(commands, 1);
    DestroyWindow(owner);
}
