// Mapping modes: device = (logical - window origin) x viewport extent / window extent + viewport
// origin, rounded to the nearest pixel; the screen and memory DCs have 96 pixels per inch.
#include "tests/platform/test_gdi_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const COLORREF black = RGB(0, 0, 0);

POINT to_device(HDC dc, int x, int y)
{
    POINT p{x, y};
    EXPECT_TRUE(LPtoDP(dc, &p, 1));
    return p;
}

TEST(GdiMapping, IsotropicPageOf650UnitsPutsALineAtTheHandComputedPixels)
{
    // A letter page at 96 dpi (816 x 1056) whose printable area is 768 x 1008 from (24, 24). The
    // program maps 650 x 650 logical units onto it isotropically: the taller extent shrinks to
    // 650 x 768 / 650 = 768, one unit being 768 / 650 = 1.1815 pixels both ways.
    dib_canvas page(816, 1056);
    HDC dc = page.dc;
    EXPECT_EQ(SetMapMode(dc, MM_ISOTROPIC), MM_TEXT);
    SetWindowExtEx(dc, 650, 650, nullptr);
    SetViewportExtEx(dc, 768, 1008, nullptr);
    SetViewportOrgEx(dc, 24, 24, nullptr);
    SIZE window{}, viewport{};
    GetWindowExtEx(dc, &window);
    GetViewportExtEx(dc, &viewport);
    EXPECT_EQ(window.cx, 650);
    EXPECT_EQ(window.cy, 650);
    EXPECT_EQ(viewport.cx, 768);
    EXPECT_EQ(viewport.cy, 768);

    // The program's own conversion from the extents read back: x * 768 / 650 + 0.499, truncated.
    // x = 100 -> 118.15 -> 118; y = 325 -> 384; y = 0 -> 0; the end y = 650 -> 768 (left out).
    MoveToEx(dc, 100, 0, nullptr);
    LineTo(dc, 100, 650);
    MoveToEx(dc, 0, 325, nullptr);
    LineTo(dc, 650, 325);  // x 0 .. 767
    pixel_set expected;
    for (int y = 0; y < 768; ++y)
        expected.insert({24 + 118, 24 + y});
    for (int x = 0; x < 768; ++x)
        expected.insert({24 + x, 24 + 384});
    EXPECT_EQ(page.pixels_of(black), expected);

    // A point: 333 -> 393.45 -> 393, 444 -> 524.6 -> 525.
    POINT p = to_device(dc, 333, 444);
    EXPECT_EQ(p.x, 24 + 393);
    EXPECT_EQ(p.y, 24 + 525);
    POINT back = p;
    DPtoLP(dc, &back, 1);
    EXPECT_EQ(back.x, 333);  // 393 * 650 / 768 = 332.6
    EXPECT_EQ(back.y, 444);  // 525 * 650 / 768 = 444.3

    // A wider than tall viewport shrinks across instead.
    SetViewportExtEx(dc, 1008, 768, nullptr);
    GetViewportExtEx(dc, &viewport);
    EXPECT_EQ(viewport.cx, 768);
    EXPECT_EQ(viewport.cy, 768);
}

