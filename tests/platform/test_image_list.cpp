// Image lists: strips cut into images, transparency from a mask colour, a mask bitmap or an
// icon's alpha, drawing with and without a background, and stale handles failing cleanly.
#include "platform/commctrl.h"
#include "platform/resources.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

void register_test_resources();

namespace {

// A memory DC on a white 64 x 32 bitmap to draw into.
class ImageList : public testing::Test {
protected:
    void SetUp() override
    {
        register_test_resources();
        dc = CreateCompatibleDC(nullptr);
        canvas = CreateBitmap(64, 32, 1, 32, nullptr);
        old = SelectObject(dc, canvas);
        RECT all = {0, 0, 64, 32};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    void TearDown() override
    {
        SelectObject(dc, old);
        DeleteObject(canvas);
        DeleteDC(dc);
    }

    plat_test_session session;
    HDC dc = nullptr;
    HBITMAP canvas = nullptr;
    HGDIOBJ old = nullptr;
};

// Test bitmap 300 is 40 x 20: red on the left half, blue at the top right and face grey
// (the SVG's transparent part) at the bottom right.
TEST_F(ImageList, StripsAreCutIntoImagesAndTheMaskColourLetsTheBackgroundThrough)
{
    HIMAGELIST list = ImageList_Create(20, 20, ILC_COLOR24 | ILC_MASK, 1, 4);
    ASSERT_NE(list, nullptr);
    HBITMAP strip = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(300));
    EXPECT_EQ(ImageList_AddMasked(list, strip, RGB(192, 192, 192)), 0);
    EXPECT_EQ(ImageList_Add(list, strip, nullptr), 2);  // no mask: every pixel drawn
    DeleteObject(strip);
    EXPECT_EQ(ImageList_GetImageCount(list), 4);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_EQ(cx, 20);
    EXPECT_EQ(cy, 20);

    EXPECT_TRUE(ImageList_Draw(list, 1, dc, 0, 0, ILD_TRANSPARENT));
    EXPECT_TRUE(ImageList_Draw(list, 3, dc, 20, 0, ILD_TRANSPARENT));
    EXPECT_EQ(plat_read_pixel(dc, 10, 5), RGB(0, 0, 255));
    EXPECT_EQ(plat_read_pixel(dc, 10, 15), RGB(255, 255, 255));  // masked out
    EXPECT_EQ(plat_read_pixel(dc, 30, 15), RGB(192, 192, 192));  // drawn as it is

    // A background colour fills what the mask leaves, unless drawn transparent.
    ImageList_SetBkColor(list, RGB(0, 255, 0));
    EXPECT_TRUE(ImageList_Draw(list, 1, dc, 40, 0, ILD_NORMAL));
    EXPECT_EQ(plat_read_pixel(dc, 50, 15), RGB(0, 255, 0));
    EXPECT_EQ(plat_read_pixel(dc, 50, 5), RGB(0, 0, 255));

    EXPECT_TRUE(ImageList_Remove(list, 0));
    EXPECT_EQ(ImageList_GetImageCount(list), 3);
    EXPECT_FALSE(ImageList_Draw(list, 3, dc, 0, 0, ILD_NORMAL));
    EXPECT_TRUE(ImageList_Destroy(list));
}

// A red 16 x 16 image and a mask white (transparent) on its left half.
void half_masked_red(HBITMAP* image, HBITMAP* mask)
{
    *image = CreateBitmap(16, 16, 1, 32, nullptr);
    *mask = CreateBitmap(16, 16, 1, 32, nullptr);
    HDC paint = CreateCompatibleDC(nullptr);
    HGDIOBJ before = SelectObject(paint, *image);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all = {0, 0, 16, 16}, left = {0, 0, 8, 16}, right = {8, 0, 16, 16};
    FillRect(paint, &all, red);
    SelectObject(paint, *mask);
    FillRect(paint, &left, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FillRect(paint, &right, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SelectObject(paint, before);
    DeleteDC(paint);
    DeleteObject(red);
}

TEST_F(ImageList, MaskBitmapsAndIcons)
{
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2);
    HBITMAP image = nullptr, mask = nullptr;
    half_masked_red(&image, &mask);
    EXPECT_EQ(ImageList_Add(list, image, mask), 0);
    DeleteObject(image);
    DeleteObject(mask);
    ImageList_Draw(list, 0, dc, 0, 0, ILD_TRANSPARENT);
    EXPECT_EQ(plat_read_pixel(dc, 4, 8), RGB(255, 255, 255));
    EXPECT_EQ(plat_read_pixel(dc, 12, 8), RGB(255, 0, 0));

    // The test icon is a green square; its alpha makes the mask.
    HICON icon = LoadIcon(GetModuleHandle(nullptr), "TESTICON");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(ImageList_AddIcon(list, icon), 1);
    EXPECT_EQ(ImageList_ReplaceIcon(list, 0, icon), 0);
    EXPECT_EQ(ImageList_ReplaceIcon(list, 5, icon), -1);
    ImageList_Draw(list, 1, dc, 32, 0, ILD_TRANSPARENT);
    COLORREF centre = plat_read_pixel(dc, 40, 8);
    EXPECT_GT(GetGValue(centre), 100);
    EXPECT_LT(GetRValue(centre), 100);
    ImageList_Destroy(list);
    DestroyIcon(icon);
}

TEST_F(ImageList, StaleHandlesFailWithoutHarm)
{
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24, 1, 1);
    EXPECT_TRUE(ImageList_Destroy(list));
    int cx = 0, cy = 0;
    EXPECT_FALSE(ImageList_Destroy(list));
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_FALSE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_FALSE(ImageList_Draw(list, 0, dc, 0, 0, ILD_NORMAL));
    EXPECT_EQ(ImageList_AddMasked(list, canvas, 0), -1);
    EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR24, 1, 1), nullptr);
}

}  // namespace
