#include "core/error_state.h"
#include "app/main_frame.h"
#include "core/message_pump.h"
#include "platform/accelerator.h"
#include "platform/clock.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<UINT> seen;

LRESULT CALLBACK recording_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_APP + 1 || message == WM_COMMAND || message == WM_KEYDOWN)
        seen.push_back(message == WM_COMMAND ? 0x10000 + LOWORD(wparam) : message);
    return DefWindowProc(window, message, wparam, lparam);
}

class MessagePump : public ::testing::Test {
protected:
    plat_test_session session;
    HWND window = nullptr;

    void SetUp() override
    {
        WNDCLASS window_class = {};
        window_class.lpfnWndProc = recording_proc;
        window_class.lpszClassName = "PumpTest";
        RegisterClass(&window_class);
        window = CreateWindowEx(0, "PumpTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                nullptr, nullptr);
        seen.clear();
        cancel_requested = 0;
        error_id = 0;
    }
    void TearDown() override
    {
        main_window = nullptr;
        frame_accelerators = nullptr;
        cancel_requested = 0;
        error_id = 0;
    }
};

} // namespace

TEST_F(MessagePump, RunsWaitingMessagesAndReportsCancelUntilTheNextDialogClearsIt)
{
    PostMessage(window, WM_APP + 1, 0, 0);
    EXPECT_EQ(pump_messages_check_cancel(), 0);
    EXPECT_EQ(seen, std::vector<UINT>{WM_APP + 1});
    EXPECT_EQ(error_id, 0);

    // The Cancel button of a progress dialog sets the flag while its operation runs.
    cancel_requested = 1;
    set_error_entry_text("B12");
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(pump_messages_check_cancel(), 1) << "call " << call;
        EXPECT_EQ(error_id, 2062);
        EXPECT_STREQ(error_entry_text, "");
    }
    EXPECT_EQ(cancel_requested, 1);
    cancel_requested = 0;
    error_id = 0;
    EXPECT_EQ(pump_messages_check_cancel(), 0);
    EXPECT_EQ(error_id, 0);
}

TEST_F(MessagePump, FrameAcceleratorsBecomeCommands)
{
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'N', 100}};
    frame_accelerators = CreateAcceleratorTable(keys, 1);
    main_window = window;
    SetFocus(window);
    plat_press_key('N', PLAT_CONTROL);
    pump_messages();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0x10000u + 100), 1);
    DestroyAcceleratorTable(frame_accelerators);
}

TEST_F(MessagePump, AQuitStaysForTheProgramsLoop)
{
    PostQuitMessage(7);
    PostMessage(window, WM_APP + 1, 0, 0);
    pump_messages();
    MSG msg = {};
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    // Whatever came after the quit may still run; the quit itself must come back.
    while (msg.message != WM_QUIT && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    EXPECT_EQ(msg.message, (UINT)WM_QUIT);
    EXPECT_EQ(msg.wParam, 7u);
}

// The start-up wait is wall time, during which the windows keep answering.
TEST_F(MessagePump, WaitSecondsWaitsOnTheWallClockAndKeepsTheWindowsAnswering)
{
    PostMessage(window, WM_APP + 1, 0, 0);
    const uint64_t start = GetTickCount64();
    wait_seconds(3);
    EXPECT_GE(GetTickCount64() - start, 3000u);
    EXPECT_LT(GetTickCount64() - start, 3100u);
    EXPECT_EQ(seen, std::vector<UINT>{WM_APP + 1});
    const uint64_t again = GetTickCount64();
    wait_seconds(0);
    EXPECT_LT(GetTickCount64() - again, 5u);
}
