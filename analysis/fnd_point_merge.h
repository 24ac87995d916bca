// Cleaning the foundation point table before meshing: points within the merge tolerance become
// one, items the merge degenerates are deleted, and points near a slab outline move onto it.
#pragma once

#include <cstdint>

// Number of points merged by the last merge_coincident_points.
extern int32_t merged_point_count;

// With single_point 1 only point `point` (from 1) is compared with every other point; otherwise
// every pair. Merged points take the lower-numbered point's place in every reference. Then every
// point lying within the tolerance of a slab edge (but not near one of its corners) moves onto it.
void merge_coincident_points(int32_t single_point, int32_t point);
// Every pair: the form the solution runs before meshing.
void merge_coincident_points();

// Moves every reference to point `from` onto point `into` (rows from 0). Returns 1 and changes
// the references when that is allowed, or 0 and changes nothing when it would leave a beam, line
// load or wall with both ends on one point, or a polygon with a corner twice that cannot lose it.
// *slab_changed becomes 1 when a slab polygon lost or changed a corner.
int32_t merge_point_refs(int32_t from, int32_t into, int32_t* slab_changed);

// Deletes beams, walls and line loads with equal ends, drops repeated neighbouring corners of
// slab, area-load and soil-region polygons (deleting those left with fewer than 3), and deletes
// plates whose first corner repeats another.
void remove_degenerate_items();

// The nearest point (cx, cz) of the closed outline through the n plan points (xs, zs) to (px, pz)
// when it lies within `tolerance` of an edge and not within it of a corner: returns 1; else 0.
int32_t nearest_outline_point(double px, double pz, const double* xs, const double* zs, int32_t n,
                              double tolerance, double* cx, double* cz);
