// Plan predicates over working polygons: point containment, ring area and bounds, ring clean-up.
#pragma once

#include <cstdint>

struct polygon_record;

// Scan data of a concave polygon: a flat copy of its ring.
struct concave_scan {
    int32_t count;
    double* x;
    double* z;
};

// Builds the scan data of a concave polygon; free it with free_concave_scan.
concave_scan* prep_concave3(const polygon_record* polygon);
void free_concave_scan(concave_scan* scan);

// 0 when (x, z) lies outside the polygon's bounds widened by 1e-5. A point within 1e-5 of an
// edge sets *on_edge (when given) and answers 1. Otherwise 1 inside, 0 outside: convex rings
// (turn flags 1 or 2) by the sign of every edge's turn, others by crossings of the scan data
// (or of the ring when no scan data is given).
int32_t point_in_polygon(double x, double z, const polygon_record* polygon, int32_t turn_flags,
                         const concave_scan* scan, int32_t* on_edge);

// Signed area of the ring by the shoelace formula over (x, z), positive when it runs
// counter-clockwise; stores the ring's bounds in the record.
double polygon_area_bounds(polygon_record* polygon);

// Drops vertices repeated within 0.00001 of their predecessor, then vertices where the ring runs
// straight on (turn under 1e-4), keeping at least two.
void polygon_clean(polygon_record* polygon);
