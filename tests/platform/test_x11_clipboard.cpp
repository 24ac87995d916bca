// The clipboard between this program and other desktop programs under a private Xvfb: a bitmap
// copied in one of our processes is taken as "image/png" and "image/bmp" by another X client,
// answers larger than one request of the server go in INCR pieces, and a large text another
// program sends in pieces is pasted whole. Skipped without Xvfb.
#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/memory.h"
#include "platform/testing.h"
#include "test_png_support.h"
#include "tests/support/x11_display.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

// ---------------------------------------------------------------------------------------------
// Probes (run only in a child, which asks for the disabled test by name).

// The small bitmap: red, with a blue right half and a green pixel at (3, 2).
constexpr int small_width = 40, small_height = 30;
// The large one: 32-bit rows whose bytes together pass the server's 16 MB request limit.
constexpr int large_width = 2200, large_height = 2000;

uint32_t large_pixel(int x, int y)
{
    return static_cast<uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 3) & 0xFF) << 8 | ((x + y) & 0xFF));
}

HWND probe_window()
{
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.lpszClassName = "X11ClipboardProbe";
    RegisterClassEx(&wc);
    HWND window = CreateWindowEx(0, "X11ClipboardProbe", "Clipboard probe", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                 nullptr, nullptr, wc.hInstance, nullptr);
    SetTimer(window, 1, 30000, nullptr);  // the parent never finished: end rather than linger
    return window;
}

void serve_until_timer()
{
    std::printf("probe: ready\n");
    std::fflush(stdout);
    MSG msg{};
    while (GetMessage(&msg, nullptr, 0, 0) > 0 && msg.message != WM_TIMER)
        DispatchMessage(&msg);
}

HBITMAP small_bitmap()
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, small_width, small_height);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, small_width, small_height}, right{small_width / 2, 0, small_width, small_height};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &all, red);
    FillRect(dc, &right, blue);
    SetPixel(dc, 3, 2, RGB(0, 255, 0));
    SelectObject(dc, old);
    DeleteObject(red);
    DeleteObject(blue);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

HGLOBAL large_dib()
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = large_width;
    header.biHeight = large_height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    size_t bytes = sizeof header + static_cast<size_t>(large_width) * large_height * 4;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    auto* out = static_cast<uint8_t*>(GlobalLock(memory));
    std::memcpy(out, &header, sizeof header);
    auto* rows = reinterpret_cast<uint32_t*>(out + sizeof header);
    for (int y = 0; y < large_height; ++y)
        for (int x = 0; x < large_width; ++x)
            rows[static_cast<size_t>(large_height - 1 - y) * large_width + x] = large_pixel(x, y);
    GlobalUnlock(memory);
    return memory;
}

TEST(DISABLED_X11ClipboardProbe, CopySmallBitmap)
{
    HWND window = probe_window();
    ASSERT_TRUE(OpenClipboard(window));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, small_bitmap());
    CloseClipboard();
    serve_until_timer();
}

TEST(DISABLED_X11ClipboardProbe, CopyTextAndBitmap)
{
    HWND window = probe_window();
    ASSERT_TRUE(OpenClipboard(window));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 6);
    std::memcpy(GlobalLock(memory), "a\r\nbc", 6);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    SetClipboardData(CF_BITMAP, small_bitmap());
    CloseClipboard();
    serve_until_timer();
}

TEST(DISABLED_X11ClipboardProbe, CopyLargeDib)
{
    HWND window = probe_window();
    ASSERT_TRUE(OpenClipboard(window));
    EmptyClipboard();
    SetClipboardData(CF_DIB, large_dib());
    CloseClipboard();
    serve_until_timer();
}

TEST(DISABLED_X11ClipboardProbe, PasteSize)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    const char* text = static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT)));
    size_t length = text ? std::strlen(text) : 0;
    size_t lines = 0;
    for (size_t i = 0; i + 1 < length; ++i)
        lines += text[i] == '\r' && text[i + 1] == '\n';
    std::printf("probe: pasted %zu bytes %zu lines last %.6s\n", length, lines, length > 8 ? text + length - 8 : "");
    CloseClipboard();
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------------------------
// The parent: its own Xvfb and the probes as children.

class X11DisplayClipboard : public x11_display_test {
protected:
    X11DisplayClipboard() : x11_display_test("DISABLED_X11ClipboardProbe", "640x480x24")
    {
        line_timeout_ms = 20000;
    }

