// Classes, creation and destruction, the window tree, window data and text.
#include "test_window_support.h"

#include "platform/internal/window_internal.h"

#include <cstring>

namespace {

using WindowClasses = WindowTest;
using WindowLifetime = WindowTest;
using WindowTree = WindowTest;
using WindowData = WindowTest;

TEST_F(WindowClasses, RegistrationLookupAndNames)
{
    // A second registration of the same name fails, whatever its case.
    WNDCLASS wc{};
    wc.lpfnWndProc = recording_proc;
    wc.lpszClassName = "RECORDER";
    EXPECT_EQ(RegisterClass(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

    // CreateWindow finds the class without case; GetClassName gives the registered spelling.
    HWND w = CreateWindow("rEcOrDeR", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    char name[32];
    EXPECT_EQ(GetClassName(w, name, sizeof name), 8);
    EXPECT_STREQ(name, "Recorder");
    EXPECT_EQ(GetClassName(w, name, 4), 3);  // truncated, terminated
    EXPECT_STREQ(name, "Rec");

    EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);

    // A class with windows stays; without them it goes and can come back.
    EXPECT_FALSE(UnregisterClass("Recorder", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClass("recorder", nullptr));
    EXPECT_FALSE(UnregisterClass("recorder", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
    wc.lpszClassName = "Recorder";
    EXPECT_NE(RegisterClass(&wc), 0);
}

TEST_F(WindowClasses, ClassDataChangesForEveryWindowOfTheClass)
{
    HCURSOR first = reinterpret_cast<HCURSOR>(0x1111);
    HCURSOR second = reinterpret_cast<HCURSOR>(0x2222);
    register_class("Cursored", CS_DBLCLKS, 4, first);
    HWND a = CreateWindow("Cursored", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    HWND b = CreateWindow("Cursored", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetClassLongPtr(a, GCLP_HCURSOR), reinterpret_cast<ULONG_PTR>(first));
    EXPECT_EQ(SetClassLongPtr(a, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(second)),
              reinterpret_cast<ULONG_PTR>(first));
    EXPECT_EQ(GetClassLong(b, GCL_HCURSOR), reinterpret_cast<ULONG_PTR>(second));
    EXPECT_EQ(GetClassLong(b, GCL_STYLE), static_cast<ULONG_PTR>(CS_DBLCLKS));
    EXPECT_EQ(GetClassLong(b, GCL_CBWNDEXTRA), 4u);
    WNDCLASS info{};
    ASSERT_TRUE(GetClassInfo(nullptr, "cursored", &info));
    EXPECT_EQ(info.hCursor, second);
    EXPECT_STREQ(info.lpszClassName, "Cursored");
}

TEST_F(WindowClasses, SystemClassesSurviveTestResetsAndYieldToProgramClasses)
{
    static int system_calls = 0;
    struct local {
        static LRESULT CALLBACK proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
        {
            if (m == WM_CREATE)
                system_calls++;
            return DefWindowProc(w, m, wp, lp);
        }
    };
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = local::proc;
    wc.lpszClassName = "TestSystemThing";
    if (!plat_find_class("TestSystemThing")) {
        ASSERT_NE(plat_register_system_class(&wc), 0);
    }
    plat_testing_end();
    plat_testing_begin();
    HWND w = CreateWindow("testsystemthing", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(system_calls, 1);
    EXPECT_FALSE(UnregisterClass("TestSystemThing", nullptr));
    // The program may register its own class of that name, which then wins.
    register_class("TestSystemThing");
    HWND mine = CreateWindow("TestSystemThing", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetWindowLongPtr(mine, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(recording_proc));
}

TEST_F(WindowLifetime, CreationMessagesCarryTheCreateStruct)
{
    static CREATESTRUCT seen_in_create;
    react([](HWND, UINT m, WPARAM, LPARAM lp, LRESULT&) {
        if (m == WM_CREATE)
            seen_in_create = *reinterpret_cast<CREATESTRUCT*>(lp);
        return false;
    });
    int param = 7;
    HWND parent = top_level();
    message_log().clear();
    HWND w = CreateWindowEx(WS_EX_CLIENTEDGE, "Recorder", "Kid", WS_CHILD, 5, 6, 70, 80, parent,
                            reinterpret_cast<HMENU>(42), nullptr, &param);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(seen_in_create.lpCreateParams, &param);
    EXPECT_EQ(seen_in_create.hwndParent, parent);
    EXPECT_EQ(seen_in_create.x, 5);
    EXPECT_EQ(seen_in_create.y, 6);
    EXPECT_EQ(seen_in_create.cx, 70);
    EXPECT_EQ(seen_in_create.cy, 80);
    EXPECT_EQ(seen_in_create.dwExStyle, static_cast<DWORD>(WS_EX_CLIENTEDGE));
    EXPECT_STREQ(seen_in_create.lpszName, "Kid");
    EXPECT_EQ(GetDlgCtrlID(w), 42);
    std::vector<UINT> expected{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_PARENTNOTIFY, WM_SIZE, WM_MOVE};
    EXPECT_EQ(sequence({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_PARENTNOTIFY, WM_SIZE, WM_MOVE}), expected);
    auto notify = received(parent, WM_PARENTNOTIFY);
    ASSERT_EQ(notify.size(), 1u);
    EXPECT_EQ(notify[0].wparam, MAKEWPARAM(WM_CREATE, 42));
    // The client edge (2 on each side) comes off the creation size.
    auto size = received(w, WM_SIZE);
    ASSERT_EQ(size.size(), 1u);
    EXPECT_EQ(size[0].lparam, MAKELPARAM(70 - 4, 80 - 4));
}

TEST_F(WindowLifetime, RefusedCreationGivesNoWindow)
{
    struct refusal {
        UINT message;
        LRESULT answer;
        std::vector<UINT> expected;
    };
    const refusal cases[] = {
        {WM_NCCREATE, FALSE, {WM_NCCREATE, WM_NCDESTROY}},
        {WM_CREATE, -1, {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}},
    };
    for (const refusal& c : cases) {
        static UINT refuse;
        static LRESULT answer;
        refuse = c.message;
        answer = c.answer;
        react([](HWND, UINT m, WPARAM, LPARAM, LRESULT& result) {
            if (m != refuse)
                return false;
            result = answer;
            return true;
        });
        message_log().clear();
        HWND w = CreateWindow("Recorder", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(w, nullptr);
        EXPECT_EQ(sequence({WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}), c.expected);
        ASSERT_FALSE(message_log().empty());
        EXPECT_FALSE(IsWindow(message_log()[0].window));
        plat_testing_end();
        plat_testing_begin();
        register_class("Recorder");
    }
}

TEST_F(WindowLifetime, DestroyOrderOwnedWindowsThenParentDownThenUp)
{
    HWND owner = top_level("Owner");
    HWND parent = child(owner, 1, RECT{0, 0, 100, 100});
    HWND kid = child(parent, 2, RECT{0, 0, 50, 50});
    HWND owned = CreateWindow("Recorder", "Owned", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, owner, nullptr, nullptr, nullptr);
    ASSERT_EQ(GetWindow(owned, GW_OWNER), owner);
    ASSERT_EQ(GetParent(owned), owner);
    SetFocus(kid);
    SetCapture(kid);
    message_log().clear();

    EXPECT_TRUE(DestroyWindow(owner));
    std::vector<std::pair<HWND, UINT>> expected{
        {owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {owner, WM_DESTROY}, {parent, WM_DESTROY},
        {kid, WM_DESTROY},   {kid, WM_NCDESTROY},   {parent, WM_NCDESTROY}, {owner, WM_NCDESTROY},
    };
    EXPECT_EQ(sequence_with_windows({WM_DESTROY, WM_NCDESTROY}), expected);
    // Focus and capture were given up while the windows still existed.
    EXPECT_EQ(received(kid, WM_KILLFOCUS).size(), 1u);
    EXPECT_EQ(received(kid, WM_CAPTURECHANGED).size(), 1u);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    for (HWND h : {owner, parent, kid, owned})
        EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowLifetime, StaleHandlesFailSafely)
{
    HWND w = top_level();
    HWND kid = child(w, 3, RECT{0, 0, 10, 10});
    DestroyWindow(w);
    // Handles are never reused: new windows get new handles.
    HWND again = top_level();
    EXPECT_NE(again, w);
    EXPECT_NE(again, kid);
    RECT r{1, 2, 3, 4};
    char text[8] = "x";
    SetLastError(0);
    EXPECT_FALSE(IsWindow(kid));
    EXPECT_EQ(SendMessage(kid, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(PostMessage(kid, WM_USER, 0, 0));
    EXPECT_FALSE(GetWindowRect(kid, &r));
    EXPECT_FALSE(ShowWindow(kid, SW_SHOW));
    EXPECT_FALSE(SetWindowPos(kid, nullptr, 0, 0, 1, 1, 0));
    EXPECT_EQ(GetWindowText(kid, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(GetWindowLongPtr(kid, GWLP_USERDATA), 0);
    EXPECT_EQ(SetFocus(kid), nullptr);
    EXPECT_EQ(GetDC(kid), nullptr);
    EXPECT_FALSE(DestroyWindow(kid));
    EXPECT_FALSE(InvalidateRect(kid, nullptr, TRUE));
    EXPECT_EQ(SetTimer(kid, 1, 10, nullptr), 0u);
    EXPECT_EQ(GetParent(reinterpret_cast<HWND>(0x12345)), nullptr);
    EXPECT_EQ(GetWindow(reinterpret_cast<HWND>(-77), GW_CHILD), nullptr);
}

TEST_F(WindowTree, ChildrenInCreationOrderAndEnumeratedDepthFirst)
{
    HWND top = top_level();
    HWND a = child(top, 10, RECT{0, 0, 10, 10});
    HWND a1 = child(a, 11, RECT{0, 0, 5, 5});
    HWND b = child(top, 20, RECT{20, 0, 30, 10});
    HWND b1 = child(b, 21, RECT{0, 0, 5, 5});
    HWND b2 = child(b, 22, RECT{0, 0, 5, 5});

    EXPECT_EQ(GetWindow(top, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
    EXPECT_EQ(GetWindow(b1, GW_HWNDLAST), b2);
    EXPECT_EQ(GetWindow(b2, GW_HWNDFIRST), b1);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), nullptr);
    // Showing a child keeps its place, since z-order is tab order.
    ShowWindow(b, SW_HIDE);
    ShowWindow(b, SW_SHOW);
    EXPECT_EQ(GetWindow(top, GW_CHILD), a);
    EXPECT_EQ(GetDlgItem(top, 20), b);
    EXPECT_EQ(GetDlgItem(top, 21), nullptr);  // only direct children
    EXPECT_EQ(GetParent(b1), b);
    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_EQ(GetAncestor(b1, GA_ROOT), top);
    EXPECT_EQ(GetAncestor(top, GA_PARENT), GetDesktopWindow());
    EXPECT_TRUE(IsChild(top, b2));
    EXPECT_FALSE(IsChild(b, a1));

    static std::vector<HWND> seen;
    seen.clear();
    struct walk {
        static BOOL CALLBACK all(HWND h, LPARAM) { seen.push_back(h); return TRUE; }
        static BOOL CALLBACK stop_at_b(HWND h, LPARAM b) { seen.push_back(h); return h != reinterpret_cast<HWND>(b); }
    };
    EXPECT_TRUE(EnumChildWindows(top, walk::all, 0));
    EXPECT_EQ(seen, (std::vector<HWND>{a, a1, b, b1, b2}));
    seen.clear();
    EXPECT_FALSE(EnumChildWindows(top, walk::stop_at_b, reinterpret_cast<LPARAM>(b)));
    EXPECT_EQ(seen, (std::vector<HWND>{a, a1, b}));
}

TEST_F(WindowTree, FindWindowByClassAndTitle)
{
    HWND first = top_level("Grid Window");
    HWND second = top_level("Other");
    child(first, 1, RECT{0, 0, 1, 1});
    EXPECT_EQ(FindWindow("Recorder", "Other"), second);
    EXPECT_EQ(FindWindow(nullptr, "grid window"), first);
    EXPECT_EQ(FindWindow("Recorder", "Missing"), nullptr);
    EXPECT_EQ(FindWindow("NoClass", nullptr), nullptr);
    HWND newest = FindWindow("recorder", nullptr);
    EXPECT_EQ(FindWindowEx(nullptr, newest, "Recorder", nullptr), newest == second ? first : second);
}

TEST_F(WindowData, UserDataHoldsAPointerAndExtraBytesAreBounded)
{
    register_class("Extra", 0, 8);
    HWND w = CreateWindow("Extra", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    static int record = 5;
    SetWindowLongPtr(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&record));
    EXPECT_EQ(reinterpret_cast<int*>(GetWindowLong(w, GWL_USERDATA)), &record);
    // Offsets 0 and 4 are separate slots of the 8 extra bytes; 8 is past the end.
    EXPECT_EQ(SetWindowLong(w, 0, reinterpret_cast<LONG_PTR>(&record)), 0);
    EXPECT_EQ(SetWindowLong(w, 4, 99), 0);
    EXPECT_EQ(GetWindowLong(w, 0), reinterpret_cast<LONG_PTR>(&record));
    EXPECT_EQ(GetWindowLong(w, 4), 99);
    SetLastError(0);
    EXPECT_EQ(SetWindowLong(w, 8, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    EXPECT_EQ(GetWindowLong(w, 5), 0);
    EXPECT_EQ(GetWindowLong(w, 4), 99);
}

TEST_F(WindowData, StyleChangesAreAnnounced)
{
    HWND w = top_level("", WS_POPUP);
    message_log().clear();
    LONG_PTR old = SetWindowLong(w, GWL_STYLE, WS_POPUP | WS_BORDER);
    EXPECT_EQ(static_cast<DWORD>(old), static_cast<DWORD>(WS_POPUP | WS_CLIPSIBLINGS));
    EXPECT_EQ(sequence({WM_STYLECHANGING, WM_STYLECHANGED}), (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
    auto changed = received(w, WM_STYLECHANGED);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].wparam, static_cast<WPARAM>(static_cast<LONG_PTR>(GWL_STYLE)));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)), static_cast<DWORD>(WS_POPUP | WS_BORDER));
}

// Subclassing: the new procedure sees messages first and passes the rest on.
WNDPROC previous_proc;
std::vector<UINT> subclass_seen;

LRESULT CALLBACK subclass_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    subclass_seen.push_back(m);
    if (m == WM_USER + 1)
        return 77;
    return CallWindowProc(previous_proc, w, m, wp, lp);
}

TEST_F(WindowData, SubclassingWithCallWindowProc)
{
    HWND w = top_level("", WS_POPUP);
    subclass_seen.clear();
    previous_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtr(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_proc)));
    EXPECT_EQ(previous_proc, recording_proc);
    message_log().clear();
    EXPECT_EQ(SendMessage(w, WM_USER + 1, 0, 0), 77);
    EXPECT_TRUE(received(w, WM_USER + 1).empty());
    SendMessage(w, WM_USER + 2, 0, 0);
    EXPECT_EQ(received(w, WM_USER + 2).size(), 1u);
    EXPECT_EQ(subclass_seen, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
    SetWindowLongPtr(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_proc));
}

TEST_F(WindowData, ControlColoursDefaultToTheClassicSystemColours)
{
    HWND w = top_level("", WS_POPUP | WS_VISIBLE);
    HDC dc = GetDC(w);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(DefWindowProc(w, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), 0),
              reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW)));
    EXPECT_EQ(DefWindowProc(w, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0),
              reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE)));
    EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
    ReleaseDC(w, dc);
}

TEST_F(WindowData, TextGoesThroughMessages)
{
    HWND w = top_level("Frame title");
    char text[64];
    EXPECT_EQ(GetWindowTextLength(w), 11);
    EXPECT_EQ(GetWindowText(w, text, sizeof text), 11);
    EXPECT_STREQ(text, "Frame title");
    EXPECT_EQ(GetWindowText(w, text, 6), 5);  // room for 5 characters and the terminator
    EXPECT_STREQ(text, "Frame");
    message_log().clear();
    EXPECT_TRUE(SetWindowText(w, "Wall Panel Editor"));
    EXPECT_EQ(received(w, WM_SETTEXT).size(), 1u);
    GetWindowText(w, text, sizeof text);
    EXPECT_STREQ(text, "Wall Panel Editor");
    EXPECT_EQ(FindWindow(nullptr, "Wall Panel Editor"), w);
}

}  // namespace
