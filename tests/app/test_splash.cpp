#include "app/main_frame.h"
#include "app/splash.h"
#include "app/win_main.h"
#include "platform/testing.h"
#include "resources/program_resources.h"

#include <gtest/gtest.h>

namespace {

class Splash : public ::testing::Test {
protected:
    plat_test_session session;

    void SetUp() override
    {
        register_program_resources();
        splash_window = nullptr;
    }
    void TearDown() override
    {
        destroy_splash();
        if (splash_bitmap)
            DeleteObject(splash_bitmap);
        splash_bitmap = nullptr;
    }
};

int passed_on = 0;
LRESULT CALLBACK previous_toolbar_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_COMMAND)
        ++passed_on;
    return DefWindowProc(window, message, wparam, lparam);
}

} // namespace

TEST_F(Splash, ShowsThePictureCentredBelowTheMiddle)
{
    plat_set_screen_size(1280, 1024);
    ASSERT_EQ(splash_register(GetModuleHandle(nullptr)), 1);
    ASSERT_NE(splash_window, nullptr);
    EXPECT_EQ(FindWindow("Initial", "Starting Grundo"), splash_window);
    EXPECT_TRUE(GetWindowLong(splash_window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(screen_width, 1280);
    EXPECT_EQ(screen_height, 1024);

    // The picture is 400 x 240: x = (1280 - 400) / 2, y = (1024 - 240) / 2 + 40.
    RECT place;
    GetWindowRect(splash_window, &place);
    EXPECT_EQ(place.left, 440);
    EXPECT_EQ(place.top, 432);
    EXPECT_EQ(place.right - place.left, 400);
    EXPECT_EQ(place.bottom - place.top, 240);

    // The sky of the picture (navy blue, #1e3c6e) at its top left, the ground (#8c6432) below.
    UpdateWindow(splash_window);
    EXPECT_EQ(plat_read_window_pixel(splash_window, 2, 2), RGB(0x1e, 0x3c, 0x6e));
    EXPECT_EQ(plat_read_window_pixel(splash_window, 2, 230), RGB(0x8c, 0x64, 0x32));
}

TEST_F(Splash, AClickOrTheCloseEndsIt)
{
    ASSERT_EQ(splash_register(GetModuleHandle(nullptr)), 1);
    HWND first = splash_window;
    plat_click(first, 10, 10);
    plat_run_pending();
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(splash_window, nullptr);
    destroy_splash();   // nothing left to close

    UnregisterClass("Initial", GetModuleHandle(nullptr));
    DeleteObject(splash_bitmap);
    ASSERT_EQ(splash_register(GetModuleHandle(nullptr)), 1);
    HWND second = splash_window;
    SendMessage(second, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(splash_window, nullptr);
}

TEST_F(Splash, RegisteringTwiceFails)
{
    ASSERT_EQ(splash_register(GetModuleHandle(nullptr)), 1);
    destroy_splash();
    DeleteObject(splash_bitmap);
    EXPECT_EQ(splash_register(GetModuleHandle(nullptr)), 0);
    EXPECT_EQ(splash_window, nullptr);
}

TEST_F(Splash, ToolbarCommandsCloseItAndGoOnToTheToolbar)
{
    ASSERT_EQ(splash_register(GetModuleHandle(nullptr)), 1);
    HWND toolbar = CreateWindowEx(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    toolbar_previous_proc = previous_toolbar_proc;
    passed_on = 0;
    toolbar_subclass_proc(toolbar, WM_MOUSEMOVE, 0, 0);
    EXPECT_NE(splash_window, nullptr) << "only commands close it";
    toolbar_subclass_proc(toolbar, WM_COMMAND, 120, 0);
    EXPECT_EQ(splash_window, nullptr);
    EXPECT_EQ(passed_on, 1);
    toolbar_previous_proc = nullptr;
}

TEST(SplashPicture, PaletteSizeOfAPicture)
{
    struct { WORD bits; DWORD used; int32_t colours; } cases[] = {
        {1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {24, 0, 0}, {32, 0, 0}, {8, 17, 17}, {24, 5, 5},
    };
    for (const auto& c : cases) {
        BITMAPINFOHEADER header = {};
        header.biBitCount = c.bits;
        header.biClrUsed = c.used;
        EXPECT_EQ(dib_palette_colours(header), c.colours) << c.bits << " bits, " << c.used << " used";
    }
}
