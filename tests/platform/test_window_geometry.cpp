// Non-client sizes, positions, showing, maximising and coordinates.
#include "test_window_support.h"

void register_test_resources();  // compiled from tests/fixtures/test_resources.rsc

namespace {

using WindowGeometry = WindowTest;

SIZE non_client_of(HWND w)
{
    RECT window, client;
    GetWindowRect(w, &window);
    GetClientRect(w, &client);
    return SIZE{(window.right - window.left) - client.right, (window.bottom - window.top) - client.bottom};
}

TEST_F(WindowGeometry, WindowMinusClientIsTheFixedNonClientSize)
{
    // Frames: sizing 4, fixed 3, border 1; caption 19 (tool 15); menu 19; client edge 2,
    // static edge 1; scroll bars 17.
    struct shape {
        const char* what;
        DWORD style;
        DWORD ex_style;
        bool menu;
        LONG dx, dy;
    };
    const shape shapes[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, 0, false, 2 * 4, 19 + 2 * 4},
        {"overlapped with menu", WS_OVERLAPPEDWINDOW, 0, true, 2 * 4, 19 + 19 + 2 * 4},
        {"dialog frame", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, false, 2 * 3, 19 + 2 * 3},
        {"modal frame", WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, false, 2 * 3, 19 + 2 * 3},
        {"tool window", WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, false, 2 * 3, 15 + 2 * 3},
        {"bordered popup", WS_POPUP | WS_BORDER, 0, false, 2, 2},
        {"bare popup", WS_POPUP, 0, false, 0, 0},
        {"MDI client", WS_CHILD, WS_EX_CLIENTEDGE, false, 2 * 2, 2 * 2},
        {"bordered edit", WS_CHILD | WS_BORDER, WS_EX_CLIENTEDGE, false, 2 * 3, 2 * 3},
        {"static edge", WS_CHILD, WS_EX_STATICEDGE, false, 2, 2},
        {"scrolled view", WS_CHILD | WS_VSCROLL | WS_HSCROLL, 0, false, 17, 17},
        {"MDI child", WS_CHILD | WS_OVERLAPPEDWINDOW, WS_EX_MDICHILD, false, 2 * 4, 19 + 2 * 4},
    };
    HWND parent = top_level("Parent", WS_POPUP | WS_VISIBLE, RECT{0, 0, 800, 600});
    for (const shape& s : shapes) {
        HWND w = CreateWindowEx(s.ex_style, "Recorder", s.what, s.style, 10, 10, 400, 300,
                                (s.style & WS_CHILD) ? parent : nullptr, s.menu ? CreateMenu() : nullptr,
                                nullptr, nullptr);
        ASSERT_NE(w, nullptr) << s.what;
        SIZE nc = non_client_of(w);
        EXPECT_EQ(nc.cx, s.dx) << s.what;
        EXPECT_EQ(nc.cy, s.dy) << s.what;
        if (!(s.style & (WS_VSCROLL | WS_HSCROLL))) {
            RECT r{0, 0, 100, 100};
            AdjustWindowRectEx(&r, s.style, s.menu, s.ex_style);
            EXPECT_EQ(r.right - r.left - 100, s.dx) << s.what;
            EXPECT_EQ(r.bottom - r.top - 100, s.dy) << s.what;
        }
        DestroyWindow(w);
    }
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CXSIZEFRAME), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CXFIXEDFRAME), 3);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 17);
}

TEST_F(WindowGeometry, SetMenuTakesAMenuBarFromTheClient)
{
    HWND w = top_level("", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300});
    message_log().clear();
    HMENU menu = CreateMenu();
    EXPECT_TRUE(SetMenu(w, menu));
    EXPECT_EQ(GetMenu(w), menu);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.bottom, 300 - 27 - 19);
    auto size = received(w, WM_SIZE);
    ASSERT_EQ(size.size(), 1u);
    EXPECT_EQ(HIWORD(size[0].lparam), 300 - 27 - 19);
    HWND kid = child(w, 1, RECT{0, 0, 10, 10});
    EXPECT_FALSE(SetMenu(kid, menu));
    DestroyWindow(w);
    EXPECT_FALSE(IsMenu(menu));  // the window's menu goes with it
}

