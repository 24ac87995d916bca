// Drawing helpers of the report sketches: dimension lines with their captions, lengths written
// with fractions of an inch, and arrows for leaders.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <string>

// A dimension line of `length` units from (x, y) with end ticks of `tick`, end dots and a centred
// caption: orientation 1 horizontal, else vertical; side 1 puts the caption above (left of) the
// line, else below (right). Draws with the caller's pen; below 2 units nothing is drawn.
void draw_dimension_line(HDC hdc, int32_t x, int32_t y, int32_t length, int32_t tick, int32_t orientation,
                         int32_t side, const char* caption);

// A length (kind 1, length units) or a section dimension (kind 2, dimension units) as shown:
// feet-inch or inch fractions under imperial units with fractions on, else the number and its
// unit label. Other kinds give an empty text.
std::string format_length_fraction(double value, int32_t kind);

// The shaft from (x1, y1) to (x2, y2) and two head strokes of head_length at the tip, turned by
// +angle and -angle (radians) from the tip-to-tail direction. End points are truncated.
void draw_dimension_arrow(HDC hdc, double x1, double y1, double x2, double y2, double head_length, double angle);

// A dot of `size` pixels centred on (x, y) with the selected pen and brush.
void draw_dot(HDC hdc, double x, double y, double size);
