// Focus, activation, keyboard and mouse routing, capture, double-clicks, cursor and caret.
#include "test_window_support.h"

namespace {

using Focus = WindowTest;
using Keyboard = WindowTest;
using Mouse = WindowTest;

// An edit-like window that commits its text when it loses the focus, and a second window
// that reads the committed value when it gains it.
std::string committed;
std::string seen_by_gainer;
HWND focus_during_kill;

TEST_F(Focus, KillFocusBeforeSetFocusWithACommitVisibleToTheGainer)
{
    HWND frame = top_level("Frame");
    HWND a = child(frame, 1, RECT{0, 0, 50, 20});
    HWND b = child(frame, 2, RECT{0, 30, 50, 50});
    committed.clear();
    seen_by_gainer.clear();
    react([](HWND w, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_KILLFOCUS && GetDlgCtrlID(w) == 1) {
            committed = "12.5";
            focus_during_kill = GetFocus();
        }
        if (m == WM_SETFOCUS && GetDlgCtrlID(w) == 2)
            seen_by_gainer = committed;
        return false;
    });
    EXPECT_EQ(SetFocus(a), frame);  // activation gave the frame the focus first
    message_log().clear();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    auto order = sequence_with_windows({WM_KILLFOCUS, WM_SETFOCUS});
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], std::make_pair(a, static_cast<UINT>(WM_KILLFOCUS)));
    EXPECT_EQ(order[1], std::make_pair(b, static_cast<UINT>(WM_SETFOCUS)));
    EXPECT_EQ(received(a, WM_KILLFOCUS)[0].wparam, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(received(b, WM_SETFOCUS)[0].wparam, reinterpret_cast<WPARAM>(a));
    EXPECT_EQ(seen_by_gainer, "12.5");
    EXPECT_EQ(focus_during_kill, b);
    // Setting the focus where it already is sends nothing.
    message_log().clear();
    EXPECT_EQ(SetFocus(b), b);
    EXPECT_TRUE(message_log().empty());
}

