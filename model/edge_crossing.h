// How two plan segments meet.
#pragma once

#include <cstdint>

enum edge_crossing_code : int32_t {
    edges_apart = 0,        // no contact, or a segment of no length
    edges_cross = 1,        // the interiors cross
    edges_meet_at_ends = 2, // an end on an end, or collinear overlap
    edges_touch = 3,        // an end of one lies inside the other
};

// Segment P1P2 against P3P4 with tolerance `tol`; the contact point goes to (*x, *y), (0, 0) when
// there is none.
int32_t edge_crossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* x, double* y, double tol);
