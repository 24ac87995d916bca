// Text written along a line of the picture, as the drawing tools and the model-view layers label
// lines, spans and loads.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Writes `text` in `colour` along the line (x1, y1)-(x2, y2) (pixels), in the model-view label
// font (Arial, 12 pixels) turned to the line and kept upright whichever way the line runs; the
// text stands on the line. Placement 0 centres it on the line's middle, 1 starts it at (x1, y1),
// 2 ends it at (x2, y2), 3 and 4 centre it at one and two thirds of the line. Offset code 0 is
// the only one. Nothing for an empty text or a line shorter than 0.0001. The font it makes is
// deleted before it returns, so nothing stays turned.
void draw_text_rotated(HDC dc, const char* text, double x1, double y1, double x2, double y2, int32_t offset_code,
                       int32_t placement, COLORREF colour);
