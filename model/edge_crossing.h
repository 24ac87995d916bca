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

// True when segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) in integer coordinates cross:
// each has the ends of the other strictly on its two sides.
bool edge_crossing_int(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                       int32_t y4);
