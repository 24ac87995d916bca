// MDI: activation messages and their order, the window list in the window menu, the maximised
// child's menu in the frame's bar, arrangement, and the frame's and children's default handling.
#include "platform/testing.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct activation {
    HWND receiver;
    HWND losing;
    HWND gaining;
    bool operator==(const activation&) const = default;
};

std::vector<activation> activations;
HWND mdi_client;

LRESULT CALLBACK frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefFrameProc(window, mdi_client, message, wparam, lparam);
}

LRESULT CALLBACK child_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_MDIACTIVATE)
        activations.push_back({window, reinterpret_cast<HWND>(wparam), reinterpret_cast<HWND>(lparam)});
    return DefMDIChildProc(window, message, wparam, lparam);
}

constexpr UINT first_child_id = 20000;

// A frame with File and Window popups and an MDI client of 600×400 inside it.
class Mdi : public testing::Test {
protected:
    void SetUp() override
    {
        activations.clear();
        WNDCLASS window_class = {};
        window_class.lpfnWndProc = frame_proc;
        window_class.lpszClassName = "VexaMainWin";
        RegisterClass(&window_class);
        window_class.lpfnWndProc = child_proc;
        window_class.lpszClassName = "Model View";
        RegisterClass(&window_class);

        bar = CreateMenu();
        file = CreatePopupMenu();
        window_menu = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 108, "E&xit");
        AppendMenu(window_menu, MF_STRING, 230, "&Cascade");
        AppendMenu(window_menu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(window_menu, MF_STRING, 231, "&Tile");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(window_menu), "&Window");
        frame = CreateWindowEx(0, "VexaMainWin", "Grundo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                               bar, nullptr, nullptr);
        CLIENTCREATESTRUCT create = {window_menu, first_child_id};
        mdi_client = CreateWindowEx(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                    WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 604, 404, frame, nullptr,
                                    nullptr, &create);
        SetFocus(frame);
    }

