// GDI+ as the program reaches it: LoadLibrary/GetProcAddress (and the test kit's absent switch),
// translucent fills that blend on images and on paper, hatch and texture brushes, the clip from
// a GDI region, bitmaps from resources with their pixels, and refusals of stale objects.
#include "platform/gdiplus.h"
#include "platform/library.h"
#include "platform/print.h"
#include "platform/testing.h"
#include "platform/windows.h"

#include "test_gdi_support.h"
#include "test_print_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

void register_test_resources();

namespace {

using namespace Gdiplus;

template <class F>
F bind(HMODULE module, const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The entry points as the program binds them.
struct gdiplus_entries {
    explicit gdiplus_entries(HMODULE m)
        : startup(bind<decltype(startup)>(m, "GdiplusStartup")),
          shutdown(bind<decltype(shutdown)>(m, "GdiplusShutdown")),
          from_hdc(bind<decltype(from_hdc)>(m, "GdipCreateFromHDC")),
          delete_graphics(bind<decltype(delete_graphics)>(m, "GdipDeleteGraphics")),
          page_unit(bind<decltype(page_unit)>(m, "GdipSetPageUnit")),
          smoothing(bind<decltype(smoothing)>(m, "GdipSetSmoothingMode")),
          clip_hrgn(bind<decltype(clip_hrgn)>(m, "GdipSetClipHrgn")),
          solid_fill(bind<decltype(solid_fill)>(m, "GdipCreateSolidFill")),
          hatch_brush(bind<decltype(hatch_brush)>(m, "GdipCreateHatchBrush")),
          fill_polygon(bind<decltype(fill_polygon)>(m, "GdipFillPolygon2I")),
          delete_brush(bind<decltype(delete_brush)>(m, "GdipDeleteBrush"))
    {
    }
    GpStatus(WINAPI* startup)(ULONG_PTR*, const GdiplusStartupInput*, GdiplusStartupOutput*);
    void(WINAPI* shutdown)(ULONG_PTR);
    GpStatus(WINAPI* from_hdc)(HDC, GpGraphics**);
    GpStatus(WINAPI* delete_graphics)(GpGraphics*);
    GpStatus(WINAPI* page_unit)(GpGraphics*, GpUnit);
    GpStatus(WINAPI* smoothing)(GpGraphics*, SmoothingMode);
    GpStatus(WINAPI* clip_hrgn)(GpGraphics*, HRGN, CombineMode);
    GpStatus(WINAPI* solid_fill)(ARGB, GpSolidFill**);
    GpStatus(WINAPI* hatch_brush)(HatchStyle, ARGB, ARGB, GpHatch**);
    GpStatus(WINAPI* fill_polygon)(GpGraphics*, GpBrush*, const GpPoint*, INT);
    GpStatus(WINAPI* delete_brush)(GpBrush*);
};

class GdiplusTest : public testing::Test {
protected:
    void SetUp() override
    {
        module = LoadLibrary("gdiplus");
        ASSERT_NE(module, nullptr);
        entries = std::make_unique<gdiplus_entries>(module);
        GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
        ASSERT_EQ(entries->startup(&token, &input, nullptr), Ok);
    }
    void TearDown() override
    {
        entries->shutdown(token);
        FreeLibrary(module);
    }

    // Fills a polygon with a brush on a DC; `setup` may adjust the graphics first.
    template <class Setup>
    void fill(HDC dc, GpBrush* brush, std::vector<GpPoint> points, Setup setup)
    {
        GpGraphics* graphics = nullptr;
        ASSERT_EQ(entries->from_hdc(dc, &graphics), Ok);
        ASSERT_EQ(entries->page_unit(graphics, UnitPixel), Ok);
        setup(graphics);
        EXPECT_EQ(entries->fill_polygon(graphics, brush, points.data(), static_cast<INT>(points.size())), Ok);
        EXPECT_EQ(entries->delete_graphics(graphics), Ok);
    }
    void fill(HDC dc, GpBrush* brush, std::vector<GpPoint> points)
    {
        fill(dc, brush, std::move(points), [](GpGraphics*) {});
    }

    GpSolidFill* solid(ARGB colour)
    {
        GpSolidFill* brush = nullptr;
        EXPECT_EQ(entries->solid_fill(colour, &brush), Ok);
        return brush;
    }

    plat_test_session session;
    HMODULE module = nullptr;
    std::unique_ptr<gdiplus_entries> entries;
    ULONG_PTR token = 0;
};

void expect_near(COLORREF actual, int r, int g, int b)
{
    EXPECT_NEAR(GetRValue(actual), r, 1);
    EXPECT_NEAR(GetGValue(actual), g, 1);
    EXPECT_NEAR(GetBValue(actual), b, 1);
}

TEST(GdiplusLibraryTest, LoadsByAnyNameUnlessMadeAbsent)
{
    plat_test_session session;
    HMODULE first = LoadLibrary("gdiplus");
    ASSERT_NE(first, nullptr);
    for (const char* name : {"GDIPLUS.DLL", "C:\\Windows\\System32\\gdiplus.dll"})
        EXPECT_EQ(LoadLibrary(name), first) << name;
    for (const char* entry : {"GdiplusStartup", "GdiplusShutdown", "GdipCreateFromHDC", "GdipDeleteGraphics", "GdipSetPageUnit",
                              "GdipSetSmoothingMode", "GdipSetClipHrgn", "GdipCreateSolidFill", "GdipCreateHatchBrush",
                              "GdipFillPolygon2I", "GdipFillPolygonI", "GdipDeleteBrush", "GdipGetNearestColor",
                              "GdipCreateTexture", "GdipCreateBitmapFromResource", "GdipBitmapGetPixel", "GdipBitmapSetPixel",
                              "GdipGetImageWidth", "GdipGetImageHeight", "GdipBitmapLockBits", "GdipBitmapUnlockBits",
                              "GdipDisposeImage", "GdipGetHatchStyle", "GdipGetHatchForegroundColor",
                              "GdipGetHatchBackgroundColor"})
        EXPECT_NE(GetProcAddress(first, entry), nullptr) << entry;
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(first, "GdipNoSuchCall"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // Three loads, three frees; then the handle is gone.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(FreeLibrary(first));
    EXPECT_EQ(GetProcAddress(first, "GdiplusStartup"), nullptr);
    EXPECT_FALSE(FreeLibrary(first));

    plat_set_gdiplus_present(false);
    SetLastError(0);
    EXPECT_EQ(LoadLibrary("gdiplus"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(LoadLibrary("hhctrl.ocx"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(GdiplusTest, TranslucentFillsBlendWithWhatIsThere)
{
    dib_canvas canvas(40, 40);
    GpSolidFill* half_red = solid(0x80FF0000);
    std::vector<GpPoint> square{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    fill(canvas.dc, half_red, square, [&](GpGraphics* g) { EXPECT_EQ(entries->smoothing(g, SmoothingModeHighQuality), Ok); });
    // 128/255 of red over white: green and blue 255 * (1 - 128/255) = 127.
    expect_near(canvas.at(20, 20), 255, 127, 127);
    EXPECT_EQ(canvas.at(5, 5), RGB(255, 255, 255));
    fill(canvas.dc, half_red, square);
    expect_near(canvas.at(20, 20), 255, 63, 63);
    GpSolidFill* blue = solid(0xFF0000FF);
    fill(canvas.dc, blue, {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    EXPECT_EQ(canvas.at(2, 2), RGB(0, 0, 255));
    EXPECT_EQ(entries->delete_brush(half_red), Ok);
    EXPECT_EQ(entries->delete_brush(blue), Ok);
}

TEST_F(GdiplusTest, FillModeDecidesTheInsideOfAStar)
{
    const GpPoint star[5] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    GpSolidFill* black = solid(0xFF000000);
    struct mode_case {
        GpFillMode mode;
        COLORREF centre;
    };
    const mode_case cases[] = {{FillModeAlternate, RGB(255, 255, 255)}, {FillModeWinding, RGB(0, 0, 0)}};
    for (const mode_case& c : cases) {
        dib_canvas canvas(40, 40);
        GpGraphics* graphics = nullptr;
        ASSERT_EQ(entries->from_hdc(canvas.dc, &graphics), Ok);
        EXPECT_EQ(GdipFillPolygonI(graphics, black, star, 5, c.mode), Ok);
        EXPECT_EQ(GdipFillPolygonI(graphics, black, star, 5, GpFillMode(2)), InvalidParameter);
        EXPECT_EQ(entries->delete_graphics(graphics), Ok);
        EXPECT_EQ(canvas.at(20, 21), c.centre) << "mode " << c.mode;
        EXPECT_EQ(canvas.at(20, 7), RGB(0, 0, 0));  // a point of the star
    }
}

TEST_F(GdiplusTest, HatchBrushesPaintTheirCellAndReportTheirStyle)
{
    GpHatch* brick = nullptr;
    ASSERT_EQ(entries->hatch_brush(HatchStyleHorizontalBrick, 0xFF000000, 0xFFFFFFFF, &brick), Ok);
    HatchStyle style;
    ARGB fore, back;
    ASSERT_EQ(GdipGetHatchStyle(brick, &style), Ok);
    ASSERT_EQ(GdipGetHatchForegroundColor(brick, &fore), Ok);
    ASSERT_EQ(GdipGetHatchBackgroundColor(brick, &back), Ok);
    EXPECT_EQ(style, HatchStyleHorizontalBrick);
    EXPECT_EQ(fore, 0xFF000000u);
    EXPECT_EQ(back, 0xFFFFFFFFu);

    dib_canvas canvas(16, 16);
    fill(canvas.dc, brick, {{0, 0}, {16, 0}, {16, 16}, {0, 16}});
    // Courses of bricks: a mortar line every fourth row, the joints offset by half a cell.
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    struct pixel_case { int x, y; COLORREF colour; };
    const pixel_case cases[] = {{3, 0, black}, {0, 2, black}, {3, 2, white}, {3, 4, black}, {4, 6, black}, {0, 6, white}, {8, 2, black}};
    for (const pixel_case& c : cases)
        EXPECT_EQ(canvas.at(c.x, c.y), c.colour) << c.x << "," << c.y;

    GpHatch* none = nullptr;
    EXPECT_EQ(entries->hatch_brush(HatchStyle(53), 0, 0, &none), InvalidParameter);
    EXPECT_EQ(GdipGetHatchStyle(reinterpret_cast<GpHatch*>(solid(0xFF000000)), &style), InvalidParameter);
    EXPECT_EQ(entries->delete_brush(brick), Ok);
}

TEST_F(GdiplusTest, ClipFromAGdiRegion)
{
    dib_canvas canvas(40, 40);
    HRGN left_half = CreateRectRgn(0, 0, 20, 40);
    GpSolidFill* green = solid(0xFF00FF00);
    fill(canvas.dc, green, {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, [&](GpGraphics* g) {
        EXPECT_EQ(entries->clip_hrgn(g, left_half, CombineModeReplace), Ok);
        EXPECT_EQ(entries->clip_hrgn(g, nullptr, CombineModeReplace), InvalidParameter);
    });
    DeleteObject(left_half);
    EXPECT_EQ(canvas.at(10, 10), RGB(0, 255, 0));
    EXPECT_EQ(canvas.at(30, 10), RGB(255, 255, 255));
}

TEST_F(GdiplusTest, StaleObjectsAndCallsBeforeStartupAreRefused)
{
    GpSolidFill* brush = solid(0xFF000000);
    EXPECT_EQ(entries->delete_brush(brush), Ok);
    EXPECT_EQ(entries->delete_brush(brush), InvalidParameter);
    EXPECT_EQ(entries->delete_graphics(nullptr), InvalidParameter);
    GpGraphics* graphics = nullptr;
    EXPECT_EQ(entries->from_hdc(nullptr, &graphics), InvalidParameter);
    GdiplusStartupInput version2{2, nullptr, FALSE, FALSE};
    ULONG_PTR other = 0;
    EXPECT_EQ(entries->startup(&other, &version2, nullptr), UnsupportedGdiplusVersion);

    entries->shutdown(token);
    EXPECT_EQ(entries->solid_fill(0xFF000000, &brush), GdiplusNotInitialized);
    GdiplusStartupInput input{1, nullptr, FALSE, FALSE};
    ASSERT_EQ(entries->startup(&token, &input, nullptr), Ok);
}

TEST_F(GdiplusTest, BitmapFromResourceWithItsPixels)
{
    register_test_resources();
    GpBitmap* bitmap = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromResource(nullptr, L"HALFRED", &bitmap), Ok);
    UINT width = 0, height = 0;
    EXPECT_EQ(GdipGetImageWidth(bitmap, &width), Ok);
    EXPECT_EQ(GdipGetImageHeight(bitmap, &height), Ok);
    EXPECT_EQ(width, 20u);
    EXPECT_EQ(height, 10u);
    ARGB pixel = 0;
    ASSERT_EQ(GdipBitmapGetPixel(bitmap, 0, 0, &pixel), Ok);
    EXPECT_EQ(pixel, 0xFFFF0000u);
    ASSERT_EQ(GdipBitmapGetPixel(bitmap, 19, 0, &pixel), Ok);
    EXPECT_EQ(pixel, 0xFF0000FFu);
    EXPECT_EQ(GdipBitmapGetPixel(bitmap, 20, 0, &pixel), InvalidParameter);
    EXPECT_EQ(GdipBitmapSetPixel(bitmap, 1, 1, 0x8000FF00), Ok);

    // Locked bits: read as ARGB, written back on unlock.
    BitmapData data{};
    Rect area{0, 0, 4, 2};
    ASSERT_EQ(GdipBitmapLockBits(bitmap, &area, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, &data), Ok);
    EXPECT_EQ(GdipBitmapLockBits(bitmap, &area, ImageLockModeRead, PixelFormat32bppARGB, &data), WrongState);
    ARGB* rows = static_cast<ARGB*>(data.Scan0);
    EXPECT_EQ(data.Width, 4u);
    EXPECT_EQ(rows[0], 0xFFFF0000u);
    EXPECT_EQ(rows[data.Stride / 4 + 1], 0x8000FF00u);
    rows[3] = 0xFF123456;
    ASSERT_EQ(GdipBitmapUnlockBits(bitmap, &data), Ok);
    ASSERT_EQ(GdipBitmapGetPixel(bitmap, 3, 0, &pixel), Ok);
    EXPECT_EQ(pixel, 0xFF123456u);
    EXPECT_EQ(GdipBitmapUnlockBits(bitmap, &data), WrongState);

    // A texture of it tiles from the device origin.
    GpTexture* texture = nullptr;
    ASSERT_EQ(GdipCreateTexture(bitmap, WrapModeTile, &texture), Ok);
    dib_canvas canvas(40, 10);
    fill(canvas.dc, texture, {{0, 0}, {40, 0}, {40, 10}, {0, 10}});
    EXPECT_EQ(canvas.at(20, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(39, 0), RGB(0, 0, 255));
    EXPECT_EQ(entries->delete_brush(texture), Ok);
    EXPECT_EQ(GdipDisposeImage(bitmap), Ok);
    EXPECT_EQ(GdipDisposeImage(bitmap), InvalidParameter);
}

TEST_F(GdiplusTest, TranslucentFillPrintsAsOnPaper)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    scratch_folder folder;
    plat_set_printer_folder(folder.path().c_str());
    HDC dc = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "Translucent";
    ASSERT_GT(StartDoc(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    GpSolidFill* half_red = solid(0x80FF0000);
    // Device 450..1050: 1 to 2 inches from the sheet's corner, clipped to its left half.
    HRGN left_half = CreateRectRgn(450, 450, 750, 1050);
    fill(dc, half_red, {{450, 450}, {1050, 450}, {1050, 1050}, {450, 1050}},
         [&](GpGraphics* g) { EXPECT_EQ(entries->clip_hrgn(g, left_half, CombineModeReplace), Ok); });
    DeleteObject(left_half);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    cairo_surface_t* page = render_pdf_page(folder / "Translucent.pdf", 1, 40, folder.path());
    ASSERT_NE(page, nullptr);
    unsigned pink = rendered_pixel(page, 50, 60);
    EXPECT_EQ(pink >> 16, 255u);
    EXPECT_NEAR(static_cast<int>((pink >> 8) & 0xFF), 127, 2);
    EXPECT_NEAR(static_cast<int>(pink & 0xFF), 127, 2);
    EXPECT_EQ(rendered_pixel(page, 30, 30), 0xFFFFFFu);
    EXPECT_EQ(rendered_pixel(page, 70, 60), 0xFFFFFFu);
    cairo_surface_destroy(page);
}

} // namespace