TEST_F(WindowGeometry, AFrameWithoutAMenuGetsItsClassMenu)
{
    register_test_resources();
    WNDCLASS wc{};
    wc.lpfnWndProc = recording_proc;
    wc.lpszMenuName = "main_menu";  // a menu of the test resources
    wc.lpszClassName = "MenuFrame";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND frame = CreateWindow("MenuFrame", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    HMENU menu = GetMenu(frame);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    EXPECT_EQ(non_client_of(frame).cy, 19 + 19 + 2 * 4);
    // Each frame loads its own copy; a given menu wins over the class menu.
    HWND second = CreateWindow("MenuFrame", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(GetMenu(second), menu);
    HMENU own = CreateMenu();
    HWND third = CreateWindow("MenuFrame", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, own, nullptr, nullptr);
    EXPECT_EQ(GetMenu(third), own);
}

TEST_F(WindowGeometry, ScreenAndMaximisedSizes)
{
    plat_set_screen_size(1024, 768);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    HWND frame = top_level("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{112, 84, 912, 684});
    HWND view = child(frame, 1, RECT{10, 10, 160, 60}, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW);
    message_log().clear();

    struct step {
        HWND window;
        int command;
        RECT expected;  // in screen coordinates
        WPARAM size_type;
        bool zoomed, iconic;
    };
    // The frame's client starts at (112+4, 84+4+19) = (116, 107); its client is 792×573.
    const step steps[] = {
        {frame, SW_MAXIMIZE, RECT{0, 0, 1024, 768}, SIZE_MAXIMIZED, true, false},
        {frame, SW_RESTORE, RECT{112, 84, 912, 684}, SIZE_RESTORED, false, false},
        {view, SW_MAXIMIZE, RECT{116, 107, 116 + 792, 107 + 573}, SIZE_MAXIMIZED, true, false},
        {view, SW_RESTORE, RECT{126, 117, 276, 167}, SIZE_RESTORED, false, false},
        {frame, SW_MINIMIZE, RECT{-32000, -32000, -32000 + 160, -32000 + 24}, SIZE_MINIMIZED, false, true},
        {frame, SW_SHOWNORMAL, RECT{112, 84, 912, 684}, SIZE_RESTORED, false, false},
    };
    for (const step& s : steps) {
        message_log().clear();
        ShowWindow(s.window, s.command);
        RECT r;
        GetWindowRect(s.window, &r);
        EXPECT_TRUE(EqualRect(&r, &s.expected)) << "command " << s.command << ": " << r.left << "," << r.top
                                                 << "," << r.right << "," << r.bottom;
        auto size = received(s.window, WM_SIZE);
        ASSERT_FALSE(size.empty()) << "command " << s.command;
        EXPECT_EQ(size.back().wparam, s.size_type) << "command " << s.command;
        EXPECT_EQ(IsZoomed(s.window) != FALSE, s.zoomed);
        EXPECT_EQ(IsIconic(s.window) != FALSE, s.iconic);
    }
    // Hiding and showing report the change of visibility first.
    message_log().clear();
    EXPECT_TRUE(ShowWindow(frame, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(view));
    EXPECT_FALSE(ShowWindow(frame, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(view));
    auto shows = received(frame, WM_SHOWWINDOW);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].wparam, 0u);
    EXPECT_EQ(shows[1].wparam, 1u);
}

TEST_F(WindowGeometry, DefaultPlacement)
{
    HWND first = CreateWindow("Recorder", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                              nullptr, nullptr, nullptr, nullptr);
    HWND second = CreateWindow("Recorder", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                               nullptr, nullptr, nullptr, nullptr);
    RECT a, b;
    GetWindowRect(first, &a);
    GetWindowRect(second, &b);
    EXPECT_EQ(a.right - a.left, 1280 * 3 / 4);
    EXPECT_EQ(a.bottom - a.top, 1024 * 3 / 4);
    EXPECT_GT(b.left, a.left);  // cascaded
    EXPECT_GT(b.top, a.top);
    HWND kid = CreateWindow("Recorder", "", WS_CHILD, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, first, nullptr, nullptr, nullptr);
    RECT k;
    GetClientRect(kid, &k);
    EXPECT_TRUE(IsRectEmpty(&k));
    EXPECT_EQ(CreateWindow("Recorder", "", WS_CHILD, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TLW_WITH_WSCHILD));
}

TEST_F(WindowGeometry, SetWindowPosAnnouncesAndMayBeAdjusted)
{
    HWND parent = top_level("", WS_POPUP | WS_VISIBLE, RECT{50, 40, 450, 340});
    HWND kid = child(parent, 1, RECT{10, 20, 110, 70});
    // The window narrows every size change it is told of to at most 60 wide.
    react([](HWND, UINT m, WPARAM, LPARAM lp, LRESULT&) {
        if (m == WM_WINDOWPOSCHANGING) {
            auto* pos = reinterpret_cast<WINDOWPOS*>(lp);
            if (pos->cx > 60)
                pos->cx = 60;
        }
        return false;
    });
    message_log().clear();
    EXPECT_TRUE(MoveWindow(kid, 30, 40, 200, 100, TRUE));
    EXPECT_EQ(sequence({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
    EXPECT_EQ(received(kid, WM_SIZE).back().lparam, MAKELPARAM(60, 100));
    EXPECT_EQ(received(kid, WM_MOVE).back().lparam, MAKELPARAM(30, 40));
    RECT r;
    GetWindowRect(kid, &r);
    EXPECT_EQ(r.left, 50 + 30);
    EXPECT_EQ(r.top, 40 + 40);
    // Only moving sends no WM_SIZE; only z-order sends neither.
    message_log().clear();
    SetWindowPos(kid, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(received(kid, WM_MOVE).size(), 1u);
    EXPECT_EQ(received(kid, WM_SIZE).size(), 0u);
    message_log().clear();
    SetWindowPos(kid, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    EXPECT_EQ(received(kid, WM_MOVE).size() + received(kid, WM_SIZE).size(), 0u);
    // A child positioned without SWP_NOACTIVATE hears WM_CHILDACTIVATE (MDI activation rests
    // on it); MoveWindow never activates.
    EXPECT_EQ(received(kid, WM_CHILDACTIVATE).size(), 1u);
    message_log().clear();
    MoveWindow(kid, 1, 1, 10, 10, FALSE);
    EXPECT_TRUE(received(kid, WM_CHILDACTIVATE).empty());
}

TEST_F(WindowGeometry, CoordinatesMapBetweenWindows)
{
    HWND frame = top_level("", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 500, 400});
    HWND a = child(frame, 1, RECT{10, 20, 110, 120}, WS_CHILD | WS_VISIBLE | WS_BORDER);
    HWND b = child(a, 2, RECT{5, 5, 25, 25});
    POINT p{0, 0};
    ClientToScreen(b, &p);
    // frame client (104, 123) + a at (10, 20) + a's border 1 + b at (5, 5)
    EXPECT_EQ(p.x, 104 + 10 + 1 + 5);
    EXPECT_EQ(p.y, 123 + 20 + 1 + 5);
    ScreenToClient(frame, &p);
    EXPECT_EQ(p.x, 16);
    EXPECT_EQ(p.y, 26);
    POINT pts[2] = {{0, 0}, {3, 4}};
    int packed = MapWindowPoints(b, frame, pts, 2);
    EXPECT_EQ(pts[1].x, 19);
    EXPECT_EQ(pts[1].y, 30);
    EXPECT_EQ(static_cast<short>(LOWORD(packed)), 16);
    EXPECT_EQ(static_cast<short>(HIWORD(packed)), 26);
    EXPECT_EQ(WindowFromPoint(POINT{104 + 10 + 1 + 6, 123 + 20 + 1 + 6}), b);
    EXPECT_EQ(WindowFromPoint(POINT{104 + 200, 123 + 200}), frame);
    EXPECT_EQ(ChildWindowFromPoint(frame, POINT{12, 22}), a);
    EXPECT_EQ(ChildWindowFromPoint(frame, POINT{300, 200}), frame);
    EXPECT_EQ(ChildWindowFromPoint(frame, POINT{-5, 0}), nullptr);
}

TEST_F(WindowGeometry, TopmostWindowsStayAboveOthers)
{
    HWND splash = top_level("Splash", WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10}, WS_EX_TOPMOST);
    HWND frame = top_level("Frame");
    EXPECT_EQ(GetTopWindow(nullptr), splash);
    EXPECT_EQ(GetWindow(splash, GW_HWNDNEXT), frame);
    SetWindowPos(splash, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    BringWindowToTop(frame);
    EXPECT_EQ(GetTopWindow(nullptr), frame);
    EXPECT_EQ(GetActiveWindow(), frame);
}

}  // namespace
