#include "app/win_main.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

namespace {

struct frame_check {
    bool seen = false;
    char title[64] = {};
    BOOL zoomed = FALSE;
};
frame_check check;

// Once the loop idles, look at the frame and close it as the user would.
bool close_frame_when_idle(void*)
{
    HWND frame = FindWindow("VexaMainWin", nullptr);
    if (!frame)
        return false;
    check.seen = frame == frame_window();
    GetWindowText(frame, check.title, sizeof check.title);
    check.zoomed = IsZoomed(frame);
    PostMessage(frame, WM_CLOSE, 0, 0);
    return true;
}

} // namespace

TEST(WinMain, RunsTheFrameUntilItIsClosed)
{
    plat_testing_begin();
    plat_set_idle_handler(close_frame_when_idle, nullptr);
    int code = win_main(GetModuleHandle(nullptr), nullptr, (LPSTR) "", SW_SHOWNORMAL);
    plat_set_idle_handler(nullptr, nullptr);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(check.seen);
    EXPECT_STREQ(check.title, "Grundo");
    EXPECT_TRUE(check.zoomed);
    EXPECT_EQ(frame_window(), nullptr);
    plat_testing_end();
}
