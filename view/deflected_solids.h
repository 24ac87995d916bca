// The 8-node solids of the 3D frame program at their deflected position: the twelve edges, a
// uniform or material colour fill of the six faces, or the contours of one solid stress quantity
// as lines or bands on every face.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// solid < 0 draws every solid, otherwise that row only.
void draw_deflected_solids(HDC dc, void* graphics, int32_t solid);
