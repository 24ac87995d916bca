// Keeps the views' edge selection flags in step when the floor editing code inserts points into
// a slab edge or an opening polygon: the flags after the insertion move up, the new edges start
// selected.
#pragma once

#include <cstdint>

#include "platform/windows.h"

// The insertion the floor editing code hands over before it enumerates the windows: the edited
// floor, the polygon (slab edge or opening row), the position of the first inserted point and
// the number of points inserted.
extern int32_t edge_shift_floor;
extern int32_t edge_shift_polygon;
extern int32_t edge_shift_position;
extern int32_t edge_shift_count;

// One polygon's block of `capacity` flags whose polygon now has `edges` edges: flags from the
// last edge down to position + count take the flag `count` below, and flags position ...
// position + count - 1 become 1. Nothing outside the block is touched.
void shift_edge_flag_block(uint8_t* block, int32_t capacity, int32_t edges, int32_t position, int32_t count);

// Window enumeration callback; `which` 0 a slab edge, otherwise an opening. A "Model View" of the
// edited floor becomes current_view and its flags of the polygon are shifted. Always continues.
BOOL CALLBACK shift_edge_selection_flags(HWND window, LPARAM which);
