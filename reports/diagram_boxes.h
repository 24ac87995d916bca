// The result diagrams of the detail pages: a row of boxes that share one scale, each with the
// maximum and minimum envelope of one result along the member. Interim: the detail sketches draw
// the frame, the zero line, both curves and the title.
#pragma once

#include "platform/windows.h"

#include <cstdint>
#include <initializer_list>

constexpr int32_t diagram_box_width = 175;
constexpr int32_t diagram_box_height = 130;

// Scale (units per value) that fits the largest magnitude of the arrays (null arrays skipped,
// n values each) into `half_height`; 0 when every value is 0.
double detail_diagram_row(int32_t n, std::initializer_list<const double*> arrays, double half_height);

// One box at (x, y): grey frame, zero line at its middle, the maximum and minimum curves of n
// stations along `length` in `colour`, the title "label (unit)" above the frame.
void draw_diagram_box(HDC hdc, int32_t x, int32_t y, const double* maximum, const double* minimum, int32_t n,
                      const char* label, const char* unit, COLORREF colour, double scale, double half_height,
                      double length);
