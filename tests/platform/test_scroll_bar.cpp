// Scroll bars: SetScrollInfo clamping, window bars showing and hiding, and the requests that
// clicks on arrows, page areas and thumb drags send, with positions worked out by hand from
// the geometry: arrows as long as the bar is thick (17), the thumb as long as
// track × page / (range + 1), placed at (track − thumb) × (pos − min) / (max − page + 1 − min).
#include "test_window_support.h"

#include <climits>

namespace {

class ScrollBar : public WindowTest {
protected:
    HWND frame = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        frame = top_level("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{100, 100, 600, 500});
    }

    // A vertical bar 17 × 200 at the frame's client origin.
    HWND make_bar(DWORD style = SBS_VERT)
    {
        HWND bar = CreateWindow("Scrollbar", "", WS_CHILD | WS_VISIBLE | style, 0, 0,
                                style & SBS_VERT ? 17 : 200, style & SBS_VERT ? 200 : 17, frame,
                                reinterpret_cast<HMENU>(50), nullptr, nullptr);
        EXPECT_NE(bar, nullptr);
        return bar;
    }

    static SCROLLINFO info(UINT mask, int min = 0, int max = 0, UINT page = 0, int pos = 0)
    {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = mask;
        si.nMin = min;
        si.nMax = max;
        si.nPage = page;
        si.nPos = pos;
        return si;
    }

    // The (code, position) pairs of the scroll requests a window heard, with their lParam.
    static std::vector<std::pair<int, int>> requests(HWND window, UINT message, LPARAM source)
    {
        std::vector<std::pair<int, int>> out;
        for (const logged_message& m : received(window, message)) {
            EXPECT_EQ(m.lparam, source);
            out.push_back({LOWORD(m.wparam), HIWORD(m.wparam)});
        }
        return out;
    }
};

using pairs = std::vector<std::pair<int, int>>;

TEST_F(ScrollBar, SetScrollInfoClampsThePosition)
{
    HWND bar = make_bar();
    struct clamp_case {
        int min, max;
        UINT page;
        int pos;
        int expected_pos;
        UINT expected_page;
    } cases[] = {
        {0, 100, 0, 150, 100, 0},  {0, 100, 10, 95, 91, 10}, {0, 100, 10, -5, 0, 10},
        {10, 20, 0, 5, 10, 0},     {0, 100, 200, 50, 0, 101}, {0, 0, 0, 5, 0, 0},
        {-50, 50, 1, 50, 50, 1},   {0, 9, 10, 3, 0, 10},
    };
    for (HWND window : {bar, frame}) {
        int which = window == bar ? SB_CTL : SB_VERT;
        for (const clamp_case& c : cases) {
            SCROLLINFO in = info(SIF_ALL, c.min, c.max, c.page, c.pos);
            EXPECT_EQ(SetScrollInfo(window, which, &in, TRUE), c.expected_pos) << c.max << " " << c.page << " " << c.pos;
            SCROLLINFO out = info(SIF_ALL);
            ASSERT_TRUE(GetScrollInfo(window, which, &out));
            EXPECT_EQ(out.nPos, c.expected_pos);
            EXPECT_EQ(out.nPage, c.expected_page);
            EXPECT_EQ(out.nMin, c.min);
            EXPECT_EQ(out.nMax, c.max);
            EXPECT_EQ(out.nTrackPos, c.expected_pos);
        }
    }
    // The older calls are the same values.
    EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 0, 40, TRUE));
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 30, TRUE), 0);  // what the last case left
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 35, TRUE), 30);  // the page of 10 still applies: 40 − 9 = 31
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 30, TRUE), 31);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 30);
    int low = -1, high = -1;
    EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &low, &high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 40);
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 30);
    // Bad sizes and stale handles fail.
    SCROLLINFO bad = info(SIF_ALL);
    bad.cbSize = 12;
    EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &bad, TRUE), 0);
    EXPECT_FALSE(GetScrollInfo(bar, SB_CTL, &bad));
    DestroyWindow(bar);
    SCROLLINFO any = info(SIF_ALL);
    EXPECT_FALSE(GetScrollInfo(bar, SB_CTL, &any));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
    EXPECT_FALSE(GetScrollInfo(frame, SB_HORZ, &any));  // never had a horizontal bar
}

