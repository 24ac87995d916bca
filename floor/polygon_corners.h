// Removing corners of slab and opening polygons of a floor, together with the polygons copied
// from them on the floors that copy the floor.
#pragma once

#include <cstdint>

constexpr int32_t polygon_kind_slab = 0;
constexpr int32_t polygon_kind_opening = 1;

// Removes corner `corner` (from 0) of slab (kind 0) or opening (kind 1) `row` of `floor` and of
// its copies, closing the gap in the corner lists. Returns 1 when removed; 0 for an opening that
// copies a master opening, or a floor, row, corner or kind that is not there.
int32_t remove_polygon_corner(int32_t floor, int32_t row, int32_t corner, int32_t kind);
