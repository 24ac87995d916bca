// Geometry of cuts through plates: where a segment crosses a plane, the part of a plate on the
// positive side of a plane, and a point-in-polygon test with a tolerance band. A plane is
// (a, b, c, d): a x + b y + c z + d = 0, positive where the expression is positive.
#pragma once

#include <cstdint>

// Length and parameter tolerance of every cut test (inches, or a fraction).
constexpr double cut_tolerance = 0.005;

struct cut_plane {
    double a, b, c, d;
};

// Parameter t in [0, 1] where the segment p0 -> p1 crosses the plane, crossings within the
// tolerance of an end snapped to it; -1 when it does not cross (or lies parallel to the plane).
double vec3_compute(const double p0[3], const double p1[3], const cut_plane& plane);

// The part of an element on the positive side of a plane.
struct element_cut_part {
    double area;
    double fraction;      // of the element's whole area
    double centroid[3];
};
// Corners in x[4], y[4], z[4]; a triangle repeats its first or third corner as the fourth.
element_cut_part intersect_cut_with_element(const double x[4], const double y[4], const double z[4],
                                            const cut_plane& plane);

// 0 outside, 1 inside, 2 within tol of an edge. The polygon (x[i], y[i]) is not closed.
int32_t point_in_polygon_tol(int32_t count, const double* x, const double* y, double px, double py, double tol);

// Small vector helpers of the cut code.
void vec3_cross(const double a[3], const double b[3], double out[3]);
// A zero vector stays zero.
void vec3_normalize(double v[3]);
double vec3_dot(const double a[3], const double b[3]);
