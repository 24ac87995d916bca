// One straight member piece drawn as a rendered solid of its section, clipped in depth.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Shape −1 is a thin line; joined-ends flags: 1 the start continues into a drawn neighbour,
// 2 the end, 3 both. The section record holds nine values.
void draw_member_3d(HDC dc, void* graphics, const double first[3], const double second[3],
                    const double direction[3], const double local_y[3], const double local_z[3],
                    int32_t shape, const double section[9], double depth_max, double depth_min,
                    COLORREF colour, int32_t joined_ends);
