// Small plane and space geometry used by the editing operations.
#pragma once

#include <cstdint>

// Distance between two points in space.
double dist_3d(double x1, double y1, double z1, double x2, double y2, double z2);
// Distance between two plan points.
double dist_2d(double x1, double y1, double x2, double y2);
// 1 when b lies within a - tol to a + tol, both ends included, else 0.
int32_t is_within_tol(double a, double b, double tol);
// Signed distance of plan point (px, py) from the line through (ax, ay) and (bx, by): positive on
// the left of the direction a to b. 0 when a and b coincide.
double signed_dist_to_line(double ax, double ay, double bx, double by, double px, double py);
