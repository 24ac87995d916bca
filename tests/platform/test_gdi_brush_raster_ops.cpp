// The inverting raster operations work bit by bit on the image words, and a call lights each
// pixel the same number of times on every run, so drawing anything twice with R2_NOTXORPEN,
// R2_XORPEN or R2_NOT (or DSTINVERT) gives back the picture byte for byte: rubber-band lines and
// boxes are erased by drawing them again.
#include "tests/platform/test_gdi_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct figure {
    const char* name;
    std::function<void(HDC)> draw;
};

std::vector<figure> figures()
{
    return {
        {"line", [](HDC dc) { MoveToEx(dc, 2, 3, nullptr); LineTo(dc, 37, 21); }},
        {"polyline through a shared point", [](HDC dc) {
             // Crosses itself and comes back through its second point.
             POINT p[] = {{2, 2}, {20, 20}, {38, 2}, {2, 20}, {20, 20}, {20, 2}};
             Polyline(dc, p, 6);
         }},
        {"rectangle with brush", [](HDC dc) {
             SelectObject(dc, GetStockObject(GRAY_BRUSH));
             Rectangle(dc, 3, 4, 30, 20);
         }},
        {"polygon with brush", [](HDC dc) {
             SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
             POINT star[] = {{20, 1}, {30, 22}, {5, 8}, {35, 8}, {10, 22}};
             SetPolyFillMode(dc, WINDING);
             Polygon(dc, star, 5);
         }},
        {"ellipse", [](HDC dc) { Ellipse(dc, 4, 2, 33, 23); }},
        {"round rectangle", [](HDC dc) { RoundRect(dc, 4, 2, 33, 23, 9, 7); }},
        {"pie", [](HDC dc) { Pie(dc, 4, 2, 33, 23, 33, 12, 18, 0); }},
        {"wide pen", [](HDC dc) {
             HPEN pen = CreatePen(PS_SOLID, 5, RGB(0, 90, 200));
             HGDIOBJ old = SelectObject(dc, pen);
             POINT p[] = {{4, 4}, {30, 18}, {36, 3}};
             Polyline(dc, p, 3);
             SelectObject(dc, old);
             DeleteObject(pen);
         }},
        {"dashed pen with opaque gaps", [](HDC dc) {
             HPEN pen = CreatePen(PS_DASH, 0, RGB(200, 30, 0));
             HGDIOBJ old = SelectObject(dc, pen);
             SetBkColor(dc, RGB(10, 200, 60));
             Rectangle(dc, 1, 1, 39, 23);
             SelectObject(dc, old);
             DeleteObject(pen);
         }},
        {"hatched brush", [](HDC dc) {
             HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 255));
             HGDIOBJ old = SelectObject(dc, brush);
             Ellipse(dc, 2, 2, 38, 22);
             SelectObject(dc, old);
             DeleteObject(brush);
         }},
        {"InvertRect", [](HDC dc) { RECT r{5, 5, 25, 15}; InvertRect(dc, &r); }},
        {"PatBlt DSTINVERT", [](HDC dc) { PatBlt(dc, 10, 3, 20, 15, DSTINVERT); }},
        {"InvertRgn", [](HDC dc) {
             HRGN region = CreateEllipticRgn(3, 3, 30, 20);
             InvertRgn(dc, region);
             DeleteObject(region);
         }},
    };
}

TEST(GdiRasterOps, InvertingOperationsDrawnTwiceRestoreThePictureExactly)
{
    const int rops[] = {R2_NOTXORPEN, R2_XORPEN, R2_NOT};
    for (int rop : rops)
        for (const figure& f : figures()) {
            dib_canvas canvas(40, 24);
            for (int i = 0; i < 40 * 24; ++i)  // a picture with every bit pattern about
                canvas.bits[i] = (static_cast<uint32_t>(i) * 2654435761u) & 0xFFFFFF;
            std::vector<uint32_t> before(canvas.bits, canvas.bits + 40 * 24);
            // XOR with a black pen would change nothing: draw in a colour.
            SelectObject(canvas.dc, GetStockObject(DC_PEN));
            SetDCPenColor(canvas.dc, RGB(200, 100, 50));
            SetROP2(canvas.dc, rop);
            f.draw(canvas.dc);
            EXPECT_NE(std::vector<uint32_t>(canvas.bits, canvas.bits + 40 * 24), before) << f.name << " rop " << rop;
            f.draw(canvas.dc);
            EXPECT_EQ(std::vector<uint32_t>(canvas.bits, canvas.bits + 40 * 24), before) << f.name << " rop " << rop;
        }
}

TEST(GdiRasterOps, NotXorPenOnWhiteDrawsThePenColourOnceAndOnlyOnce)
{
    // NOT (pen XOR white) = pen: a shared end point lit twice would come back white.
    dib_canvas canvas(12, 12);
    SetROP2(canvas.dc, R2_NOTXORPEN);
    POINT p[] = {{1, 1}, {8, 1}, {8, 8}, {1, 8}, {1, 1}};
    Polyline(canvas.dc, p, 5);
    EXPECT_EQ(canvas.pixels_of(RGB(0, 0, 0)), frame_pixels(1, 1, 8, 8));
}

} // namespace
