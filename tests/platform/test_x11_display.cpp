// The presenter on a real display: a small program of the layer, run as a child of this test
// binary under its own Xvfb, shows its window with its pixels and title, takes keys through an
// accelerator, and closes on the window manager's close request. Skipped without Xvfb.
#include "platform/accelerator.h"
#include "platform/clipboard.h"
#include "platform/memory.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/testing.h"
#include "tests/support/x11_display.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr const char* probe_title = "X11 probe";
constexpr UINT new_command = 100;

// ---------------------------------------------------------------------------------------------
// The probe program (run only in the child, which asks for the disabled test by name).

LRESULT CALLBACK probe_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_COMMAND:
        std::printf("probe: command %u\n", static_cast<unsigned>(LOWORD(wparam)));
        std::fflush(stdout);
        return 0;
    case WM_CHAR:
        std::printf("probe: char %u\n", static_cast<unsigned>(wparam));
        std::fflush(stdout);
        return 0;
    case WM_TIMER:  // the parent never answered: end rather than linger
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        std::printf("probe: destroyed\n");
        std::fflush(stdout);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(window, message, wparam, lparam);
    }
}

TEST(DISABLED_X11Probe, Program)
{
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = probe_proc;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.hbrBackground = CreateSolidBrush(RGB(0, 0, 255));
    wc.lpszClassName = "X11ProbeWin";
    ASSERT_TRUE(RegisterClassEx(&wc));
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, new_command, "&New\tCtrl+N");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING | MF_GRAYED, new_command + 1, "&Close");
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    HWND window = CreateWindowEx(0, "X11ProbeWin", probe_title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400,
                                 300, nullptr, bar, wc.hInstance, nullptr);
    ASSERT_TRUE(window);
    SetTimer(window, 1, 30000, nullptr);
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'N', static_cast<WORD>(new_command)}};
    HACCEL table = CreateAcceleratorTable(keys, 1);
    std::printf("probe: ready\n");
    std::fflush(stdout);
    MSG msg{};
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        if (TranslateAccelerator(window, table, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    DestroyAcceleratorTable(table);
}

// A plain visible window for the probes below.
HWND plain_probe_window()
{
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.hbrBackground = CreateSolidBrush(RGB(0, 128, 0));
    wc.lpszClassName = "X11ProbePlain";
    RegisterClassEx(&wc);
    return CreateWindowEx(0, "X11ProbePlain", probe_title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300,
                          nullptr, nullptr, wc.hInstance, nullptr);
}

constexpr const char* box_caption = "Probe box";

LRESULT CALLBACK box_owner_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_HELP) {
        auto* help = reinterpret_cast<const HELPINFO*>(lparam);
        std::printf("probe: help %lu\n", static_cast<unsigned long>(help->dwContextId));
        std::fflush(stdout);
        return TRUE;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

// Three boxes one after the other, each result printed.
TEST(DISABLED_X11Probe, Box)
{
    HWND owner = plain_probe_window();
    ASSERT_TRUE(owner);
    SetWindowLongPtr(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(box_owner_proc));
    std::printf("probe: ready\n");
    std::fflush(stdout);
    int result = MessageBox(owner, "The first line.\nThe second, longer line of the box.", box_caption,
                            MB_OKCANCEL | MB_ICONQUESTION);
    std::printf("probe: box %d owner enabled %d\n", result, IsWindowEnabled(owner) ? 1 : 0);
    std::fflush(stdout);
    MSGBOXPARAMS params{};
    params.cbSize = sizeof params;
    params.hwndOwner = owner;
    params.lpszText = "Save the changes?";
    params.lpszCaption = "Probe box 2";
    params.dwStyle = MB_YESNOCANCEL | MB_HELP | MB_DEFBUTTON2 | MB_ICONEXCLAMATION;
    params.dwContextHelpId = 321;
    std::printf("probe: box %d\n", MessageBoxIndirect(&params));
    std::fflush(stdout);
    std::printf("probe: box %d\n", MessageBox(owner, "Go on?", "Probe box 3", MB_YESNO));
    std::fflush(stdout);
    DestroyWindow(owner);
}

// Windows-1252 text with a line break, as CF_TEXT holds it.
constexpr const char* copied_text = "Fl\xE4" "che 5 m\xB2\r\n\x80 12";

TEST(DISABLED_X11Probe, Copy)
{
    HWND window = plain_probe_window();
    ASSERT_TRUE(window);
    SetTimer(window, 1, 30000, nullptr);
    ASSERT_TRUE(OpenClipboard(window));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, std::strlen(copied_text) + 1);
    std::strcpy(static_cast<char*>(GlobalLock(memory)), copied_text);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
    std::printf("probe: ready\n");
    std::fflush(stdout);
    MSG msg{};
    while (GetMessage(&msg, nullptr, 0, 0) > 0 && msg.message != WM_TIMER)
        DispatchMessage(&msg);
}

