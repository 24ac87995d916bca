// The deflected shape of the members of a 2D or 3D frame model as thin lines: through the result
// sections for a load combination, one straight line per interval between joints for a mode.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// member < 0 draws every member, otherwise that row only.
void draw_deflected_shape(HDC dc, int32_t member);
