// The common dialogs on a real display, and the program losing and regaining the keyboard to
// another program's window. A small program of the layer runs as a child of this test binary
// under its own Xvfb; it prints what it saw. Skipped without Xvfb.
#include "platform/common_dialogs.h"
#include "platform/message_box.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace {

constexpr const char* owner_title = "Dialog probe";
constexpr const char* open_title = "Open probe";
constexpr const char* save_title = "Save probe";

// ---------------------------------------------------------------------------------------------
// The probe programs (run only in the child, which asks for the disabled test by name).

LRESULT CALLBACK owner_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_ACTIVATE:
        std::printf("probe: activate %u\n", static_cast<unsigned>(LOWORD(wparam)));
        std::fflush(stdout);
        break;
    case WM_NCACTIVATE:
        std::printf("probe: ncactivate %u\n", static_cast<unsigned>(wparam));
        std::fflush(stdout);
        break;
    case WM_TIMER:  // the parent never finished: end rather than linger
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

HWND probe_owner()
{
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = owner_proc;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.hbrBackground = CreateSolidBrush(RGB(0, 128, 0));
    wc.lpszClassName = "X11DialogProbe";
    RegisterClassEx(&wc);
    return CreateWindowEx(0, "X11DialogProbe", owner_title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 500, 400,
                          nullptr, nullptr, wc.hInstance, nullptr);
}

void report(const char* what, BOOL ok, const char* path)
{
    std::printf("probe: %s %d %s error %lu\n", what, ok ? 1 : 0, ok ? path : "-",
                static_cast<unsigned long>(CommDlgExtendedError()));
    std::fflush(stdout);
}

// Open twice (a name typed after entering a folder; then Esc), then save over a file that
// exists, which asks first.
TEST(DISABLED_X11DialogProbe, Files)
{
    HWND owner = probe_owner();
    ASSERT_TRUE(owner);
    const char* folder = std::getenv("PROBE_FOLDER");
    ASSERT_TRUE(folder);
    std::printf("probe: ready\n");
    std::fflush(stdout);
    char file[MAX_PATH] = "";
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = "Foundation models (*.fnd)\0*.fnd\0All files\0*.*\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrInitialDir = folder;
    ofn.lpstrTitle = open_title;
    ofn.lpstrDefExt = "fnd";
    BOOL ok = GetOpenFileName(&ofn);
    report("open", ok, file);
    file[0] = 0;
    ok = GetOpenFileName(&ofn);
    report("open", ok, file);
    ofn.lpstrTitle = save_title;
    ofn.Flags = OFN_OVERWRITEPROMPT;
    ok = GetSaveFileName(&ofn);
    report("save", ok, file);
    DestroyWindow(owner);
}

