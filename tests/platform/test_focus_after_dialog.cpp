// Where the keyboard goes once a modal dialog ends, and Alt+F4 pressed inside a window: the
// owner is active and has the focus again (or passes it on to the child it keeps it in), so the
// next key reaches the program without a click; Alt+F4 closes the top-level window, not the
// child that had the focus. Also the menu bar's popup items, whose GetMenuState carries the
// sub-menu's item count in its high byte, which the bar must not read as item flags.
#include "test_dialog_support.h"

#include "platform/frame_text.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> heard;

// An owner that keeps the focus in a child, as a frame with an MDI client does.
HWND kept_child = nullptr;

LRESULT CALLBACK forwarding_owner_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_SETFOCUS && IsWindow(kept_child)) {
        SetFocus(kept_child);
        return 0;
    }
    if (message == WM_CLOSE)
        heard.push_back("owner close");
    return DefWindowProc(window, message, wparam, lparam);
}

LRESULT CALLBACK key_child_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_KEYDOWN)
        heard.push_back("child key " + std::to_string(wparam));
    if (message == WM_CLOSE)
        heard.push_back("child close");
    return DefWindowProc(window, message, wparam, lparam);
}

void pump()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

class FocusAfterDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        heard.clear();
        kept_child = nullptr;
        WNDCLASS frame{};
        frame.lpfnWndProc = forwarding_owner_proc;
        frame.lpszClassName = "ForwardingOwner";
        RegisterClass(&frame);
        WNDCLASS child{};
        child.lpfnWndProc = key_child_proc;
        child.lpszClassName = "KeyChild";
        RegisterClass(&child);
    }

    INT_PTR run_dialog(HWND dialog_owner)
    {
        dialog_probe probe;
        plat_when_dialog("TESTDLG_KEYS", [](HWND) { plat_press_key(VK_ESCAPE); });
        return DialogBoxParam(nullptr, "TESTDLG_KEYS", dialog_owner, probe_proc, reinterpret_cast<LPARAM>(&probe));
    }
};

TEST_F(FocusAfterDialog, TheOwnerIsActiveAndHasTheFocusWhenTheDialogReturns)
{
    SetFocus(owner);
    ASSERT_EQ(GetFocus(), owner);
    EXPECT_EQ(run_dialog(owner), IDCANCEL);
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetFocus(), owner);
}

// The focus was in a child of the owner; the owner's own handling puts it back there, and the
// next key reaches that child with nothing clicked.
TEST_F(FocusAfterDialog, AKeyAfterTheDialogReachesTheChildTheOwnerKeepsTheFocusIn)
{
    HWND frame = CreateWindow("ForwardingOwner", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 600, 400, nullptr,
                              nullptr, nullptr, nullptr);
    kept_child = CreateWindow("KeyChild", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, frame, nullptr, nullptr, nullptr);
    SetFocus(kept_child);
    ASSERT_EQ(GetFocus(), kept_child);
    EXPECT_EQ(run_dialog(frame), IDCANCEL);
    EXPECT_EQ(GetActiveWindow(), frame);
    EXPECT_EQ(GetFocus(), kept_child);
    heard.clear();
    plat_press_key('N', PLAT_CONTROL);
    pump();
    EXPECT_EQ(heard, (std::vector<std::string>{"child key " + std::to_string(VK_CONTROL), "child key 78"}));
    DestroyWindow(frame);
}

// A dialog owned by a child window's top level (DialogBox given the child as parent) gives the
// focus back to that top-level window too.
TEST_F(FocusAfterDialog, ADialogGivenAChildAsParentReturnsTheFocusToItsTopLevelWindow)
{
    HWND frame = CreateWindow("ForwardingOwner", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 600, 400, nullptr,
                              nullptr, nullptr, nullptr);
    kept_child = CreateWindow("KeyChild", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, frame, nullptr, nullptr, nullptr);
    SetFocus(kept_child);
    EXPECT_EQ(run_dialog(kept_child), IDCANCEL);
    EXPECT_EQ(GetActiveWindow(), frame);
    EXPECT_EQ(GetFocus(), kept_child);
    DestroyWindow(frame);
}

