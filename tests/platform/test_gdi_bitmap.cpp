// Bitmaps and DIB sections: what the program writes through the bits pointer and what it draws
// through the DC are the same picture; BitBlt between any DCs with the common raster operations.
#include "tests/platform/test_gdi_support.h"
#include "platform/internal/bridge.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const COLORREF red = RGB(255, 0, 0);
const COLORREF green = RGB(0, 255, 0);
const COLORREF blue = RGB(0, 0, 255);
const COLORREF white = RGB(255, 255, 255);
const COLORREF black = RGB(0, 0, 0);

// A DIB section selected into its own memory DC, built from a header and colour table.
struct dib_section {
    std::vector<uint8_t> info_bytes;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    uint8_t* bits = nullptr;

    dib_section(int width, int height, int bits_pixel, const std::vector<RGBQUAD>& colours = {})
    {
        info_bytes.resize(sizeof(BITMAPINFOHEADER) + colours.size() * sizeof(RGBQUAD) + sizeof(RGBQUAD));
        auto* info = reinterpret_cast<BITMAPINFO*>(info_bytes.data());
        info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info->bmiHeader.biWidth = width;
        info->bmiHeader.biHeight = height;
        info->bmiHeader.biPlanes = 1;
        info->bmiHeader.biBitCount = static_cast<WORD>(bits_pixel);
        info->bmiHeader.biCompression = BI_RGB;
        info->bmiHeader.biClrUsed = static_cast<DWORD>(colours.size());
        if (!colours.empty())
            std::memcpy(info->bmiColors, colours.data(), colours.size() * sizeof(RGBQUAD));
        void* data = nullptr;
        bitmap = CreateDIBSection(dc, info, DIB_RGB_COLORS, &data, nullptr, 0);
        bits = static_cast<uint8_t*>(data);
        old = SelectObject(dc, bitmap);
    }
    ~dib_section()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

RGBQUAD quad(BYTE r, BYTE g, BYTE b)
{
    return RGBQUAD{b, g, r, 0};
}

void fill(HDC dc, RECT r, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

TEST(GdiBitmap, ThirtyTwoBitBottomUpSectionSharesItsBitsWithTheDc)
{
    dib_section dib(4, 3, 32);
    ASSERT_NE(dib.bitmap, nullptr);
    ASSERT_NE(dib.bits, nullptr);
    auto* words = reinterpret_cast<uint32_t*>(dib.bits);
    fill(dib.dc, RECT{1, 0, 2, 1}, red);  // top row: the last stored row of a bottom-up DIB
    EXPECT_EQ(words[2 * 4 + 1] & 0xFFFFFF, 0xFF0000u);
    words[0] = 0x0000FF;  // first stored row = bottom row (y = 2)
    EXPECT_EQ(GetPixel(dib.dc, 0, 2), blue);

    DIBSECTION section{};
    ASSERT_EQ(GetObject(dib.bitmap, sizeof section, &section), static_cast<int>(sizeof(DIBSECTION)));
    EXPECT_EQ(sizeof(DIBSECTION), 104u);
    EXPECT_EQ(section.dsBm.bmBits, dib.bits);
    EXPECT_EQ(section.dsBm.bmWidthBytes, 16);
    EXPECT_EQ(section.dsBmih.biHeight, 3);
    EXPECT_EQ(section.dsBmih.biBitCount, 32);
    BITMAP plain{};
    EXPECT_EQ(GetObject(dib.bitmap, sizeof plain, &plain), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(plain.bmBitsPixel, 32);
}

TEST(GdiBitmap, PaletteSectionConvertsAtTheBoundaryBothWays)
{
    // The start of the program's view palette: black, navy, dark green, ..., red at 12.
    std::vector<RGBQUAD> colours = {quad(0, 0, 0), quad(0, 0, 128), quad(0, 128, 0), quad(0, 128, 128),
                                    quad(128, 0, 128), quad(128, 128, 128), quad(230, 0, 0), quad(204, 102, 0),
                                    quad(192, 192, 192), quad(255, 255, 0), quad(0, 0, 255), quad(0, 255, 0),
                                    quad(255, 0, 0), quad(0, 255, 255), quad(255, 0, 255), quad(255, 255, 255)};
    dib_section dib(5, 2, 8, colours);  // rows padded to 8 bytes
    ASSERT_NE(dib.bits, nullptr);
    EXPECT_EQ(GetPixel(dib.dc, 4, 1), black);  // zeroed bits are entry 0

    fill(dib.dc, RECT{0, 0, 2, 1}, RGB(0, 128, 0));
    GdiFlush();
    EXPECT_EQ(dib.bits[8 + 0], 2);  // top row is stored second
    EXPECT_EQ(dib.bits[8 + 1], 2);
    EXPECT_EQ(dib.bits[8 + 2], 0);

    fill(dib.dc, RECT{2, 0, 3, 1}, RGB(250, 10, 10));  // no such entry: the nearest is red (12)
    EXPECT_EQ(dib.bits[8 + 2], 12);

    dib.bits[0 + 3] = 10;  // the program writes blue at (3, 1)
    EXPECT_EQ(GetPixel(dib.dc, 3, 1), blue);
    dib_canvas screen(5, 2);
    BitBlt(screen.dc, 0, 0, 5, 2, dib.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(screen.at(3, 1), blue);
    EXPECT_EQ(screen.at(0, 0), RGB(0, 128, 0));

    // Drawing elsewhere keeps the program's pixel.
    fill(dib.dc, RECT{0, 1, 2, 2}, white);
    EXPECT_EQ(dib.bits[3], 10);
    EXPECT_EQ(dib.bits[0], 15);
}

TEST(GdiBitmap, SixteenBitSectionIsFiveFiveFive)
{
    dib_section dib(2, 2, 16);
    ASSERT_NE(dib.bits, nullptr);
    auto* words = reinterpret_cast<uint16_t*>(dib.bits);
    struct colour_case {
        COLORREF colour;
        uint16_t stored;
    };
    const colour_case cases[] = {
        {red, 0x7C00}, {green, 0x03E0}, {blue, 0x001F}, {white, 0x7FFF}, {RGB(192, 192, 192), (24 << 10) | (24 << 5) | 24},
    };
    for (const colour_case& c : cases) {
        fill(dib.dc, RECT{0, 0, 1, 1}, c.colour);  // top-left: the second stored row
        EXPECT_EQ(words[2], c.stored) << std::hex << c.colour;
    }
    words[1] = 0x03E0;  // bottom-right
    EXPECT_EQ(GetPixel(dib.dc, 1, 1), green);
    words[1] = (16 << 10);  // 5-bit 16 expands to 132
    EXPECT_EQ(GetPixel(dib.dc, 1, 1), RGB(132, 0, 0));
}

TEST(GdiBitmap, FourBitSectionPacksTwoPixelsPerByteHighNibbleFirst)
{
    dib_section dib(3, 1, 4, {quad(0, 0, 0), quad(255, 255, 255), quad(255, 0, 0)});
    ASSERT_NE(dib.bits, nullptr);
    fill(dib.dc, RECT{1, 0, 2, 1}, red);
    EXPECT_EQ(dib.bits[0], 0x02);
    dib.bits[1] = 0x10;  // pixel 2: white
    EXPECT_EQ(GetPixel(dib.dc, 2, 0), white);
}

TEST(GdiBitmap, BadSectionsAreRefused)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 4;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 7;
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biWidth = 0;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biSize = 12;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

TEST(GdiBitmap, BitBltRasterOperations)
{
    struct rop_case {
        const char* name;
        DWORD rop;
        COLORREF result;  // source red, destination white, brush grey
    };
    const rop_case cases[] = {
        {"SRCCOPY", SRCCOPY, red},
        {"SRCPAINT", SRCPAINT, white},
        {"SRCAND", SRCAND, red},
        {"SRCINVERT", SRCINVERT, RGB(0, 255, 255)},
        {"NOTSRCCOPY", NOTSRCCOPY, RGB(0, 255, 255)},
        {"SRCERASE", SRCERASE, black},
        {"MERGECOPY", MERGECOPY, RGB(128, 0, 0)},
        {"PATCOPY", PATCOPY, RGB(128, 128, 128)},
        {"DSTINVERT", DSTINVERT, black},
        {"BLACKNESS", BLACKNESS, black},
        {"WHITENESS", WHITENESS, white},
    };
    dib_canvas source(4, 4);
    fill(source.dc, RECT{0, 0, 4, 4}, red);
    for (const rop_case& c : cases) {
        dib_canvas dest(6, 6);
        SelectObject(dest.dc, GetStockObject(GRAY_BRUSH));
        ASSERT_TRUE(BitBlt(dest.dc, 1, 1, 2, 2, source.dc, 0, 0, c.rop)) << c.name;
        EXPECT_EQ(dest.at(1, 1), c.result) << c.name;
        EXPECT_EQ(dest.at(2, 2), c.result) << c.name;
        EXPECT_EQ(dest.at(3, 3), white) << c.name;
        EXPECT_EQ(dest.at(0, 0), white) << c.name;
    }
}

TEST(GdiBitmap, BitBltWithinOneDcCopiesBeforeWriting)
{
    dib_canvas canvas(4, 6);
    for (int y = 0; y < 4; ++y)
        SetPixel(canvas.dc, 0, y, RGB(y * 10, 0, 0));
    BitBlt(canvas.dc, 0, 1, 1, 4, canvas.dc, 0, 0, SRCCOPY);  // move a column down by one
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(canvas.at(0, y + 1), RGB(y * 10, 0, 0)) << y;
}

TEST(GdiBitmap, MonochromeBitmapsConvertWithTheDcColours)
{
    HDC mono_dc = CreateCompatibleDC(nullptr);
    // Compatible with a fresh memory DC, whose bitmap is monochrome: monochrome too.
    HBITMAP mono = CreateCompatibleBitmap(mono_dc, 4, 1);
    BITMAP record{};
    GetObject(mono, sizeof record, &record);
    EXPECT_EQ(record.bmBitsPixel, 1);
    EXPECT_EQ(record.bmWidthBytes, 2);
    HGDIOBJ old = SelectObject(mono_dc, mono);
    fill(mono_dc, RECT{0, 0, 4, 1}, white);
    fill(mono_dc, RECT{0, 0, 2, 1}, RGB(40, 40, 40));  // dark: black
    EXPECT_EQ(GetPixel(mono_dc, 1, 0), black);
    EXPECT_EQ(GetPixel(mono_dc, 2, 0), white);

    // Monochrome to colour: black takes the text colour, white the background colour.
    dib_canvas colour(4, 1);
    SetTextColor(colour.dc, red);
    SetBkColor(colour.dc, blue);
    BitBlt(colour.dc, 0, 0, 4, 1, mono_dc, 0, 0, SRCCOPY);
    EXPECT_EQ(colour.at(0, 0), red);
    EXPECT_EQ(colour.at(3, 0), blue);

    // Colour to monochrome: the source's background colour becomes white, the rest black.
    SetBkColor(colour.dc, red);
    BitBlt(mono_dc, 0, 0, 4, 1, colour.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mono_dc, 0, 0), white);
    EXPECT_EQ(GetPixel(mono_dc, 3, 0), black);

    SelectObject(mono_dc, old);
    DeleteObject(mono);
    HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP full = CreateCompatibleBitmap(display, 3, 3);
    GetObject(full, sizeof record, &record);
    EXPECT_EQ(record.bmBitsPixel, 32);
    DeleteObject(full);
    DeleteDC(display);
    DeleteDC(mono_dc);
}

TEST(GdiBitmap, WindowDcDrawsAtItsOriginClippedAndBlitsBothWays)
{
    // The window manager hands a surface, where the client's (0,0) is and the area to keep to.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 30, 20);
    HDC window = plat_create_window_dc(nullptr, surface, POINT{5, 4}, RECT{5, 4, 15, 12});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetObjectType(window), static_cast<DWORD>(OBJ_DC));
    fill(window, RECT{-5, -5, 100, 100}, white);
    SetPixel(window, 0, 0, red);
    cairo_surface_flush(surface);
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface))[x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(5, 4), 0xFF0000u);
    EXPECT_EQ(pixel(14, 11), 0xFFFFFFu);
    EXPECT_EQ(pixel(15, 11), 0u);  // outside the clip: untouched
    EXPECT_EQ(pixel(4, 4), 0u);
    RECT box{};
    GetClipBox(window, &box);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 8);

    dib_canvas memory(10, 8);
    BitBlt(memory.dc, 0, 0, 10, 8, window, 0, 0, SRCCOPY);
    EXPECT_EQ(memory.at(0, 0), red);
    fill(memory.dc, RECT{0, 0, 10, 8}, blue);
    BitBlt(window, 2, 2, 3, 3, memory.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(plat_read_pixel(window, 2, 2), blue);
    EXPECT_EQ(pixel(7, 6), 0x0000FFu);

    EXPECT_FALSE(DeleteDC(window));  // released by the window manager instead
    plat_destroy_window_dc(window);
    EXPECT_EQ(GetObjectType(window), 0u);
    cairo_surface_destroy(surface);
}

} // namespace
