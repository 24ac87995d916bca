#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/testing_screen.h"
#include "platform/windows.h"

namespace {

int screen_depth()
{
    HDC dc = GetDC(nullptr);
    const int bits = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(nullptr, dc);
    return bits;
}

TEST(ScreenDepth, DisplayReportsTheDepthTheTestSetsAndStartsAt32)
{
    {
        plat_test_session session;
        EXPECT_EQ(screen_depth(), 32);
        plat_set_screen_depth(8);
        EXPECT_EQ(screen_depth(), 8);
        HDC dc = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(dc);
        EXPECT_EQ(GetDeviceCaps(memory, BITSPIXEL), 8);  // compatible with the screen
        DeleteDC(memory);
        ReleaseDC(nullptr, dc);
        plat_set_screen_depth(7);  // no such depth: unchanged
        EXPECT_EQ(screen_depth(), 8);
    }
    plat_test_session next;
    EXPECT_EQ(screen_depth(), 32);
}

}  // namespace
