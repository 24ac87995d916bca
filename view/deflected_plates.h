// The plates of a model at their deflected position (the slab mesh in the foundation program):
// outlines, a uniform or material colour fill, or the contours of the shown combination as
// contour lines (wireframe plates) or colour bands (colour-filled plates).
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// plate < 0 draws every plate, otherwise that row only.
void draw_deflected_plates(HDC dc, void* graphics, int32_t plate);

// The plates in their display, deflected or where they stand (then with their numbers when the
// view labels plates, and with contours only while results_shown_for_view agrees).
void draw_plate_rows(HDC dc, void* graphics, int32_t plate, bool deflected);

// The contour value of joint (point) `joint` (1-based) at a corner of plate row `plate` for the
// view's contour quantity in combination `combination`; false when there is none. The frame
// programs take a corner correction of the plate first.
bool plate_corner_value(int32_t combination, int32_t plate, int32_t joint, int32_t quantity, double* value);

// Plate fill colour of the view: its plate colour, or with the material colour basis the
// palette entry of the material.
COLORREF plate_fill_colour(int32_t material);

