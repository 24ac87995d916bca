// The foundation program's point and line loads in a model view, summed per point and per pair
// of end points for the shown load category or combination and drawn as arrows with their
// magnitudes. Arrows keep their pixel length whatever the zoom.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Point loads: per point the summed forces as straight arrows (the largest 80 pixels, none
// shorter than 30) and the summed moments as arcs, each with its value. `factors` holds one
// factor per load category (65); a category with factor 0 is not shown. `point` -1 draws every
// point, 0 or more that point only (0-based).
void fndplplot(HDC dc, const double* factors, int32_t point);

// Line loads: per start and end point (in that order) the summed linearly varying load as a row
// of vertical arrows (the largest 40 pixels) joined at their tails, with the end values.
void fnd_line_load_plot(HDC dc, const double* factors);

// Elevation (length unit) at which a vertical load on point `point` (1-based) is drawn: on top of
// the footing, pedestal or pile cap there, else the tallest retaining wall through the point.
// Each call looks through the supports and pedestals; the layer itself looks them up once.
double fnd_point_load_elevation(int32_t point);
// Elevation of a line load from point `start` to point `end` (1-based): the tallest retaining
// wall the load runs along, else 0.
double fnd_line_load_elevation(int32_t start, int32_t end);
