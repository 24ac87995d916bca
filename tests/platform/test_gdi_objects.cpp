// GDI objects: stock objects, selection and deletion rules, GetObject records, DC state.
#include "tests/platform/test_gdi_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(GdiObjects, StockObjectsHaveTheirKindsAndSurviveDeletion)
{
    struct stock_case {
        int index;
        DWORD type;
    };
    const stock_case cases[] = {
        {WHITE_BRUSH, OBJ_BRUSH}, {LTGRAY_BRUSH, OBJ_BRUSH}, {BLACK_BRUSH, OBJ_BRUSH}, {NULL_BRUSH, OBJ_BRUSH},
        {WHITE_PEN, OBJ_PEN},     {BLACK_PEN, OBJ_PEN},      {NULL_PEN, OBJ_PEN},     {SYSTEM_FONT, OBJ_FONT},
        {ANSI_VAR_FONT, OBJ_FONT}, {DEFAULT_GUI_FONT, OBJ_FONT}, {DEFAULT_PALETTE, OBJ_PAL}, {DC_BRUSH, OBJ_BRUSH},
        {DC_PEN, OBJ_PEN},
    };
    for (const stock_case& c : cases) {
        HGDIOBJ object = GetStockObject(c.index);
        ASSERT_NE(object, nullptr) << c.index;
        EXPECT_EQ(GetObjectType(object), c.type) << c.index;
        EXPECT_EQ(GetStockObject(c.index), object) << "same handle every time";
        EXPECT_TRUE(DeleteObject(object)) << c.index;
        EXPECT_EQ(GetObjectType(object), c.type) << "still there";
    }
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(20), nullptr);

    LOGBRUSH light{};
    ASSERT_EQ(GetObject(GetStockObject(LTGRAY_BRUSH), sizeof light, &light), static_cast<int>(sizeof(LOGBRUSH)));
    EXPECT_EQ(light.lbColor, RGB(192, 192, 192));
    EXPECT_EQ(light.lbStyle, static_cast<UINT>(BS_SOLID));
}

TEST(GdiObjects, SelectReturnsThePreviousObjectAndASelectedObjectCannotBeDeleted)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ first = SelectObject(dc, red);
    EXPECT_EQ(first, GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), red);
    EXPECT_FALSE(DeleteObject(red));
    EXPECT_EQ(GetObjectType(red), static_cast<DWORD>(OBJ_PEN));
    EXPECT_EQ(SelectObject(dc, first), red);
    EXPECT_TRUE(DeleteObject(red));

    // A stale handle is refused everywhere, and a new object does not inherit it.
    EXPECT_EQ(GetObjectType(red), 0u);
    EXPECT_FALSE(DeleteObject(red));
    EXPECT_EQ(SelectObject(dc, red), nullptr);
    HPEN next = CreatePen(PS_SOLID, 1, 0);
    EXPECT_NE(next, red);
    LOGPEN log{};
    EXPECT_EQ(GetObject(red, sizeof log, &log), 0);
    DeleteObject(next);

    // Deleting the DC releases what it held.
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    SelectObject(dc, brush);
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(dc));
}

