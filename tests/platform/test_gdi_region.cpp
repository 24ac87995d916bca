// Regions are exact sets of pixels: combined by the five modes, made from polygons with the same
// pixels a polygon fill lights, and selected as clip regions that every drawing call keeps to.
#include "tests/platform/test_gdi_support.h"
#include "platform/internal/bridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const COLORREF black = RGB(0, 0, 0);
const COLORREF white = RGB(255, 255, 255);
const COLORREF red = RGB(255, 0, 0);

pixel_set region_pixels(HRGN region, int width, int height)
{
    pixel_set inside;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (PtInRegion(region, x, y))
                inside.insert({x, y});
    return inside;
}

pixel_set pixels_where(int width, int height, const std::function<bool(int, int)>& wanted)
{
    pixel_set set;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (wanted(x, y))
                set.insert({x, y});
    return set;
}

// Every way of covering the whole canvas in black, each through its own drawing path.
struct cover_case {
    const char* name;
    std::function<void(HDC)> cover;
};

std::vector<cover_case> covers()
{
    return {
        {"FillRect", [](HDC dc) { RECT all{0, 0, 16, 16}; FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); }},
        {"Rectangle", [](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             Rectangle(dc, 0, 0, 17, 17);
         }},
        {"Polygon", [](HDC dc) {
             SelectObject(dc, GetStockObject(NULL_PEN));
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             POINT square[] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
             Polygon(dc, square, 4);
         }},
        {"LineTo", [](HDC dc) {
             for (int y = 0; y < 16; ++y) {
                 MoveToEx(dc, 0, y, nullptr);
                 LineTo(dc, 16, y);
             }
         }},
        {"BitBlt", [](HDC dc) {
             dib_canvas source(16, 16);
             PatBlt(source.dc, 0, 0, 16, 16, BLACKNESS);
             BitBlt(dc, 0, 0, 16, 16, source.dc, 0, 0, SRCCOPY);
         }},
        {"ExtTextOut opaque", [](HDC dc) {
             SetBkColor(dc, black);
             RECT all{0, 0, 16, 16};
             ExtTextOut(dc, 0, 0, ETO_OPAQUE, &all, "", 0, nullptr);
         }},
    };
}

TEST(GdiRegion, CombinedRegionsClipEveryDrawingCallToTheirPixels)
{
    // A = [2,10) x [2,10), B = [6,14) x [6,14): overlap [6,10) x [6,10).
    struct mode_case {
        int mode;
        int complexity;
        bool (*inside)(bool in_a, bool in_b);
    };
    const mode_case modes[] = {
        {RGN_AND, SIMPLEREGION, [](bool a, bool b) { return a && b; }},
        {RGN_OR, COMPLEXREGION, [](bool a, bool b) { return a || b; }},
        {RGN_XOR, COMPLEXREGION, [](bool a, bool b) { return a != b; }},
        {RGN_DIFF, COMPLEXREGION, [](bool a, bool b) { return a && !b; }},
        {RGN_COPY, SIMPLEREGION, [](bool a, bool) { return a; }},
    };
    HRGN a = CreateRectRgn(2, 2, 10, 10);
    HRGN b = CreateRectRgn(6, 6, 14, 14);
    for (const mode_case& m : modes) {
        HRGN combined = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(combined, a, b, m.mode), m.complexity) << m.mode;
        pixel_set expected = pixels_where(16, 16, [&](int x, int y) {
            return m.inside(x >= 2 && x < 10 && y >= 2 && y < 10, x >= 6 && x < 14 && y >= 6 && y < 14);
        });
        EXPECT_EQ(region_pixels(combined, 16, 16), expected) << m.mode;
        for (const cover_case& c : covers()) {
            dib_canvas canvas(16, 16);
            EXPECT_EQ(SelectClipRgn(canvas.dc, combined), m.complexity);
            c.cover(canvas.dc);
            EXPECT_EQ(canvas.pixels_of(black), expected) << c.name << " mode " << m.mode;
            EXPECT_EQ(canvas.not_white(), expected) << c.name << " mode " << m.mode;
        }
        DeleteObject(combined);
    }
    DeleteObject(a);
    DeleteObject(b);
}

