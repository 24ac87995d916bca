// Stretched transfers: StretchBlt between DCs (growing repeats pixels, negative extents mirror,
// shrinking follows the stretch mode) and SetDIBitsToDevice / StretchDIBits from DIBs in memory,
// whose source rows count from the DIB's first stored row.
#include "platform/testing.h"
#include "platform/windows.h"

#include "test_gdi_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255), black = RGB(0, 0, 0),
               white = RGB(255, 255, 255);

class TransferTest : public testing::Test {
protected:
    plat_test_session session;
};

// A 2x2 source: red green / blue black.
void paint_quadrants(dib_canvas& source)
{
    SetPixel(source.dc, 0, 0, red);
    SetPixel(source.dc, 1, 0, green);
    SetPixel(source.dc, 0, 1, blue);
    SetPixel(source.dc, 1, 1, black);
}

TEST_F(TransferTest, StretchBltGrowsByRepeatingAndMirrorsOnNegativeExtents)
{
    dib_canvas source(2, 2);
    paint_quadrants(source);
    struct grow_case {
        int x, width, y, height;
        COLORREF top_left, top_right, bottom_left;
    };
    const grow_case cases[] = {
        {0, 4, 0, 4, red, green, blue},     // each pixel twice as wide and high
        {4, -4, 0, 4, green, red, black},   // mirrored left to right over 0..3
        {0, 4, 4, -4, blue, black, red},    // upside down
    };
    for (const grow_case& c : cases) {
        dib_canvas dest(4, 4);
        ASSERT_TRUE(StretchBlt(dest.dc, c.x, c.y, c.width, c.height, source.dc, 0, 0, 2, 2, SRCCOPY));
        EXPECT_EQ(dest.at(0, 0), c.top_left);
        EXPECT_EQ(dest.at(1, 1), c.top_left);
        EXPECT_EQ(dest.at(2, 0), c.top_right);
        EXPECT_EQ(dest.at(3, 1), c.top_right);
        EXPECT_EQ(dest.at(0, 2), c.bottom_left);
        EXPECT_EQ(dest.at(1, 3), c.bottom_left);
    }
}

TEST_F(TransferTest, ShrinkingFollowsTheStretchMode)
{
    // Each 2x2 block has one black pixel, at its bottom right, in white.
    dib_canvas source(4, 4);
    for (int y = 1; y < 4; y += 2)
        for (int x = 1; x < 4; x += 2)
            SetPixel(source.dc, x, y, black);
    struct mode_case {
        int mode;
        COLORREF result;
    };
    const mode_case cases[] = {
        {BLACKONWHITE, black},                // AND keeps black
        {WHITEONBLACK, white},                // OR keeps white
        {COLORONCOLOR, white},                // one pixel of each block, the first
        {HALFTONE, RGB(191, 191, 191)},       // (3 x 255 + 0) / 4 = 191
    };
    for (const mode_case& c : cases) {
        dib_canvas dest(2, 2);
        SetStretchBltMode(dest.dc, c.mode);
        ASSERT_TRUE(StretchBlt(dest.dc, 0, 0, 2, 2, source.dc, 0, 0, 4, 4, SRCCOPY));
        EXPECT_EQ(dest.at(0, 0), c.result) << "mode " << c.mode;
        EXPECT_EQ(dest.at(1, 1), c.result) << "mode " << c.mode;
    }
}

TEST_F(TransferTest, StretchBltAppliesRasterOperationsAndRefusesStaleDCs)
{
    dib_canvas source(2, 2);
    paint_quadrants(source);
    dib_canvas dest(4, 4);
    ASSERT_TRUE(StretchBlt(dest.dc, 0, 0, 4, 4, source.dc, 0, 0, 2, 2, NOTSRCCOPY));
    EXPECT_EQ(dest.at(0, 0), RGB(0, 255, 255));
    EXPECT_EQ(dest.at(3, 3), white);
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_FALSE(StretchBlt(dest.dc, 0, 0, 4, 4, gone, 0, 0, 2, 2, SRCCOPY));
    EXPECT_FALSE(StretchBlt(gone, 0, 0, 4, 4, source.dc, 0, 0, 2, 2, SRCCOPY));
}

// A 24-bit DIB of 2x2 pixels in memory, red green (top row) / blue black (bottom row).
struct memory_dib {
    BITMAPINFO info{};
    std::vector<uint8_t> bits;
    explicit memory_dib(bool top_down)
    {
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2, top_down ? -2 : 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        const uint8_t top[8] = {0, 0, 255, 0, 255, 0, 0, 0};  // BGR red, BGR green, padding
        const uint8_t bottom[8] = {255, 0, 0, 0, 0, 0, 0, 0};  // blue, black
        const uint8_t* first = top_down ? top : bottom;
        const uint8_t* second = top_down ? bottom : top;
        bits.assign(first, first + 8);
        bits.insert(bits.end(), second, second + 8);
    }
};

TEST_F(TransferTest, DibsInMemoryReachTheDevice)
{
    for (bool top_down : {false, true}) {
        SCOPED_TRACE(top_down ? "top-down" : "bottom-up");
        memory_dib dib(top_down);
        dib_canvas dest(6, 6);
        EXPECT_EQ(SetDIBitsToDevice(dest.dc, 1, 1, 2, 2, 0, 0, 0, 2, dib.bits.data(), &dib.info, DIB_RGB_COLORS), 2);
        EXPECT_EQ(dest.at(1, 1), red);
        EXPECT_EQ(dest.at(2, 1), green);
        EXPECT_EQ(dest.at(1, 2), blue);
        EXPECT_EQ(dest.at(2, 2), black);
        EXPECT_EQ(dest.at(3, 3), white);
        EXPECT_EQ(StretchDIBits(dest.dc, 2, 2, 4, 4, 0, 0, 2, 2, dib.bits.data(), &dib.info, DIB_RGB_COLORS, SRCCOPY), 2);
        EXPECT_EQ(dest.at(2, 2), red);
        EXPECT_EQ(dest.at(3, 3), red);
        EXPECT_EQ(dest.at(5, 2), green);
        EXPECT_EQ(dest.at(2, 5), blue);
        EXPECT_EQ(dest.at(5, 5), black);
    }
    // One source row of a bottom-up DIB: y counts up from its lower-left corner.
    memory_dib dib(false);
    dib_canvas dest(4, 4);
    EXPECT_EQ(SetDIBitsToDevice(dest.dc, 0, 0, 2, 1, 0, 1, 0, 2, dib.bits.data(), &dib.info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(dest.at(0, 0), red);
    EXPECT_EQ(dest.at(0, 1), white);
    EXPECT_EQ(SetDIBitsToDevice(dest.dc, 0, 0, 2, 2, 0, 0, 0, 2, dib.bits.data(), nullptr, DIB_RGB_COLORS), 0);
}

} // namespace