// An owner whose own activation handling takes no focus (it does not pass WM_ACTIVATE on) still
// has the keyboard afterwards: the focus goes back to the child that had it before the dialog.
LRESULT CALLBACK silent_owner_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_ACTIVATE)
        return 0;
    return DefWindowProc(window, message, wparam, lparam);
}

TEST_F(FocusAfterDialog, TheFocusGoesBackToTheChildThatHadItWhenTheOwnerTakesNone)
{
    WNDCLASS silent{};
    silent.lpfnWndProc = silent_owner_proc;
    silent.lpszClassName = "SilentOwner";
    RegisterClass(&silent);
    HWND frame = CreateWindow("SilentOwner", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 600, 400, nullptr,
                              nullptr, nullptr, nullptr);
    HWND child = CreateWindow("KeyChild", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, frame, nullptr, nullptr, nullptr);
    SetFocus(child);
    ASSERT_EQ(GetFocus(), child);
    EXPECT_EQ(run_dialog(frame), IDCANCEL);
    EXPECT_EQ(GetActiveWindow(), frame);
    EXPECT_EQ(GetFocus(), child);
    // A child gone meanwhile leaves the focus with the owner itself.
    plat_when_dialog("TESTDLG_KEYS", [&](HWND) {
        DestroyWindow(child);
        plat_press_key(VK_ESCAPE);
    });
    dialog_probe probe;
    EXPECT_EQ(DialogBoxParam(nullptr, "TESTDLG_KEYS", frame, probe_proc, reinterpret_cast<LPARAM>(&probe)), IDCANCEL);
    EXPECT_EQ(GetFocus(), frame);
    DestroyWindow(frame);
}

// Alt+F4 with the focus in a child closes the window the child is in, once; the child hears no
// close of its own.
TEST_F(FocusAfterDialog, AltF4InAFocusedChildClosesItsTopLevelWindow)
{
    HWND frame = CreateWindow("ForwardingOwner", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 600, 400, nullptr,
                              nullptr, nullptr, nullptr);
    kept_child = CreateWindow("KeyChild", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, frame, nullptr, nullptr, nullptr);
    HWND inner = CreateWindow("KeyChild", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, kept_child, nullptr, nullptr, nullptr);
    SetFocus(inner);
    ASSERT_EQ(GetFocus(), inner);
    heard.clear();
    plat_press_key(VK_F4, PLAT_ALT);
    pump();
    EXPECT_EQ(heard, std::vector<std::string>{"owner close"});
    EXPECT_FALSE(IsWindow(frame));
}

// In a dialog, Alt+F4 on a focused control cancels the dialog as its close box would.
TEST_F(FocusAfterDialog, AltF4OnAFocusedDialogControlCancelsTheDialog)
{
    dialog_probe probe;
    plat_when_dialog("TESTDLG_KEYS", [](HWND d) {
        SetFocus(GetDlgItem(d, IDOK));
        plat_press_key(VK_F4, PLAT_ALT);
    });
    EXPECT_EQ(DialogBoxParam(nullptr, "TESTDLG_KEYS", owner, probe_proc, reinterpret_cast<LPARAM>(&probe)), IDCANCEL);
    EXPECT_TRUE(IsWindow(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

// A popup of 8 to 15 items has MF_SEPARATOR's bit in its GetMenuState (the count), and one of
// odd size MF_OWNERDRAW's; the bar still gives each its title's width.
TEST_F(FocusAfterDialog, BarPopupsTakeTheirTitlesWidthWhateverTheirItemCount)
{
    HMENU bar = CreateMenu();
    for (int items : {13, 8, 1, 0}) {
        HMENU popup = CreatePopupMenu();
        for (int i = 0; i < items; ++i)
            AppendMenu(popup, MF_STRING, 100 + i, "Item");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "&File");
    }
    ASSERT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), static_cast<UINT>((13 << 8) | MF_POPUP));
    HWND frame = CreateWindow("TestOwner", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 600, 400, nullptr, bar,
                              nullptr, nullptr);
    std::vector<RECT> items = plat_menu_bar_layout(frame);
    ASSERT_EQ(items.size(), 4u);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].right - items[i].left, items[3].right - items[3].left);
        EXPECT_GT(items[i].right - items[i].left, 12);  // more than the padding alone
    }
    DestroyWindow(frame);
}

}  // namespace
