// Texts the load and diagram layers write beside what they draw: the view's value font and the
// placement of a value at an arrow's tail by the quadrant the arrow reports.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Arial, 12 pixels high, normal weight; made once and never deleted.
HFONT view_text_font();

// Writes `text` at the tail (x, y) of an arrow whose tail lies in `quadrant` (1 up-right, 2
// up-left, 3 down-left, 4 down-right) seen from its head, so that the text stays clear of the
// shaft: quadrant 1 above and right, 2 and 3 above and left, 4 below and right.
void write_at_arrow_tail(HDC dc, const char* text, int32_t x, int32_t y, int32_t quadrant);