TEST(GdiRegion, TextKeepsToTheClipRegion)
{
    dib_canvas canvas(60, 40);
    HRGN left = CreateRectRgn(0, 0, 20, 40);
    HRGN right = CreateRectRgn(40, 0, 60, 40);
    CombineRgn(left, left, right, RGN_OR);
    SelectClipRgn(canvas.dc, left);
    HFONT font = CreateFont(-40, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    TextOut(canvas.dc, 0, 0, "MMMM", 4);
    pixel_set lit = canvas.not_white();
    EXPECT_FALSE(lit.empty());
    for (auto [x, y] : lit)
        EXPECT_TRUE(x < 20 || x >= 40) << x << "," << y;
    SelectObject(canvas.dc, old);
    DeleteObject(font);
    DeleteObject(left);
    DeleteObject(right);
}

TEST(GdiRegion, PolygonRegionsLightThePolygonFillsPixelsUnderBothFillModes)
{
    // A five-pointed star drawn in one stroke: its centre pentagon is wound twice.
    POINT star[5];
    for (int k = 0; k < 5; ++k) {
        double angle = (90 + 144 * k) * 3.14159265358979323846 / 180;
        star[k] = POINT{static_cast<LONG>(std::lround(20 + 18 * std::cos(angle))), static_cast<LONG>(std::lround(20 - 18 * std::sin(angle)))};
    }
    for (int mode : {ALTERNATE, WINDING}) {
        HRGN region = CreatePolygonRgn(star, 5, mode);
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(PtInRegion(region, 20, 20), mode == WINDING) << mode;
        EXPECT_TRUE(PtInRegion(region, 20, 4)) << mode;  // the top point's arm
        dib_canvas canvas(41, 41);
        SetPolyFillMode(canvas.dc, mode);
        SelectObject(canvas.dc, GetStockObject(NULL_PEN));
        SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
        Polygon(canvas.dc, star, 5);
        EXPECT_EQ(region_pixels(region, 41, 41), canvas.pixels_of(black)) << mode;

        dib_canvas filled(41, 41);
        FillRgn(filled.dc, region, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EXPECT_EQ(filled.pixels_of(black), canvas.pixels_of(black)) << mode;
        DeleteObject(region);
    }
    POINT two[] = {{0, 0}, {4, 4}};
    EXPECT_EQ(CreatePolygonRgn(two, 2, 3), nullptr);  // no such fill mode
    EXPECT_EQ(CreatePolygonRgn(two, 1, WINDING), nullptr);
    // Taller than any device: refused rather than scanned row by row.
    POINT tall[] = {{0, -1000000000}, {5, 1000000000}, {0, 1000000000}};
    EXPECT_EQ(CreatePolygonRgn(tall, 3, WINDING), nullptr);
    EXPECT_EQ(CreateEllipticRgn(0, -1000000000, 10, 1000000000), nullptr);
}

TEST(GdiRegion, ShapesQueriesAndCanonicalEquality)
{
    HRGN box = CreateRectRgn(5, 6, 1, 2);  // corners in either order
    RECT r{};
    EXPECT_EQ(GetRgnBox(box, &r), SIMPLEREGION);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.right, 5);
    EXPECT_EQ(r.bottom, 6);
    EXPECT_TRUE(PtInRegion(box, 1, 2));
    EXPECT_TRUE(PtInRegion(box, 4, 5));
    EXPECT_FALSE(PtInRegion(box, 5, 5));  // right and bottom are outside
    EXPECT_FALSE(PtInRegion(box, 4, 6));
    RECT touching{5, 0, 9, 9}, crossing{4, 0, 9, 3};
    EXPECT_FALSE(RectInRegion(box, &touching));
    EXPECT_TRUE(RectInRegion(box, &crossing));
    EXPECT_EQ(OffsetRgn(box, 10, -2), SIMPLEREGION);
    GetRgnBox(box, &r);
    EXPECT_EQ(r.left, 11);
    EXPECT_EQ(r.top, 0);
    EXPECT_TRUE(SetRectRgn(box, 3, 3, 3, 9));
    EXPECT_EQ(GetRgnBox(box, &r), NULLREGION);
    EXPECT_EQ(r.right, 0);

    // The same set built two ways compares equal: XOR against (A OR B) less (A AND B).
    HRGN a = CreateRectRgn(0, 0, 8, 8), b = CreateEllipticRgn(4, 2, 14, 12);
    HRGN x = CreateRectRgn(0, 0, 0, 0), both = CreateRectRgn(0, 0, 0, 0), either = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(x, a, b, RGN_XOR);
    CombineRgn(both, a, b, RGN_AND);
    CombineRgn(either, a, b, RGN_OR);
    EXPECT_EQ(CombineRgn(either, either, both, RGN_DIFF), COMPLEXREGION);
    EXPECT_TRUE(EqualRgn(x, either));
    EXPECT_FALSE(EqualRgn(x, a));
    EXPECT_EQ(CombineRgn(x, x, x, RGN_XOR), NULLREGION);

    // Several polygons at once: a square inside a square is a frame under ALTERNATE and the
    // whole outer square under WINDING when both run the same way.
    POINT squares[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {3, 3}, {7, 3}, {7, 7}, {3, 7}};
    INT counts[] = {4, 4};
    HRGN frame = CreatePolyPolygonRgn(squares, counts, 2, ALTERNATE);
    HRGN filled = CreatePolyPolygonRgn(squares, counts, 2, WINDING);
    EXPECT_EQ(region_pixels(frame, 12, 12), pixels_where(12, 12, [](int x, int y) {
        return x < 10 && y < 10 && !(x >= 3 && x < 7 && y >= 3 && y < 7);
    }));
    EXPECT_EQ(region_pixels(filled, 12, 12), box_pixels(0, 0, 9, 9));
    DeleteObject(frame);
    DeleteObject(filled);

    // An elliptic region is the pixels Ellipse lights.
    dib_canvas canvas(16, 16);
    SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    Ellipse(canvas.dc, 4, 2, 14, 12);
    EXPECT_EQ(region_pixels(b, 16, 16), canvas.pixels_of(black));

    for (HRGN h : {box, a, b, x, both, either})
        EXPECT_TRUE(DeleteObject(h));
}

TEST(GdiRegion, StaleAndWrongHandlesFail)
{
    HRGN region = CreateRectRgn(0, 0, 4, 4);
    HRGN stale = CreateRectRgn(0, 0, 4, 4);
    EXPECT_EQ(GetObjectType(region), static_cast<DWORD>(OBJ_REGION));
    ASSERT_TRUE(DeleteObject(stale));
    HRGN brush = reinterpret_cast<HRGN>(GetStockObject(BLACK_BRUSH));
    RECT r{};
    EXPECT_EQ(CombineRgn(region, stale, region, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(stale, region, region, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(region, brush, region, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(region, region, region, 6), ERROR);
    EXPECT_EQ(CombineRgn(region, region, nullptr, RGN_COPY), SIMPLEREGION);  // the second is unused
    EXPECT_EQ(GetRgnBox(stale, &r), ERROR);
    EXPECT_EQ(OffsetRgn(stale, 1, 1), ERROR);
    EXPECT_FALSE(PtInRegion(stale, 1, 1));
    EXPECT_FALSE(SetRectRgn(stale, 0, 0, 1, 1));
    EXPECT_EQ(EqualRgn(stale, region), ERROR);
    dib_canvas canvas(4, 4);
    EXPECT_EQ(SelectClipRgn(canvas.dc, stale), ERROR);
    EXPECT_FALSE(FillRgn(canvas.dc, stale, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    EXPECT_FALSE(FillRgn(canvas.dc, region, reinterpret_cast<HBRUSH>(region)));
    EXPECT_FALSE(InvertRgn(canvas.dc, stale));
    EXPECT_EQ(canvas.not_white(), pixel_set{});
    DeleteObject(region);
}

TEST(GdiRegion, ClipCallsCombineWithTheCurrentClip)
{
    dib_canvas canvas(16, 16);
    HDC dc = canvas.dc;
    HRGN probe = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(dc, probe), 0);  // no clip yet

    // Without a clip, the modes combine with the whole device.
    HRGN middle = CreateRectRgn(4, 4, 12, 12);
    EXPECT_EQ(ExtSelectClipRgn(dc, middle, RGN_DIFF), COMPLEXREGION);
    EXPECT_EQ(GetClipRgn(dc, probe), 1);
    EXPECT_FALSE(PtInRegion(probe, 5, 5));
    EXPECT_TRUE(PtInRegion(probe, 15, 15));
    EXPECT_FALSE(PtInRegion(probe, 16, 16));

    // The DC keeps a copy: changing the caller's region afterwards changes nothing.
    EXPECT_EQ(SelectClipRgn(dc, middle), SIMPLEREGION);
    OffsetRgn(middle, 100, 100);
    GetClipRgn(dc, probe);
    HRGN expected = CreateRectRgn(4, 4, 12, 12);
    EXPECT_TRUE(EqualRgn(probe, expected));

    // Rectangles in logical coordinates cut holes and narrow it.
    SetViewportOrgEx(dc, 1, 0, nullptr);
    EXPECT_EQ(ExcludeClipRect(dc, 5, 5, 7, 7), COMPLEXREGION);  // device [6,8) x [5,7)
    EXPECT_EQ(IntersectClipRect(dc, 0, 0, 9, 16), COMPLEXREGION);  // device x < 10
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 3);  // logical
    EXPECT_EQ(box.right, 9);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    int saved = SaveDC(dc);
    EXPECT_EQ(OffsetClipRgn(dc, 2, 1), COMPLEXREGION);
    RECT all{0, 0, 16, 16};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(canvas.pixels_of(black), pixels_where(16, 16, [](int x, int y) {
        bool kept = x >= 6 && x < 12 && y >= 5 && y < 13;
        bool hole = x >= 8 && x < 10 && y >= 6 && y < 8;
        return kept && !hole;
    }));
    ASSERT_TRUE(RestoreDC(dc, saved));
    GetClipBox(dc, &box);
    EXPECT_EQ(box.left, 4);
    EXPECT_EQ(box.top, 4);

    // SelectObject with a region selects it as the clip, answering its complexity.
    HRGN corner = CreateRectRgn(0, 0, 2, 2);
    EXPECT_EQ(SelectObject(dc, corner), reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(SIMPLEREGION)));
    GetClipBox(dc, &box);
    EXPECT_EQ(box.right, 2);
    EXPECT_TRUE(DeleteObject(corner));  // the DC holds a copy

    // A copy of nothing removes the clip; any other mode with nothing is an error.
    EXPECT_EQ(ExtSelectClipRgn(dc, nullptr, RGN_AND), ERROR);
    EXPECT_EQ(ExtSelectClipRgn(dc, nullptr, RGN_COPY), SIMPLEREGION);
    EXPECT_EQ(GetClipRgn(dc, probe), 0);
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 16);
    for (HRGN h : {probe, middle, expected})
        DeleteObject(h);
}

TEST(GdiRegion, ClipRegionComposesWithAWindowDcsVisibleArea)
{
    // The window's client starts at surface (5,4) and may paint surface [5,15) x [4,12).
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 30, 20);
    HDC window = plat_create_window_dc(nullptr, surface, POINT{5, 4}, RECT{5, 4, 15, 12});
    HRGN clip = CreateRectRgn(3, 3, 20, 20);  // device coordinates of the window DC
    SelectClipRgn(window, clip);
    RECT box{};
    EXPECT_EQ(GetClipBox(window, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 3);
    EXPECT_EQ(box.top, 3);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 8);
    RECT all{-10, -10, 50, 50};
    FillRect(window, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    cairo_surface_flush(surface);
    pixel_set lit;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            if ((reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface))[x] & 0xFFFFFF) != 0)
                lit.insert({x, y});
    EXPECT_EQ(lit, box_pixels(8, 7, 14, 11));
    plat_destroy_window_dc(window);
    cairo_surface_destroy(surface);
    DeleteObject(clip);
}