    void SetUp() override
    {
        x11_display_test::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display, window, PropertyChangeMask);
        clipboard = XInternAtom(display, "CLIPBOARD", False);
        property = XInternAtom(display, "TEST_PASTE", False);
        incr = XInternAtom(display, "INCR", False);
    }

    // Waits for an event of `type` on our window.
    // Up to 30 s: the owner builds a large image before it answers, slowly on a busy machine.
    bool next_event(int type, XEvent* e, const std::function<bool(const XEvent&)>& wanted = nullptr)
    {
        for (int i = 0; i < 3000; ++i) {
            while (XCheckTypedWindowEvent(display, window, type, e))
                if (!wanted || wanted(*e))
                    return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::string take_property(Atom* type)
    {
        int format;
        unsigned long count, after;
        unsigned char* bytes = nullptr;
        std::string data;
        if (XGetWindowProperty(display, window, property, 0, 1 << 24, True, AnyPropertyType, type, &format, &count,
                               &after, &bytes) == Success && bytes) {
            data.assign(reinterpret_cast<char*>(bytes), count * (format == 32 ? sizeof(long) : format / 8));
            XFree(bytes);
        }
        return data;
    }

    // The CLIPBOARD selection as `target`, as any X client asks for it (pieces put together);
    // "(refused)" or "(no answer)" otherwise. `pieces` counts the INCR pieces taken.
    std::string selection_as(const char* target, Atom* type_out = nullptr, int* pieces = nullptr)
    {
        XConvertSelection(display, clipboard, XInternAtom(display, target, False), property, window, CurrentTime);
        XFlush(display);
        XEvent e;
        if (!next_event(SelectionNotify, &e))
            return "(no answer)";
        if (e.xselection.property == None)
            return "(refused)";
        Atom type = None;
        std::string data = take_property(&type);
        if (type == incr) {
            data.clear();
            auto new_piece = [&](const XEvent& p) { return p.xproperty.atom == property && p.xproperty.state == PropertyNewValue; };
            while (true) {
                if (!next_event(PropertyNotify, &e, new_piece))
                    return "(piece missing)";
                std::string piece = take_property(&type);
                if (type == None)
                    continue;  // the event of the announcement, read already
                if (pieces)
                    ++*pieces;
                if (piece.empty())
                    break;
                data += piece;
            }
        }
        if (type_out)
            *type_out = type;
        return data;
    }

    Window window = 0;
    Atom clipboard = 0, property = 0, incr = 0;
};

std::vector<std::string> atom_names(Display* display, const std::string& list)
{
    std::vector<std::string> names;
    for (size_t i = 0; i + sizeof(long) <= list.size(); i += sizeof(long)) {
        long atom;
        std::memcpy(&atom, list.data() + i, sizeof atom);
        char* text = XGetAtomName(display, static_cast<Atom>(atom));
        names.push_back(text ? text : "?");
        if (text)
            XFree(text);
    }
    return names;
}

// A copied bitmap without text is offered as images only; the PNG holds its pixels.
TEST_F(X11DisplayClipboard, ACopiedBitmapIsTakenAsPngAndBmp)
{
    start_probe("CopySmallBitmap");
    Atom type = None;
    std::string targets = selection_as("TARGETS", &type);
    EXPECT_EQ(type, XA_ATOM);
    EXPECT_EQ(atom_names(display, targets), (std::vector<std::string>{"TARGETS", "image/png", "image/bmp"}));
    EXPECT_EQ(selection_as("UTF8_STRING"), "(refused)");

    std::string png = selection_as("image/png", &type);
    EXPECT_EQ(type, XInternAtom(display, "image/png", False));
    cairo_surface_t* image = png_image(png);
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << png.size() << " bytes: " << png.substr(0, 20);
    EXPECT_EQ(cairo_image_surface_get_width(image), small_width);
    EXPECT_EQ(cairo_image_surface_get_height(image), small_height);
    EXPECT_EQ(png_pixel(image, 0, 0), 0xFF0000u);
    EXPECT_EQ(png_pixel(image, 3, 2), 0x00FF00u);
    EXPECT_EQ(png_pixel(image, small_width - 1, small_height - 1), 0x0000FFu);
    cairo_surface_destroy(image);

    // A 24-bit DIB: rows of 120 bytes, bottom-up, so the file's last three bytes are the top
    // right pixel, blue (stored blue, green, red).
    std::string bmp = selection_as("image/bmp");
    ASSERT_EQ(bmp.size(), 14u + 40 + 120 * small_height);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(bmp.substr(bmp.size() - 3), std::string("\xFF\x00\x00", 3));
}

TEST_F(X11DisplayClipboard, TextAndBitmapCopiedTogetherAreBothOffered)
{
    start_probe("CopyTextAndBitmap");
    EXPECT_EQ(atom_names(display, selection_as("TARGETS")),
              (std::vector<std::string>{"TARGETS", "UTF8_STRING", "STRING", "TEXT", "image/png", "image/bmp"}));
    EXPECT_EQ(selection_as("UTF8_STRING"), "a\nbc");
    EXPECT_EQ(selection_as("image/bmp").size(), 14u + 40 + 120 * small_height);
}

// Xvfb takes at most 16 MB in one request: the 17.6 MB file goes in pieces, intact.
TEST_F(X11DisplayClipboard, ALargeBitmapGoesInPieces)
{
    ASSERT_LT(static_cast<size_t>(XExtendedMaxRequestSize(display)) * 4, 14u + 40 + size_t(large_width) * large_height * 4);
    start_probe("CopyLargeDib");
    int pieces = 0;
    Atom type = None;
    std::string bmp = selection_as("image/bmp", &type, &pieces);
    ASSERT_EQ(type, XInternAtom(display, "image/bmp", False));
    ASSERT_EQ(bmp.size(), 14u + 40 + size_t(large_width) * large_height * 4) << bmp.substr(0, 20);
    EXPECT_GT(pieces, 2);
    auto stored = [&](int x, int y) {
        uint32_t word;
        std::memcpy(&word, bmp.data() + 54 + (size_t(large_height - 1 - y) * large_width + x) * 4, 4);
        return word & 0xFFFFFF;
    };
    for (auto [x, y] : {std::pair{0, 0}, {1234, 567}, {large_width - 1, large_height - 1}, {17, large_height - 2}})
        EXPECT_EQ(stored(x, y), large_pixel(x, y)) << x << "," << y;
}

// Another program owns the selection and answers UTF8_STRING in INCR pieces of 64 KB, as it may
// for any size: the probe pastes the whole text with CR LF line ends.
TEST_F(X11DisplayClipboard, ALargeTextSentInPiecesIsPastedWhole)
{
    const int lines = 100000;
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "line " + std::to_string(i % 10) + "\n";
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    ASSERT_EQ(XGetSelectionOwner(display, clipboard), window);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False), targets = XInternAtom(display, "TARGETS", False);
    struct transfer {
        Window requestor = 0;
        Atom property = 0;
        size_t sent = 0;
        bool done = false;
    } piecewise;
    int pieces_written = 0;
    auto serve = [&]() {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == SelectionRequest) {
                const XSelectionRequestEvent& r = e.xselectionrequest;
                XEvent reply{};
                reply.xselection.type = SelectionNotify;
                reply.xselection.requestor = r.requestor;
                reply.xselection.selection = r.selection;
                reply.xselection.target = r.target;
                reply.xselection.time = r.time;
                reply.xselection.property = r.property;
                if (r.target == targets) {
                    Atom offered[] = {targets, utf8};
                    XChangeProperty(display, r.requestor, r.property, XA_ATOM, 32, PropModeReplace,
                                    reinterpret_cast<unsigned char*>(offered), 2);
                } else if (r.target == utf8) {
                    XSelectInput(display, r.requestor, PropertyChangeMask);
                    long size = static_cast<long>(text.size());
                    XChangeProperty(display, r.requestor, r.property, incr, 32, PropModeReplace,
                                    reinterpret_cast<unsigned char*>(&size), 1);
                    piecewise = transfer{r.requestor, r.property, 0, false};
                } else {
                    reply.xselection.property = None;
                }
                XSendEvent(display, r.requestor, False, NoEventMask, &reply);
            } else if (e.type == PropertyNotify && e.xproperty.window == piecewise.requestor &&
                       e.xproperty.atom == piecewise.property && e.xproperty.state == PropertyDelete &&
                       !piecewise.done) {
                size_t bytes = std::min<size_t>(65536, text.size() - piecewise.sent);
                XChangeProperty(display, piecewise.requestor, piecewise.property, utf8, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text.data() + piecewise.sent),
                                static_cast<int>(bytes));
                piecewise.sent += bytes;
                piecewise.done = bytes == 0;
                ++pieces_written;
            }
        }
        XFlush(display);
    };
    start_probe("PasteSize", false);
    std::string line;
    ASSERT_TRUE(wait_for_line("probe: pasted", &line, serve));
    EXPECT_EQ(line, "probe: pasted " + std::to_string(text.size() + lines) + " bytes " + std::to_string(lines) +
                        " lines last line 9");
    EXPECT_GT(pieces_written, 10);
    EXPECT_TRUE(piecewise.done);
}

}  // namespace
