// The common dialogs on a real display, and the program losing and regaining the keyboard to
// another program's window. A small program of the layer runs as a child of this test binary
// under its own Xvfb; it prints what it saw. Skipped without Xvfb.
#include "platform/common_dialogs.h"
#include "platform/message_box.h"
#include "platform/testing.h"
#include "tests/support/x11_display.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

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

class X11DisplayCommonDialogs : public x11_display_test {
protected:
    X11DisplayCommonDialogs() : x11_display_test("DISABLED_X11DialogProbe") {}

    void SetUp() override
    {
        x11_display_test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        char pattern[] = "/tmp/dialog_probe_XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        folder = pattern;
        probe_environment["PROBE_FOLDER"] = folder;
    }

    void TearDown() override
    {
        x11_display_test::TearDown();
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    // Letters, digits and dots typed one by one.
    void type(Window window, const std::string& text)
    {
        for (char c : text) {
            char name_of_key[2] = {c, 0};
            press(window, c == '.' ? XK_period : XStringToKeysym(name_of_key));
        }
    }

    std::string folder;
};

TEST_F(X11DisplayCommonDialogs, TheFileDialogTakesATypedNameEnterAndEscape)
{
    std::filesystem::create_directory(folder + "/sub");
    std::fclose(std::fopen((folder + "/old.fnd").c_str(), "w"));
    start_probe("Files");
    // A folder name and Enter go into the folder; a name and Enter end the dialog with its path,
    // the default extension added.
    Window dialog = find_window_titled(open_title);
    ASSERT_NE(dialog, 0u) << "the open dialog never showed";
    type(dialog, "sub");
    press(dialog, XK_Return);
    type(dialog, "plan");
    press(dialog, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: open 1 " + folder + "/sub/plan.fnd error 0"));
    // Esc cancels, with no error.
    Window second = find_window_titled(open_title, dialog);
    ASSERT_NE(second, 0u);
    ASSERT_TRUE(focus_becomes(second));
    press(second, XK_Escape);
    EXPECT_TRUE(wait_for_line("probe: open 0 - error 0"));
    // Saving over a file that exists asks first (a box with the dialog's title); Enter on the
    // question replaces it.
    Window save = find_window_titled(save_title);
    ASSERT_NE(save, 0u);
    ASSERT_TRUE(focus_becomes(save));
    type(save, "old.fnd");
    press(save, XK_Return);
    Window question = find_window_titled(save_title, save);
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
    Window print = find_window_titled("Print");
    ASSERT_NE(print, 0u) << "the print dialog never showed";
    ASSERT_TRUE(focus_becomes(print));
    press(print, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: print 1 copies 2 paper 1"));
    Window page = find_window_titled("Page Setup");
    ASSERT_NE(page, 0u);
    ASSERT_TRUE(focus_becomes(page));
    // A left margin under the printer's quarter inch is refused with a box; the dialog stays,
    // the margin selected for typing again.
    alt(page, XK_e);
    type(page, "0.1");
    press(page, XK_Return);
    Window refusal = find_window_titled("Page Setup", page);
    ASSERT_NE(refusal, 0u) << "a margin under the least was taken";
    ASSERT_TRUE(focus_becomes(refusal));
    press(refusal, XK_Return);
    ASSERT_TRUE(focus_becomes(page));
    type(page, "0.6");
    press(page, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: page 1 margins 600 750 500 750"));
    Window font = find_window_titled("Font");
    ASSERT_NE(font, 0u);
    ASSERT_TRUE(focus_becomes(font));
    press(font, XK_Tab);
    type(font, "14");
    alt(font, XK_b);
    press(font, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: font 1 Probe Face 140 bold 1"));
    Window colour = find_window_titled("Color");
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
    Window owner = find_window_titled(owner_title);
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
    Window owner = find_window_titled(owner_title);
    Window box = find_window_titled("Focus box");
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