TEST(DISABLED_X11Probe, Paste)
{
    std::printf("probe: ready\n");
    ASSERT_TRUE(OpenClipboard(nullptr));
    std::printf("probe: available %d\n", IsClipboardFormatAvailable(CF_TEXT) ? 1 : 0);
    const char* text = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
    std::printf("probe: pasted");
    for (const char* c = text ? text : ""; *c; ++c)
        std::printf(" %02x", static_cast<unsigned char>(*c));
    std::printf(" end\n");
    CloseClipboard();
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// The parent's side.

class X11Display : public x11_display_test {
protected:
    X11Display() : x11_display_test("DISABLED_X11Probe") {}

    void TearDown() override
    {
        stop_process(first_probe);
        if (first_probe_output >= 0)
            close(first_probe_output);
        x11_display_test::TearDown();
    }

    // The CLIPBOARD selection as `target` from its owner, asked for as any X client would.
    std::string selection_as(const char* target)
    {
        Window w = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        Atom property = XInternAtom(display, "TEST_PASTE", False);
        XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False), XInternAtom(display, target, False),
                          property, w, CurrentTime);
        XFlush(display);
        std::string text = "(no answer)";
        for (int i = 0; i < 100; ++i) {
            XEvent e;
            if (XCheckTypedWindowEvent(display, w, SelectionNotify, &e)) {
                text = "(refused)";
                Atom type;
                int format;
                unsigned long count, after;
                unsigned char* bytes = nullptr;
                if (e.xselection.property != None &&
                    XGetWindowProperty(display, w, property, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                                       &count, &after, &bytes) == Success && bytes) {
                    text.assign(reinterpret_cast<char*>(bytes), count);
                    XFree(bytes);
                }
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        XDestroyWindow(display, w);
        return text;
    }

    // The probe's X window, found by its title; 0 when it does not show within the timeout.
    Window find_probe_window(int timeout_ms = 10000, const char* title_wanted = probe_title)
    {
        return find_window_titled(title_wanted, 0, timeout_ms);
    }

    pid_t first_probe = 0;  // a probe still running while a second one is started
    int first_probe_output = -1;
};

TEST_F(X11Display, TheWindowShowsItsPixelsAndTitleWhereTheLayerPutsIt)
{
    start_probe("Program");
    Window w = find_probe_window();
    ASSERT_NE(w, 0u) << "the probe's window never showed";
    XWindowAttributes a{};
    ASSERT_TRUE(XGetWindowAttributes(display, w, &a));
    EXPECT_EQ(a.x, 100);
    EXPECT_EQ(a.y, 100);
    EXPECT_EQ(a.width, 400);
    EXPECT_EQ(a.height, 300);
    XClassHint hint{};
    ASSERT_TRUE(XGetClassHint(display, w, &hint));
    EXPECT_STREQ(hint.res_class, "X11ProbeWin");
    XFree(hint.res_name);
    XFree(hint.res_class);
    // The client area is the class brush's blue; the caption (19 pixels below the 4-pixel
    // sizing frame) is not.
    EXPECT_TRUE(pixel_becomes(300, 250, 0x0000FF)) << std::hex << pixel_at(300, 250);
    EXPECT_NE(pixel_at(300, 100 + 4 + 9), 0x0000FFu);
    EXPECT_NE(pixel_at(300, 100 + 4 + 9), 0x000000u);
}

TEST_F(X11Display, KeysReachTheAcceleratorAndTheCharacterPath)
{
    if (!on_path("xdotool"))
        GTEST_SKIP() << "xdotool is not installed";
    start_probe("Program");
    ASSERT_NE(find_probe_window(), 0u);
    ASSERT_TRUE(xdotool("key ctrl+n a shift+b"));
    EXPECT_TRUE(wait_for_line("probe: command 100"));
    EXPECT_TRUE(wait_for_line("probe: char 97"));
    EXPECT_TRUE(wait_for_line("probe: char 66"));
}

TEST_F(X11Display, TheCloseRequestDestroysTheWindow)
{
    start_probe("Program");
    Window w = find_probe_window();
    ASSERT_NE(w, 0u);
    // Under load the probe may map its window before it takes events for it: ask again.
    bool destroyed = false;
    for (int attempt = 0; attempt < 10 && !destroyed; ++attempt) {
        send_close_request(w);
        destroyed = wait_for_line("probe: destroyed", 1000);
    }
    EXPECT_TRUE(destroyed);
}

// The bar is the 19 pixels under the caption: "&File" from x = 104. Its popup opens below it,
// its first item ("&New", 18 pixels high) 2 pixels under the popup's top.
TEST_F(X11Display, TheMenuBarShowsItsItemsAndAClickedItemSendsItsCommand)
{
    if (!on_path("xdotool"))
        GTEST_SKIP() << "xdotool is not installed";
    start_probe("Program");
    ASSERT_NE(find_probe_window(), 0u);
    bool text_seen = false;
    for (int i = 0; i < 100 && !text_seen; ++i) {
        for (int x = 106; x < 130 && !text_seen; ++x)
            text_seen = pixel_at(x, 100 + 4 + 19 + 9) < 0x505050;
        if (!text_seen)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(text_seen) << "no dark text pixels on the menu bar";
    ASSERT_TRUE(xdotool("mousemove 115 132 click 1"));
    // The open popup paints its menu colour where the client area was blue.
    EXPECT_TRUE(pixel_becomes(140, 150, 0xC0C0C0) || pixel_becomes(140, 150, 0x000080)) << std::hex << pixel_at(140, 150);
    ASSERT_TRUE(xdotool("mousemove 130 153 sleep 0.2 click 1"));
    EXPECT_TRUE(wait_for_line("probe: command 100"));
}

TEST_F(X11Display, AMessageBoxIsItsOwnModalWindowAndEnterPressesTheDefaultButton)
{
    start_probe("Box");
    Window owner = find_probe_window();
    Window box = find_probe_window(10000, box_caption);
    ASSERT_NE(owner, 0u);
    ASSERT_NE(box, 0u) << "the box never showed";
    EXPECT_NE(owner, box);
    Window transient_for = 0;
    EXPECT_TRUE(XGetTransientForHint(display, box, &transient_for));
    EXPECT_EQ(transient_for, owner);
    press(box, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: box 1 owner enabled 1"));
}

// Yes/No/Cancel/Help with the second button default: Tab twice reaches Help, whose press sends
// the owner WM_HELP with the box's context id; Esc is Cancel. In a Yes/No box Esc does nothing
// and Enter presses Yes.
TEST_F(X11Display, MessageBoxKeysFollowTheButtonsOfTheBox)
{
    start_probe("Box");
    Window box = find_probe_window(10000, box_caption);
    ASSERT_NE(box, 0u);
    press(box, XK_Return);
    ASSERT_TRUE(wait_for_line("probe: box 1"));
    box = find_probe_window(10000, "Probe box 2");
    ASSERT_NE(box, 0u);
    for (KeySym key : {XK_Tab, XK_Tab, XK_space})
        press(box, key);
    EXPECT_TRUE(wait_for_line("probe: help 321"));
    press(box, XK_Escape);
    EXPECT_TRUE(wait_for_line("probe: box 2"));
    box = find_probe_window(10000, "Probe box 3");
    ASSERT_NE(box, 0u);
    press(box, XK_Escape);
    press(box, XK_Return);
    EXPECT_TRUE(wait_for_line("probe: box 6"));
}

// The desktop sees UTF-8 with LF line ends; the other process reads Windows-1252 with CR LF again.
TEST_F(X11Display, TextCopiedInOneProcessIsPastedInAnother)
{
    start_probe("Copy");
    EXPECT_EQ(selection_as("UTF8_STRING"), "Fl\xC3\xA4" "che 5 m\xC2\xB2\n\xE2\x82\xAC 12");
    EXPECT_EQ(selection_as("STRING"), "Fl\xE4" "che 5 m\xB2\n? 12");
    EXPECT_EQ(selection_as("TIMESTAMP"), "(refused)");
    std::swap(probe, first_probe);
    std::swap(probe_output, first_probe_output);
    pending.clear();
    start_probe("Paste");
    EXPECT_TRUE(wait_for_line("probe: available 1"));
    EXPECT_TRUE(wait_for_line("probe: pasted 46 6c e4 63 68 65 20 35 20 6d b2 0d 0a 80 20 31 32 end"));
}

}  // namespace
