// The design strips of the foundation program in a model view: outlines, labels, the span arrow
// before a solution and the designed reinforcement written along the span after it.
#pragma once

#include <cstdint>

#include "platform/win_types.h"
#include "results/cut_geometry.h"

// Pass 0 (before the model) outlines the strips that are not selected in the muted outline
// colour; pass 1 (after it) draws the selected ones with their labels and span marks. Strips
// locked out of the view are never drawn. A strip without design cuts, or one its span line
// does not cross, shows only its outline and label.
void draw_design_strips(HDC dc, int32_t pass);

// The line between two model points given in inches, drawn in the view of the current length unit.
void line_to_screen(HDC dc, const double a[3], const double b[3], COLORREF colour, int32_t width);

// The vertical plane through plan point (qx, qz) (inches) that holds the span segment from
// q - half (dx, dz) to q + half (dx, dz), with a unit normal. False when the segment has no length.
bool span_plane(double qx, double qz, double dx, double dz, double half, cut_plane* plane);

// The chord the plane cuts from a strip polygon of `count` plan corners (inches): of the points
// where it crosses the edges, the two farthest apart, trimmed to the middle 90 % and, when that is
// shorter than 24 inches, lengthened about its middle to 24. False when it crosses fewer than two
// distinct points.
bool strip_chord(const double* x, const double* z, int32_t count, const cut_plane& plane, double a[3], double b[3]);
