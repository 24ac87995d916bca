// Trackbar: keys and mouse give the parent WM_HSCROLL with the TB_* codes (the trackbar in
// lParam, the position in the high word for thumb tracking and thumb position), messages from
// the program move it silently, and the thumb sits where the position puts it on the channel.
#include "platform/commctrl.h"
#include "test_window_support.h"

#include <vector>

namespace {

struct scroll_note {
    WORD code;
    WORD high;     // HIWORD(wParam)
    LRESULT now;   // TBM_GETPOS when the parent is told
    HWND from;
    bool operator==(const scroll_note&) const = default;
};

// The slider of the plot-option pages: range 0 to 10, fixed thumb length 15, ticks on top.
// 200 wide: the thumb is 15 / 2 + 1 = 8 wide, the channel keeps 8 / 2 + 2 = 6 from each end,
// so position p has its thumb centred at 6 + p * 188 / 10.
class Trackbar : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InitCommonControls();
        parent = top_level();
        bar = CreateWindowEx(0, "msctls_trackbar32", "", WS_CHILD | WS_VISIBLE | TBS_FIXEDLENGTH | TBS_TOP | TBS_AUTOTICKS,
                             10, 10, 200, 30, parent, reinterpret_cast<HMENU>(3130), nullptr, nullptr);
        ASSERT_NE(bar, nullptr);
        SendMessage(bar, TBM_SETRANGE, TRUE, MAKELONG(0, 10));
        SendMessage(bar, TBM_SETTHUMBLENGTH, 15, 0);
        react([this](HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT&) {
            if (window == parent && message == WM_HSCROLL)
                notes.push_back({LOWORD(wparam), HIWORD(wparam), SendMessage(bar, TBM_GETPOS, 0, 0),
                                 reinterpret_cast<HWND>(lparam)});
            return false;
        });
    }

    std::vector<WORD> note_codes() const
    {
        std::vector<WORD> out;
        for (const scroll_note& n : notes)
            out.push_back(n.code);
        return out;
    }

    int thumb_centre(int position) { return 6 + position * 188 / 10; }

    HWND parent = nullptr;
    HWND bar = nullptr;
    std::vector<scroll_note> notes;
};

TEST_F(Trackbar, ThumbAndChannelFollowThePosition)
{
    SendMessage(bar, TBM_SETPOS, TRUE, 5);
    RECT channel = {}, thumb = {};
    SendMessage(bar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    SendMessage(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    EXPECT_EQ(channel.left, 6);
    EXPECT_EQ(channel.right, 194);
    EXPECT_EQ(thumb.left, thumb_centre(5) - 4);
    EXPECT_EQ(thumb.right, thumb_centre(5) + 4);
    EXPECT_EQ(thumb.bottom - thumb.top, 15);
    EXPECT_EQ(thumb.bottom, 29);  // ticks on top: the thumb keeps to the bottom
    EXPECT_EQ(SendMessage(bar, TBM_GETTHUMBLENGTH, 0, 0), 15);
    EXPECT_EQ(SendMessage(bar, TBM_GETNUMTICS, 0, 0), 11);

    // Out of range: clamped, and the program's own moves tell nobody.
    SendMessage(bar, TBM_SETPOS, TRUE, 25);
    EXPECT_EQ(SendMessage(bar, TBM_GETPOS, 0, 0), 10);
    SendMessage(bar, TBM_SETRANGEMAX, TRUE, 8);
    EXPECT_EQ(SendMessage(bar, TBM_GETPOS, 0, 0), 8);
    EXPECT_EQ(SendMessage(bar, TBM_GETRANGEMAX, 0, 0), 8);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Trackbar, KeysMoveFirstThenTellTheParent)
{
    SetFocus(bar);
    EXPECT_EQ(SendMessage(bar, TBM_GETPAGESIZE, 0, 0), 2);  // a fifth of the range
    const struct {
        int key;
        WORD code;
        LRESULT position;
    } presses[] = {
        {VK_RIGHT, TB_LINEDOWN, 1}, {VK_DOWN, TB_LINEDOWN, 2}, {VK_NEXT, TB_PAGEDOWN, 4}, {VK_END, TB_BOTTOM, 10},
        {VK_RIGHT, TB_LINEDOWN, 10}, {VK_PRIOR, TB_PAGEUP, 8}, {VK_LEFT, TB_LINEUP, 7}, {VK_UP, TB_LINEUP, 6},
        {VK_HOME, TB_TOP, 0},
    };
    for (const auto& press : presses) {
        notes.clear();
        plat_press_key(press.key);
        plat_run_pending();
        std::vector<scroll_note> expected = {{press.code, 0, press.position, bar}, {TB_ENDTRACK, 0, press.position, bar}};
        EXPECT_EQ(notes, expected) << press.key;
    }
}

TEST_F(Trackbar, DraggingTheThumbTracksThenSetsThePosition)
{
    SendMessage(bar, TBM_SETPOS, TRUE, 2);
    plat_drag(bar, POINT{thumb_centre(2), 20}, POINT{thumb_centre(7), 20}, 5);
    plat_run_pending();
    ASSERT_GE(notes.size(), 3u);
    for (size_t i = 0; i + 2 < notes.size(); ++i) {
        EXPECT_EQ(notes[i].code, TB_THUMBTRACK);
        EXPECT_EQ(notes[i].high, notes[i].now);
        if (i > 0) {
            EXPECT_GT(notes[i].high, notes[i - 1].high);
        }
    }
    EXPECT_EQ(notes[notes.size() - 2], (scroll_note{TB_THUMBPOSITION, 7, 7, bar}));
    EXPECT_EQ(notes.back(), (scroll_note{TB_ENDTRACK, 0, 7, bar}));
}

// A click beside the thumb pages towards the mouse and, held, repeats until the thumb gets
// there: 0 -> 2 at once, 4 after 400 ms, then 6, 8, 10 every 100 ms.
TEST_F(Trackbar, HoldingBesideTheThumbPagesUntilItArrives)
{
    plat_mouse_down(bar, 190, 20);
    plat_run_pending();
    EXPECT_EQ(note_codes(), std::vector<WORD>{TB_PAGEDOWN});
    for (int i = 0; i < 20; ++i) {
        plat_advance_clock(100);
        plat_run_pending();
    }
    plat_mouse_up(bar, 190, 20);
    plat_run_pending();
    EXPECT_EQ(note_codes(), (std::vector<WORD>{TB_PAGEDOWN, TB_PAGEDOWN, TB_PAGEDOWN, TB_PAGEDOWN, TB_PAGEDOWN,
                                               TB_ENDTRACK}));
    EXPECT_EQ(SendMessage(bar, TBM_GETPOS, 0, 0), 10);

    notes.clear();
    plat_click(bar, 10, 20);
    plat_run_pending();
    EXPECT_EQ(note_codes(), (std::vector<WORD>{TB_PAGEUP, TB_ENDTRACK}));
    EXPECT_EQ(notes[0].now, 8);
}

}  // namespace
