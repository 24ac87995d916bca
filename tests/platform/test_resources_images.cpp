// Bitmaps, icons and cursors rendered from the SVG pictures of the test resources, the built-in
// icons and cursors, and drawing icons.
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <cstring>

void register_test_resources();

namespace {

class ResourceImages : public testing::Test {
protected:
    void SetUp() override { register_test_resources(); }
};

SIZE bitmap_size(HBITMAP bitmap)
{
    BITMAP info{};
    if (GetObject(bitmap, sizeof info, &info) != sizeof info)
        return {0, 0};
    return {info.bmWidth, info.bmHeight};
}

// The colour of a pixel of a bitmap, read through a memory DC.
COLORREF bitmap_pixel(HBITMAP bitmap, int x, int y)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return colour;
}

struct pixel_case {
    int x, y;
    COLORREF colour;
};

// half_red.svg, 20 x 10: left half red, top right quarter blue, bottom right transparent, which
// a bitmap shows as the button face grey.
const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), face = RGB(192, 192, 192);
const pixel_case half_red_pixels[] = {{0, 0, red}, {9, 9, red}, {10, 0, blue}, {19, 4, blue}, {15, 5, face}, {19, 9, face}};

TEST_F(ResourceImages, LoadBitmapRendersTheSvg)
{
    HBITMAP bitmap = LoadBitmap(nullptr, "halfred");
    ASSERT_NE(bitmap, nullptr);
    SIZE size = bitmap_size(bitmap);
    EXPECT_EQ(size.cx, 20);
    EXPECT_EQ(size.cy, 10);
    for (const pixel_case& p : half_red_pixels)
        EXPECT_EQ(bitmap_pixel(bitmap, p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(ResourceImages, BitmapSizes)
{
    struct size_case {
        LPCSTR name;
        int cx, cy;          // asked of LoadImage
        int width, height;  // made
    };
    const size_case cases[] = {
        {MAKEINTRESOURCE(300), 0, 0, 40, 20},  // SIZE in the script
        {"HALFRED", 10, 6, 10, 6},             // stretched by LoadImage
        {"HALFRED", 0, 0, 20, 10},
    };
    for (const size_case& c : cases) {
        HBITMAP bitmap = (HBITMAP)LoadImage(nullptr, c.name, IMAGE_BITMAP, c.cx, c.cy, LR_CREATEDIBSECTION);
        ASSERT_NE(bitmap, nullptr);
        SIZE size = bitmap_size(bitmap);
        EXPECT_EQ(size.cx, c.width);
        EXPECT_EQ(size.cy, c.height);
        // Half the width is still red at the left edge, blue at the top right.
        EXPECT_EQ(bitmap_pixel(bitmap, 0, 0), red);
        EXPECT_EQ(bitmap_pixel(bitmap, c.width - 1, 0), blue);
        DeleteObject(bitmap);
    }
}

// The splash reads its bitmap raw: a packed DIB of the same picture.
TEST_F(ResourceImages, BitmapReadRawIsAPackedDib)
{
    HRSRC found = FindResource(nullptr, "HalfRed", RT_BITMAP);
    ASSERT_NE(found, nullptr);
    const BYTE* dib = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
    ASSERT_NE(dib, nullptr);
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib, sizeof header);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 20);
    EXPECT_EQ(header.biHeight, 10);  // bottom-up
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biCompression, (DWORD)BI_RGB);
    EXPECT_EQ(header.biClrUsed, 0u);
    // Rows of 20 * 3 = 60 bytes, already a multiple of four; no colour table.
    const int stride = 60;
    EXPECT_EQ(header.biSizeImage, (DWORD)(stride * 10));
    EXPECT_EQ(SizeofResource(nullptr, found), 40u + stride * 10);
    for (const pixel_case& p : half_red_pixels) {
        const BYTE* bgr = dib + 40 + (10 - 1 - p.y) * stride + 3 * p.x;
        EXPECT_EQ(RGB(bgr[2], bgr[1], bgr[0]), p.colour) << p.x << "," << p.y;
    }
}

// ---------------------------------------------------------------------------------------------
// Icons and cursors. green_square.svg is 16 x 16, opaque green from 4 to 12, transparent around.

struct icon_info_case {
    UINT type;
    int cx;
    UINT flags;
    BOOL is_icon;
    int size;
    DWORD hotspot_x, hotspot_y;
};

