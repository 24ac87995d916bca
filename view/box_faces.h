// The shaded boxes of footings and retaining walls: faces of projected corner points filled at
// the view's opacity and outlined in black, the nearer of each pair of opposite faces only.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Half the view's fill opacity between its limits (0 and 1 kept).
double box_face_opacity(int32_t transparency);

// Corner points of a box projected to picture pixels (rounded) with their depths.
struct box_projection {
    int32_t x[32];
    int32_t y[32];
    double depth[32];
};
// Projects `count` (at most 32) model points given as three parallel arrays.
void project_box_points(const double* X, const double* Y, const double* Z, int32_t count, box_projection* out);

// Mean depth of the four corners of face `face` of the table.
double box_face_depth(const box_projection& p, const int32_t faces[][4], int32_t face);

// One step of a face order: face `first`, or with `second` >= 0 the nearer of the two (the first
// on a tie).
struct box_face_step {
    int32_t first;
    int32_t second;
};
// Draws the faces of `steps` in order: each filled in the colour at the opacity (not at all at
// opacity 0), then its four edges in black, one pixel wide.
void draw_box_faces(HDC dc, void* graphics, const box_projection& p, const int32_t faces[][4],
                    const box_face_step* steps, int32_t step_count, COLORREF colour, double opacity);