TEST_F(Focus, DisabledHiddenAndDestroyedWindowsHoldNoFocus)
{
    HWND frame = top_level("Frame");
    HWND edit = child(frame, 1, RECT{0, 0, 50, 20});
    HWND hidden = child(frame, 2, RECT{0, 0, 50, 20}, WS_CHILD);
    HWND disabled = child(frame, 3, RECT{0, 0, 50, 20}, WS_CHILD | WS_VISIBLE | WS_DISABLED);
    SetFocus(edit);
    EXPECT_EQ(SetFocus(hidden), nullptr);
    EXPECT_EQ(SetFocus(disabled), nullptr);
    EXPECT_EQ(GetFocus(), edit);
    // Disabling the focus window takes the focus away.
    message_log().clear();
    EnableWindow(edit, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(sequence({WM_KILLFOCUS, WM_ENABLE}), (std::vector<UINT>{WM_KILLFOCUS, WM_ENABLE}));
    EXPECT_TRUE(EnableWindow(edit, TRUE));  // it was disabled
    SetFocus(edit);
    DestroyWindow(edit);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(Focus, ActivationMessagesAndFocusFollowTheActiveWindow)
{
    HWND first = top_level("First");
    HWND edit = child(first, 1, RECT{0, 0, 50, 20});
    SetFocus(edit);
    message_log().clear();
    HWND second = top_level("Second");
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(GetFocus(), second);
    auto order = sequence_with_windows({WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS});
    std::vector<std::pair<HWND, UINT>> expected{
        {first, WM_NCACTIVATE}, {first, WM_ACTIVATE}, {second, WM_NCACTIVATE},
        {second, WM_ACTIVATE},  {edit, WM_KILLFOCUS}, {second, WM_SETFOCUS},
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(LOWORD(received(first, WM_ACTIVATE)[0].wparam), WA_INACTIVE);
    EXPECT_EQ(received(second, WM_ACTIVATE)[0].lparam, reinterpret_cast<LPARAM>(first));
    // Closing the active window hands activation back to the other one.
    DestroyWindow(second);
    EXPECT_EQ(GetActiveWindow(), first);
}

TEST_F(Keyboard, KeysGoToTheFocusWithModifierStateOfTheirMoment)
{
    HWND frame = top_level("Frame");
    HWND view = child(frame, 1, RECT{0, 0, 100, 100});
    SetFocus(view);
    static std::vector<std::pair<UINT, bool>> ctrl_seen;
    ctrl_seen.clear();
    react([](HWND, UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if ((m == WM_KEYDOWN || m == WM_SYSKEYDOWN) && wp != VK_CONTROL && wp != VK_MENU && wp != VK_SHIFT)
            ctrl_seen.emplace_back(m, (GetKeyState(VK_CONTROL) & 0x8000) != 0);
        return false;
    });
    plat_press_key('D', PLAT_CONTROL);
    plat_press_key(VK_F2);
    plat_press_key('X', PLAT_ALT);
    plat_press_key(VK_F7, PLAT_CONTROL | PLAT_ALT);
    // Nothing is processed yet, so the processing-time state is still up.
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
    plat_run_pending();
    std::vector<std::pair<UINT, bool>> expected{
        {WM_KEYDOWN, true}, {WM_KEYDOWN, false}, {WM_SYSKEYDOWN, false}, {WM_KEYDOWN, true}};
    EXPECT_EQ(ctrl_seen, expected);
    auto downs = received(view, WM_KEYDOWN);
    ASSERT_GE(downs.size(), 2u);
    EXPECT_EQ(downs[1].wparam, static_cast<WPARAM>('D'));
    LPARAM lp = downs[1].lparam;
    EXPECT_EQ(lp & 0xFFFF, 1);                 // repeat count
    EXPECT_EQ((lp >> 30) & 1, 0);              // was up before
    EXPECT_EQ((lp >> 31) & 1, 0);              // pressed
    auto ups = received(view, WM_KEYUP);
    ASSERT_FALSE(ups.empty());
    EXPECT_EQ((ups[0].lparam >> 30) & 3, 3);   // was down, released
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
    // Toggle keys keep their low bit.
    plat_press_key(VK_CAPITAL);
    plat_run_pending();
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
}

TEST_F(Keyboard, TypedTextArrivesAsCharacters)
{
    HWND w = top_level("", WS_POPUP | WS_VISIBLE);
    SetFocus(w);
    plat_type_text("Ab 3.5\"\xB0");
    plat_run_pending();
    std::string text;
    for (const auto& m : received(w, WM_CHAR))
        text += static_cast<char>(m.wparam);
    EXPECT_EQ(text, "Ab 3.5\"\xB0");
}

TEST_F(Mouse, ClicksGoToTheDeepestEnabledChildInItsClientCoordinates)
{
    HWND frame = top_level("Frame", WS_POPUP | WS_VISIBLE, RECT{100, 100, 500, 400});
    HWND panel = child(frame, 1, RECT{10, 10, 210, 210});
    HWND button = child(panel, 2, RECT{20, 20, 80, 50});
    HWND grey = child(panel, 3, RECT{100, 20, 160, 50}, WS_CHILD | WS_VISIBLE | WS_DISABLED);
    child(panel, 4, RECT{20, 100, 80, 150}, WS_CHILD);  // hidden: not a target
    struct click {
        POINT at;  // frame client coordinates
        HWND target;
        LPARAM client;
    };
    const click clicks[] = {
        {{35, 45}, button, MAKELPARAM(5, 15)},
        {{115, 35}, panel, MAKELPARAM(105, 25)},  // the disabled child hands it to its parent
        {{40, 120}, panel, MAKELPARAM(30, 110)},  // hidden child
        {{300, 250}, frame, MAKELPARAM(300, 250)},
    };
    for (const click& c : clicks) {
        message_log().clear();
        plat_advance_clock(1000);
        plat_click(frame, c.at.x, c.at.y);
        plat_run_pending();
        auto downs = sequence_with_windows({WM_LBUTTONDOWN});
        ASSERT_EQ(downs.size(), 1u);
        EXPECT_EQ(downs[0].first, c.target);
        EXPECT_EQ(received(c.target, WM_LBUTTONDOWN)[0].lparam, c.client);
        EXPECT_EQ(received(c.target, WM_LBUTTONDOWN)[0].wparam, static_cast<WPARAM>(MK_LBUTTON));
        EXPECT_EQ(received(c.target, WM_LBUTTONUP)[0].wparam, 0u);
        EXPECT_TRUE(received(grey, WM_LBUTTONDOWN).empty());
    }
}

TEST_F(Mouse, CaptureTakesEveryMouseMessageInItsClientCoordinates)
{
    HWND frame = top_level("Frame", WS_POPUP | WS_VISIBLE, RECT{100, 100, 500, 400});
    HWND view = child(frame, 1, RECT{50, 50, 150, 150});
    react([](HWND w, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_LBUTTONDOWN)
            SetCapture(w);
        if (m == WM_LBUTTONUP)
            ReleaseCapture();
        return false;
    });
    plat_drag(frame, POINT{60, 60}, POINT{300, 10}, 2);
    plat_run_pending();
    auto moves = received(view, WM_MOUSEMOVE);
    ASSERT_GE(moves.size(), 3u);
    // (300, 10) in the frame is (250, -40) in the view.
    auto up = received(view, WM_LBUTTONUP);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(up[0].lparam), 250);
    EXPECT_EQ(GET_Y_LPARAM(up[0].lparam), -40);
    EXPECT_EQ(GET_X_LPARAM(moves.back().lparam), 250);
    EXPECT_EQ(received(frame, WM_MOUSEMOVE).size(), 0u);
    EXPECT_EQ(received(view, WM_CAPTURECHANGED).size(), 1u);
    EXPECT_EQ(GetCapture(), nullptr);
    // Without capture the next move belongs to the frame.
    plat_mouse_move(frame, 300, 10);
    plat_run_pending();
    EXPECT_EQ(received(frame, WM_MOUSEMOVE).size(), 1u);
}

TEST_F(Mouse, DoubleClicksNeedTheClassStyleQuickTimingAndAFewPixels)
{
    register_class("Grid", CS_DBLCLKS);
    HWND frame = top_level("Frame", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300});
    HWND grid = child(frame, 1, RECT{0, 0, 200, 200}, WS_CHILD | WS_VISIBLE, 0, "Grid");
    HWND plain = child(frame, 2, RECT{200, 0, 400, 200});
    struct pair_of_clicks {
        HWND window;
        uint32_t gap_ms;
        int dx, dy;
        bool double_click;
    };
    const pair_of_clicks cases[] = {
        {grid, 0, 0, 0, true},     {grid, 499, 0, 0, true},   {grid, 500, 0, 0, false},
        {grid, 100, 2, -2, true},  {grid, 100, 3, 0, false},  {grid, 100, 0, 3, false},
        {plain, 0, 0, 0, false},
    };
    for (const pair_of_clicks& c : cases) {
        plat_advance_clock(10000);
        message_log().clear();
        plat_click(c.window, 50, 50);
        plat_advance_clock(c.gap_ms);
        plat_click(c.window, 50 + c.dx, 50 + c.dy);
        plat_run_pending();
        EXPECT_EQ(received(c.window, WM_LBUTTONDBLCLK).size(), c.double_click ? 1u : 0u)
            << "gap " << c.gap_ms << " offset " << c.dx << "," << c.dy;
        EXPECT_EQ(received(c.window, WM_LBUTTONDOWN).size(), c.double_click ? 1u : 2u);
    }
    // A third quick click starts over with a plain press.
    plat_advance_clock(10000);
    message_log().clear();
    plat_click(grid, 9, 9);
    plat_click(grid, 9, 9);
    plat_click(grid, 9, 9);
    plat_run_pending();
    EXPECT_EQ(sequence({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(Mouse, WheelCarriesScreenPointAndDeltaAndBubblesToTheParent)
{
    HWND frame = top_level("Frame", WS_POPUP | WS_VISIBLE, RECT{100, 100, 500, 400});
    HWND view = child(frame, 1, RECT{10, 10, 110, 110});
    plat_wheel(frame, 20, 30, -WHEEL_DELTA, PLAT_CONTROL);
    plat_run_pending();
    auto on_view = received(view, WM_MOUSEWHEEL);
    ASSERT_EQ(on_view.size(), 1u);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(on_view[0].wparam), -120);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(on_view[0].wparam), MK_CONTROL);
    EXPECT_EQ(GET_X_LPARAM(on_view[0].lparam), 120);
    EXPECT_EQ(GET_Y_LPARAM(on_view[0].lparam), 130);
    EXPECT_EQ(received(frame, WM_MOUSEWHEEL).size(), 1u);  // DefWindowProc passed it up
}

TEST_F(Mouse, SetCursorComesFirstAndShowsTheClassCursor)
{
    HCURSOR grid_cursor = reinterpret_cast<HCURSOR>(0x4242);
    register_class("Cursored", 0, 0, grid_cursor);
    HWND frame = top_level("Frame", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300});
    HWND grid = child(frame, 1, RECT{0, 0, 100, 100}, WS_CHILD | WS_VISIBLE, 0, "Cursored");
    SetCursor(nullptr);
    message_log().clear();
    plat_mouse_move(grid, 5, 5);
    plat_run_pending();
    EXPECT_EQ(sequence_with_windows({WM_SETCURSOR, WM_MOUSEMOVE}),
              (std::vector<std::pair<HWND, UINT>>{{grid, WM_SETCURSOR}, {frame, WM_SETCURSOR}, {grid, WM_MOUSEMOVE}}));
    EXPECT_EQ(GetCursor(), grid_cursor);
    auto set = received(grid, WM_SETCURSOR);
    EXPECT_EQ(LOWORD(set[0].lparam), HTCLIENT);
    EXPECT_EQ(HIWORD(set[0].lparam), WM_MOUSEMOVE);
    EXPECT_EQ(SetCursor(nullptr), grid_cursor);
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 5);
}