TEST_F(ResourceImages, IconAndCursorInfo)
{
    const icon_info_case cases[] = {
        {IMAGE_ICON, 0, 0, TRUE, 16, 8, 8},                 // own size; an icon's hot spot is its centre
        {IMAGE_ICON, 0, LR_DEFAULTSIZE, TRUE, 32, 16, 16},  // SM_CXICON
        {IMAGE_ICON, 48, 0, TRUE, 48, 24, 24},
        {IMAGE_CURSOR, 0, 0, FALSE, 16, 3, 5},              // HOTSPOT 3 5
        {IMAGE_CURSOR, 0, LR_DEFAULTSIZE, FALSE, 32, 6, 10}, // scaled with the picture
    };
    for (const icon_info_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " cx " << c.cx << " flags " << c.flags);
        LPCSTR name = c.type == IMAGE_ICON ? "TESTICON" : "testcursor";
        HICON icon = (HICON)LoadImage(nullptr, name, c.type, c.cx, c.cx, c.flags);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        EXPECT_EQ(info.fIcon, c.is_icon);
        EXPECT_EQ(info.xHotspot, c.hotspot_x);
        EXPECT_EQ(info.yHotspot, c.hotspot_y);
        EXPECT_EQ(bitmap_size(info.hbmColor).cx, c.size);
        EXPECT_EQ(bitmap_size(info.hbmMask).cy, c.size);
        // The mask is set (white) where the picture is transparent.
        EXPECT_EQ(bitmap_pixel(info.hbmMask, 0, 0), RGB(255, 255, 255));
        EXPECT_EQ(bitmap_pixel(info.hbmMask, c.size / 2, c.size / 2), RGB(0, 0, 0));
        EXPECT_EQ(bitmap_pixel(info.hbmColor, c.size / 2, c.size / 2), RGB(0, 255, 0));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        EXPECT_TRUE(DestroyIcon(icon));
        EXPECT_FALSE(GetIconInfo(icon, &info));  // destroyed: stale
        EXPECT_FALSE(DestroyIcon(icon));
    }
}

TEST_F(ResourceImages, SharedIconsStay)
{
    HICON icon = LoadIcon(nullptr, "TestIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIcon(nullptr, "TESTICON"), icon);
    EXPECT_TRUE(DestroyIcon(icon));  // a shared icon belongs to the module and stays
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    HICON copy = CopyIcon(icon);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, icon);
    EXPECT_TRUE(DestroyIcon(copy));
    EXPECT_FALSE(DestroyIcon(copy));
}

TEST_F(ResourceImages, BuiltInIconsAndCursors)
{
    const LPCSTR cursors[] = {IDC_ARROW,    IDC_IBEAM,    IDC_WAIT,   IDC_CROSS, IDC_UPARROW,
                              IDC_SIZEALL,  IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS,
                              IDC_NO,       IDC_HAND,     IDC_APPSTARTING};
    for (LPCSTR id : cursors) {
        HCURSOR cursor = LoadCursor(nullptr, id);
        ASSERT_NE(cursor, nullptr) << LOWORD(id);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(cursor, &info));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(bitmap_size(info.hbmColor).cx, 32);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    const LPCSTR icons[] = {IDI_APPLICATION, IDI_ERROR, IDI_WARNING, IDI_INFORMATION, IDI_QUESTION};
    for (LPCSTR id : icons)
        EXPECT_NE(LoadIcon(nullptr, id), nullptr) << LOWORD(id);
    EXPECT_EQ(LoadIcon(nullptr, IDI_HAND), LoadIcon(nullptr, IDI_ERROR));
    EXPECT_EQ(LoadIcon(nullptr, IDI_EXCLAMATION), LoadIcon(nullptr, IDI_WARNING));
    EXPECT_NE(LoadIcon(nullptr, IDI_ERROR), LoadIcon(nullptr, IDI_QUESTION));

    // The arrow's hot spot is its tip; an I-beam's its middle.
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(LoadCursor(nullptr, IDC_ARROW), &info));
    EXPECT_EQ(info.xHotspot, 1u);
    EXPECT_EQ(info.yHotspot, 1u);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    SetLastError(0);
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(4711)), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_RESOURCE_NAME_NOT_FOUND);
    // An icon is not a cursor.
    EXPECT_EQ(LoadCursor(nullptr, "TESTICON"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Drawing icons: the picture blends over what is there, transparent parts leave it.

struct draw_case {
    bool default_size;  // DrawIcon (SM_CXICON) or DrawIconEx at the icon's own size
    int x, y;
    COLORREF colour;
};

TEST_F(ResourceImages, DrawIconBlendsOverTheDestination)
{
    HICON icon = (HICON)LoadImage(nullptr, "TESTICON", IMAGE_ICON, 0, 0, 0);  // 16 x 16
    ASSERT_NE(icon, nullptr);
    const COLORREF white = RGB(255, 255, 255), green = RGB(0, 255, 0);
    const draw_case cases[] = {
        {false, 10 + 8, 20 + 8, green},  {false, 10 + 1, 20 + 1, white}, {false, 10 + 14, 20 + 8, white},
        {true, 10 + 16, 20 + 16, green}, {true, 10 + 4, 20 + 4, white},  {true, 10 + 28, 20 + 28, white},
        {true, 10 + 9, 20 + 9, green},   // scaled to 32: green from 8 to 24
    };
    for (const draw_case& c : cases) {
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP target = CreateBitmap(64, 64, 1, 32, nullptr);
        HGDIOBJ previous = SelectObject(dc, target);
        PatBlt(dc, 0, 0, 64, 64, WHITENESS);
        if (c.default_size)
            EXPECT_TRUE(DrawIcon(dc, 10, 20, icon));
        else
            EXPECT_TRUE(DrawIconEx(dc, 10, 20, icon, 0, 0, 0, nullptr, DI_NORMAL));
        EXPECT_EQ(GetPixel(dc, c.x, c.y), c.colour) << c.x << "," << c.y << (c.default_size ? " DrawIcon" : "");
        SelectObject(dc, previous);
        DeleteObject(target);
        DeleteDC(dc);
    }
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(nullptr, 0, 0, icon));  // stale
}

}  // namespace