    HWND child(const char* title, int x = CW_USEDEFAULT, int y = CW_USEDEFAULT, int width = 300, int height = 200)
    {
        MDICREATESTRUCT create = {"Model View", title, nullptr, x, y, width, height, 0, 0};
        return reinterpret_cast<HWND>(SendMessage(mdi_client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    }

    HWND active(BOOL* maximised = nullptr)
    {
        return reinterpret_cast<HWND>(SendMessage(mdi_client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(maximised)));
    }

    // The window menu's items after the program's own three.
    std::vector<std::string> window_list()
    {
        std::vector<std::string> items;
        for (int i = 3; i < GetMenuItemCount(window_menu); ++i) {
            char text[64] = {};
            GetMenuString(window_menu, i, text, sizeof text, MF_BYPOSITION);
            UINT state = GetMenuState(window_menu, i, MF_BYPOSITION);
            if (state & MF_SEPARATOR) {
                items.push_back("-");
                continue;
            }
            items.push_back(std::to_string(GetMenuItemID(window_menu, i)) + " " + text +
                            ((state & MF_CHECKED) ? " *" : ""));
        }
        return items;
    }

    std::string title(HWND window)
    {
        char text[128] = {};
        GetWindowText(window, text, sizeof text);
        return text;
    }

    RECT client_rect_in_client(HWND window)
    {
        RECT rect;
        GetClientRect(window, &rect);
        MapWindowPoints(window, mdi_client, reinterpret_cast<LPPOINT>(&rect), 2);
        return rect;
    }

    RECT window_rect_in_client(HWND window)
    {
        RECT rect;
        GetWindowRect(window, &rect);
        MapWindowPoints(nullptr, mdi_client, reinterpret_cast<LPPOINT>(&rect), 2);
        return rect;
    }

    plat_test_session session;
    HWND frame;
    HMENU bar, file, window_menu;
};

TEST_F(Mdi, ClientClassAndCreation)
{
    char name[32] = {};
    GetClassName(mdi_client, name, sizeof name);
    EXPECT_STREQ(name, "MDICLIENT");
    HWND a = child("Alpha", 10, 20);
    ASSERT_TRUE(IsWindow(a));
    EXPECT_EQ(GetParent(a), mdi_client);
    EXPECT_TRUE(GetWindowLong(a, GWL_EXSTYLE) & WS_EX_MDICHILD);
    EXPECT_TRUE(IsWindowVisible(a));
    EXPECT_EQ(GetDlgCtrlID(a), static_cast<int>(first_child_id));
    EXPECT_EQ(window_rect_in_client(a).left, 10);
    EXPECT_EQ(window_rect_in_client(a).top, 20);
    EXPECT_EQ(GetFocus(), a) << "the new active child takes the focus";

    // Straight through CreateWindowEx with WS_EX_MDICHILD, and through CreateMDIWindow.
    HWND b = CreateWindowEx(WS_EX_MDICHILD, "Model View", "Beta", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0, 0,
                            300, 200, mdi_client, nullptr, nullptr, nullptr);
    EXPECT_EQ(active(), b);
    EXPECT_EQ(GetFocus(), b);
    HWND c = CreateMDIWindow("Model View", "Gamma", 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             mdi_client, nullptr, 0);
    EXPECT_EQ(active(), c);
    // Default placement: two cascade steps (caption 19 + frame 4) for the third child, three
    // quarters of the 600×400 client.
    RECT placed = window_rect_in_client(c);
    EXPECT_EQ(placed.left, 46);
    EXPECT_EQ(placed.top, 46);
    EXPECT_EQ(placed.right - placed.left, 450);
    EXPECT_EQ(placed.bottom - placed.top, 300);
    // A given width with a default height (and the other way round): each takes its own default.
    HWND d = CreateMDIWindow("Model View", "Delta", 0, 10, 20, 250, CW_USEDEFAULT, mdi_client, nullptr, 0);
    placed = window_rect_in_client(d);
    EXPECT_EQ(placed.right - placed.left, 250);
    EXPECT_EQ(placed.bottom - placed.top, 300);
    HWND e = CreateMDIWindow("Model View", "Epsilon", 0, 10, 20, CW_USEDEFAULT, 120, mdi_client, nullptr, 0);
    placed = window_rect_in_client(e);
    EXPECT_EQ(placed.right - placed.left, 450);
    EXPECT_EQ(placed.bottom - placed.top, 120);
}

// WM_MDIACTIVATE goes to the losing child, then to the gaining one, both with wParam = losing
// and lParam = gaining; a destroyed active child hands over to the next in activation order.
TEST_F(Mdi, ActivationMessagesAndOrder)
{
    HWND a = child("Alpha");
    EXPECT_EQ(activations, (std::vector<activation>{{a, nullptr, a}}));
    activations.clear();
    HWND b = child("Beta");
    EXPECT_EQ(activations, (std::vector<activation>{{a, a, b}, {b, a, b}}));

    activations.clear();
    SendMessage(mdi_client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_EQ(activations, (std::vector<activation>{{b, b, a}, {a, b, a}}));
    EXPECT_EQ(active(), a);
    EXPECT_EQ(GetFocus(), a);

    activations.clear();
    SendMessage(mdi_client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_TRUE(activations.empty()) << "already active";

    HWND c = child("Gamma"); // activation order now c, a, b
    activations.clear();
    SendMessage(mdi_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(c), 0);
    EXPECT_FALSE(IsWindow(c));
    EXPECT_EQ(activations, (std::vector<activation>{{c, c, a}, {a, c, a}}));

    activations.clear();
    SendMessage(mdi_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(b), 0);
    EXPECT_TRUE(activations.empty()) << "an inactive child leaves quietly";
    activations.clear();
    SendMessage(mdi_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_EQ(activations, (std::vector<activation>{{a, a, nullptr}}));
    EXPECT_EQ(active(), nullptr);
}

TEST_F(Mdi, WindowMenuListsTheChildren)
{
    EXPECT_TRUE(window_list().empty());
    HWND a = child("Alpha");
    HWND b = child("Beta");
    EXPECT_EQ(window_list(), (std::vector<std::string>{"-", "20000 &1 Alpha", "20001 &2 Beta *"}));
    SendMessage(mdi_client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a), 0);
    SetWindowText(b, "Beta 2");
    EXPECT_EQ(window_list(), (std::vector<std::string>{"-", "20000 &1 Alpha *", "20001 &2 Beta 2"}));

    // DefFrameProc activates the child a window-list command names.
    SendMessage(frame, WM_COMMAND, 20001, 0);
    EXPECT_EQ(active(), b);

    SendMessage(mdi_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_EQ(window_list(), (std::vector<std::string>{"-", "20000 &1 Beta 2 *"}));
    EXPECT_EQ(GetDlgCtrlID(b), static_cast<int>(first_child_id)) << "ids follow the list";
    SendMessage(b, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(b)) << "DefMDIChildProc closes through WM_MDIDESTROY";
    EXPECT_TRUE(window_list().empty());
}

// A maximised child puts its system menu at position 0 of the frame's bar (so the bar grows by
// one and every popup moves one on) and its title into the frame's; all children share the
// maximised state, and it ends with restore or with the last child.
TEST_F(Mdi, MaximisedChildMenuInTheFrameBar)
{
    HWND a = child("Alpha");
    HWND b = child("Beta");
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    SendMessage(mdi_client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b), 0);
    BOOL maximised = FALSE;
    EXPECT_EQ(active(&maximised), b);
    EXPECT_TRUE(maximised);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(b, FALSE));
    EXPECT_EQ(GetSubMenu(bar, 2), window_menu);
    EXPECT_EQ(title(frame), "Grundo - [Beta]");
    // The maximised child's client area covers the MDI client.
    RECT covered = client_rect_in_client(b);
    RECT area;
    GetClientRect(mdi_client, &area);
    EXPECT_EQ(covered.left, 0);
    EXPECT_EQ(covered.top, 0);
    EXPECT_EQ(covered.right, area.right);
    EXPECT_EQ(covered.bottom, area.bottom);

    SendMessage(mdi_client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_TRUE(IsZoomed(a));
    EXPECT_FALSE(IsZoomed(b));
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(a, FALSE));
    EXPECT_EQ(title(frame), "Grundo - [Alpha]");

    // The program retitles the frame meanwhile: its own title changes, the child's stays.
    SetWindowText(frame, "Grundo 2");
    EXPECT_EQ(title(frame), "Grundo 2 - [Alpha]");

    SendMessage(mdi_client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(active(&maximised), a);
    EXPECT_FALSE(maximised);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetSubMenu(bar, 0), file);
    EXPECT_EQ(GetSubMenu(bar, 1), window_menu);
    EXPECT_EQ(title(frame), "Grundo 2");

    // Destroying the maximised child hands the maximised state to the next one; the last one
    // takes the menu with it.
    SendMessage(mdi_client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a), 0);
    SendMessage(mdi_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_EQ(active(&maximised), b);
    EXPECT_TRUE(maximised);
    EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(b, FALSE));
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    SendMessage(mdi_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(b), 0);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetSubMenu(bar, 1), window_menu);
    EXPECT_EQ(title(frame), "Grundo 2");
}

// Maximise through the child's own system command and ShowWindow, a new child while maximised,
// and a system command picked from the bar's child menu.
TEST_F(Mdi, MaximisedStateThroughSystemCommands)
{
    HWND a = child("Alpha");
    SendMessage(a, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(IsZoomed(a));
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    HWND b = child("Beta");
    EXPECT_TRUE(IsZoomed(b)) << "a new child joins the maximised state";
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(b, FALSE));
    ShowWindow(b, SW_RESTORE);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    ShowWindow(b, SW_MAXIMIZE);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    // The bar's child menu sends its commands to the frame; DefFrameProc hands them on.
    SendMessage(frame, WM_COMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(active(), a);
    EXPECT_TRUE(IsZoomed(a));
}

TEST_F(Mdi, NextAndTranslateMdiSysAccel)
{
    HWND a = child("Alpha");
    HWND b = child("Beta");
    HWND c = child("Gamma"); // activation order c, b, a
    std::vector<HWND> visited;
    for (int i = 0; i < 4; ++i) {
        SendMessage(mdi_client, WM_MDINEXT, 0, 0);
        visited.push_back(active());
    }
    EXPECT_EQ(visited, (std::vector<HWND>{b, a, c, b}));
    SendMessage(mdi_client, WM_MDINEXT, 0, 1);
    EXPECT_EQ(active(), c) << "previous";

    // The main loop's TranslateMDISysAccel: Ctrl+F6 next, Ctrl+F4 closes the active child.
    auto pump = [] {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!TranslateMDISysAccel(mdi_client, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
    };
    plat_press_key(VK_F6, PLAT_CONTROL);
    pump();
    HWND after_next = active();
    EXPECT_NE(after_next, c);
    plat_press_key(VK_F4, PLAT_CONTROL);
    pump();
    EXPECT_FALSE(IsWindow(after_next));
    plat_press_key(VK_F4);
    pump();
    EXPECT_NE(active(), nullptr) << "F4 without Ctrl is no MDI key";
    (void)a;
}

TEST_F(Mdi, TileAndCascade)
{
    RECT area;
    GetClientRect(mdi_client, &area);
    ASSERT_EQ(area.right, 600);
    ASSERT_EQ(area.bottom, 400);
    HWND a = child("Alpha");
    HWND b = child("Beta"); // active first in the tiling order

    struct tile_case {
        UINT how;
        RECT first, second; // b, then a
    };
    const tile_case two[] = {
        {MDITILE_VERTICAL, {0, 0, 300, 400}, {300, 0, 600, 400}},
        {MDITILE_HORIZONTAL, {0, 0, 600, 200}, {0, 200, 600, 400}},
    };
    for (const tile_case& test : two) {
        EXPECT_TRUE(SendMessage(mdi_client, WM_MDITILE, test.how, 0));
        RECT rb = window_rect_in_client(b), ra = window_rect_in_client(a);
        EXPECT_TRUE(EqualRect(&rb, &test.first)) << test.how << ": " << rb.left << "," << rb.top << "," << rb.right << "," << rb.bottom;
        EXPECT_TRUE(EqualRect(&ra, &test.second)) << test.how;
    }

    // Five windows tiled horizontally: floor(sqrt 5) = 2 columns of 300; the last column takes
    // the odd window, so 2 rows of 200 and 3 rows of 133/134 (400·k/3 truncated).
    HWND c = child("Gamma"), d = child("Delta"), e = child("Epsilon");
    SendMessage(mdi_client, WM_MDITILE, MDITILE_HORIZONTAL, 0);
    const std::pair<HWND, RECT> five[] = {
        {e, {0, 0, 300, 200}},     {d, {0, 200, 300, 400}},   {c, {300, 0, 600, 133}},
        {b, {300, 133, 600, 266}}, {a, {300, 266, 600, 400}},
    };
    for (const auto& [window, expected] : five) {
        RECT placed = window_rect_in_client(window);
        EXPECT_TRUE(EqualRect(&placed, &expected)) << title(window);
    }

    // Cascade: step 23 (caption 19 + frame 4); size = client less four steps = 508×308; the
    // window furthest back at the origin, the active one in front at four steps.
    EXPECT_TRUE(SendMessage(mdi_client, WM_MDICASCADE, 0, 0));
    const std::pair<HWND, int> offsets[] = {{a, 0}, {b, 23}, {c, 46}, {d, 69}, {e, 92}};
    for (const auto& [window, offset] : offsets) {
        RECT placed = window_rect_in_client(window);
        RECT expected = {offset, offset, offset + 508, offset + 308};
        EXPECT_TRUE(EqualRect(&placed, &expected)) << title(window);
    }
    EXPECT_EQ(GetWindow(mdi_client, GW_CHILD), e) << "the active child is in front";

    // Tiling restores a maximised child first; disabled children can be left out.
    SendMessage(mdi_client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(e), 0);
    EnableWindow(d, FALSE);
    SendMessage(mdi_client, WM_MDITILE, MDITILE_VERTICAL | MDITILE_SKIPDISABLED, 0);
    EXPECT_FALSE(IsZoomed(e));
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    RECT first = window_rect_in_client(e);
    RECT expected = {0, 0, 300, 200}; // four windows: 2 rows of 2
    EXPECT_TRUE(EqualRect(&first, &expected));
}

// A click into an inactive child activates it; minimised children line up along the bottom.
TEST_F(Mdi, ClickActivatesAndIconsArrange)
{
    HWND a = child("Alpha", 0, 0, 200, 150);
    HWND b = child("Beta", 300, 0, 200, 150);
    plat_click(a, 10, 10);
    plat_run_pending();
    EXPECT_EQ(active(), a);
    EXPECT_EQ(GetFocus(), a);

    ShowWindow(a, SW_MINIMIZE);
    ShowWindow(b, SW_MINIMIZE);
    SetWindowPos(a, nullptr, 50, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendMessage(mdi_client, WM_MDIICONARRANGE, 0, 0);
    const int width = GetSystemMetrics(SM_CXMINIMIZED), height = GetSystemMetrics(SM_CYMINIMIZED);
    RECT first = window_rect_in_client(a), second = window_rect_in_client(b);
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(first.top, 400 - height);
    EXPECT_EQ(second.left, width);
    EXPECT_EQ(second.top, 400 - height);
}

// WM_MDISETMENU swaps the frame's menu (returning the old one) and moves the window list; the
// maximised child's menu moves to the new bar.
TEST_F(Mdi, SetMenuMovesTheListAndTheChildMenu)
{
    HWND a = child("Alpha");
    SendMessage(mdi_client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a), 0);
    HMENU new_bar = CreateMenu();
    HMENU new_window_menu = CreatePopupMenu();
    AppendMenu(new_window_menu, MF_STRING, 230, "&Cascade");
    AppendMenu(new_bar, MF_POPUP, reinterpret_cast<UINT_PTR>(new_window_menu), "&Window");
    HMENU old = reinterpret_cast<HMENU>(SendMessage(mdi_client, WM_MDISETMENU, reinterpret_cast<WPARAM>(new_bar),
                                                    reinterpret_cast<LPARAM>(new_window_menu)));
    EXPECT_EQ(old, bar);
    EXPECT_EQ(GetMenu(frame), new_bar);
    EXPECT_EQ(GetMenuItemCount(bar), 2) << "the old bar lost the child's menu";
    EXPECT_EQ(GetMenuItemCount(new_bar), 2);
    EXPECT_EQ(GetSubMenu(new_bar, 0), GetSystemMenu(a, FALSE));
    EXPECT_EQ(GetMenuItemCount(window_menu), 3) << "the old window menu lost the list, kept its own items";
    EXPECT_EQ(GetMenuItemCount(new_window_menu), 3);
    EXPECT_EQ(GetMenuItemID(new_window_menu, 2), first_child_id);
    EXPECT_EQ(reinterpret_cast<HMENU>(SendMessage(mdi_client, WM_MDIREFRESHMENU, 0, 0)), new_bar);
    DestroyMenu(bar);
}

// The frame's default procedure sizes the client to the frame and passes focus on to the
// active child; closing everything with the frame leaves nothing behind.
TEST_F(Mdi, FrameSizeFocusAndTeardown)
{
    HWND a = child("Alpha");
    SendMessage(frame, WM_SIZE, SIZE_RESTORED, MAKELPARAM(500, 300));
    RECT rect = window_rect_in_client(mdi_client);
    GetWindowRect(mdi_client, &rect);
    MapWindowPoints(nullptr, frame, reinterpret_cast<LPPOINT>(&rect), 2);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right - rect.left, 500);
    EXPECT_EQ(rect.bottom - rect.top, 300);
    SetFocus(nullptr);
    SendMessage(frame, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(GetFocus(), a);

    SendMessage(mdi_client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a), 0);
    child("Beta");
    activations.clear();
    DestroyWindow(frame);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_TRUE(activations.empty()) << "no activation traffic while everything closes";
}

} // namespace