TEST(GdiMapping, FixedModesUseThePixelsPerInchWithYUpwards)
{
    struct mode_case {
        int mode;
        int per_inch;  // logical units per inch
    };
    const mode_case modes[] = {{MM_TEXT, 96}, {MM_LOMETRIC, 254}, {MM_HIMETRIC, 2540}, {MM_LOENGLISH, 100},
                               {MM_HIENGLISH, 1000}, {MM_TWIPS, 1440}};
    dib_canvas canvas(4, 4);
    for (const mode_case& m : modes) {
        SetMapMode(canvas.dc, m.mode);
        EXPECT_EQ(GetMapMode(canvas.dc), m.mode);
        int up = m.mode == MM_TEXT ? 1 : -1;
        POINT inch = to_device(canvas.dc, m.per_inch, up * m.per_inch);
        EXPECT_EQ(inch.x, 96) << m.mode;
        EXPECT_EQ(inch.y, 96) << m.mode;
        POINT half = to_device(canvas.dc, m.per_inch / 2, up * m.per_inch / 2);
        EXPECT_EQ(half.x, 48) << m.mode;
        EXPECT_EQ(half.y, 48) << m.mode;
        // Their extents are fixed.
        EXPECT_TRUE(SetWindowExtEx(canvas.dc, 7, 7, nullptr));
        EXPECT_EQ(to_device(canvas.dc, m.per_inch, 0).x, 96) << m.mode;
    }
    // Rounded to the nearest pixel: 10 x 96 / 254 = 3.78 -> 4, 7 x 96 / 1440 = 0.47 -> 0.
    SetMapMode(canvas.dc, MM_LOMETRIC);
    EXPECT_EQ(to_device(canvas.dc, 10, -10).x, 4);
    EXPECT_EQ(to_device(canvas.dc, 10, -10).y, 4);
    SetMapMode(canvas.dc, MM_TWIPS);
    EXPECT_EQ(to_device(canvas.dc, 7, 0).x, 0);
    SIZE extent{};
    SetMapMode(canvas.dc, MM_LOMETRIC);
    GetViewportExtEx(canvas.dc, &extent);
    EXPECT_EQ(extent.cy, -96);
    SetMapMode(canvas.dc, MM_TEXT);
    GetViewportExtEx(canvas.dc, &extent);
    EXPECT_EQ(extent.cx, 1);
    EXPECT_EQ(extent.cy, 1);
    EXPECT_EQ(SetMapMode(canvas.dc, 9), 0);
    EXPECT_EQ(SetMapMode(nullptr, MM_TEXT), 0);
}

TEST(GdiMapping, AnisotropicExtentsScaleEachAxisAndConvertBothWays)
{
    dib_canvas canvas(4, 4);
    HDC dc = canvas.dc;
    SetMapMode(dc, MM_ANISOTROPIC);
    EXPECT_FALSE(SetWindowExtEx(dc, 0, 5, nullptr));
    SIZE previous{};
    ASSERT_TRUE(SetWindowExtEx(dc, 10, -20, &previous));
    EXPECT_EQ(previous.cx, 1);  // kept from MM_TEXT
    ASSERT_TRUE(SetViewportExtEx(dc, 30, 40, nullptr));
    SetWindowOrgEx(dc, 2, 0, nullptr);
    SetViewportOrgEx(dc, 1, 100, nullptr);
    // x: (5 - 2) x 30 / 10 + 1 = 10; y: 5 x 40 / (-20) + 100 = 90.
    POINT points[2] = {{5, 5}, {0, 0}};
    ASSERT_TRUE(LPtoDP(dc, points, 2));
    EXPECT_EQ(points[0].x, 10);
    EXPECT_EQ(points[0].y, 90);
    EXPECT_EQ(points[1].x, -5);
    EXPECT_EQ(points[1].y, 100);
    ASSERT_TRUE(DPtoLP(dc, points, 2));
    EXPECT_EQ(points[0].x, 5);
    EXPECT_EQ(points[0].y, 5);

    ASSERT_TRUE(ScaleViewportExtEx(dc, 2, 3, 1, 2, &previous));
    EXPECT_EQ(previous.cx, 30);
    SIZE now{};
    GetViewportExtEx(dc, &now);
    EXPECT_EQ(now.cx, 20);
    EXPECT_EQ(now.cy, 20);
    EXPECT_FALSE(ScaleWindowExtEx(dc, 1, 0, 1, 1, nullptr));
    EXPECT_FALSE(LPtoDP(nullptr, points, 1));
}