TEST(GdiRegion, FillFramePaintAndInvert)
{
    dib_canvas canvas(16, 12);
    HRGN region = CreateRectRgn(2, 2, 10, 8);
    HBRUSH grey = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    // A frame two pixels across and one down, inside the region's edge.
    ASSERT_TRUE(FrameRgn(canvas.dc, region, grey, 2, 1));
    EXPECT_EQ(canvas.pixels_of(RGB(128, 128, 128)), pixels_where(16, 12, [](int x, int y) {
        bool inside = x >= 2 && x < 10 && y >= 2 && y < 8;
        bool inner = x >= 4 && x < 8 && y >= 3 && y < 7;
        return inside && !inner;
    }));
    EXPECT_FALSE(FrameRgn(canvas.dc, region, grey, 0, 1));

    // Regions handed to drawing calls are logical: they follow the origin.
    SetViewportOrgEx(canvas.dc, 4, 3, nullptr);
    SelectObject(canvas.dc, GetStockObject(BLACK_BRUSH));
    HRGN dot = CreateRectRgn(0, 0, 1, 1);
    ASSERT_TRUE(PaintRgn(canvas.dc, dot));
    EXPECT_EQ(canvas.at(4, 3), black);
    SetViewportOrgEx(canvas.dc, 0, 0, nullptr);

    std::vector<uint32_t> before(canvas.bits, canvas.bits + 16 * 12);
    ASSERT_TRUE(InvertRgn(canvas.dc, region));
    EXPECT_EQ(canvas.at(3, 3), RGB(127, 127, 127));
    EXPECT_EQ(canvas.at(4, 3), white);
    EXPECT_EQ(canvas.at(12, 3), white);  // outside
    InvertRgn(canvas.dc, region);
    EXPECT_EQ(std::vector<uint32_t>(canvas.bits, canvas.bits + 16 * 12), before);
    DeleteObject(region);
    DeleteObject(dot);
}