TEST_F(ScrollBar, WindowBarsShowWhenNeededAndTakeClientSpace)
{
    HWND window = child(frame, 7, RECT{10, 10, 210, 110});
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_TRUE(SetScrollRange(window, SB_VERT, 0, 100, TRUE));
    EXPECT_TRUE(GetWindowLong(window, GWL_STYLE) & WS_VSCROLL);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 200 - 17);
    EXPECT_FALSE(received(window, WM_SIZE).empty());
    // A page as large as the range hides it again, unless SIF_DISABLENOSCROLL keeps it.
    SCROLLINFO whole = info(SIF_RANGE | SIF_PAGE, 0, 9, 10);
    SetScrollInfo(window, SB_VERT, &whole, TRUE);
    EXPECT_FALSE(GetWindowLong(window, GWL_STYLE) & WS_VSCROLL);
    whole.fMask |= SIF_DISABLENOSCROLL;
    SetScrollInfo(window, SB_VERT, &whole, TRUE);
    EXPECT_TRUE(GetWindowLong(window, GWL_STYLE) & WS_VSCROLL);
    EXPECT_TRUE(ShowScrollBar(window, SB_BOTH, TRUE));
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 183);
    EXPECT_EQ(client.bottom, 100 - 17);
    EXPECT_TRUE(ShowScrollBar(window, SB_HORZ, FALSE));
    GetClientRect(window, &client);
    EXPECT_EQ(client.bottom, 100);
    EXPECT_FALSE(ShowScrollBar(nullptr, SB_VERT, TRUE));
}

