// The view helpers: the throttled repaint, the off-screen bitmap's colour table, the legends'
// places and the scroll bar arithmetic.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/frame_windows.h"
#include "platform/testing.h"
#include "platform/testing_screen.h"
#include "platform/windows.h"
#include "view/view_helpers.h"
#include "view/view_legends.h"
#include "view/view_record.h"

namespace {

int paints = 0;
std::vector<DWORD> paint_times;

LRESULT CALLBACK counting_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_PAINT) {
        ++paints;
        paint_times.push_back(GetTickCount());
    }
    return DefWindowProc(window, message, wparam, lparam);
}

TEST(RedrawThrottle, RepaintsAtMostEveryTwoSecondsAcrossMidnight)
{
    plat_test_session session;
    WNDCLASS c = {};
    c.lpfnWndProc = counting_proc;
    c.lpszClassName = "Throttle Frame";
    RegisterClass(&c);
    main_window = CreateWindowEx(0, "Throttle Frame", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                 nullptr, nullptr, nullptr);
    plat_run_pending();
    // The local clock runs over midnight during the work; the repaints go on all the same.
    SYSTEMTIME late = {2024, 3, 5, 15, 23, 59, 58, 0};
    plat_set_local_time(late);
    paints = 0;
    paint_times.clear();
    uint64_t last = 0;
    for (int step = 0; step < 50; ++step) {
        redraw_throttle(&last);
        plat_advance_clock(100);
    }
    EXPECT_GE(paints, 2);
    EXPECT_LE(paints, 3);
    for (size_t k = 1; k < paint_times.size(); ++k)
        EXPECT_GT(paint_times[k] - paint_times[k - 1], 2000u);
    DestroyWindow(main_window);
    main_window = nullptr;
}

TEST(CreateDibSection, EightBitDisplayGetsThePaletteOfFixedColoursAndTheCube)
{
    plat_test_session session;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = create_dib_section(screen, 64, 32);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(palette_display, 0);
    DeleteObject(bitmap);

    plat_set_screen_depth(8);
    bitmap = create_dib_section(screen, 64, 32);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(palette_display, 1);
    std::vector<uint8_t> memory(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(memory.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biBitCount = 8;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biWidth = 64;
    info->bmiHeader.biHeight = 32;
    info->bmiHeader.biCompression = BI_RGB;
    std::vector<uint8_t> bits(64 * 32);
    ASSERT_GT(GetDIBits(screen, bitmap, 0, 32, bits.data(), info, DIB_RGB_COLORS), 0);
    EXPECT_EQ(info->bmiHeader.biBitCount, 8);
    auto rgb = [&](int k) {
        const RGBQUAD& q = info->bmiColors[k];
        return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    };
    EXPECT_EQ(rgb(7), RGB(204, 102, 0));
    EXPECT_EQ(rgb(16), RGB(0, 0, 0));        // the cube starts black
    EXPECT_EQ(rgb(17), RGB(0, 0, 51));       // blue varies fastest
    EXPECT_EQ(rgb(22), RGB(0, 51, 0));
    EXPECT_EQ(rgb(231), RGB(255, 255, 255)); // and ends white
    EXPECT_EQ(rgb(240), RGB(255, 255, 255)); // past the cube: white
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
}

TEST(PlaceLegends, TopLegendsStackFromTheRightAndThePlotInfoSitsBottomLeft)
{
    bool visible[legend_slot_count] = {};
    int32_t widths[legend_slot_count], heights[legend_slot_count];
    for (int32_t k = 0; k < legend_slot_count; ++k) {
        widths[k] = 100 + k;
        heights[k] = 50;
    }
    legend_place places[legend_slot_count];
    visible[legend_plate] = true;
    place_legends(visible, widths, heights, 800, 600, places);
    EXPECT_EQ(places[legend_plate].x, 800 - 101 - 2);  // alone: at the right edge
    EXPECT_EQ(places[legend_plate].y, 1);
    visible[legend_member] = true;
    place_legends(visible, widths, heights, 800, 600, places);
    EXPECT_EQ(places[legend_plate].x, 800 - 101 - 2 - (100 + 2));  // moved left by member + 2
    visible[legend_footing] = true;
    place_legends(visible, widths, heights, 800, 600, places);
    EXPECT_EQ(places[legend_footing].x, 800 - 104 - 2 - 102 - 103);
    EXPECT_EQ(places[legend_plot_info].x, 1);
    EXPECT_EQ(places[legend_plot_info].y, 600 - 50 - 2);
}

TEST(ViewCursor, TheFirstRuleThatAppliesDecides)
{
    view_record v{};
    EXPECT_EQ(view_cursor_name(v), nullptr);
    v.draw_member_state = 1;
    EXPECT_STREQ(view_cursor_name(v), "DRAWBEAMCURSOR");
    v.pan_state = 2;  // the armed pan tool wins over the drawing tool
    EXPECT_STREQ(view_cursor_name(v), "OPENHANDCURSOR");
    v.pan_state = 3;
    EXPECT_STREQ(view_cursor_name(v), "GRABHANDCURSOR");
    v.pan_state = 0;
    v.zoom_box_state = 1;
    EXPECT_STREQ(view_cursor_name(v), "ZOOMCURSOR");
    v = view_record{};
    v.edit_tool = 12;
    EXPECT_STREQ(view_cursor_name(v), "DELETECURSOR");
    v.box_select_state = 1;  // a selection gesture: the tool's cursor gives way
    v.gesture_command = 5703;
    EXPECT_STREQ(view_cursor_name(v), "UNSELECTBOXCURSOR");
    v = view_record{};
    v.distance_state = 2;
    v.cut2_state = 1;
    EXPECT_STREQ(view_cursor_name(v), "DISTANCECURSOR");
}

}  // namespace
