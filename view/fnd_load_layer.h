// The foundation program's point and line loads in a model view, summed per point and per pair
// of end points for the shown load category or combination and drawn as arrows with their
// magnitudes. Arrows keep their pixel length whatever the zoom.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"

// Point loads: per point the summed forces as straight arrows (the largest 80 pixels, none
// shorter than 30) and the summed moments as arcs, each with its value. `factors` holds one
// factor per load category (65); a category with factor 0 is not shown. `point` -1 draws every
// point, 0 or more that point only (0-based).
void fndplplot(HDC dc, const double* factors, int32_t point);

// How draw_point_vectors draws: the longest and shortest arrow in pixels (grown when printing),
// whether a positive Y component points down (loads) or up (reactions), which of the six
// components (bit k for component k: X, Y, Z forces, X, Y, Z moments), and the values written
// with `decimals` decimals (-1: the spreadsheet format).
struct point_vector_style {
    double longest = 80.0, shortest = 30.0;
    bool positive_y_down = true;
    int32_t components = 63;
    bool values = false;
    int32_t decimals = -1;
    COLORREF colour = 0;
};
// Six components per point, indexed 6 x point number + component, drawn at every shown point
// (`point` -1) or one point (0-based): forces as arrows with their heads at the point, moments as
// arcs, scaled so that the largest of each kind gets the longest arrow.
void draw_point_vectors(HDC dc, const std::vector<double>& sums, int32_t point, const point_vector_style& style);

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
