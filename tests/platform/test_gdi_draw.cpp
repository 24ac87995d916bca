// Lines and shapes light the pixels the original lights: end pixels left out, right and bottom
// edges exclusive, pen outline and brush inside.
#include "tests/platform/test_gdi_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace {

const COLORREF black = RGB(0, 0, 0);
const COLORREF white = RGB(255, 255, 255);
const COLORREF grey = RGB(128, 128, 128);

struct line_case {
    const char* name;
    POINT from, to;
    std::vector<std::pair<int, int>> lit;
};

TEST(GdiDraw, OnePixelLinesLightBresenhamPixelsWithoutTheEndPixel)
{
    const line_case cases[] = {
        {"horizontal", {1, 1}, {6, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {"horizontal leftwards", {6, 1}, {1, 1}, {{6, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {"vertical", {2, 1}, {2, 5}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {"45 degrees", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"45 degrees reversed", {5, 5}, {1, 1}, {{5, 5}, {4, 4}, {3, 3}, {2, 2}}},
        // y = 0.4 x rounded: 0 0 1 1 2 2 2 3 3 4 (0.4*9 = 3.6).
        {"shallow", {0, 0}, {10, 4}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 4}}},
        // x = y / 3 rounded: 0 0 1 1 1 2 2 2 3.
        {"steep", {0, 0}, {3, 9}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {2, 7}, {3, 8}}},
        // Exactly half way (x = 2, y = 0.5) goes to the smaller coordinate.
        {"tie", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {"zero length", {3, 3}, {3, 3}, {}},
    };
    for (const line_case& c : cases) {
        dib_canvas canvas(16, 16);
        MoveToEx(canvas.dc, c.from.x, c.from.y, nullptr);
        EXPECT_TRUE(LineTo(canvas.dc, c.to.x, c.to.y));
        EXPECT_EQ(canvas.not_white(), pixel_set(c.lit.begin(), c.lit.end())) << c.name;
        POINT position{};
        GetCurrentPositionEx(canvas.dc, &position);
        EXPECT_EQ(position.x, c.to.x) << c.name;
        EXPECT_EQ(position.y, c.to.y) << c.name;
    }
}

TEST(GdiDraw, PolylineJoinsSegmentsAndLeavesOutItsLastPoint)
{
    dib_canvas canvas(12, 12);
    POINT points[] = {{1, 1}, {4, 1}, {4, 4}};
    ASSERT_TRUE(Polyline(canvas.dc, points, 3));
    EXPECT_EQ(canvas.not_white(), (pixel_set{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
    EXPECT_FALSE(Polyline(canvas.dc, points, 1));
}

TEST(GdiDraw, WidePenIsRoundAndCentredOnTheLine)
{
    dib_canvas canvas(20, 20);
    HPEN pen = CreatePen(PS_SOLID, 5, black);
    HGDIOBJ old = SelectObject(canvas.dc, pen);
    MoveToEx(canvas.dc, 5, 10, nullptr);
    LineTo(canvas.dc, 14, 10);
    // Five rows centred on y = 10; round caps reach 2 pixels beyond both ends on the axis only.
    for (int y = 8; y <= 12; ++y)
        EXPECT_EQ(canvas.at(9, y), black) << y;
    EXPECT_EQ(canvas.at(9, 7), white);
    EXPECT_EQ(canvas.at(9, 13), white);
    EXPECT_EQ(canvas.at(3, 10), black);
    EXPECT_EQ(canvas.at(16, 10), black);
    EXPECT_EQ(canvas.at(3, 8), white);  // not a square cap
    SelectObject(canvas.dc, old);
    DeleteObject(pen);
}

TEST(GdiDraw, DottedPenLeavesGapsOrFillsThemWithTheBackgroundWhenOpaque)
{
    dib_canvas canvas(14, 4);
    HPEN pen = CreatePen(PS_DOT, 0, black);
    HGDIOBJ old = SelectObject(canvas.dc, pen);
    SetBkColor(canvas.dc, grey);
    SetBkMode(canvas.dc, TRANSPARENT);
    MoveToEx(canvas.dc, 0, 1, nullptr);
    LineTo(canvas.dc, 12, 1);
    SetBkMode(canvas.dc, OPAQUE);
    MoveToEx(canvas.dc, 0, 2, nullptr);
    LineTo(canvas.dc, 12, 2);
    // Three on, three off.
    const COLORREF transparent_row[] = {black, black, black, white, white, white, black, black, black, white, white, white};
    const COLORREF opaque_row[] = {black, black, black, grey, grey, grey, black, black, black, grey, grey, grey};
    for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(canvas.at(x, 1), transparent_row[x]) << x;
        EXPECT_EQ(canvas.at(x, 2), opaque_row[x]) << x;
    }
    SelectObject(canvas.dc, old);
    DeleteObject(pen);
}

struct rectangle_case {
    const char* name;
    int pen;    // stock object
    int brush;  // stock object
    pixel_set black_pixels;
    pixel_set grey_pixels;
};

TEST(GdiDraw, RectangleOutlinesWithThePenAndFillsWithTheBrushRightBottomExclusive)
{
    // Rectangle(2, 2, 7, 6): columns 2..6, rows 2..5.
    const rectangle_case cases[] = {
        {"pen and brush", BLACK_PEN, GRAY_BRUSH, frame_pixels(2, 2, 6, 5), box_pixels(3, 3, 5, 4)},
        {"null brush", BLACK_PEN, NULL_BRUSH, frame_pixels(2, 2, 6, 5), {}},
        // Without a pen the filled area is one pixel smaller to the right and bottom.
        {"null pen", NULL_PEN, GRAY_BRUSH, {}, box_pixels(2, 2, 5, 4)},
        {"neither", NULL_PEN, NULL_BRUSH, {}, {}},
    };
    for (const rectangle_case& c : cases) {
        dib_canvas canvas(10, 10);
        SelectObject(canvas.dc, GetStockObject(c.pen));
        SelectObject(canvas.dc, GetStockObject(c.brush));
        ASSERT_TRUE(Rectangle(canvas.dc, 2, 2, 7, 6));
        EXPECT_EQ(canvas.pixels_of(black), c.black_pixels) << c.name;
        EXPECT_EQ(canvas.pixels_of(grey), c.grey_pixels) << c.name;
        pixel_set all = c.black_pixels;
        all.insert(c.grey_pixels.begin(), c.grey_pixels.end());
        EXPECT_EQ(canvas.not_white(), all) << c.name;
    }
}

TEST(GdiDraw, FillRectFrameRectAndInvertRectCoverTheRectangleLessRightAndBottom)
{
    dib_canvas canvas(10, 10);
    RECT r{2, 2, 7, 6};
    HBRUSH brush = CreateSolidBrush(grey);
    ASSERT_EQ(FillRect(canvas.dc, &r, brush), 1);
    EXPECT_EQ(canvas.not_white(), box_pixels(2, 2, 6, 5));
    FrameRect(canvas.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(canvas.pixels_of(black), frame_pixels(2, 2, 6, 5));
    RECT inner{3, 3, 6, 5};
    InvertRect(canvas.dc, &inner);  // grey 0x80 inverts to 0x7F
    EXPECT_EQ(canvas.pixels_of(RGB(127, 127, 127)), box_pixels(3, 3, 5, 4));
    // A system colour index plus one stands for its brush.
    FillRect(canvas.dc, &inner, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1)));
    EXPECT_EQ(canvas.at(3, 3), RGB(192, 192, 192));
    DeleteObject(brush);
}

TEST(GdiDraw, EllipseStaysInItsBoxTouchesEveryEdgeAndIsSymmetric)
{
    dib_canvas canvas(14, 12);
    SelectObject(canvas.dc, GetStockObject(GRAY_BRUSH));
    ASSERT_TRUE(Ellipse(canvas.dc, 1, 1, 11, 9));  // columns 1..10, rows 1..8
    pixel_set drawn = canvas.not_white();
    int left = 99, right = -1, top = 99, bottom = -1;
    for (auto [x, y] : drawn) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        EXPECT_TRUE(drawn.count({11 - x, y})) << "mirror of " << x << "," << y;
        EXPECT_TRUE(drawn.count({x, 9 - y})) << "mirror of " << x << "," << y;
    }
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 10);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 8);
    EXPECT_EQ(canvas.at(1, 1), white);  // corners stay out
    EXPECT_EQ(canvas.at(1, 4), black);  // the pen on the widest row
    EXPECT_EQ(canvas.at(5, 4), grey);   // the brush inside
}

TEST(GdiDraw, PolygonFillsPixelCentresInsideAndThePenClosesTheOutline)
{
    POINT square[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    {
        dib_canvas canvas(12, 12);
        SelectObject(canvas.dc, GetStockObject(NULL_PEN));
        SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
        ASSERT_TRUE(Polygon(canvas.dc, square, 4));
        EXPECT_EQ(canvas.not_white(), box_pixels(2, 2, 7, 7));
    }
    {
        dib_canvas canvas(12, 12);
        SelectObject(canvas.dc, GetStockObject(GRAY_BRUSH));
        ASSERT_TRUE(Polygon(canvas.dc, square, 4));
        EXPECT_EQ(canvas.pixels_of(black), frame_pixels(2, 2, 8, 8));
        EXPECT_EQ(canvas.pixels_of(grey), box_pixels(3, 3, 7, 7));
    }
}

TEST(GdiDraw, PolygonFillModeDecidesTheInsideOfOverlaps)
{
    // A star drawn as one self-crossing path: its centre is inside with WINDING only.
    POINT star[] = {{10, 1}, {15, 19}, {1, 7}, {19, 7}, {5, 19}};
    for (int mode : {ALTERNATE, WINDING}) {
        dib_canvas canvas(21, 21);
        SelectObject(canvas.dc, GetStockObject(NULL_PEN));
        SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
        SetPolyFillMode(canvas.dc, mode);
        Polygon(canvas.dc, star, 5);
        EXPECT_EQ(canvas.at(10, 11), mode == WINDING ? black : white) << mode;
        EXPECT_EQ(canvas.at(10, 4), black) << mode;  // a point of the star
    }
}

TEST(GdiDraw, ArcRunsCounterClockwiseFromStartToEnd)
{
    // Start on the right (3 o'clock), end at the top (12 o'clock): the upper right quarter.
    dib_canvas canvas(22, 22);
    ASSERT_TRUE(Arc(canvas.dc, 1, 1, 21, 21, 21, 11, 11, 0));
    pixel_set drawn = canvas.not_white();
    ASSERT_FALSE(drawn.empty());
    for (auto [x, y] : drawn) {
        EXPECT_GE(x, 10) << x << "," << y;
        EXPECT_LE(y, 11) << x << "," << y;
    }
    EXPECT_TRUE(drawn.count({20, 10}) || drawn.count({20, 11}));
    EXPECT_TRUE(drawn.count({10, 1}) || drawn.count({11, 1}));
    // Clockwise the same call draws the other three quarters.
    dib_canvas other(22, 22);
    SetArcDirection(other.dc, AD_CLOCKWISE);
    Arc(other.dc, 1, 1, 21, 21, 21, 11, 11, 0);
    EXPECT_EQ(other.at(1, 11), black);
    EXPECT_EQ(other.at(17, 4), white);
}

TEST(GdiDraw, PieFillsItsSectorAndChordItsSegment)
{
    dib_canvas pie(22, 22);
    SelectObject(pie.dc, GetStockObject(GRAY_BRUSH));
    ASSERT_TRUE(Pie(pie.dc, 1, 1, 21, 21, 21, 11, 11, 0));
    EXPECT_EQ(pie.at(14, 7), grey);   // inside the upper right quarter
    EXPECT_EQ(pie.at(6, 15), white);  // the opposite quarter
    EXPECT_EQ(pie.at(15, 11), black); // the radius to the start point

    dib_canvas chord(22, 22);
    SelectObject(chord.dc, GetStockObject(GRAY_BRUSH));
    ASSERT_TRUE(Chord(chord.dc, 1, 1, 21, 21, 21, 11, 11, 0));
    EXPECT_EQ(chord.at(17, 5), grey);   // between the arc and the chord
    EXPECT_EQ(chord.at(12, 9), white);  // the centre's side of the chord
}

TEST(GdiDraw, PixelsAndPatBltRasterOperations)
{
    dib_canvas canvas(8, 8);
    EXPECT_EQ(SetPixel(canvas.dc, 3, 4, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(canvas.dc, 3, 4), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(canvas.dc, 8, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(canvas.dc, -1, 0, black), CLR_INVALID);

    SelectObject(canvas.dc, GetStockObject(GRAY_BRUSH));
    PatBlt(canvas.dc, 0, 0, 2, 2, PATCOPY);
    EXPECT_EQ(canvas.pixels_of(grey), box_pixels(0, 0, 1, 1));
    PatBlt(canvas.dc, 0, 0, 1, 1, DSTINVERT);
    EXPECT_EQ(canvas.at(0, 0), RGB(127, 127, 127));
    PatBlt(canvas.dc, 1, 0, 1, 1, PATINVERT);  // grey ^ grey
    EXPECT_EQ(canvas.at(1, 0), black);
    PatBlt(canvas.dc, 0, 1, 2, 1, BLACKNESS);
    EXPECT_EQ(canvas.at(0, 1), black);
    SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    PatBlt(canvas.dc, 4, 4, -2, -2, PATCOPY);  // negative sizes reach up and left of (4, 4)
    EXPECT_EQ(canvas.pixels_of(black), (pixel_set{{0, 1}, {1, 0}, {1, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}}));
    EXPECT_EQ(canvas.at(3, 4), RGB(10, 20, 30));
}

TEST(GdiDraw, NotXorPenDrawnTwiceRestoresThePixels)
{
    dib_canvas canvas(12, 12);
    RECT r{0, 0, 12, 6};
    FillRect(canvas.dc, &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    SetROP2(canvas.dc, R2_NOTXORPEN);
    for (int pass = 0; pass < 2; ++pass) {
        MoveToEx(canvas.dc, 1, 1, nullptr);
        LineTo(canvas.dc, 10, 10);
        if (pass == 0) {
            EXPECT_EQ(canvas.at(2, 2), RGB(127, 127, 127));  // not (black xor grey)
        }
    }
    EXPECT_EQ(canvas.pixels_of(grey), box_pixels(0, 0, 11, 5));
    EXPECT_EQ(canvas.not_white(), box_pixels(0, 0, 11, 5));
}

TEST(GdiDraw, OriginsAndClipRectangleMoveAndLimitOutput)
{
    dib_canvas canvas(12, 12);
    SetViewportOrgEx(canvas.dc, 4, 3, nullptr);
    SetWindowOrgEx(canvas.dc, 1, 1, nullptr);  // logical (1,1) lands on device (4,3)
    SetPixel(canvas.dc, 1, 1, black);
    EXPECT_EQ(canvas.pixels_of(black), (pixel_set{{4, 3}}));
    SetViewportOrgEx(canvas.dc, 0, 0, nullptr);
    SetWindowOrgEx(canvas.dc, 0, 0, nullptr);

    EXPECT_EQ(IntersectClipRect(canvas.dc, 2, 2, 6, 6), SIMPLEREGION);
    RECT all{0, 0, 12, 12};
    FillRect(canvas.dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(canvas.pixels_of(grey), box_pixels(2, 2, 5, 5));
    RECT box{};
    EXPECT_EQ(GetClipBox(canvas.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.right, 6);
    SelectClipRgn(canvas.dc, nullptr);
    EXPECT_EQ(GetClipBox(canvas.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 12);
    EXPECT_EQ(box.bottom, 12);
}

TEST(GdiDraw, StaleDcFailsEveryCall)
{
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(DeleteDC(dc));
    RECT r{0, 0, 2, 2};
    POINT p[2] = {{0, 0}, {1, 1}};
    EXPECT_FALSE(LineTo(dc, 1, 1));
    EXPECT_FALSE(Rectangle(dc, 0, 0, 2, 2));
    EXPECT_FALSE(Polygon(dc, p, 2));
    EXPECT_EQ(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
    EXPECT_FALSE(DeleteDC(dc));
}

} // namespace
