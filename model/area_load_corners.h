// Clean-up of the four picked corners of an area load: corners that coincide or lie on the line
// through their neighbours are dropped, and the rest are ordered to match the distribution code.
#pragma once

#include <cstdint>

struct area_corner {
    int32_t joint;  // 1-based, 0 none
    double p[3];    // model coordinates
};

// Repeatedly drops a corner lying closer than the tolerance to another corner, or to the line
// through its two neighbours, until none is dropped (two corners always stay). The corners left
// keep their order at the front. Returns how many are left.
int32_t remove_redundant_corners(area_corner* corners, int32_t count, double tolerance);

// With three or more corners whose plane normal points along the vertical axis (1 X, 2 Y, 3 Z)
// or lies flat, reverses the turning order about the distribution code's reference corner:
// the second for codes 1, 3, 8, 10, the fourth for 2, 4, 9, 11, the third for 5, 6, 12, 13,
// the first otherwise.
void orient_area_corners(area_corner* corners, int32_t count, int32_t distribution,
                         int32_t vertical_axis);
