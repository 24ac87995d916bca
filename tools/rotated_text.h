// Text written along a drawn line of a model view, turned to the line and kept upright.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Writes `text` in `colour` along the pixel line (x1, y1)-(x2, y2), just above it, turned to
// its angle and upright whichever way the line runs. Placement 0 centres it on the middle,
// 1 starts it at (x1, y1), 2 ends it at (x2, y2), 3 and 4 centre it at one and two thirds.
// Nothing for an empty text or a line shorter than 0.0001. The offset code is kept for callers
// that pass it.
void draw_text_rotated(HDC dc, const char* text, double x1, double y1, double x2, double y2, int32_t offset_code,
                       int32_t placement, COLORREF colour);