TEST(GdiObjects, ABitmapIsSelectedIntoOneMemoryDcAtATime)
{
    HDC a = CreateCompatibleDC(nullptr);
    HDC b = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    HGDIOBJ default_bitmap = SelectObject(a, bitmap);
    ASSERT_NE(default_bitmap, nullptr);
    EXPECT_EQ(SelectObject(b, bitmap), nullptr);
    EXPECT_FALSE(DeleteObject(bitmap));

    // A fresh memory DC holds a 1x1 monochrome bitmap.
    BITMAP record{};
    ASSERT_EQ(GetObject(default_bitmap, sizeof record, &record), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(record.bmWidth, 1);
    EXPECT_EQ(record.bmHeight, 1);
    EXPECT_EQ(record.bmBitsPixel, 1);

    EXPECT_EQ(SelectObject(a, default_bitmap), bitmap);
    EXPECT_NE(SelectObject(b, bitmap), nullptr);
    SelectObject(b, default_bitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(a);
    DeleteDC(b);
}

TEST(GdiObjects, GetObjectFillsTheRecordsAndReportsTheirSizes)
{
    HPEN pen = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
    HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(4, 5, 6));
    HFONT font = CreateFont(-13, 0, 900, 0, FW_BOLD, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_ONLY_PRECIS,
                            CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
    HBITMAP bitmap = CreateBitmap(5, 3, 1, 32, nullptr);

    EXPECT_EQ(GetObject(pen, 0, nullptr), static_cast<int>(sizeof(LOGPEN)));
    EXPECT_EQ(GetObject(brush, 0, nullptr), static_cast<int>(sizeof(LOGBRUSH)));
    EXPECT_EQ(GetObject(font, 0, nullptr), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_EQ(sizeof(LOGFONT), 60u);
    EXPECT_EQ(sizeof(LOGPEN), 16u);
    EXPECT_EQ(sizeof(BITMAPINFOHEADER), 40u);

    LOGPEN log_pen{};
    ASSERT_EQ(GetObject(pen, sizeof log_pen, &log_pen), static_cast<int>(sizeof(LOGPEN)));
    EXPECT_EQ(log_pen.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(log_pen.lopnWidth.x, 3);
    EXPECT_EQ(log_pen.lopnColor, RGB(1, 2, 3));
    EXPECT_EQ(GetObject(pen, sizeof log_pen - 1, &log_pen), 0);

    LOGBRUSH log_brush{};
    GetObject(brush, sizeof log_brush, &log_brush);
    EXPECT_EQ(log_brush.lbStyle, static_cast<UINT>(BS_HATCHED));
    EXPECT_EQ(log_brush.lbHatch, static_cast<ULONG_PTR>(HS_DIAGCROSS));

    LOGFONT log_font{};
    GetObject(font, sizeof log_font, &log_font);
    EXPECT_EQ(log_font.lfHeight, -13);
    EXPECT_EQ(log_font.lfEscapement, 900);
    EXPECT_EQ(log_font.lfWeight, FW_BOLD);
    EXPECT_EQ(log_font.lfItalic, 1);
    EXPECT_STREQ(log_font.lfFaceName, "Arial");

    BITMAP log_bitmap{};
    ASSERT_EQ(GetObject(bitmap, sizeof log_bitmap, &log_bitmap), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(log_bitmap.bmWidth, 5);
    EXPECT_EQ(log_bitmap.bmHeight, 3);
    EXPECT_EQ(log_bitmap.bmBitsPixel, 32);
    EXPECT_EQ(log_bitmap.bmWidthBytes, 20);
    EXPECT_EQ(log_bitmap.bmBits, nullptr);

    EXPECT_EQ(CreatePen(9, 1, 0), nullptr);
    LOGBRUSH bad{99, 0, 0};
    EXPECT_EQ(CreateBrushIndirect(&bad), nullptr);
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(pen), static_cast<HGDIOBJ>(brush), static_cast<HGDIOBJ>(font), static_cast<HGDIOBJ>(bitmap)})
        EXPECT_TRUE(DeleteObject(object));
}

TEST(GdiObjects, FreshDcStateAndSaveRestore)
{
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_TOP | TA_LEFT));
    EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));

    EXPECT_EQ(SetBkMode(dc, 7), 0);
    EXPECT_EQ(SetROP2(dc, 17), 0);
    int level = SaveDC(dc);
    EXPECT_EQ(level, 1);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
    SelectObject(dc, pen);
    EXPECT_EQ(SetTextColor(dc, RGB(1, 1, 1)), RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    SetMapMode(dc, MM_ANISOTROPIC);
    EXPECT_EQ(SaveDC(dc), 2);
    SetTextColor(dc, RGB(2, 2, 2));
    ASSERT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 1, 1));
    ASSERT_TRUE(RestoreDC(dc, level));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_FALSE(RestoreDC(dc, 1));  // nothing left to restore
    EXPECT_TRUE(DeleteObject(pen));   // no longer held by a saved state
    DeleteDC(dc);
}

TEST(GdiObjects, DeviceCapsOfTheDisplayAndOfAMemoryDc)
{
    HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(GetDeviceCaps(display, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(display, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(display, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(display, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(display, NUMCOLORS), -1);
    EXPECT_EQ(GetDeviceCaps(display, TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(GetDeviceCaps(display, HORZRES), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(GetDeviceCaps(display, VERTRES), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_TRUE(GetDeviceCaps(display, RASTERCAPS) & RC_BITBLT);
    EXPECT_EQ(CreateDC("WINSPOOL", "Nowhere", nullptr, nullptr), nullptr);
    DeleteDC(display);

    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(300, 200, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    EXPECT_EQ(GetDeviceCaps(memory, HORZRES), 300);
    EXPECT_EQ(GetDeviceCaps(memory, VERTRES), 200);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST(GdiObjects, SystemColoursAreTheClassicOnesAndTheirBrushesStay)
{
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_3DHILIGHT), RGB(255, 255, 255));
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
    EXPECT_TRUE(DeleteObject(face));
    LOGBRUSH log{};
    ASSERT_EQ(GetObject(face, sizeof log, &log), static_cast<int>(sizeof log));
    EXPECT_EQ(log.lbColor, RGB(192, 192, 192));
}

TEST(GdiObjects, DcPenAndBrushDrawInTheDcColours)
{
    dib_canvas canvas(6, 6);
    SelectObject(canvas.dc, GetStockObject(DC_PEN));
    SelectObject(canvas.dc, GetStockObject(DC_BRUSH));
    SetDCPenColor(canvas.dc, RGB(200, 0, 0));
    SetDCBrushColor(canvas.dc, RGB(0, 0, 200));
    Rectangle(canvas.dc, 0, 0, 5, 5);
    EXPECT_EQ(canvas.at(0, 0), RGB(200, 0, 0));
    EXPECT_EQ(canvas.at(2, 2), RGB(0, 0, 200));
}

} // namespace
