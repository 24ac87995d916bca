// The program on a private Xvfb: Ctrl+Alt+C opens the Points spreadsheet, which shows its
// empty-sheet notice in blue; a typed digit starts the first row and the notice goes. Skipped
// without Xvfb, xdotool or the built program.
#include "tests/support/scratch_folder.h"
#include "tests/support/x11_display.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

class X11DisplayGridWindow : public x11_display_test {
protected:
    X11DisplayGridWindow() : x11_display_test("") {}

    void SetUp() override
    {
        program = std::string(TEST_BINARY_DIR) + "/grundo";
        struct stat info {};
        if (stat(program.c_str(), &info) != 0)
            GTEST_SKIP() << "the program is not built in " << TEST_BINARY_DIR;
        if (!on_path("Xvfb") || !on_path("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed: display tests skipped";
        x11_display_test::SetUp();
    }

    void TearDown() override
    {
        stop_process(child);
        x11_display_test::TearDown();
    }

    void start_program() { child = start_program_on_display(program, name, std::string(home.path())); }

    Window find_titled(const std::string& prefix, int timeout_ms = 60000)
    {
        return find_window_where([&](Window w) { return window_title(w).rfind(prefix, 0) == 0; }, timeout_ms);
    }

    // Pure blue screen pixels inside the frame: the empty-sheet notice's border and text.
    int blue_pixels(const XWindowAttributes& a)
    {
        XImage* image = XGetImage(display, DefaultRootWindow(display), a.x, a.y, a.width, a.height, AllPlanes, ZPixmap);
        if (!image)
            return -1;
        int blue = 0;
        for (int j = 0; j < a.height; ++j)
            for (int i = 0; i < a.width; ++i)
                blue += (XGetPixel(image, i, j) & 0xFFFFFF) == 0x0000FF;
        XDestroyImage(image);
        return blue;
    }

    // Waits until the count of blue pixels passes (or, with `fewer`, drops below) `limit`.
    bool blue_becomes(const XWindowAttributes& a, int limit, bool fewer)
    {
        for (int i = 0; i < 200; ++i) {
            const int blue = blue_pixels(a);
            if (fewer ? (blue >= 0 && blue < limit) : blue > limit)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    std::string program;
    scratch_folder home;
    pid_t child = 0;
};

TEST_F(X11DisplayGridWindow, CtrlAltCOpensPointsAndTypingStartsTheFirstRow)
{
    start_program();
    Window frame = find_titled("Grundo - [");
    ASSERT_NE(frame, 0u) << "the frame never showed";
    Window start = find_titled("Starting a Model");
    ASSERT_NE(start, 0u) << "the start dialog never showed";
    press(start, XK_Escape);
    ASSERT_TRUE(focus_becomes(frame, 10000)) << "the keyboard did not go back to the frame";
    XWindowAttributes a{};
    ASSERT_TRUE(XGetWindowAttributes(display, frame, &a));
    const int before = blue_pixels(a);

    ASSERT_TRUE(xdotool("key ctrl+alt+c"));
    EXPECT_TRUE(blue_becomes(a, before + 200, false)) << "no empty-sheet notice showed";
    ASSERT_TRUE(xdotool("type 5"));
    EXPECT_TRUE(blue_becomes(a, before + 50, true)) << "typing did not start the first row";
}

}  // namespace