TEST_F(Mouse, AClickActivatesAnInactiveWindow)
{
    HWND first = top_level("First", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
    top_level("Second", WS_POPUP | WS_VISIBLE, RECT{200, 0, 300, 100});
    message_log().clear();
    plat_click(first, 10, 10);
    plat_run_pending();
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(sequence_with_windows({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_LBUTTONDOWN}),
              (std::vector<std::pair<HWND, UINT>>{{first, WM_MOUSEACTIVATE}, {GetWindow(first, GW_HWNDNEXT), WM_ACTIVATE},
                                                  {first, WM_ACTIVATE}, {first, WM_LBUTTONDOWN}}));
    EXPECT_EQ(LOWORD(received(first, WM_ACTIVATE)[0].wparam), WA_CLICKACTIVE);
}

TEST_F(Mouse, CaretStateIsKept)
{
    HWND w = top_level("", WS_POPUP | WS_VISIBLE);
    HWND owner = nullptr;
    EXPECT_FALSE(plat_caret_shown(&owner));
    EXPECT_TRUE(CreateCaret(w, nullptr, 1, 14));
    EXPECT_FALSE(plat_caret_shown(&owner));  // created hidden
    EXPECT_EQ(owner, w);
    EXPECT_TRUE(ShowCaret(w));
    EXPECT_TRUE(plat_caret_shown(nullptr));
    EXPECT_TRUE(HideCaret(w));
    EXPECT_TRUE(HideCaret(w));
    EXPECT_TRUE(ShowCaret(w));
    EXPECT_FALSE(plat_caret_shown(nullptr));  // hides count
    EXPECT_TRUE(SetCaretPos(17, 3));
    POINT p;
    GetCaretPos(&p);
    EXPECT_EQ(p.x, 17);
    DestroyWindow(w);
    EXPECT_FALSE(SetCaretPos(1, 1));  // the caret went with its window
}

}  // namespace
