// Update regions, WM_PAINT generation and order, erasing, clipping of children and siblings,
// and scrolling of window contents.
#include "test_window_support.h"

#include "platform/internal/bridge.h"

namespace {

// Painting windows fill their update area with the colour in their user data and record
// what BeginPaint gave them.
struct paint_record {
    HWND window;
    RECT area;
    BOOL erase;
};
std::vector<paint_record> paints;

class Painting : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        paints.clear();
        react([](HWND w, UINT m, WPARAM, LPARAM, LRESULT& result) {
            if (m != WM_PAINT)
                return false;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w, &ps);
            paints.push_back({w, ps.rcPaint, ps.fErase});
            if (LONG_PTR colour = GetWindowLongPtr(w, GWLP_USERDATA)) {
                HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(colour));
                FillRect(dc, &ps.rcPaint, brush);
                DeleteObject(brush);
            }
            EndPaint(w, &ps);
            result = 0;
            return true;
        });
    }
    HWND painted(HWND window, COLORREF colour)
    {
        SetWindowLongPtr(window, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
        return window;
    }
    void register_brushed(const char* name, HBRUSH brush, UINT style = 0)
    {
        WNDCLASS wc{};
        wc.style = style;
        wc.lpfnWndProc = recording_proc;
        wc.hbrBackground = brush;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClass(&wc), 0);
    }
};

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF silver = RGB(192, 192, 192);

std::vector<HWND> painted_windows()
{
    std::vector<HWND> out;
    for (const auto& p : paints)
        out.push_back(p.window);
    return out;
}

TEST_F(Painting, PaintComesAfterPostedMessagesAndBeforeTimersWithTheBoundingRectangle)
{
    HWND w = top_level("", WS_POPUP | WS_VISIBLE, RECT{0, 0, 200, 100});
    plat_run_pending();
    message_log().clear();
    paints.clear();
    RECT a{10, 10, 20, 20}, b{50, 5, 60, 30};
    InvalidateRect(w, &a, FALSE);
    InvalidateRect(w, &b, FALSE);
    PostMessage(w, WM_USER, 0, 0);
    SetTimer(w, 1, 10, nullptr);
    plat_advance_clock(10);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
    plat_run_pending();
    EXPECT_EQ(sequence({WM_USER, WM_PAINT, WM_TIMER}), (std::vector<UINT>{WM_USER, WM_PAINT, WM_TIMER}));
    ASSERT_EQ(paints.size(), 1u);
    RECT expected{10, 5, 60, 30};
    EXPECT_TRUE(EqualRect(&paints[0].area, &expected));
    EXPECT_FALSE(paints[0].erase);
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
    // Validated areas need no paint; the rest still does.
    InvalidateRect(w, nullptr, FALSE);
    RECT left_half{0, 0, 100, 100};
    ValidateRect(w, &left_half);
    EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
    RECT right_half{100, 0, 200, 100};
    EXPECT_TRUE(EqualRect(&update, &right_half));
    ValidateRect(w, nullptr);
    paints.clear();
    plat_run_pending();
    EXPECT_TRUE(paints.empty());
}

