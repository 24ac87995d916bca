// Bitmap files: DIB sections of every depth and both row orders written as .bmp and .dib files
// and loaded back with LoadImage(LR_LOADFROMFILE) keep their pixels and depth; GetDIBits and
// SetDIBits exchange scan lines; bad files and sizes are refused.
#include "platform/testing.h"
#include "platform/windows.h"

#include "test_print_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace {

// A DIB section of `bits` per pixel whose pixels follow a pattern over its colour table (or its
// channel values), with the colours the pattern gives, top row first.
struct patterned_dib {
    HBITMAP bitmap = nullptr;
    std::vector<COLORREF> expected;
    int width = 13;  // odd, so that rows are padded
    int height = 5;

    patterned_dib(int bits, bool top_down)
    {
        std::vector<uint8_t> info_bytes(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
        BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(info_bytes.data());
        info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info->bmiHeader.biWidth = width;
        info->bmiHeader.biHeight = top_down ? -height : height;
        info->bmiHeader.biPlanes = 1;
        info->bmiHeader.biBitCount = static_cast<WORD>(bits);
        info->bmiHeader.biCompression = BI_RGB;
        int colours = bits <= 8 ? 1 << bits : 0;
        for (int i = 0; i < colours; ++i)
            info->bmiColors[i] = RGBQUAD{BYTE(i * 37), BYTE(255 - i), BYTE(i * 7 + 1), 0};
        void* data = nullptr;
        bitmap = CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &data, nullptr, 0);
        uint8_t* base = static_cast<uint8_t*>(data);
        int stride = ((width * bits + 31) / 32) * 4;
        for (int y = 0; y < height; ++y) {
            uint8_t* row = base + (top_down ? y : height - 1 - y) * stride;
            for (int x = 0; x < width; ++x) {
                unsigned n = static_cast<unsigned>(x * 5 + y * 11);
                COLORREF colour;
                if (bits <= 8) {
                    unsigned index = n % colours;
                    if (bits == 8) row[x] = BYTE(index);
                    else if (bits == 4) row[x / 2] |= BYTE(index << (x % 2 ? 0 : 4));
                    else if (index) row[x / 8] |= BYTE(0x80 >> (x % 8));
                    const RGBQUAD& q = info->bmiColors[index];
                    colour = RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
                } else if (bits == 16) {
                    unsigned r = n % 32, g = (n * 3) % 32, b = (n * 7) % 32;
                    unsigned v = (r << 10) | (g << 5) | b;
                    row[2 * x] = BYTE(v);
                    row[2 * x + 1] = BYTE(v >> 8);
                    auto wide = [](unsigned c) { return (c << 3) | (c >> 2); };
                    colour = RGB(wide(r), wide(g), wide(b));
                } else {
                    BYTE r = BYTE(n * 3), g = BYTE(n * 5 + 1), b = BYTE(255 - n);
                    uint8_t* p = row + x * (bits / 8);
                    p[0] = b;
                    p[1] = g;
                    p[2] = r;
                    colour = RGB(r, g, b);
                }
                expected.push_back(colour);
            }
        }
    }
    ~patterned_dib() { DeleteObject(bitmap); }
};

