// One straight member piece drawn as a rendered solid of its section, clipped in depth.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Draws first -> second (the farther end first) with the local axes of the piece. Shapes -1, -2
// and -3 are line kinds in `colour`; 0 and up are section shape codes. depth_max and depth_min
// are the far and near limits: an end beyond one moves onto it and gets no end cap. Joined-ends
// flags: 1 the start continues into a drawn neighbour, 2 the end, 3 both (no caps there). The
// section record: dimensions 0-5 (model length units), 6 the placement code (1 to 4 put one
// extreme of the outline on the member line), 7 and 8 section codes; -99 in 8 marks a
// foundation pile or pedestal.
void draw_member_3d(HDC dc, void* graphics, const double first[3], const double second[3],
                    const double direction[3], const double local_y[3], const double local_z[3],
                    int32_t shape, const double section[9], double depth_max, double depth_min,
                    COLORREF colour, int32_t joined_ends);