TEST_F(ScrollBar, ControlClicksSendRequestsToTheParent)
{
    HWND bar = make_bar();
    SCROLLINFO si = info(SIF_ALL, 0, 100, 20, 40);
    SetScrollInfo(bar, SB_CTL, &si, TRUE);
    // Track 200 − 2 × 17 = 166; thumb 166 × 20 / 101 = 32; it starts at 17 + 134 × 40 / 81 = 17 + 66.
    struct click_case {
        int y;
        int code;
    } cases[] = {{5, SB_LINEUP}, {195, SB_LINEDOWN}, {50, SB_PAGEUP}, {150, SB_PAGEDOWN}};
    for (const click_case& c : cases) {
        message_log().clear();
        plat_advance_clock(1000);
        plat_click(bar, 8, c.y);
        plat_run_pending();
        EXPECT_EQ(requests(frame, WM_VSCROLL, reinterpret_cast<LPARAM>(bar)), (pairs{{c.code, 0}, {SB_ENDSCROLL, 0}}))
            << "y " << c.y;
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 40);  // the owner moves it, not the bar
    }
    // Dragging the thumb from y 90 (7 pixels into it) down in four steps of 10: its top goes to
    // 76, 86, 96, 106 pixels into the track, positions 81 × offset / 134 rounded.
    message_log().clear();
    static int track_seen = -1;
    react([](HWND, UINT m, WPARAM wp, LPARAM lp, LRESULT&) {
        if (m == WM_VSCROLL && LOWORD(wp) == SB_THUMBTRACK) {
            SCROLLINFO t{};
            t.cbSize = sizeof t;
            t.fMask = SIF_TRACKPOS | SIF_POS;
            GetScrollInfo(reinterpret_cast<HWND>(lp), SB_CTL, &t);
            track_seen = t.nTrackPos;
            EXPECT_EQ(t.nPos, 40);
        }
        return false;
    });
    plat_advance_clock(1000);
    plat_drag(bar, POINT{8, 90}, POINT{8, 130}, 4);
    plat_run_pending();
    EXPECT_EQ(requests(frame, WM_VSCROLL, reinterpret_cast<LPARAM>(bar)),
              (pairs{{SB_THUMBTRACK, 46}, {SB_THUMBTRACK, 52}, {SB_THUMBTRACK, 58}, {SB_THUMBTRACK, 64},
                     {SB_THUMBPOSITION, 64}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(track_seen, 64);
    // Dragging past the end stops at max − page + 1.
    message_log().clear();
    plat_advance_clock(1000);
    plat_drag(bar, POINT{8, 90}, POINT{8, 400}, 1);
    plat_run_pending();
    EXPECT_EQ(requests(frame, WM_VSCROLL, reinterpret_cast<LPARAM>(bar)),
              (pairs{{SB_THUMBTRACK, 81}, {SB_THUMBPOSITION, 81}, {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBar, HeldArrowRepeatsOnTheTimer)
{
    HWND bar = make_bar();
    SetScrollRange(bar, SB_CTL, 0, 100, TRUE);
    message_log().clear();
    plat_mouse_down(bar, 8, 195);
    plat_run_pending();
    EXPECT_EQ(received(frame, WM_VSCROLL).size(), 1u);
    plat_advance_clock(399);
    plat_run_pending();
    EXPECT_EQ(received(frame, WM_VSCROLL).size(), 1u);
    plat_advance_clock(1);  // the first repeat after 400 ms
    plat_run_pending();
    EXPECT_EQ(received(frame, WM_VSCROLL).size(), 2u);
    for (int i = 0; i < 3; ++i) {  // then every 100 ms
        plat_advance_clock(100);
        plat_run_pending();
    }
    EXPECT_EQ(received(frame, WM_VSCROLL).size(), 5u);
    // Off the arrow it pauses; the release ends the scroll.
    plat_mouse_move(bar, 8, 100);
    plat_advance_clock(200);
    plat_run_pending();
    EXPECT_EQ(received(frame, WM_VSCROLL).size(), 5u);
    plat_mouse_up(bar, 8, 100);
    plat_run_pending();
    pairs all = requests(frame, WM_VSCROLL, reinterpret_cast<LPARAM>(bar));
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all.front(), std::make_pair(SB_LINEDOWN, 0));
    EXPECT_EQ(all.back(), std::make_pair(SB_ENDSCROLL, 0));
    plat_advance_clock(1000);
    plat_run_pending();
    EXPECT_EQ(received(frame, WM_VSCROLL).size(), 6u);
}

TEST_F(ScrollBar, ThumbTrackBeyondSixteenBitsIsReadThroughTrackPos)
{
    HWND bar = make_bar(SBS_HORZ);
    SCROLLINFO si = info(SIF_RANGE | SIF_POS, 0, 200000, 0, 0);
    SetScrollInfo(bar, SB_CTL, &si, TRUE);
    static int track = -1;
    react([](HWND, UINT m, WPARAM wp, LPARAM lp, LRESULT&) {
        if (m == WM_HSCROLL && LOWORD(wp) == SB_THUMBTRACK) {
            SCROLLINFO t{};
            t.cbSize = sizeof t;
            t.fMask = SIF_TRACKPOS;
            GetScrollInfo(reinterpret_cast<HWND>(lp), SB_CTL, &t);
            track = t.nTrackPos;
        }
        return false;
    });
    message_log().clear();
    // Page 0: a square thumb of 17 at the start of a 166-pixel track; dragged to its end.
    plat_drag(bar, POINT{25, 8}, POINT{300, 8}, 1);
    plat_run_pending();
    EXPECT_EQ(track, 200000);
    pairs all = requests(frame, WM_HSCROLL, reinterpret_cast<LPARAM>(bar));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], std::make_pair(SB_THUMBTRACK, 200000 & 0xFFFF));
}

TEST_F(ScrollBar, WindowBarClicksGoToTheWindowItself)
{
    HWND window = child(frame, 7, RECT{10, 10, 210, 210}, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
    SCROLLINFO si = info(SIF_ALL, 0, 99, 10, 0);
    SetScrollInfo(window, SB_VERT, &si, TRUE);
    RECT client;
    GetClientRect(window, &client);
    struct click_case {
        int y;
        int code;
    } cases[] = {{3, SB_LINEUP}, {196, SB_LINEDOWN}, {150, SB_PAGEDOWN}};
    for (const click_case& c : cases) {
        message_log().clear();
        plat_advance_clock(1000);
        plat_click(window, client.right + 8, c.y);
        plat_run_pending();
        EXPECT_EQ(requests(window, WM_VSCROLL, 0), (pairs{{c.code, 0}, {SB_ENDSCROLL, 0}})) << c.y;
        EXPECT_TRUE(received(window, WM_LBUTTONUP).empty());  // the window hears only the requests
        EXPECT_EQ(GetCapture(), nullptr);
    }
    // A disabled bar sends nothing.
    EnableScrollBar(window, SB_VERT, ESB_DISABLE_BOTH);
    message_log().clear();
    plat_advance_clock(1000);
    plat_click(window, client.right + 8, 196);
    plat_run_pending();
    EXPECT_TRUE(received(window, WM_VSCROLL).empty());
}

TEST_F(ScrollBar, KeyboardOnAFocusedControl)
{
    HWND bar = make_bar(SBS_VERT | WS_TABSTOP);
    SetFocus(bar);
    message_log().clear();
    plat_press_key(VK_NEXT);
    plat_press_key(VK_HOME);
    plat_run_pending();
    EXPECT_EQ(requests(frame, WM_VSCROLL, reinterpret_cast<LPARAM>(bar)),
              (pairs{{SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}, {SB_TOP, 0}, {SB_ENDSCROLL, 0}}));
    char name[32];
    GetClassName(bar, name, sizeof name);
    EXPECT_STREQ(name, "ScrollBar");
}

}  // namespace
