// Bitmaps as other desktop programs take them from the clipboard: a packed DIB encoded as PNG
// keeps its size and colours (palette and bottom-up rows included), as a .bmp file it gains a
// file header that points at its rows; DIBs that cannot be read give nothing.
#include "platform/gdi.h"
#include "platform/x11_clipboard_images.h"
#include "test_png_support.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <string>

namespace {

// A 4-bit bottom-up DIB, 5 x 3, whose palette is red, green, blue, white; pixel (x, y) counted
// from the top takes colour (x + y) % 4. Rows are padded to 4 bytes.
std::string paletted_dib(size_t spare_bytes = 0)
{
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = 5;
    header.biHeight = 3;
    header.biPlanes = 1;
    header.biBitCount = 4;
    header.biCompression = BI_RGB;
    header.biClrUsed = 4;
    std::string dib(reinterpret_cast<const char*>(&header), sizeof header);
    const RGBQUAD palette[4] = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {255, 255, 255, 0}};
    dib.append(reinterpret_cast<const char*>(palette), sizeof palette);
    for (int stored = 0; stored < 3; ++stored) {
        int y = 2 - stored;
        unsigned char row[4] = {};
        for (int x = 0; x < 5; ++x)
            row[x / 2] |= static_cast<unsigned char>(((x + y) % 4) << (x % 2 ? 0 : 4));
        dib.append(reinterpret_cast<const char*>(row), 4);
    }
    dib.append(spare_bytes, '\x7F');
    return dib;
}

TEST(ClipboardImages, PngKeepsTheSizeAndEveryColourOfAPalettedBottomUpDib)
{
    std::string png = plat_dib_as_png(paletted_dib());
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1A\n"), 0);
    cairo_surface_t* image = png_image(png);
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 5);
    EXPECT_EQ(cairo_image_surface_get_height(image), 3);
    const uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(png_pixel(image, x, y), colours[(x + y) % 4]) << x << "," << y;
    cairo_surface_destroy(image);
}

// Memory blocks are often larger than asked for: the file ends with the rows all the same.
TEST(ClipboardImages, BmpFileHeaderPointsAtTheRowsAndSizesTheFile)
{
    std::string dib = paletted_dib(9);
    std::string file = plat_dib_as_bmp_file(dib);
    size_t dib_size = 40 + 16 + 12;
    ASSERT_EQ(file.size(), 14 + dib_size);
    BITMAPFILEHEADER header;
    std::memcpy(&header, file.data(), sizeof header);
    EXPECT_EQ(header.bfType, 0x4D42);
    // The header is packed: read its fields by value.
    EXPECT_EQ(static_cast<uint32_t>(header.bfSize), 14 + dib_size);
    EXPECT_EQ(static_cast<uint32_t>(header.bfOffBits), 14u + 40 + 16);
    EXPECT_EQ(file.substr(14), dib.substr(0, dib_size));
}

TEST(ClipboardImages, UnreadableDibsGiveNothing)
{
    std::string whole = paletted_dib();
    BITMAPINFOHEADER zero_wide{};
    std::memcpy(&zero_wide, whole.data(), sizeof zero_wide);
    zero_wide.biWidth = 0;
    std::string no_width = whole;
    std::memcpy(no_width.data(), &zero_wide, sizeof zero_wide);
    for (const std::string& bad : {std::string(), whole.substr(0, 30), whole.substr(0, whole.size() - 1), no_width}) {
        EXPECT_TRUE(plat_dib_as_png(bad).empty()) << bad.size();
        EXPECT_TRUE(plat_dib_as_bmp_file(bad).empty()) << bad.size();
    }
}

}  // namespace
