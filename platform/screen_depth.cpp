#include "platform/testing_screen.h"

#include "platform/internal/gdi_internal.h"
#include "platform/testing_core.h"

namespace {

int screen_depth = 32;

void reset_for_test(bool)
{
    screen_depth = 32;
}

const bool reset_registered = (plat_testing_on_reset(reset_for_test), true);

}  // namespace

int gdi_screen_depth()
{
    return screen_depth;
}

void plat_set_screen_depth(int bits_per_pixel)
{
    if (bits_per_pixel == 1 || bits_per_pixel == 4 || bits_per_pixel == 8 || bits_per_pixel == 16 ||
        bits_per_pixel == 24 || bits_per_pixel == 32)
        screen_depth = bits_per_pixel;
}
