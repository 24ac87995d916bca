// The frame's text in the window image: the caption title (white when active, light grey when
// not, cut before the caption buttons) and the menu bar items (black, greyed items grey).
#include "test_window_support.h"

#include "platform/frame_text.h"
#include "platform/gdi.h"
#include "platform/internal/bridge.h"
#include "platform/menu.h"
#include "platform/testing_gdi.h"

#include <cstdlib>
#include <string>

namespace {

class FrameText : public WindowTest {
protected:
    // Pixels that pass `test` in a rectangle of the window (window coordinates).
    template <class Test>
    int count(HWND window, RECT area, Test test)
    {
        cairo_surface_t* image = nullptr;
        RECT where{};
        if (!plat_window_image(window, false, &image, &where))
            return -1;
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        int stride = cairo_image_surface_get_stride(image);
        int found = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                uint32_t p = *reinterpret_cast<const uint32_t*>(data + (where.top + y) * stride + (where.left + x) * 4);
                if (test(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)))
                    ++found;
            }
        return found;
    }
};

// The caption of a 400-pixel WS_OVERLAPPEDWINDOW: 4-pixel frame, 19-pixel caption, three
// 18-pixel buttons at the right.
constexpr RECT caption_text_area{4 + 20, 4, 400 - 4 - 3 * 18, 4 + 18};
// Text is smoothed, so colours are told apart by ranges: the active caption is navy, the
// inactive one mid grey (128), the menu bar light grey (192).
bool white(int r, int g, int b)
{
    return r > 200 && g > 200 && b > 200;
}
bool lighter_grey(int r, int g, int b)
{
    return r == g && g == b && r > 150 && r <= 192;
}
bool dark(int r, int g, int b)
{
    return r < 80 && g < 80 && b < 80;
}
bool darker_grey(int r, int g, int b)
{
    return r == g && g == b && r >= 100 && r < 170;
}

TEST_F(FrameText, TheCaptionShowsTheTitleWhiteWhenActiveAndGreyWhenNot)
{
    HWND first = top_level("Main window");
    UpdateWindow(first);
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_GT(count(first, caption_text_area, white), 20);
    // The icon space before the title stays the caption colour.
    EXPECT_EQ(count(first, RECT{4, 4, 4 + 18, 4 + 18}, white), 0);

    HWND second = top_level("Other window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{600, 100, 1000, 400});
    UpdateWindow(second);
    ASSERT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(count(first, caption_text_area, white), 0);
    EXPECT_GT(count(first, caption_text_area, lighter_grey), 20);
    EXPECT_GT(count(second, caption_text_area, white), 20);
}

TEST_F(FrameText, ALongTitleStopsBeforeTheCaptionButtons)
{
    HWND window = top_level(std::string(200, 'W').c_str());
    UpdateWindow(window);
    EXPECT_GT(count(window, caption_text_area, white), 100);
    EXPECT_EQ(count(window, RECT{400 - 4 - 3 * 18, 4, 400 - 4, 4 + 18}, white), 0);
}

TEST_F(FrameText, TheMenuBarShowsItsItemsWithGreyedOnesGrey)
{
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&File");
    AppendMenu(bar, MF_POPUP | MF_GRAYED, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&Edit");
    HWND window = top_level("Menus");
    ASSERT_TRUE(SetMenu(window, bar));
    UpdateWindow(window);
    if (const char* path = std::getenv("FRAME_TEXT_SNAPSHOT"))
        plat_snapshot(window, path);

    std::vector<RECT> items = plat_menu_bar_layout(window);
    ASSERT_EQ(items.size(), 2u);
    RECT window_rect{};
    GetWindowRect(window, &window_rect);
    RECT client{};
    GetClientRect(window, &client);
    POINT client_origin{0, 0};
    ClientToScreen(window, &client_origin);
    // The bar is the 19 pixels above the client area, its items side by side from its left.
    EXPECT_EQ(items[0].left, window_rect.left + 4);
    EXPECT_EQ(items[0].bottom, client_origin.y);
    EXPECT_EQ(items[0].bottom - items[0].top, 19);
    EXPECT_EQ(items[1].left, items[0].right);
    EXPECT_GT(items[1].right, items[1].left);

    auto in_window = [&](RECT r) {
        OffsetRect(&r, -window_rect.left, -window_rect.top);
        return r;
    };
    EXPECT_GT(count(window, in_window(items[0]), dark), 10);
    EXPECT_EQ(count(window, in_window(items[1]), dark), 0);
    EXPECT_GT(count(window, in_window(items[1]), darker_grey), 10);
    DestroyWindow(window);
}

TEST_F(FrameText, AWindowWithoutMenuHasNoBarLayout)
{
    HWND window = top_level("Plain");
    EXPECT_TRUE(plat_menu_bar_layout(window).empty());
    EXPECT_TRUE(plat_menu_bar_layout(nullptr).empty());
}

}  // namespace