TEST_F(Painting, EraseFillsWithTheClassBrushOrLeavesItToThePainter)
{
    register_brushed("Silver", CreateSolidBrush(silver));
    HWND brushed = CreateWindow("Silver", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND bare = top_level("", WS_POPUP | WS_VISIBLE, RECT{0, 0, 50, 50});
    plat_run_pending();
    EXPECT_EQ(plat_read_window_pixel(brushed, 25, 25), silver);
    paints.clear();
    InvalidateRect(brushed, nullptr, TRUE);
    InvalidateRect(bare, nullptr, TRUE);
    plat_run_pending();
    ASSERT_EQ(paints.size(), 2u);
    for (const auto& p : paints)
        EXPECT_EQ(p.erase, p.window == bare ? TRUE : FALSE);
    // Colour-index brushes work as in Win32 (index + 1).
    register_brushed("Window", reinterpret_cast<HBRUSH>(static_cast<intptr_t>(COLOR_WINDOW + 1)));
    HWND white = CreateWindow("Window", "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    painted(white, 0);
    InvalidateRect(white, nullptr, TRUE);
    UpdateWindow(white);
    EXPECT_EQ(plat_read_window_pixel(white, 5, 5), GetSysColor(COLOR_WINDOW));
}

TEST_F(Painting, ChildrenRepaintAfterAParentThatDoesNotClipThem)
{
    struct layout {
        DWORD parent_style;
        std::vector<int> expected;  // 0 = parent, 1 = child
        COLORREF child_pixel;
    };
    const layout cases[] = {
        {WS_POPUP | WS_VISIBLE, {0, 1}, red},
        {WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {0}, red},
    };
    for (const layout& c : cases) {
        HWND parent = painted(top_level("", c.parent_style, RECT{0, 0, 200, 200}), blue);
        HWND kid = painted(child(parent, 1, RECT{50, 50, 100, 100}), red);
        plat_run_pending();
        EXPECT_EQ(plat_read_window_pixel(kid, 10, 10), red);
        paints.clear();
        InvalidateRect(parent, nullptr, TRUE);
        plat_run_pending();
        std::vector<int> order;
        for (HWND h : painted_windows())
            order.push_back(h == kid ? 1 : 0);
        EXPECT_EQ(order, c.expected);
        // Either way the child is red at the end: repainted, or never painted over.
        EXPECT_EQ(plat_read_window_pixel(kid, 10, 10), c.child_pixel);
        EXPECT_EQ(plat_read_window_pixel(parent, 10, 10), blue);
        DestroyWindow(parent);
    }
}

TEST_F(Painting, SiblingsAboveAClipSiblingsWindowAreSpared)
{
    HWND parent = painted(top_level("", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, 200, 200}), blue);
    HWND top = painted(child(parent, 1, RECT{0, 0, 100, 100}), red);
    HWND under = painted(child(parent, 2, RECT{50, 50, 150, 150}, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS), silver);
    plat_run_pending();
    InvalidateRect(under, nullptr, FALSE);
    UpdateWindow(under);
    EXPECT_EQ(plat_read_window_pixel(top, 75, 75), red);     // the overlap stays the upper sibling's
    EXPECT_EQ(plat_read_window_pixel(under, 75, 75), silver);  // outside the overlap
}

TEST_F(Painting, UpdateWindowAndRedrawWindowPaintAtOnce)
{
    HWND parent = top_level("", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, 200, 200});
    HWND kid = child(parent, 1, RECT{0, 0, 50, 50});
    plat_run_pending();
    paints.clear();
    InvalidateRect(parent, nullptr, FALSE);
    EXPECT_TRUE(UpdateWindow(parent));
    EXPECT_EQ(painted_windows(), (std::vector<HWND>{parent}));
    paints.clear();
    RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(painted_windows(), (std::vector<HWND>{parent, kid}));
    paints.clear();
    RedrawWindow(kid, nullptr, nullptr, RDW_INTERNALPAINT);
    plat_run_pending();
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_TRUE(IsRectEmpty(&paints[0].area));
    // A hidden window gets no WM_PAINT until it shows; the parent repaints what it uncovered.
    ShowWindow(kid, SW_HIDE);
    paints.clear();
    plat_run_pending();
    EXPECT_EQ(painted_windows(), (std::vector<HWND>{parent}));
    paints.clear();
    InvalidateRect(kid, nullptr, TRUE);
    plat_run_pending();
    EXPECT_TRUE(paints.empty());
    ShowWindow(kid, SW_SHOWNA);
    plat_run_pending();
    EXPECT_EQ(painted_windows(), (std::vector<HWND>{kid}));
}

