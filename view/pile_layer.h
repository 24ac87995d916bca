// Piles, pedestals and pile caps of the foundation program in the model view: piles and
// pedestals as vertical solids through the rendered-member routine, pile caps as a plan outline
// with their piles, pile numbers and pedestal, or as a solid whose faces are drawn in depth order.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// The frame of a single pile or a pile cap's piles at point-support row `row` (-1: angle 0):
// vertical (0, -1, 0), local x (cos a, 0, sin a), local z (-sin a, 0, cos a).
void pile_local_axes(int32_t row, double vertical[3], double local_x[3], double local_z[3]);

// The single pile assigned to point p (from 0).
void draw_point_pile(HDC dc, void* graphics, int32_t p);
// One pile hanging from the underside of what is `top` thick (dimension unit) above it, at plan
// (X, Z), of pile definition `definition`, turned as support row `row`.
void draw_pile(HDC dc, void* graphics, double top, double X, double Z, int32_t definition, int32_t row);
// The pedestal at point p (from 0).
void draw_pedestals(HDC dc, void* graphics, int32_t p);
// A vertical solid from the point (from 1) up `height` (dimension unit), `size_1` along the
// negated local x and `size_2` along local z (inches); `foundation_mark` fills it in the
// foundation element colour.
void draw_pedestal_solid(HDC dc, void* graphics, double height, double size_1, double size_2, int32_t shape,
                         int32_t point, const double vertical[3], const double local_x[3], const double local_z[3],
                         int32_t foundation_mark);
// The pile cap at point p (from 0), with its piles and pedestal.
void draw_point_pile_cap(HDC dc, void* graphics, int32_t p);
// The cap's plan outline at its top (at_top set) or bottom face; cap definition from 0, point
// from 1.
void draw_pile_cap_outline(HDC dc, void* graphics, int32_t cap, int32_t point, int32_t row, int32_t at_top,
                           COLORREF fill);
void draw_pile_cap_rendered(HDC dc, void* graphics, int32_t cap, int32_t point, int32_t row, COLORREF face);

// Top and bottom elevation (length unit) of a pile hanging from `top` (dimension unit) with
// `embedment` (dimension unit): the top never rises above 0, the foot is 36 inches below `top`.
void pile_elevations(double top, double embedment, double* top_y, double* bottom_y);