// The pixels of a bitmap, top row first, as GetDIBits gives them at 32 bits.
std::vector<COLORREF> pixels_of(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> words(static_cast<size_t>(width) * height);
    HDC dc = CreateCompatibleDC(nullptr);
    int lines = GetDIBits(dc, bitmap, 0, height, words.data(), &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    std::vector<COLORREF> out;
    if (lines != height)
        return out;
    for (uint32_t w : words)
        out.push_back(RGB((w >> 16) & 0xFF, (w >> 8) & 0xFF, w & 0xFF));
    return out;
}

class DibFileTest : public testing::Test {
protected:
    plat_test_session session;
    scratch_folder folder;
};

TEST_F(DibFileTest, WrittenFilesLoadBackWithTheirPixelsAndDepth)
{
    for (int bits : {1, 4, 8, 16, 24, 32})
        for (bool top_down : {false, true})
            for (const char* extension : {".bmp", ".dib"}) {
                SCOPED_TRACE(testing::Message() << bits << " bits, " << (top_down ? "top-down " : "bottom-up ") << extension);
                patterned_dib original(bits, top_down);
                ASSERT_NE(original.bitmap, nullptr);
                ASSERT_EQ(pixels_of(original.bitmap, original.width, original.height), original.expected);
                std::string path = folder / (std::string("picture") + extension);
                ASSERT_TRUE(plat_write_bitmap_file(original.bitmap, path.c_str()));
                HBITMAP loaded = static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
                ASSERT_NE(loaded, nullptr);
                DIBSECTION section{};
                ASSERT_EQ(GetObject(loaded, sizeof section, &section), static_cast<int>(sizeof section));
                EXPECT_EQ(section.dsBmih.biBitCount, bits);
                EXPECT_EQ(section.dsBm.bmWidth, original.width);
                EXPECT_EQ(section.dsBm.bmHeight, original.height);
                EXPECT_EQ(pixels_of(loaded, original.width, original.height), original.expected);
                DeleteObject(loaded);
            }
    // A .bmp file starts with "BM" and the size of the whole file.
    std::ifstream bmp(folder / "picture.bmp", std::ios::binary);
    char magic[2];
    bmp.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
}

TEST_F(DibFileTest, LoadImageFromFileWithoutDibSectionOrAtAnotherSize)
{
    patterned_dib original(24, false);
    std::string path = folder / "hatchbmp.dib";
    ASSERT_TRUE(plat_write_bitmap_file(original.bitmap, path.c_str()));
    // The name is found without case, as the program's files are.
    std::string other_case = folder / "HATCHBMP.DIB";
    HBITMAP plain = static_cast<HBITMAP>(LoadImage(nullptr, other_case.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(plain, nullptr);
    BITMAP record{};
    EXPECT_EQ(GetObject(plain, sizeof(DIBSECTION), &record), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(record.bmBits, nullptr);
    EXPECT_EQ(pixels_of(plain, original.width, original.height), original.expected);
    DeleteObject(plain);

    HBITMAP doubled = static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 26, 10, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_NE(doubled, nullptr);
    std::vector<COLORREF> big = pixels_of(doubled, 26, 10);
    ASSERT_EQ(big.size(), 260u);
    EXPECT_EQ(big[0], original.expected[0]);
    EXPECT_EQ(big[26 * 3 + 5], original.expected[13 * 1 + 2]);
    DeleteObject(doubled);
}

TEST_F(DibFileTest, TransparentOptionGivesTheFirstPixelsColourTheWindowColour)
{
    // At 4 bits, bottom-up: the first stored pixel is the bottom-left one.
    patterned_dib original(4, false);
    std::string path = folder / "hatch.dib";
    ASSERT_TRUE(plat_write_bitmap_file(original.bitmap, path.c_str()));
    HBITMAP loaded = static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                    LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_LOADTRANSPARENT));
    ASSERT_NE(loaded, nullptr);
    std::vector<COLORREF> pixels = pixels_of(loaded, original.width, original.height);
    ASSERT_EQ(pixels.size(), original.expected.size());
    COLORREF first = original.expected[static_cast<size_t>(original.height - 1) * original.width];
    for (size_t i = 0; i < pixels.size(); ++i)
        EXPECT_EQ(pixels[i], original.expected[i] == first ? GetSysColor(COLOR_WINDOW) : original.expected[i]) << i;
    DeleteObject(loaded);
}

TEST_F(DibFileTest, BadFilesAreRefused)
{
    std::string garbage = folder / "garbage.bmp";
    std::ofstream(garbage) << "BM this is not a bitmap at all, not even close to one";
    std::string short_file = folder / "short.dib";
    {
        BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 100, 100, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        std::ofstream out(short_file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out << "rows missing";
    }
    struct bad_case {
        std::string path;
        DWORD error;
    };
    const bad_case cases[] = {
        {folder / "missing.bmp", ERROR_FILE_NOT_FOUND},
        {garbage, ERROR_INVALID_DATA},
        {short_file, ERROR_INVALID_DATA},
    };
    for (const bad_case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(LoadImage(nullptr, c.path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr) << c.path;
        EXPECT_EQ(GetLastError(), c.error) << c.path;
    }
}

TEST_F(DibFileTest, GetDIBitsAndSetDIBitsExchangeScanLines)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, nullptr);
    // With no bits, the header is all that is asked for.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    ASSERT_NE(GetDIBits(dc, bitmap, 0, 2, nullptr, &format, DIB_RGB_COLORS), 0);
    EXPECT_EQ(format.bmiHeader.biWidth, 3);
    EXPECT_EQ(format.bmiHeader.biHeight, 2);
    EXPECT_EQ(format.bmiHeader.biBitCount, 32);
    EXPECT_EQ(format.bmiHeader.biSizeImage, 24u);

    // An 8-bit bottom-up DIB of two scan lines: indices 0 1 2 (bottom row) and 2 1 0 (top row).
    std::vector<uint8_t> info_bytes(sizeof(BITMAPINFOHEADER) + 3 * sizeof(RGBQUAD));
    BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(info_bytes.data());
    info->bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 3, 2, 1, 8, BI_RGB, 0, 0, 0, 3, 0};
    info->bmiColors[0] = RGBQUAD{0, 0, 255, 0};    // red
    info->bmiColors[1] = RGBQUAD{0, 255, 0, 0};    // green
    info->bmiColors[2] = RGBQUAD{255, 0, 0, 0};    // blue
    const uint8_t rows[8] = {0, 1, 2, 0, 2, 1, 0, 0};
    EXPECT_EQ(SetDIBits(dc, bitmap, 0, 2, rows, info, DIB_RGB_COLORS), 2);
    std::vector<COLORREF> pixels = pixels_of(bitmap, 3, 2);
    EXPECT_EQ(pixels, (std::vector<COLORREF>{RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}));
    // One scan line alone: the bottom one (scan 0) back at 24 bits.
    BITMAPINFO wanted{};
    wanted.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 3, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    uint8_t line[12] = {};
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, 1, line, &wanted, DIB_RGB_COLORS), 1);
    EXPECT_EQ(std::vector<uint8_t>(line, line + 9), (std::vector<uint8_t>{0, 0, 255, 0, 255, 0, 255, 0, 0}));
    EXPECT_EQ(GetDIBits(dc, nullptr, 0, 1, line, &wanted, DIB_RGB_COLORS), 0);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

} // namespace
