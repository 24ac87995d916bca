// Vertical soil springs under the slab mesh and the foundation beams, given before each load
// combination: subgrade modulus times the contact area a point stands for.
#pragma once

#include <cstdint>

#include "model/fnd_tables.h"

// A soil region's outline in plan coordinates (the point records' z and x).
struct soil_outline {
    int32_t count;
    double z[fnd_polygon_size];
    double x[fnd_polygon_size];
};

// Outline of soil region `row` (0-based); count 0 when it has an invalid point.
void build_soil_outline(int32_t row, soil_outline* outline);

// 1 when plan point (z, x) lies inside the outline, `on_edge` when it lies on an edge (within
// 1e-5), else 0.
int32_t outline_holds(const soil_outline& outline, double z, double x, int32_t on_edge);

// The part of the bilinear quadrilateral with plan corners (z[i], x[i]) inside the outline, in
// square inches. Mode 1: the area in out[0] (2 x 2 Gauss points). Mode 0: the area split to the
// corners by the shape functions into out[0..3] (4 x 4 Gauss points).
void quad_area_inside_polygon(const double z[4], const double x[4], const soil_outline& outline,
                              int32_t mode, double* out);

// Corner shares (square inches) of a plate with plan corners (z[i], x[i]), each bounded by the
// corner, its two edge midpoints and the centroid. `corners` is 3 or 4; unused shares are 0.
void plate_corner_shares(const double z[4], const double x[4], int32_t corners, double shares[4]);

// Contact width in inches of foundation beam `row` (0-based); the section's width by default.
extern double (*fnd_beam_contact_width)(int32_t row);
double beam_section_width(int32_t row);

// Gives every analysis point without a vertical condition its compression-only soil spring.
void assign_soil_springs();