TEST(GdiMapping, PenWidthsFontHeightsAndClipsScaleWithTheMapping)
{
    dib_canvas canvas(90, 60);
    HDC dc = canvas.dc;
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, 3, 3, nullptr);  // three pixels per unit

    // A one-unit pen is three pixels across, centred on the line; width 0 stays one pixel.
    HPEN pen = CreatePen(PS_SOLID, 1, black);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    MoveToEx(dc, 2, 7, nullptr);  // device y = 21
    LineTo(dc, 20, 7);
    EXPECT_EQ(canvas.at(30, 19), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(30, 20), black);
    EXPECT_EQ(canvas.at(30, 22), black);
    EXPECT_EQ(canvas.at(30, 23), RGB(255, 255, 255));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveToEx(dc, 2, 10, nullptr);
    LineTo(dc, 20, 10);
    EXPECT_EQ(canvas.at(30, 30), black);
    EXPECT_EQ(canvas.at(30, 29), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(30, 31), RGB(255, 255, 255));
    SelectObject(dc, old_pen);
    DeleteObject(pen);

    // Clip rectangles are logical; the clip box reads back in logical units.
    EXPECT_EQ(IntersectClipRect(dc, 1, 1, 3, 3), SIMPLEREGION);
    RECT all{0, 0, 30, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(canvas.pixels_of(RGB(128, 128, 128)), box_pixels(3, 3, 8, 8));
    RECT box{};
    GetClipBox(dc, &box);
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.right, 3);
    SelectClipRgn(dc, nullptr);
    GetClipBox(dc, &box);
    EXPECT_EQ(box.right, 30);
    EXPECT_EQ(box.bottom, 20);
}

TEST(GdiMapping, TextIsMeasuredInLogicalUnitsAndDrawnScaled)
{
    // Arial at an em of 10 units: "Hello" is 4667 x 10 / 2048 = 22.79 units, the cell 9 + 2 = 11
    // units high. Three pixels per unit draw the cell 68.36 pixels across and 33 down.
    dib_canvas canvas(90, 50);
    HDC dc = canvas.dc;
    HFONT font = CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    SIZE plain{};
    GetTextExtentPoint32(dc, "Hello", 5, &plain);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, 3, 3, nullptr);
    SIZE scaled{};
    GetTextExtentPoint32(dc, "Hello", 5, &scaled);
    EXPECT_EQ(scaled.cx, plain.cx);
    EXPECT_EQ(scaled.cx, 23);
    EXPECT_EQ(scaled.cy, 11);

    SetBkColor(dc, black);
    TextOut(dc, 2, 2, "Hello", 5);
    pixel_set lit = canvas.not_white();
    ASSERT_FALSE(lit.empty());
    EXPECT_EQ(lit, box_pixels(6, 6, 73, 38));  // x from 6 to 6 + 68.36, 33 rows from 6
    SelectObject(dc, old);
    DeleteObject(font);
}

} // namespace

namespace {

// With a y-up mapping a PatBlt of positive height covers the area above its corner.
TEST(GdiMapping, PatBltFollowsAYUpMapping)
{
    dib_canvas canvas(8, 8);
    SetMapMode(canvas.dc, MM_ANISOTROPIC);
    SetWindowExtEx(canvas.dc, 1, 1, nullptr);
    SetViewportExtEx(canvas.dc, 1, -1, nullptr);
    SetViewportOrgEx(canvas.dc, 0, 8, nullptr);
    // Logical (2,2)-(5,5) is device x 2..4, y 3..5 (8 - 5 = 3 to 8 - 2 = 6, exclusive).
    EXPECT_TRUE(PatBlt(canvas.dc, 2, 2, 3, 3, BLACKNESS));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool inside = x >= 2 && x < 5 && y >= 3 && y < 6;
            EXPECT_EQ(canvas.bits[y * 8 + x] & 0xFFFFFF, inside ? 0u : 0xFFFFFFu) << x << "," << y;
        }
}

} // namespace
