// Progress bar: positions clamped to the range, results that give the previous value, stepping
// that starts over at the minimum, and the bar painted up to the position.
#include "platform/commctrl.h"
#include "test_window_support.h"

namespace {

class Progress : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        InitCommonControls();
        parent = top_level();
        bar = CreateWindowEx(0, "MSCTLS_PROGRESS32", "", WS_CHILD | WS_VISIBLE | PBS_SMOOTH, 10, 10, 204, 20, parent,
                             reinterpret_cast<HMENU>(5), nullptr, nullptr);
        ASSERT_NE(bar, nullptr);
    }
    LRESULT send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) { return SendMessage(bar, message, wparam, lparam); }
    HWND parent = nullptr;
    HWND bar = nullptr;
};

TEST_F(Progress, ClassNameIsTheStandardOne)
{
    char name[64] = {};
    GetClassName(bar, name, sizeof name);
    EXPECT_STREQ(name, "msctls_progress32");
}

// Range 0..100, step 30: 30, 60, 90, then 120 passes the maximum and starts over at 0.
TEST_F(Progress, StepItStartsOverAtTheMinimumPastTheMaximum)
{
    send(PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    EXPECT_EQ(send(PBM_SETSTEP, 30), 10);  // the default step
    const struct {
        LRESULT previous;
        LRESULT now;
    } steps[] = {{0, 30}, {30, 60}, {60, 90}, {90, 0}, {0, 30}};
    for (const auto& step : steps) {
        EXPECT_EQ(send(PBM_STEPIT), step.previous);
        EXPECT_EQ(send(PBM_GETPOS), step.now);
    }
    // Reaching the maximum exactly is not past it.
    send(PBM_SETPOS, 70);
    send(PBM_STEPIT);
    EXPECT_EQ(send(PBM_GETPOS), 100);
}

TEST_F(Progress, MovesAnswerThePreviousPositionAndStayInTheRange)
{
    EXPECT_EQ(send(PBM_SETRANGE32, 10, 50), MAKELONG(0, 100));  // the previous range
    const struct {
        UINT message;
        WPARAM wparam;
        LRESULT result;
        LRESULT position;
    } moves[] = {
        {PBM_GETPOS, 0, 10, 10},             // the range pulled the position in
        {WM_USER + 2, 40, 10, 40},           // PBM_SETPOS by its number
        {PBM_SETPOS, 5, 40, 10},             // below the range: the minimum
        {PBM_DELTAPOS, 25, 10, 35},
        {PBM_DELTAPOS, 100, 35, 50},         // past the maximum: the maximum
        {PBM_SETPOS, static_cast<WPARAM>(-7), 50, 10},
    };
    for (const auto& move : moves) {
        EXPECT_EQ(send(move.message, move.wparam), move.result) << move.message;
        EXPECT_EQ(send(PBM_GETPOS), move.position) << move.message;
    }
    PBRANGE range = {};
    EXPECT_EQ(send(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 10);
    EXPECT_EQ(send(PBM_GETRANGE, FALSE, 0), 50);
    EXPECT_EQ(range.iLow, 10);
    EXPECT_EQ(range.iHigh, 50);
}

// The inner area is 200 pixels (2 of frame each side); half the range fills 100 of them.
TEST_F(Progress, PaintsTheBarUpToThePosition)
{
    send(PBM_SETPOS, 50);
    UpdateWindow(bar);
    COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(plat_read_window_pixel(bar, 2 + 50, 10), highlight);
    EXPECT_EQ(plat_read_window_pixel(bar, 2 + 99, 10), highlight);
    EXPECT_EQ(plat_read_window_pixel(bar, 2 + 101, 10), GetSysColor(COLOR_BTNFACE));
}

// 200 pixels over a range of 1000: five units make a pixel. A step inside a pixel asks for no
// paint; the step that reaches the next pixel does, and the bar then shows it.
TEST_F(Progress, OnlyAStepThatChangesTheDrawnBarAsksForAPaint)
{
    send(PBM_SETRANGE32, 0, 1000);
    send(PBM_SETSTEP, 1);
    UpdateWindow(bar);
    RECT dirty;
    for (int k = 1; k <= 4; ++k) {
        send(PBM_STEPIT);
        EXPECT_FALSE(GetUpdateRect(bar, &dirty, FALSE)) << "position " << k;
    }
    send(PBM_STEPIT);
    // Only the new pixel's column of the inner area (client less 2 each side) is to be painted.
    ASSERT_TRUE(GetUpdateRect(bar, &dirty, FALSE));
    EXPECT_EQ(dirty.left, 2);
    EXPECT_EQ(dirty.right, 3);
    EXPECT_EQ(dirty.top, 2);
    EXPECT_EQ(dirty.bottom, 18);
    UpdateWindow(bar);
    EXPECT_EQ(plat_read_window_pixel(bar, 2, 10), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(plat_read_window_pixel(bar, 3, 10), GetSysColor(COLOR_BTNFACE));

    // 503 units are 100.6 pixels: the paint after many quiet steps shows exactly 100.
    for (int k = 5; k < 503; ++k)
        send(PBM_STEPIT);
    UpdateWindow(bar);
    EXPECT_EQ(plat_read_window_pixel(bar, 2 + 99, 10), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(plat_read_window_pixel(bar, 2 + 100, 10), GetSysColor(COLOR_BTNFACE));

    // Setting the same range again, or one that keeps the drawn length, changes nothing drawn.
    send(PBM_SETRANGE32, 0, 1000);
    EXPECT_FALSE(GetUpdateRect(bar, &dirty, FALSE));
    send(PBM_SETRANGE32, 0, 1001);  // 503 * 200 / 1001 = 100.5: still 100 pixels
    EXPECT_FALSE(GetUpdateRect(bar, &dirty, FALSE));
    send(PBM_SETRANGE32, 0, 500);   // the bar is full
    EXPECT_TRUE(GetUpdateRect(bar, &dirty, FALSE));
    UpdateWindow(bar);
    EXPECT_EQ(plat_read_window_pixel(bar, 2 + 199, 10), GetSysColor(COLOR_HIGHLIGHT));
}

// Blocks of a bar without PBS_SMOOTH: the inner height 16 gives blocks of 10 and a pitch of 12,
// so the drawn bar changes only when a new block begins.
TEST_F(Progress, BlocksAskForAPaintOnlyWhenANewBlockBegins)
{
    HWND blocks = CreateWindowEx(0, "MSCTLS_PROGRESS32", "", WS_CHILD | WS_VISIBLE, 10, 40, 204, 20, parent,
                                 reinterpret_cast<HMENU>(6), nullptr, nullptr);
    ASSERT_NE(blocks, nullptr);
    SendMessage(blocks, PBM_SETRANGE32, 0, 200);
    UpdateWindow(blocks);
    RECT dirty;
    SendMessage(blocks, PBM_SETPOS, 1, 0);  // the first block begins
    EXPECT_TRUE(GetUpdateRect(blocks, &dirty, FALSE));
    UpdateWindow(blocks);
    SendMessage(blocks, PBM_SETPOS, 12, 0);  // still inside the first block's pitch
    EXPECT_FALSE(GetUpdateRect(blocks, &dirty, FALSE));
    SendMessage(blocks, PBM_SETPOS, 13, 0);  // the second block begins
    EXPECT_TRUE(GetUpdateRect(blocks, &dirty, FALSE));
    UpdateWindow(blocks);
    EXPECT_EQ(plat_read_window_pixel(blocks, 2 + 12, 10), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(plat_read_window_pixel(blocks, 2 + 10, 10), GetSysColor(COLOR_BTNFACE));
    DestroyWindow(blocks);
}

}  // namespace
