#include "tests/support/x11_display.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

bool exists(const std::string& path)
{
    struct stat s;
    return stat(path.c_str(), &s) == 0;
}

void sleep_ms(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

bool on_path(const char* program)
{
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t start_program_on_display(const std::string& program, const std::string& display, const std::string& home,
                               const std::string& model)
{
    const pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        setenv("GRUNDO_REGISTRY_DIR", (home + "/registry").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        unsetenv("GRUNDO_HEADLESS");
        if (model.empty())
            execl(program.c_str(), "grundo", static_cast<char*>(nullptr));
        else
            execl(program.c_str(), "grundo", model.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

void stop_process(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 40 && waitpid(pid, &status, WNOHANG) == 0; ++i)
        sleep_ms(50);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    pid = 0;
}

x11_display_test::x11_display_test(const char* probe_suite, const char* screen)
    : probe_suite(probe_suite), screen(screen)
{
}

void x11_display_test::SetUp()
{
    if (!on_path("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed: display tests skipped";
    start_server();
    ASSERT_TRUE(display) << "no Xvfb display could be started";
}

void x11_display_test::TearDown()
{
    stop_process(probe);
    if (probe_output >= 0)
        close(probe_output);
    probe_output = -1;
    if (display)
        XCloseDisplay(display);
    display = nullptr;
    stop_process(server);
}

// Xvfb writes the display number it took to the pipe once clients can connect.
void x11_display_test::start_server()
{
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        return;
    server = fork();
    if (server == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string fd = std::to_string(dup(ready[1]));  // the copy stays open across exec
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string number;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server > 0 && number.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd p{ready[0], POLLIN, 0};
        char buffer[16];
        ssize_t got = 0;
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0 ||
            (got = read(ready[0], buffer, sizeof buffer)) <= 0)
            break;
        number.append(buffer, static_cast<size_t>(got));
    }
    close(ready[0]);
    if (number.find('\n') != std::string::npos) {
        name = ":" + number.substr(0, number.find('\n'));
        display = XOpenDisplay(name.c_str());
        // A window listed a moment ago may be gone when its properties are read; Xlib's default
        // handler would end the test process for that.
        if (display)
            XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    if (!display)
        stop_process(server);
}

void x11_display_test::start_probe(const std::string& test, bool wait_ready)
{
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    std::string filter = "--gtest_filter=" + probe_suite + "." + test;
    probe = fork();
    if (probe == 0) {
        dup2(out[1], 1);
        close(out[0]);
        setenv("DISPLAY", name.c_str(), 1);
        for (const auto& [variable, value] : probe_environment)
            setenv(variable.c_str(), value.c_str(), 1);
        unsetenv("GRUNDO_HEADLESS");
        // The binary by the name it was started with: under valgrind /proc/self/exe is
        // valgrind's own.
        std::string self = program_invocation_name;
        execl(exists(self) ? self.c_str() : "/proc/self/exe", "probe", "--gtest_also_run_disabled_tests",
              filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    probe_output = out[0];
    if (wait_ready) {
        ASSERT_TRUE(wait_for_line("probe: ready"));
    }
}

bool x11_display_test::wait_for_line(const std::string& text, int timeout_ms)
{
    return wait_for_line(text, nullptr, nullptr, timeout_ms);
}

bool x11_display_test::wait_for_line(const std::string& text, std::string* line,
                                     const std::function<void()>& between, int timeout_ms)
{
    auto until = std::chrono::steady_clock::now() +
                 std::chrono::milliseconds(timeout_ms > 0 ? timeout_ms : line_timeout_ms);
    while (true) {
        size_t at;
        while ((at = pending.find('\n')) != std::string::npos) {
            std::string found = pending.substr(0, at);
            pending.erase(0, at + 1);
            if (found.find(text) != std::string::npos) {
                if (line)
                    *line = found;
                return true;
            }
        }
        if (between)
            between();
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p[2] = {{probe_output, POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
        if (poll(p, between ? 2 : 1, static_cast<int>(std::min<long>(left.count(), 100))) < 0)
            return false;
        if (p[0].revents & (POLLIN | POLLHUP)) {
            char buffer[256];
            ssize_t n = read(probe_output, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            pending.append(buffer, static_cast<size_t>(n));
        }
    }
}

Window x11_display_test::find_window_where(const std::function<bool(Window)>& wanted, int timeout_ms)
{
    for (int waited = 0; waited < timeout_ms; waited += 50) {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && !found; ++i)
                if (wanted(children[i]) && viewable(children[i]))
                    found = children[i];
            XFree(children);
        }
        if (found)
            return found;
        sleep_ms(50);
    }
    return 0;
}

Window x11_display_test::find_window_titled(const std::string& title, Window except, int timeout_ms)
{
    return find_window_where([&](Window w) { return w != except && window_title(w) == title; }, timeout_ms);
}

std::string x11_display_test::window_title(Window w)
{
    char* title = nullptr;
    std::string text;
    if (XFetchName(display, w, &title) && title) {
        text = title;
        XFree(title);
    }
    return text;
}

std::string x11_display_test::class_of(Window w)
{
    XClassHint hint{};
    if (!XGetClassHint(display, w, &hint))
        return "";
    std::string text = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return text;
}

bool x11_display_test::viewable(Window w)
{
    XWindowAttributes a{};
    return XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable;
}

void x11_display_test::send_key(Window window, int type, KeySym key, unsigned state)
{
    XEvent e{};
    e.xkey.type = type;
    e.xkey.display = display;
    e.xkey.window = window;
    e.xkey.root = DefaultRootWindow(display);
    e.xkey.keycode = XKeysymToKeycode(display, key);
    e.xkey.state = state;
    e.xkey.same_screen = True;
    XSendEvent(display, window, False, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
}

void x11_display_test::press(Window window, KeySym key)
{
    send_key(window, KeyPress, key, 0);
    send_key(window, KeyRelease, key, 0);
    XFlush(display);
}

void x11_display_test::alt(Window window, KeySym key)
{
    send_key(window, KeyPress, XK_Alt_L, 0);
    send_key(window, KeyPress, key, Mod1Mask);
    send_key(window, KeyRelease, key, Mod1Mask);
    send_key(window, KeyRelease, XK_Alt_L, Mod1Mask);
    XFlush(display);
}

void x11_display_test::send_close_request(Window window)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &e);
    XFlush(display);
}

testing::AssertionResult x11_display_test::xdotool(const std::string& arguments)
{
    std::string command = "DISPLAY=" + name + " timeout 10 xdotool " + arguments;
    if (std::system(command.c_str()) == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << command;
}

bool x11_display_test::focus_becomes(Window window, int timeout_ms)
{
    for (int waited = 0; waited < timeout_ms; waited += 50) {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        if (focus == window)
            return true;
        sleep_ms(50);
    }
    return false;
}

unsigned long x11_display_test::pixel_at(int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return ~0ul;
    unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return p;
}

bool x11_display_test::pixel_becomes(int x, int y, unsigned long expected)
{
    for (int i = 0; i < 200; ++i) {
        if (pixel_at(x, y) == expected)
            return true;
        sleep_ms(50);
    }
    return false;
}
