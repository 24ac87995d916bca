// Virtual clock and timers.
#include "test_window_support.h"

namespace {

using ClockAndTimers = WindowTest;

size_t ticks_of(HWND w, UINT_PTR id)
{
    size_t n = 0;
    for (const auto& m : received(w, WM_TIMER))
        n += m.wparam == id;
    return n;
}

TEST_F(ClockAndTimers, VirtualClockStartsAtTheFixedTimeAndMovesOnlyWhenTold)
{
    EXPECT_EQ(GetTickCount(), 1000000u);
    SYSTEMTIME t;
    GetLocalTime(&t);
    EXPECT_EQ(t.wYear, 2024);
    EXPECT_EQ(t.wMonth, 3);
    EXPECT_EQ(t.wDay, 15);
    EXPECT_EQ(t.wDayOfWeek, 5);  // a Friday
    EXPECT_EQ(t.wHour, 9);
    EXPECT_EQ(t.wMinute, 30);
    Sleep(1500);
    plat_advance_clock(61000);
    EXPECT_EQ(GetTickCount64(), 1000000u + 62500u);
    EXPECT_EQ(plat_clock_ms(), 1062500);
    EXPECT_EQ(plat_clock_ms(), 1062501);
    // A busy wait of 3 s on processor time ends without the tick count moving.
    int64_t start = plat_clock_ms();
    while (plat_clock_ms() - start < 3000) {
    }
    EXPECT_EQ(GetTickCount64(), 1000000u + 62500u);
    GetLocalTime(&t);
    EXPECT_EQ(t.wMinute, 31);
    EXPECT_EQ(t.wSecond, 2);
    EXPECT_EQ(t.wMilliseconds, 500);

    // 2024-03-15 09:31:02.5 is 19797 days and 34262.5 s after 1970-01-01; FILETIME counts
    // 100 ns from 1601, 11644473600 s earlier.
    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    uint64_t ticks = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    uint64_t expected_ms = (11644473600ULL + 19797ULL * 86400 + 34262) * 1000 + 500;
    EXPECT_EQ(ticks, expected_ms * 10000);
    SYSTEMTIME back;
    ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
    EXPECT_EQ(back.wSecond, 2);

    plat_set_local_time(SYSTEMTIME{2030, 12, 0, 31, 23, 59, 59, 0});
    GetLocalTime(&t);
    EXPECT_EQ(t.wYear, 2030);
    EXPECT_EQ(t.wSecond, 59);
    plat_advance_clock(1000);
    GetLocalTime(&t);
    EXPECT_EQ(t.wYear, 2031);
    EXPECT_EQ(t.wMonth, 1);
    EXPECT_EQ(t.wDay, 1);
    EXPECT_EQ(t.wHour, 0);
}

TEST_F(ClockAndTimers, TimersFireInVirtualTimeWithReplacementAndKill)
{
    HWND w = top_level("", WS_POPUP);
    EXPECT_EQ(SetTimer(w, 876, 50, nullptr), 876u);
    EXPECT_EQ(SetTimer(w, 875, 200, nullptr), 875u);
    struct step {
        uint32_t advance;
        std::vector<UINT_PTR> expected;  // WM_TIMER ids since the previous step
    };
    // 50 ms timer: due at 50, 100, ...; expiries missed while nobody looked fold into one.
    const step steps[] = {
        {49, {}},
        {1, {876}},
        {70, {876}},  // t = 120: 100 passed once
        {29, {}},     // t = 149
        {51, {876, 875}},  // t = 200: both due (200 ms at 200, 50 ms at 150 and 200 folded)
    };
    for (const step& s : steps) {
        message_log().clear();
        plat_advance_clock(s.advance);
        plat_run_pending();
        std::vector<UINT_PTR> ids;
        for (const auto& m : received(w, WM_TIMER))
            ids.push_back(m.wparam);
        EXPECT_EQ(ids, s.expected) << "after advancing " << s.advance;
    }
    // Setting an existing id again replaces it and restarts its count.
    SetTimer(w, 876, 300, nullptr);
    message_log().clear();
    plat_advance_clock(299);
    plat_run_pending();
    EXPECT_EQ(ticks_of(w, 876), 0u);
    plat_advance_clock(1);
    plat_run_pending();
    EXPECT_EQ(ticks_of(w, 876), 1u);
    EXPECT_TRUE(KillTimer(w, 876));
    EXPECT_FALSE(KillTimer(w, 876));
    EXPECT_TRUE(KillTimer(w, 875));
    message_log().clear();
    plat_advance_clock(1000);
    plat_run_pending();
    EXPECT_EQ(received(w, WM_TIMER).size(), 0u);
}

TEST_F(ClockAndTimers, AWaitingLoopJumpsToTheNextTimer)
{
    HWND w = top_level("", WS_POPUP);
    SetTimer(w, 1, 200, nullptr);
    // Destroying the window kills its timers.
    HWND other = top_level("", WS_POPUP);
    SetTimer(other, 2, 20, nullptr);
    DestroyWindow(other);
    MSG msg;
    ASSERT_EQ(GetMessage(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.hwnd, w);
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_EQ(GetTickCount(), 1000200u);
    EXPECT_EQ(static_cast<DWORD>(GetMessageTime()), 1000200u);
    // Thread timers without a window get ids of their own; the same id replaces.
    UINT_PTR a = SetTimer(nullptr, 0, 10, nullptr);
    UINT_PTR b = SetTimer(nullptr, 0, 10, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(SetTimer(nullptr, a, 30, nullptr), a);
    EXPECT_TRUE(KillTimer(nullptr, a));
    EXPECT_TRUE(KillTimer(nullptr, b));
}

}  // namespace
