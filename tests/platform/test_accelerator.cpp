// Accelerator tables: keys with their exact modifiers, character entries, and the window menu's
// say over commands it holds (initialised first, greyed items swallow the key).
#include "platform/testing.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct seen_message {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    bool operator==(const seen_message&) const = default;
};

std::vector<seen_message> seen;
UINT grey_on_init = 0;

LRESULT CALLBACK frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND || message == WM_SYSCOMMAND || message == WM_INITMENU ||
        message == WM_INITMENUPOPUP)
        seen.push_back({message, wparam, lparam});
    if (message == WM_INITMENUPOPUP && grey_on_init)
        EnableMenuItem(reinterpret_cast<HMENU>(wparam), grey_on_init, MF_BYCOMMAND | MF_GRAYED);
    if (message == WM_SYSCOMMAND)
        return 0;
    return DefWindowProc(window, message, wparam, lparam);
}

ACCEL entries[] = {
    {FVIRTKEY | FCONTROL, 'N', 100},
    {FVIRTKEY, VK_F5, 101},
    {FVIRTKEY | FCONTROL | FSHIFT, 'S', 102},
    {FVIRTKEY | FALT, 'X', 103},
    {0, 'q', 104},
    {FVIRTKEY | FCONTROL | FALT, 'D', 105},
    {FVIRTKEY | FNOINVERT, VK_F3, 106},
};

class Accelerators : public testing::Test {
protected:
    void SetUp() override
    {
        seen.clear();
        grey_on_init = 0;
        WNDCLASS window_class = {};
        window_class.lpfnWndProc = frame_proc;
        window_class.lpszClassName = "AccelFrame";
        RegisterClass(&window_class);
        frame = CreateWindowEx(0, "AccelFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                               nullptr, nullptr, nullptr);
        SetFocus(frame);
        table = CreateAcceleratorTable(entries, static_cast<int>(std::size(entries)));
    }
    void TearDown() override { DestroyAcceleratorTable(table); }

    // The program's main loop: accelerators first, the rest translated and dispatched.
    int pump()
    {
        int translated = 0;
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (TranslateAccelerator(frame, table, &msg)) {
                ++translated;
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return translated;
    }

    std::vector<UINT> commands()
    {
        std::vector<UINT> ids;
        for (const seen_message& message : seen)
            if (message.message == WM_COMMAND) {
                EXPECT_EQ(HIWORD(message.wparam), 1) << "accelerator commands carry 1 in the high word";
                ids.push_back(LOWORD(message.wparam));
            }
        return ids;
    }

    plat_test_session session;
    HWND frame;
    HACCEL table;
};

TEST_F(Accelerators, KeysMatchTheirExactModifiers)
{
    struct key_case {
        int key;
        unsigned modifiers;
        std::vector<UINT> commands;
    };
    const key_case cases[] = {
        {'N', PLAT_CONTROL, {100}},
        {'N', 0, {}},
        {'N', PLAT_CONTROL | PLAT_SHIFT, {}},
        {VK_F5, 0, {101}},
        {VK_F5, PLAT_SHIFT, {}},
        {'S', PLAT_CONTROL | PLAT_SHIFT, {102}},
        {'S', PLAT_CONTROL, {}},
        {'X', PLAT_ALT, {103}},
        {'D', PLAT_CONTROL | PLAT_ALT, {105}},
        {VK_F3, 0, {106}},
        {'Q', 0, {104}},           // WM_CHAR 'q' matches the character entry
        {'Q', PLAT_SHIFT, {}},     // 'Q' is another character
    };
    for (const key_case& test : cases) {
        SCOPED_TRACE(testing::Message() << "key " << test.key << " modifiers " << test.modifiers);
        seen.clear();
        plat_press_key(test.key, test.modifiers);
        pump();
        EXPECT_EQ(commands(), test.commands);
    }
}

// Commands the window's menu holds: the menu is initialised as if opened, and a greyed item
// takes the key without a command. Commands outside the menu go straight through.
TEST_F(Accelerators, WindowMenuIsInitialisedAndGreyedItemsSwallowTheKey)
{
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU view = CreatePopupMenu();
    AppendMenu(file, MF_STRING, 100, "&New\tCtrl-N");
    AppendMenu(view, MF_STRING, 101, "&Refresh\tF5");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), "&View");
    SetMenu(frame, bar);

    grey_on_init = 101;
    plat_press_key(VK_F5);
    EXPECT_EQ(pump(), 1) << "the key is still taken";
    const std::vector<seen_message> greyed = {
        {WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0},
        {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), MAKELPARAM(1, 0)},
    };
    EXPECT_EQ(seen, greyed);

    seen.clear();
    plat_press_key('N', PLAT_CONTROL);
    pump();
    const std::vector<seen_message> enabled = {
        {WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0},
        {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), MAKELPARAM(0, 0)},
        {WM_COMMAND, MAKEWPARAM(100, 1), 0},
    };
    EXPECT_EQ(seen, enabled);

    seen.clear();
    plat_press_key('S', PLAT_CONTROL | PLAT_SHIFT);
    pump();
    const std::vector<seen_message> outside = {{WM_COMMAND, MAKEWPARAM(102, 1), 0}};
    EXPECT_EQ(seen, outside);

    seen.clear();
    EnableWindow(frame, FALSE);
    MSG key = {frame, WM_KEYDOWN, 'N', 0, 0, {}};
    plat_key_down(VK_CONTROL);
    pump();
    seen.clear();
    EXPECT_EQ(TranslateAccelerator(frame, table, &key), 1);
    EXPECT_TRUE(seen.empty()) << "a disabled window gets no command";
}

TEST_F(Accelerators, TablesCopyAndFailSafely)
{
    EXPECT_EQ(CopyAcceleratorTable(table, nullptr, 0), static_cast<int>(std::size(entries)));
    ACCEL copy[2] = {};
    EXPECT_EQ(CopyAcceleratorTable(table, copy, 2), 2);
    EXPECT_EQ(copy[1].key, VK_F5);
    EXPECT_EQ(copy[1].cmd, 101);
    EXPECT_EQ(copy[1].fVirt, FVIRTKEY);

    HACCEL gone = CreateAcceleratorTable(entries, 1);
    EXPECT_TRUE(DestroyAcceleratorTable(gone));
    EXPECT_FALSE(DestroyAcceleratorTable(gone));
    EXPECT_EQ(CopyAcceleratorTable(gone, nullptr, 0), 0);
    MSG key = {frame, WM_KEYDOWN, VK_F5, 0, 0, {}};
    EXPECT_EQ(TranslateAccelerator(frame, gone, &key), 0);
    EXPECT_EQ(TranslateAccelerator(reinterpret_cast<HWND>(0x99), table, &key), 0);
    EXPECT_EQ(CreateAcceleratorTable(entries, 0), nullptr);
    MSG key_up = {frame, WM_KEYUP, VK_F5, 0, 0, {}};
    EXPECT_EQ(TranslateAccelerator(frame, table, &key_up), 0);
    EXPECT_TRUE(seen.empty());
}

} // namespace
