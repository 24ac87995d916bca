// The program itself on a private Xvfb: its frame shows with its menu bar and status bar text,
// the start dialog is a window of its own over it, once it closes Ctrl+N reaches the frame's New
// command with nothing clicked, Alt+F opens the File menu whose Exit ends the program, and Alt+F4
// or the window manager's close request end it with exit code 0. Skipped without Xvfb, xdotool
// or the built program.
#include "test_system_support.h"
#include "tests/support/x11_display.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr const char* start_dialog_title = "Starting a Model";

class X11DisplayProgramFrame : public x11_display_test {
protected:
    X11DisplayProgramFrame() : x11_display_test("") {}

    void SetUp() override
    {
        program = std::string(TEST_BINARY_DIR) + "/grundo";
        if (!path_exists(program))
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

    // The program with a home, settings and registry of its own.
    void start_program() { child = start_program_on_display(program, name, std::string(home.path())); }

    // A viewable top-level window whose title starts with `title` (and, when asked, whose class
    // is `class_name`); 0 when none shows within the timeout.
    Window find_window(const std::string& title, const char* class_name = nullptr, int timeout_ms = 60000)
    {
        return find_window_where(
            [&](Window w) { return window_title(w).rfind(title, 0) == 0 && (!class_name || class_of(w) == class_name); },
            timeout_ms);
    }

    bool gone(const std::string& title, int timeout_ms = 10000)
    {
        for (int waited = 0; waited < timeout_ms; waited += 50) {
            if (!find_window(title, nullptr, 1))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Screen pixels of a band darker than 0x50 in every channel (text, not face or edges).
    int dark_pixels(int x, int y, int width, int height)
    {
        XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap);
        if (!image)
            return -1;
        int dark = 0;
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                unsigned long p = XGetPixel(image, i, j);
                dark += ((p >> 16) & 0xFF) < 0x50 && ((p >> 8) & 0xFF) < 0x50 && (p & 0xFF) < 0x50;
            }
        XDestroyImage(image);
        return dark;
    }

    // Waits until the band holds text (the program paints when it gets to it).
    bool band_has_text(int x, int y, int width, int height)
    {
        for (int i = 0; i < 200; ++i) {
            if (dark_pixels(x, y, width, height) > 10)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The program's exit code, or -1 when it did not end within the timeout.
    int exit_code(int timeout_ms = 20000)
    {
        for (int waited = 0; waited < timeout_ms; waited += 50) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                child = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    // Starts the program and closes its start dialog with Escape; the frame, or 0.
    Window frame_without_start_dialog()
    {
        start_program();
        Window frame = find_window("Grundo - [", "VexaMainWin");
        Window start = frame ? find_window(start_dialog_title) : 0;
        if (!start)
            return 0;
        press(start, XK_Escape);
        return gone(start_dialog_title) ? frame : 0;
    }

    std::string program;
    scratch_folder home;
    pid_t child = 0;
};

// The frame is maximised over the 1280 x 1024 screen: 4 pixels of sizing frame, a 19-pixel
// caption, then the 19-pixel menu bar, whose titles are the dark pixels there.
TEST_F(X11DisplayProgramFrame, TheFrameShowsTakesCtrlNAndClosesOnTheCloseRequest)
{
    start_program();
    Window frame = find_window("Grundo - [", "VexaMainWin");
    ASSERT_NE(frame, 0u) << "the frame never showed";
    std::string untitled = home.path() + "/.local/share/grundo/untitled.fnd";
    // The new model's view is maximised in the frame, which adds its title.
    const std::string title = "Grundo - [" + untitled + "] - [Model View]";
    // The frame may show before its start-up has finished, the view's part of the title with it.
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         window_title(frame) != title && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(window_title(frame), title);
    XWindowAttributes a{};
    ASSERT_TRUE(XGetWindowAttributes(display, frame, &a));
    EXPECT_EQ(a.width, 1280);
    EXPECT_EQ(a.height, 1024);

    // A new model opens with the start dialog, a window of its own over the frame.
    Window start = find_window(start_dialog_title);
    ASSERT_NE(start, 0u) << "the start dialog never showed";
    Window transient_for = 0;
    EXPECT_TRUE(XGetTransientForHint(display, start, &transient_for));
    EXPECT_EQ(transient_for, frame);
    EXPECT_TRUE(band_has_text(a.x, a.y + 4 + 19 + 2, 640, 15)) << "no text on the menu bar";
    // The status pane's start-up text is cleared when the new model's view becomes active.
    press(start, XK_Escape);
    EXPECT_TRUE(gone(start_dialog_title)) << "Escape did not close the start dialog";

    // The frame has the keyboard again as soon as the dialog is gone: nothing is clicked.
    EXPECT_TRUE(focus_becomes(frame, 5000)) << "the keyboard did not go back to the frame";
    ASSERT_TRUE(xdotool("key ctrl+n"));
    Window again = find_window(start_dialog_title, nullptr, 10000);
    EXPECT_NE(again, 0u) << "Ctrl+N did not start a new model";
    EXPECT_EQ(window_title(frame), title);
    if (again) {
        press(again, XK_Escape);
        EXPECT_TRUE(gone(start_dialog_title));
    }

    // The window manager's close button: an unchanged model closes without a question.
    send_close_request(frame);
    EXPECT_EQ(exit_code(), 0);
}

// The bar's first item is File: its title is drawn, Alt+F opens it as a popup window of its
// own, and a click on its last item, Exit, ends the program.
TEST_F(X11DisplayProgramFrame, AltFOpensTheFileMenuAndItsExitEndsTheProgram)
{
    Window frame = frame_without_start_dialog();
    ASSERT_NE(frame, 0u) << "the frame or its start dialog never showed";
    XWindowAttributes a{};
    ASSERT_TRUE(XGetWindowAttributes(display, frame, &a));
    // "File" sits in the bar's first 40 pixels; the empty titles after it take 12 each.
    EXPECT_TRUE(band_has_text(a.x + 4, a.y + 4 + 19 + 2, 40, 15)) << "no File title on the menu bar";

    ASSERT_TRUE(xdotool("key alt+f"));
    Window popup = find_window("", "#32768", 10000);
    ASSERT_NE(popup, 0u) << "Alt+F opened no menu";
    XWindowAttributes p{};
    ASSERT_TRUE(XGetWindowAttributes(display, popup, &p));
    // Its items are 18 pixels high inside a 2-pixel border: New, Open, ... and Exit last (the
    // recent files come only with a list).
    EXPECT_GT(p.height, 6 * 18);
    EXPECT_LT(p.y, a.y + 4 + 19 + 19 + 4) << "the menu opened away from the bar";
    // New opens selected (light text on the highlight); Open below it is dark text.
    EXPECT_TRUE(band_has_text(p.x + 2, p.y + 2 + 18, p.width - 4, 18)) << "no Open item in the File menu";
    int exit_x = p.x + 24, exit_y = p.y + p.height - 2 - 9;
    ASSERT_TRUE(xdotool("mousemove " + std::to_string(exit_x) + " " + std::to_string(exit_y) + " sleep 0.2 click 1"));
    EXPECT_EQ(exit_code(), 0);
}

// Alt+F4 closes the frame although the keyboard is in a child of it (the MDI client).
TEST_F(X11DisplayProgramFrame, AltF4EndsTheProgram)
{
    Window frame = frame_without_start_dialog();
    ASSERT_NE(frame, 0u) << "the frame or its start dialog never showed";
    ASSERT_TRUE(xdotool("key alt+F4"));
    EXPECT_EQ(exit_code(), 0);
}

}  // namespace
