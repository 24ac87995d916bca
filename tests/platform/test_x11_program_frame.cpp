// The program itself on a private Xvfb: its frame shows with its menu bar and status bar text,
// the start dialog is a window of its own over it, once it closes Ctrl+N reaches the frame's New
// command with nothing clicked, Alt+F opens the File menu whose Exit ends the program, and Alt+F4
// or the window manager's close request end it with exit code 0. Skipped without Xvfb, xdotool
// or the built program.
#include "test_system_support.h"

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

bool on_path(const char* program)
{
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

void stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 40 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    pid = 0;
}

class X11DisplayProgramFrame : public testing::Test {
protected:
    void SetUp() override
    {
        program = std::string(TEST_BINARY_DIR) + "/grundo";
        if (!path_exists(program))
            GTEST_SKIP() << "the program is not built in " << TEST_BINARY_DIR;
        if (!on_path("Xvfb") || !on_path("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed: display tests skipped";
        for (int n = 231; n < 300 && !display; ++n)
            if (!path_exists("/tmp/.X11-unix/X" + std::to_string(n)) && !path_exists("/tmp/.X" + std::to_string(n) + "-lock"))
                start_server(n);
        ASSERT_TRUE(display) << "no Xvfb display could be started";
    }

    void TearDown() override
    {
        stop(child);
        if (display)
            XCloseDisplay(display);
        stop(server);
    }

    void start_server(int n)
    {
        name = ":" + std::to_string(n);
        server = fork();
        if (server == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        // A server that exits lost the race for the number to another test's.
        for (int i = 0; i < 100 && !display; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            int status = 0;
            if (waitpid(server, &status, WNOHANG) == server) {
                server = 0;
                return;
            }
            if (path_exists("/tmp/.X11-unix/X" + std::to_string(n)))
                display = XOpenDisplay(name.c_str());
            // A window listed a moment ago may be gone when its properties are read; Xlib's
            // default handler would end the test process for that.
            if (display)
                XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        }
        int status = 0;
        if (display && waitpid(server, &status, WNOHANG) == server) {
            XCloseDisplay(display);
            display = nullptr;
            server = 0;
        }
        if (!display)
            stop(server);
    }

    // The program with a home, settings and registry of its own.
    void start_program()
    {
        child = fork();
        if (child == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            setenv("DISPLAY", name.c_str(), 1);
            setenv("HOME", home.path().c_str(), 1);
            setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
            setenv("GRUNDO_REGISTRY_DIR", (home / "registry").c_str(), 1);
            unsetenv("XDG_CONFIG_HOME");
            unsetenv("XDG_DATA_HOME");
            unsetenv("GRUNDO_HEADLESS");
            execl(program.c_str(), "grundo", static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    // A viewable top-level window whose title starts with `title` (and, when asked, whose class
    // is `class_name`); 0 when none shows within the timeout.
    Window find_window(const std::string& title, const char* class_name = nullptr, int timeout_ms = 60000)
    {
        for (int waited = 0; waited < timeout_ms; waited += 50) {
            Window root, parent, *children = nullptr;
            unsigned count = 0;
            Window found = 0;
            if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
                for (unsigned i = 0; i < count && !found; ++i)
                    if (window_title(children[i]).rfind(title, 0) == 0 && viewable(children[i]) &&
                        (!class_name || class_of(children[i]) == class_name))
                        found = children[i];
                XFree(children);
            }
            if (found)
                return found;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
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

    std::string window_title(Window w)
    {
        char* title = nullptr;
        std::string text;
        if (XFetchName(display, w, &title) && title) {
            text = title;
            XFree(title);
        }
        return text;
    }

    std::string class_of(Window w)
    {
        XClassHint hint{};
        if (!XGetClassHint(display, w, &hint))
            return "";
        std::string text = hint.res_class ? hint.res_class : "";
        XFree(hint.res_name);
        XFree(hint.res_class);
        return text;
    }

    bool viewable(Window w)
    {
        XWindowAttributes a{};
        return XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable;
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

    // Waits until the display's keyboard focus is on `window`.
    bool keyboard_on(Window window)
    {
        for (int i = 0; i < 100; ++i) {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(display, &focus, &revert);
            if (focus == window)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // A key pressed and released, sent to `window` as the server would.
    void press(Window window, KeySym key)
    {
        for (int type : {KeyPress, KeyRelease}) {
            XEvent e{};
            e.xkey.type = type;
            e.xkey.display = display;
            e.xkey.window = window;
            e.xkey.root = DefaultRootWindow(display);
            e.xkey.keycode = XKeysymToKeycode(display, key);
            e.xkey.same_screen = True;
            XSendEvent(display, window, False, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
        }
        XFlush(display);
    }

    void xdotool(const std::string& arguments)
    {
        std::string command = "DISPLAY=" + name + " timeout 10 xdotool " + arguments;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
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
    std::string name;
    scratch_folder home;
    pid_t server = 0;
    pid_t child = 0;
    Display* display = nullptr;
};

// The frame is maximised over the 1280 x 1024 screen: 4 pixels of sizing frame, a 19-pixel
// caption, then the 19-pixel menu bar; the status bar is the 20 pixels above the bottom frame.
// Its text ("Press Ctrl-N to start a New File") and the bar's titles are the dark pixels there.
TEST_F(X11DisplayProgramFrame, TheFrameShowsTakesCtrlNAndClosesOnTheCloseRequest)
{
    start_program();
    Window frame = find_window("Grundo - [", "VexaMainWin");
    ASSERT_NE(frame, 0u) << "the frame never showed";
    std::string untitled = home.path() + "/.local/share/grundo/untitled.fnd";
    EXPECT_EQ(window_title(frame), "Grundo - [" + untitled + "]");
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
    // Inside the status pane's sunken edges, which start 132 pixels in.
    EXPECT_TRUE(band_has_text(a.x + 136, a.y + a.height - 4 - 17, 400, 14)) << "no text in the status bar";
    press(start, XK_Escape);
    EXPECT_TRUE(gone(start_dialog_title)) << "Escape did not close the start dialog";

    // The frame has the keyboard again as soon as the dialog is gone: nothing is clicked.
    EXPECT_TRUE(keyboard_on(frame)) << "the keyboard did not go back to the frame";
    xdotool("key ctrl+n");
    Window again = find_window(start_dialog_title, nullptr, 10000);
    EXPECT_NE(again, 0u) << "Ctrl+N did not start a new model";
    EXPECT_EQ(window_title(frame), "Grundo - [" + untitled + "]");
    if (again) {
        press(again, XK_Escape);
        EXPECT_TRUE(gone(start_dialog_title));
    }

    // The window manager's close button: an unchanged model closes without a question.
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = frame;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, frame, False, NoEventMask, &e);
    XFlush(display);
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

    xdotool("key alt+f");
    Window popup = find_window("", "#32768", 10000);
    ASSERT_NE(popup, 0u) << "Alt+F opened no menu";
    XWindowAttributes p{};
    ASSERT_TRUE(XGetWindowAttributes(display, popup, &p));
    // Its items are 18 pixels high inside a 2-pixel border: New, Open, ... and Exit last.
    EXPECT_GT(p.height, 10 * 18);
    EXPECT_LT(p.y, a.y + 4 + 19 + 19 + 4) << "the menu opened away from the bar";
    // New opens selected (light text on the highlight); Open below it is dark text.
    EXPECT_TRUE(band_has_text(p.x + 2, p.y + 2 + 18, p.width - 4, 18)) << "no Open item in the File menu";
    int exit_x = p.x + 24, exit_y = p.y + p.height - 2 - 9;
    xdotool("mousemove " + std::to_string(exit_x) + " " + std::to_string(exit_y) + " sleep 0.2 click 1");
    EXPECT_EQ(exit_code(), 0);
}

// Alt+F4 closes the frame although the keyboard is in a child of it (the MDI client).
TEST_F(X11DisplayProgramFrame, AltF4EndsTheProgram)
{
    Window frame = frame_without_start_dialog();
    ASSERT_NE(frame, 0u) << "the frame or its start dialog never showed";
    xdotool("key alt+F4");
    EXPECT_EQ(exit_code(), 0);
}

}  // namespace