// Print, page setup, font and colour one after the other, each result printed.
TEST(DISABLED_X11DialogProbe, Choosers)
{
    HWND owner = probe_owner();
    ASSERT_TRUE(owner);
    std::printf("probe: ready\n");
    std::fflush(stdout);
    PRINTDLG pd{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = owner;
    pd.nCopies = 2;
    BOOL ok = PrintDlg(&pd);
    const DEVMODE* mode = pd.hDevMode ? static_cast<const DEVMODE*>(GlobalLock(pd.hDevMode)) : nullptr;
    std::printf("probe: print %d copies %d paper %d\n", ok ? 1 : 0, pd.nCopies, mode ? mode->dmPaperSize : -1);
    std::fflush(stdout);
    if (mode)
        GlobalUnlock(pd.hDevMode);
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
    PAGESETUPDLG psd{};
    psd.lStructSize = sizeof psd;
    psd.hwndOwner = owner;
    psd.Flags = PSD_MARGINS | PSD_INTHOUSANDTHSOFINCHES;
    psd.rtMargin = RECT{500, 750, 500, 750};
    ok = PageSetupDlg(&psd);
    std::printf("probe: page %d margins %ld %ld %ld %ld\n", ok ? 1 : 0, static_cast<long>(psd.rtMargin.left),
                static_cast<long>(psd.rtMargin.top), static_cast<long>(psd.rtMargin.right),
                static_cast<long>(psd.rtMargin.bottom));
    std::fflush(stdout);
    GlobalFree(psd.hDevMode);
    GlobalFree(psd.hDevNames);
    LOGFONT font{};
    font.lfHeight = -16;  // 12 points at 96 dpi
    std::strcpy(font.lfFaceName, "Probe Face");
    CHOOSEFONT cf{};
    cf.lStructSize = sizeof cf;
    cf.hwndOwner = owner;
    cf.lpLogFont = &font;
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    ok = ChooseFont(&cf);
    std::printf("probe: font %d %s %d bold %d\n", ok ? 1 : 0, font.lfFaceName, cf.iPointSize,
                font.lfWeight >= FW_BOLD ? 1 : 0);
    std::fflush(stdout);
    COLORREF custom[16] = {};
    CHOOSECOLOR cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = owner;
    cc.rgbResult = RGB(10, 20, 30);
    cc.lpCustColors = custom;
    cc.Flags = CC_RGBINIT;
    ok = ChooseColor(&cc);
    std::printf("probe: colour %d %06lx custom %06lx\n", ok ? 1 : 0, static_cast<unsigned long>(cc.rgbResult),
                static_cast<unsigned long>(custom[0]));
    std::fflush(stdout);
    DestroyWindow(owner);
}

// A window that stays until the parent has moved the keyboard away and back.
TEST(DISABLED_X11DialogProbe, Focus)
{
    HWND owner = probe_owner();
    ASSERT_TRUE(owner);
    SetTimer(owner, 1, 30000, nullptr);
    std::printf("probe: ready\n");
    std::fflush(stdout);
    MSG msg{};
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// A message box over the window: the modal case of the above.
TEST(DISABLED_X11DialogProbe, FocusUnderABox)
{
    HWND owner = probe_owner();
    ASSERT_TRUE(owner);
    std::printf("probe: ready\n");
    std::fflush(stdout);
    std::printf("probe: box %d\n", MessageBox(owner, "Still here?", "Focus box", MB_OKCANCEL));
    std::fflush(stdout);
    DestroyWindow(owner);
}

// ---------------------------------------------------------------------------------------------
// The parent's side.

bool on_path(const char* program)
{
    std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

bool exists(const std::string& path)
{
    struct stat s;
    return stat(path.c_str(), &s) == 0;
}

class X11DisplayCommonDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        if (!on_path("Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed: display tests skipped";
        for (int n = 161; n < 230 && !display; ++n) {
            if (exists("/tmp/.X11-unix/X" + std::to_string(n)) || exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            start_server(n);
        }
        ASSERT_TRUE(display) << "no Xvfb display could be started";
        char pattern[] = "/tmp/dialog_probe_XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        folder = pattern;
    }

    void TearDown() override
    {
        stop(probe);
        if (probe_output >= 0)
            close(probe_output);
        if (display)
            XCloseDisplay(display);
        stop(server);
        if (!folder.empty())
            std::filesystem::remove_all(folder);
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
        // A server that exits lost the race for the number to another's.
        for (int i = 0; i < 100 && !display; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            int status = 0;
            if (waitpid(server, &status, WNOHANG) == server) {
                server = 0;
                return;
            }
            if (exists("/tmp/.X11-unix/X" + std::to_string(n)))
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
            return;
        }
        if (!display)
            stop(server);
    }

    static void stop(pid_t& pid)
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

    void start_probe(const std::string& program)
    {
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        std::string filter = "--gtest_filter=DISABLED_X11DialogProbe." + program;
        probe = fork();
        if (probe == 0) {
            dup2(out[1], 1);
            close(out[0]);
            setenv("DISPLAY", name.c_str(), 1);
            setenv("PROBE_FOLDER", folder.c_str(), 1);
            unsetenv("GRUNDO_HEADLESS");
            std::string self = std::string(TEST_BINARY_DIR) + "/platform_tests";
            execl(exists(self) ? self.c_str() : "/proc/self/exe", "probe", "--gtest_also_run_disabled_tests",
                  filter.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        probe_output = out[0];
        ASSERT_TRUE(wait_for_line("probe: ready"));
    }

    // Reads the probe's output until a line with `text` arrives; false after the timeout.
    bool wait_for_line(const std::string& text, int timeout_ms = 10000)
    {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (true) {
            size_t at;
            while ((at = pending.find('\n')) != std::string::npos) {
                std::string line = pending.substr(0, at);
                pending.erase(0, at + 1);
                if (line.find(text) != std::string::npos)
                    return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd p{probe_output, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char buffer[256];
            ssize_t n = read(probe_output, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            pending.append(buffer, static_cast<size_t>(n));
        }
    }

    void send_key(Window window, int type, KeySym key, unsigned state)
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

    // A key with Alt held.
    void alt(Window window, KeySym key)
    {
        send_key(window, KeyPress, XK_Alt_L, 0);
        send_key(window, KeyPress, key, Mod1Mask);
        send_key(window, KeyRelease, key, Mod1Mask);
        send_key(window, KeyRelease, XK_Alt_L, Mod1Mask);
        XFlush(display);
    }

    // A key pressed and released, sent to `window` as the server would.
    void press(Window window, KeySym key)
    {
        send_key(window, KeyPress, key, 0);
        send_key(window, KeyRelease, key, 0);
        XFlush(display);
    }

    // Letters, digits and dots typed one by one.
    void type(Window window, const std::string& text)
    {
        for (char c : text) {
            char name_of_key[2] = {c, 0};
            press(window, c == '.' ? XK_period : XStringToKeysym(name_of_key));
        }
    }

    // A viewable top-level window of the probe by its title, other than `except`; 0 when none
    // shows in time.
    Window find_window(const char* title_wanted, Window except = 0, int timeout_ms = 10000)
    {
        for (int waited = 0; waited < timeout_ms; waited += 50) {
            Window root_return, parent, *children = nullptr;
            unsigned count = 0;
            Window found = 0;
            if (XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count)) {
                for (unsigned i = 0; i < count && !found; ++i) {
                    char* title = nullptr;
                    XWindowAttributes a{};
                    if (XFetchName(display, children[i], &title) && title) {
                        if (children[i] != except && std::strcmp(title, title_wanted) == 0 &&
                            XGetWindowAttributes(display, children[i], &a) &&
                            a.map_state == IsViewable)
                            found = children[i];
                        XFree(title);
                    }
                }
                XFree(children);
            }
            if (found)
                return found;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    }

    // Waits until X focus is on `window`.
    bool focus_becomes(Window window)
    {
        for (int i = 0; i < 200; ++i) {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(display, &focus, &revert);
            if (focus == window)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    std::string name;
    std::string folder;
    pid_t server = 0;
    pid_t probe = 0;
    Display* display = nullptr;
    int probe_output = -1;
    std::string pending;
};

TEST_F(X11DisplayCommonDialogs, TheFileDialogTakesATypedNameEnterAndEscape)
{
    std::filesystem::create_directory(folder + "/sub");
    std::fclose(std::fopen((folder + "/old.fnd").c_str(), "w"));
    start_probe("Files");
    // A folder name and Enter go into the folder; a name and Enter end the dialog with its path,
    // the default extension added.
    Window dialog = find_window(open_title);
    ASSERT_NE(dialog, 0u) << "the open dialog never showed";
    type(dialog, "sub");
    press(dialog, XK_Return);
    type(dialog, "plan");
    press(dialog, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: open 1 " + folder + "/sub/plan.fnd error 0"));
    // Esc cancels, with no error.
    Window second = find_window(open_title, dialog);
    ASSERT_NE(second, 0u);
    ASSERT_TRUE(focus_becomes(second));
    press(second, XK_Escape);
    EXPECT_TRUE(wait_for_line("probe: open 0 - error 0"));
    // Saving over a file that exists asks first (a box with the dialog's title); Enter on the
    // question replaces it.
    Window save = find_window(save_title);
    ASSERT_NE(save, 0u);
    ASSERT_TRUE(focus_becomes(save));
    type(save, "old.fnd");
    press(save, XK_Return);
    Window question = find_window(save_title, save);
    ASSERT_NE(question, 0u) << "no question before replacing the file";
    ASSERT_TRUE(focus_becomes(question));
    press(question, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: save 1 " + folder + "/old.fnd error 0"));
}

// Print keeps the program's copies; page setup takes a typed margin; in the font dialog Tab reaches the
// size, typed over, and Alt+B checks Bold; in the colour dialog the blue edit takes a new
// value and "Add to Custom Colors" keeps it in the program's array.
TEST_F(X11DisplayCommonDialogs, PrintPageSetupFontAndColourTakeTheirKeys)
{
    start_probe("Choosers");
    Window print = find_window("Print");
    ASSERT_NE(print, 0u) << "the print dialog never showed";
    ASSERT_TRUE(focus_becomes(print));
    press(print, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: print 1 copies 2 paper 1"));
    Window page = find_window("Page Setup");
    ASSERT_NE(page, 0u);
    ASSERT_TRUE(focus_becomes(page));
    // A left margin under the printer's quarter inch is refused with a box; the dialog stays,
    // the margin selected for typing again.
    alt(page, XK_e);
    type(page, "0.1");
    press(page, XK_Return);
    Window refusal = find_window("Page Setup", page);
    ASSERT_NE(refusal, 0u) << "a margin under the least was taken";
    ASSERT_TRUE(focus_becomes(refusal));
    press(refusal, XK_Return);
    ASSERT_TRUE(focus_becomes(page));
    type(page, "0.6");
    press(page, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: page 1 margins 600 750 500 750"));
    Window font = find_window("Font");
    ASSERT_NE(font, 0u);
    ASSERT_TRUE(focus_becomes(font));
    press(font, XK_Tab);
    type(font, "14");
    alt(font, XK_b);
    press(font, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: font 1 Probe Face 140 bold 1"));
    Window colour = find_window("Color");
    ASSERT_NE(colour, 0u);
    ASSERT_TRUE(focus_becomes(colour));
    alt(colour, XK_u);
    type(colour, "200");
    alt(colour, XK_a);
    alt(colour, XK_u);  // Enter in an edit presses OK (on the focused Add button it adds)
    press(colour, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: colour 1 c8140a custom c8140a"));
}

// Focus going to another program's window deactivates the program's active window; coming back
// activates it again.
TEST_F(X11DisplayCommonDialogs, LosingTheKeyboardToAnotherProgramDeactivates)
{
    start_probe("Focus");
    Window owner = find_window(owner_title);
    ASSERT_NE(owner, 0u);
    ASSERT_TRUE(focus_becomes(owner));
    Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 700, 100, 200, 200, 0, 0, 0);
    XMapRaised(display, other);
    XSync(display, False);
    for (int i = 0; i < 100; ++i) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(display, other, &a) && a.map_state == IsViewable)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XSetInputFocus(display, other, RevertToParent, CurrentTime);
    XFlush(display);
    EXPECT_TRUE(wait_for_line("probe: ncactivate 0"));
    EXPECT_TRUE(wait_for_line("probe: activate 0"));
    XSetInputFocus(display, owner, RevertToParent, CurrentTime);
    XFlush(display);
    EXPECT_TRUE(wait_for_line("probe: ncactivate 1"));
    EXPECT_TRUE(wait_for_line("probe: activate 1"));
    XDestroyWindow(display, other);
}

// Under a modal box, focus given back to the disabled owner goes on to the box, whether or not
// the program saw the keyboard leave in between.
TEST_F(X11DisplayCommonDialogs, FocusComingBackToADisabledOwnerActivatesItsBox)
{
    start_probe("FocusUnderABox");
    Window owner = find_window(owner_title);
    Window box = find_window("Focus box");
    ASSERT_NE(owner, 0u);
    ASSERT_NE(box, 0u);
    ASSERT_TRUE(focus_becomes(box));
    Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 700, 100, 200, 200, 0, 0, 0);
    XMapRaised(display, other);
    XSync(display, False);
    XSetInputFocus(display, other, RevertToParent, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // usually seen leaving first
    XSetInputFocus(display, owner, RevertToParent, CurrentTime);
    XFlush(display);
    EXPECT_TRUE(focus_becomes(box));
    press(box, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: box 1"));
    XDestroyWindow(display, other);
}

}  // namespace
