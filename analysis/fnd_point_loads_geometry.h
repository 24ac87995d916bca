// Geometry the foundation load routines share: a plate's plan polygon, the split of a point force
// to a plate's corners by the bilinear shape functions and the inverse map behind it, and the
// lever arm of a footing's horizontal loads.
#pragma once

#include <cstdint>

struct fnd_point;

struct polygon_record;

constexpr int32_t plate_not_flat_error = 2068;  // "Joints for plate %s are not coplanar."

// A slab plate's corners as the load routines take them: point numbers in the order J, I, L, K
// for a quadrilateral and I, I, K, J for a triangle, whose first entry carries no load. The
// plate is usable when J differs from I, K and L and I differs from K; L of 0 stands for K and L
// equal to K or I makes a triangle.
struct plate_load_corners {
    int32_t points[4];
    int32_t triangle;  // 1 for a triangle
    int32_t usable;
};
plate_load_corners plate_corners_for_loads(int32_t plate);

// Fills `polygon` (already allocated, ring empty) with a ring of n (3 or 4) vertices at the plan
// positions of points[0..n-1] in that order, sets its bounds and empties its chain links. The
// ring is neither cleaned nor reoriented.
void make_plate_polygon(int32_t n, const int32_t* points, polygon_record* polygon);

// Splits force p acting at global (x, z) to the entries of `corners` (plate_load_corners order)
// of plate `plate` (row from 0). Sets error 2068 and leaves the shares at 0 when the corners or
// the point are not in one plane.
void plate_point_load_shares(int32_t plate, int32_t triangle, double x, double z,
                             const int32_t corners[4], double p, double shares[4]);

// Shares of p at local (up, vp) of the quadrilateral (u, v) by the bilinear shape functions; a
// triangle repeats its first corner as the second and gives the first share 0.
void inverse_bilinear_shares(int32_t triangle, const double u[4], const double v[4], double up,
                             double vp, double p, double shares[4]);

// Real roots of a t^2 + b t + c = 0 in roots (the larger-by-formula first); returns 0, 1 or 2.
// With a and b both negligible there is no root.
int32_t solve_quadratic(double a, double b, double c, double roots[2]);

// Height in inches above a footing's mid-depth at which horizontal loads act: half the mean of the
// definition's thickness limits plus its pedestal height. 0 for a definition that does not exist.
void footing_avg_half_size(int32_t definition, double* out);

// Plan distance from p to segment a-b when p projects onto it, else -1.
double distance_to_segment(const fnd_point& p, const fnd_point& a, const fnd_point& b);
