// Text written along a drawn segment, turned to its angle and kept readable from left to right.
#pragma once

#include "platform/win_types.h"

// Side 0 above the line, 1 just below it, 2 a further text height below (one tenth more in the
// foundation program); position 0 centred on the middle, 1 starting at (x1, y1), 2 ending at
// (x2, y2), 3 and 4 centred on the first and second third points. Nothing for an empty text or
// a segment shorter than 0.0001 pixel. The text is written as it stands, never as a format.
void draw_text_rotated(HDC dc, const char* text, double x1, double y1, double x2, double y2, int side, int position,
                       COLORREF colour);
