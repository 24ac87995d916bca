// A private Xvfb for the tests that need a real display: the server on a free display number,
// a connection to it, children of the test run on it (probes that print what they saw), and the
// X client side a desktop user or another program would play. Skipped without Xvfb.
#pragma once

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <string>

// True when `program` is found on PATH.
bool on_path(const char* program);

// Ends a child: SIGTERM, then SIGKILL when it lingers; `pid` becomes 0.
void stop_process(pid_t& pid);

// Starts the program on `display` with a home, settings and registry of its own under `home`
// (its output goes nowhere), opening `model` when one is named; the child's pid.
pid_t start_program_on_display(const std::string& program, const std::string& display, const std::string& home,
                               const std::string& model = "");

class x11_display_test : public testing::Test {
protected:
    // The server picks a free display number itself, so that display tests of several builds
    // on one machine never share a server.
    explicit x11_display_test(const char* probe_suite, const char* screen = "1280x1024x24");

    void SetUp() override;
    void TearDown() override;

    // Runs the disabled test `test` of the probe suite of this binary as a child on the display,
    // its standard output kept for wait_for_line; waits for its "probe: ready" unless told not to.
    void start_probe(const std::string& test, bool wait_ready = true);

    // Reads the probe's output until a line holding `text` arrives (kept in `line`); false after
    // the timeout. `between` runs whenever the X connection has events meanwhile.
    bool wait_for_line(const std::string& text, int timeout_ms = 0);
    bool wait_for_line(const std::string& text, std::string* line, const std::function<void()>& between = nullptr,
                       int timeout_ms = 0);

    // A viewable top-level window that `wanted` accepts; 0 when none shows within the timeout.
    Window find_window_where(const std::function<bool(Window)>& wanted, int timeout_ms = 10000);
    // The same by exact title, other than `except`.
    Window find_window_titled(const std::string& title, Window except = 0, int timeout_ms = 10000);
    std::string window_title(Window w);
    std::string class_of(Window w);
    bool viewable(Window w);

    // A key sent to `window` as the server would; press() is a press and release, alt() the key
    // with Alt held.
    void send_key(Window window, int type, KeySym key, unsigned state);
    void press(Window window, KeySym key);
    void alt(Window window, KeySym key);
    // The window manager's close request (WM_DELETE_WINDOW), sent once.
    void send_close_request(Window window);
    // xdotool on this display, cut off after 10 seconds.
    testing::AssertionResult xdotool(const std::string& arguments);

    // Waits until the display's keyboard focus is on `window`.
    bool focus_becomes(Window window, int timeout_ms = 10000);
    // The screen pixel's RGB; ~0 when it cannot be read.
    unsigned long pixel_at(int x, int y);
    // Waits until the screen pixel turns `expected` (the probe paints when it gets to it).
    bool pixel_becomes(int x, int y, unsigned long expected);

    std::string name;  // ":N"
    Display* display = nullptr;
    pid_t server = 0;
    pid_t probe = 0;
    int probe_output = -1;
    std::string pending;  // probe output not yet split into lines
    std::map<std::string, std::string> probe_environment;  // set in the probe besides DISPLAY
    int line_timeout_ms = 10000;  // wait_for_line's when none is given

private:
    void start_server();

    std::string probe_suite;
    std::string screen;
};
