// Test kit: the colour depth the virtual screen reports (GetDeviceCaps BITSPIXEL of a display
// DC). 32 at the start of each test.
#pragma once

void plat_set_screen_depth(int bits_per_pixel);