TEST(GdiRegion, ProgramWritesBetweenClipSpansSurviveInPaletteSections)
{
    // An 8-bit section: 0 black, 1 white, 2 red. The program writes red at x = 3 directly; a
    // fill clipped to [0,2) and [5,8) must leave it, whichever path the fill takes.
    struct palette_dib {
        std::vector<uint8_t> info = std::vector<uint8_t>(sizeof(BITMAPINFOHEADER) + 3 * sizeof(RGBQUAD));
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = nullptr;
        HGDIOBJ old = nullptr;
        uint8_t* bits = nullptr;
        palette_dib()
        {
            auto* header = reinterpret_cast<BITMAPINFO*>(info.data());
            header->bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 8, 1, 1, 8, BI_RGB, 0, 0, 0, 3, 0};
            RGBQUAD colours[3] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 255, 0}};
            std::memcpy(header->bmiColors, colours, sizeof colours);
            void* data = nullptr;
            bitmap = CreateDIBSection(dc, header, DIB_RGB_COLORS, &data, nullptr, 0);
            bits = static_cast<uint8_t*>(data);
            old = SelectObject(dc, bitmap);
        }
        ~palette_dib()
        {
            SelectObject(dc, old);
            DeleteObject(bitmap);
            DeleteDC(dc);
        }
    };
    HRGN clip = CreateRectRgn(0, 0, 2, 1);
    HRGN right = CreateRectRgn(5, 0, 8, 1);
    CombineRgn(clip, clip, right, RGN_OR);
    for (const cover_case& c : covers()) {
        palette_dib dib;
        ASSERT_NE(dib.bits, nullptr);
        PatBlt(dib.dc, 0, 0, 8, 1, WHITENESS);
        GdiFlush();
        dib.bits[3] = 2;
        SelectClipRgn(dib.dc, clip);
        c.cover(dib.dc);
        GdiFlush();
        EXPECT_EQ(std::vector<uint8_t>(dib.bits, dib.bits + 8), (std::vector<uint8_t>{0, 0, 1, 2, 1, 0, 0, 0})) << c.name;
        EXPECT_EQ(plat_read_pixel(dib.dc, 3, 0), red) << c.name;
        EXPECT_EQ(GetPixel(dib.dc, 3, 0), CLR_INVALID) << c.name;  // outside the clip
        EXPECT_EQ(GetPixel(dib.dc, 1, 0), black) << c.name;
    }
    DeleteObject(clip);
    DeleteObject(right);
}

} // namespace
