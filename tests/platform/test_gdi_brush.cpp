// Hatched and pattern brushes: 8x8 cells repeated from the brush origin, hatch lines in the
// brush colour, the gaps in the background colour when OPAQUE and untouched when TRANSPARENT.
#include "tests/platform/test_gdi_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

const COLORREF red = RGB(255, 0, 0);
const COLORREF blue = RGB(0, 0, 255);
const COLORREF grey = RGB(128, 128, 128);
const COLORREF black = RGB(0, 0, 0);
const COLORREF white = RGB(255, 255, 255);

// The hatch lines, in cell coordinates (x, y) = (device - brush origin) mod 8.
bool on_line(int hatch, int x, int y)
{
    switch (hatch) {
    case HS_HORIZONTAL: return y == 0;
    case HS_VERTICAL: return x == 0;
    case HS_FDIAGONAL: return x == y;
    case HS_BDIAGONAL: return x + y == 7;
    case HS_CROSS: return x == 0 || y == 0;
    case HS_DIAGCROSS: return x == y || x + y == 7;
    }
    return false;
}

struct fill_case {
    const char* name;
    std::function<void(HDC, HBRUSH)> fill;  // covers [0,16) x [0,16)
};

std::vector<fill_case> fills()
{
    return {
        {"Rectangle", [](HDC dc, HBRUSH brush) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             HGDIOBJ old = SelectObject(dc, brush);
             Rectangle(dc, 0, 0, 17, 17);
             SelectObject(dc, old);
         }},
        {"Polygon", [](HDC dc, HBRUSH brush) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             HGDIOBJ old = SelectObject(dc, brush);
             POINT square[] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
             Polygon(dc, square, 4);
             SelectObject(dc, old);
         }},
        {"FillRgn", [](HDC dc, HBRUSH brush) {
             HRGN all = CreateRectRgn(0, 0, 16, 16);
             FillRgn(dc, all, brush);
             DeleteObject(all);
         }},
        {"FillRect", [](HDC dc, HBRUSH brush) {
             RECT all{0, 0, 16, 16};
             FillRect(dc, &all, brush);
         }},
        {"PatBlt", [](HDC dc, HBRUSH brush) {
             HGDIOBJ old = SelectObject(dc, brush);
             PatBlt(dc, 0, 0, 16, 16, PATCOPY);
             SelectObject(dc, old);
         }},
    };
}

TEST(GdiBrush, HatchesRepeatFromTheBrushOriginWithOpaqueOrTransparentGaps)
{
    const int hatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};
    for (int hatch : hatches)
        for (int mode : {OPAQUE, TRANSPARENT})
            for (const fill_case& f : fills()) {
                dib_canvas canvas(16, 16);
                RECT all{0, 0, 16, 16};
                FillRect(canvas.dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
                SetBrushOrgEx(canvas.dc, 3, 2, nullptr);
                SetBkColor(canvas.dc, blue);
                SetBkMode(canvas.dc, mode);
                HBRUSH brush = CreateHatchBrush(hatch, red);
                f.fill(canvas.dc, brush);
                pixel_set lines, gaps;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        (on_line(hatch, (x - 3 + 8) % 8, (y - 2 + 8) % 8) ? lines : gaps).insert({x, y});
                EXPECT_EQ(canvas.pixels_of(red), lines) << f.name << " hatch " << hatch << " mode " << mode;
                EXPECT_EQ(canvas.pixels_of(mode == OPAQUE ? blue : grey), gaps) << f.name << " hatch " << hatch;
                DeleteObject(brush);
            }
}