TEST_F(Painting, ResizingInvalidatesTheNewStripOrEverythingForRedrawClasses)
{
    register_brushed("Redraw", nullptr, CS_HREDRAW | CS_VREDRAW);
    HWND plain = top_level("", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
    HWND redraw = CreateWindow("Redraw", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    plat_run_pending();
    paints.clear();
    MoveWindow(plain, 0, 0, 150, 100, TRUE);
    MoveWindow(redraw, 0, 0, 150, 100, TRUE);
    plat_run_pending();
    ASSERT_EQ(paints.size(), 2u);
    RECT strip{100, 0, 150, 100}, all{0, 0, 150, 100};
    for (const auto& p : paints)
        EXPECT_TRUE(EqualRect(&p.area, p.window == plain ? &strip : &all));
}

TEST_F(Painting, ScrollingMovesPixelsAndInvalidatesTheUncoveredStrip)
{
    HWND w = top_level("", WS_POPUP | WS_VISIBLE, RECT{0, 0, 100, 100});
    plat_run_pending();
    // Rows 0-49 red, 50-99 blue.
    HDC dc = GetDC(w);
    RECT top_half{0, 0, 100, 50}, bottom_half{0, 50, 100, 100};
    HBRUSH r = CreateSolidBrush(red), b = CreateSolidBrush(blue);
    FillRect(dc, &top_half, r);
    FillRect(dc, &bottom_half, b);
    DeleteObject(r);
    DeleteObject(b);
    ReleaseDC(w, dc);
    paints.clear();
    RECT uncovered;
    EXPECT_EQ(ScrollWindowEx(w, 0, -30, nullptr, nullptr, nullptr, &uncovered, SW_INVALIDATE), SIMPLEREGION);
    RECT expected{0, 70, 100, 100};
    EXPECT_TRUE(EqualRect(&uncovered, &expected));
    // Row 49 (red) moved to row 19, row 50 (blue) to row 20.
    EXPECT_EQ(plat_read_window_pixel(w, 5, 19), red);
    EXPECT_EQ(plat_read_window_pixel(w, 5, 20), blue);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
    EXPECT_TRUE(EqualRect(&update, &expected));
    // Sideways by a scroll rectangle: only what lies inside it moves.
    RECT band{0, 0, 50, 100};
    EXPECT_TRUE(ScrollWindow(w, 10, 0, &band, &band));
    ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
    RECT bounding{0, 0, 100, 100};  // old strip plus the new one at the left
    EXPECT_TRUE(EqualRect(&update, &bounding));
}

std::string reported;
void keep_report(const char* text)
{
    reported = text;
}
void report_to_gtest(const char* text)
{
    ADD_FAILURE() << "platform: " << text;
}

TEST_F(Painting, AWindowThatNeverValidatesFailsInsteadOfHanging)
{
    struct lazy {
        static LRESULT CALLBACK proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
        {
            return m == WM_PAINT ? 0 : DefWindowProc(w, m, wp, lp);  // never calls BeginPaint
        }
    };
    WNDCLASS wc{};
    wc.lpfnWndProc = lazy::proc;
    wc.lpszClassName = "Lazy";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND w = CreateWindow("Lazy", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    plat_set_failure_handler(keep_report);
    reported.clear();
    InvalidateRect(w, nullptr, FALSE);
    plat_run_pending();
    plat_set_failure_handler(report_to_gtest);
    EXPECT_NE(reported.find("never empties"), std::string::npos);
    ValidateRect(w, nullptr);
}

TEST_F(Painting, WindowImagesFollowTheWindowSize)
{
    HWND w = top_level("", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{10, 10, 210, 110});
    cairo_surface_t* image = nullptr;
    RECT area;
    ASSERT_TRUE(plat_window_image(w, false, &image, &area));
    EXPECT_EQ(cairo_image_surface_get_width(image), 200);
    EXPECT_EQ(cairo_image_surface_get_height(image), 100);
    RECT whole{0, 0, 200, 100};
    EXPECT_TRUE(EqualRect(&area, &whole));
    ASSERT_TRUE(plat_window_image(w, true, &image, &area));
    RECT client{4, 23, 196, 96};
    EXPECT_TRUE(EqualRect(&area, &client));
    HWND kid = child(w, 1, RECT{5, 5, 25, 25});
    ASSERT_TRUE(plat_window_image(kid, true, &image, &area));
    RECT in_parent{9, 28, 29, 48};
    EXPECT_TRUE(EqualRect(&area, &in_parent));
    MoveWindow(w, 10, 10, 300, 150, TRUE);
    ASSERT_TRUE(plat_window_image(w, false, &image, &area));
    EXPECT_EQ(cairo_image_surface_get_width(image), 300);
    DestroyWindow(w);
    EXPECT_FALSE(plat_window_image(w, false, &image, &area));
}

}  // namespace
