// Snapshots: a DC saved as PNG decodes and shows what was drawn at the right pixels.
#include "tests/platform/test_gdi_support.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(Snapshot, DcSnapshotIsAPngWithTheDrawnLine)
{
    dib_canvas canvas(20, 10);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(canvas.dc, pen);
    MoveToEx(canvas.dc, 2, 3, nullptr);
    LineTo(canvas.dc, 12, 3);
    std::string path = std::string(TEST_BINARY_DIR) + "/snapshot_gdi_line.png";
    ASSERT_TRUE(plat_snapshot_dc(canvas.dc, path.c_str()));

    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 20);
    EXPECT_EQ(cairo_image_surface_get_height(image), 10);
    const uint8_t* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    auto pixel = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF; };
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(pixel(x, 3), x >= 2 && x < 12 ? 0xFF0000u : 0xFFFFFFu) << x;
    EXPECT_EQ(pixel(5, 2), 0xFFFFFFu);
    cairo_surface_destroy(image);
    std::remove(path.c_str());

    EXPECT_EQ(plat_read_pixel(canvas.dc, 2, 3), RGB(255, 0, 0));
    EXPECT_EQ(plat_read_pixel(canvas.dc, 20, 3), CLR_INVALID);
    SelectObject(canvas.dc, old);
    DeleteObject(pen);
}

TEST(Snapshot, StaleHandlesAndUnwritablePathsFail)
{
    dib_canvas canvas(4, 4);
    EXPECT_FALSE(plat_snapshot_dc(canvas.dc, "/nonexistent-folder/x.png"));
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_FALSE(plat_snapshot_dc(gone, "/tmp/never.png"));
    EXPECT_EQ(plat_read_pixel(gone, 0, 0), CLR_INVALID);
    EXPECT_FALSE(plat_snapshot(nullptr, "/tmp/never.png"));
}

} // namespace