TEST(GdiBrush, HatchBrushRecordsAndTheBrushOrigin)
{
    LOGBRUSH log{BS_HATCHED, RGB(1, 2, 3), HS_DIAGCROSS};
    HBRUSH brush = CreateBrushIndirect(&log);
    LOGBRUSH back{};
    ASSERT_EQ(GetObject(brush, sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lbStyle, static_cast<UINT>(BS_HATCHED));
    EXPECT_EQ(back.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(back.lbHatch, static_cast<ULONG_PTR>(HS_DIAGCROSS));
    EXPECT_EQ(CreateHatchBrush(6, red), nullptr);
    DeleteObject(brush);

    dib_canvas canvas(4, 4);
    POINT previous{};
    ASSERT_TRUE(SetBrushOrgEx(canvas.dc, 5, 6, &previous));
    EXPECT_EQ(previous.x, 0);
    int saved = SaveDC(canvas.dc);
    SetBrushOrgEx(canvas.dc, 1, 1, nullptr);
    RestoreDC(canvas.dc, saved);
    POINT origin{};
    ASSERT_TRUE(GetBrushOrgEx(canvas.dc, &origin));
    EXPECT_EQ(origin.x, 5);
    EXPECT_EQ(origin.y, 6);
    EXPECT_FALSE(SetBrushOrgEx(nullptr, 0, 0, nullptr));
}

TEST(GdiBrush, PatternBrushesRepeatTheirBitmap)
{
    // A monochrome 8x8 checkerboard (rows padded to 16 bits): its black paints in the text
    // colour and its white in the background colour.
    uint8_t rows[16];
    for (int y = 0; y < 8; ++y) {
        rows[2 * y] = y % 2 ? 0x55 : 0xAA;  // first pixel of even rows is white (1)
        rows[2 * y + 1] = 0;
    }
    HBITMAP mono = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH checker = CreatePatternBrush(mono);
    ASSERT_NE(checker, nullptr);
    DeleteObject(mono);  // the brush keeps its own copy
    dib_canvas canvas(12, 12);
    SetTextColor(canvas.dc, red);
    SetBkColor(canvas.dc, blue);
    for (const fill_case& f : fills()) {
        f.fill(canvas.dc, checker);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(canvas.at(x, y), (x + y) % 2 ? red : blue) << f.name << " " << x << "," << y;
    }
    LOGBRUSH log{};
    GetObject(checker, sizeof log, &log);
    EXPECT_EQ(log.lbStyle, static_cast<UINT>(BS_PATTERN));
    DeleteObject(checker);

    // A packed 1-bit DIB keeps the colours of its own table: rows bottom-up, 4 bytes each.
    struct {
        BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 2, 2, 1, 1, BI_RGB, 0, 0, 0, 2, 0};
        RGBQUAD colours[2] = {{0, 0, 0, 0}, {0, 255, 0, 0}};
        uint8_t bits[8] = {0x40, 0, 0, 0, 0x80, 0, 0, 0};  // bottom row 0 1, top row 1 0
    } packed;
    HBRUSH dib = CreateDIBPatternBrushPt(&packed, DIB_RGB_COLORS);
    ASSERT_NE(dib, nullptr);
    dib_canvas small(4, 4);
    HRGN all = CreateRectRgn(0, 0, 4, 4);
    FillRgn(small.dc, all, dib);
    EXPECT_EQ(small.at(0, 0), RGB(0, 255, 0));
    EXPECT_EQ(small.at(1, 0), black);
    EXPECT_EQ(small.at(1, 1), RGB(0, 255, 0));
    EXPECT_EQ(small.at(2, 2), RGB(0, 255, 0));
    EXPECT_EQ(small.at(3, 2), black);
    EXPECT_EQ(CreateDIBPatternBrushPt(&packed, DIB_PAL_COLORS), nullptr);
    EXPECT_EQ(CreatePatternBrush(reinterpret_cast<HBITMAP>(all)), nullptr);
    DeleteObject(all);
    DeleteObject(dib);
}

TEST(GdiBrush, NullBrushPaintsNothingAnywhere)
{
    dib_canvas canvas(10, 10);
    SelectObject(canvas.dc, GetStockObject(NULL_PEN));
    SelectObject(canvas.dc, GetStockObject(NULL_BRUSH));
    Rectangle(canvas.dc, 0, 0, 10, 10);
    Ellipse(canvas.dc, 0, 0, 10, 10);
    POINT triangle[] = {{0, 0}, {9, 0}, {0, 9}};
    Polygon(canvas.dc, triangle, 3);
    HRGN all = CreateRectRgn(0, 0, 10, 10);
    PaintRgn(canvas.dc, all);
    EXPECT_EQ(canvas.not_white(), pixel_set{});
    EXPECT_EQ(canvas.at(5, 5), white);
    DeleteObject(all);
}

} // namespace
