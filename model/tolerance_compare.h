// Tolerance compares shared by every subsystem. All intervals are closed: a value exactly at the
// tolerance counts as equal. Coordinates are compared in inches; see point_finders.h.
#pragma once

#include <cstdint>

#include "model/geometry_helpers.h"  // is_within_tol

// The merge tolerances of the Global Parameters start at this, in inches whatever the units.
constexpr double default_merge_tolerance = 0.12;

// *inside = 1 when c lies within d of the interval between a and b (either order), else 0.
void is_between_with_tol(double a, double b, double c, int32_t* inside, double d);

// 1 when each coordinate of (x2, y2, z2) lies within t of (x1, y1, z1).
int32_t points_equal_tol(double x1, double y1, double z1, double x2, double y2, double z2, double t);

// 1e-16 times the smaller nonzero magnitude of a and b (b's when a is 0): a margin for comparing
// two reals for practical equality.
double tiny_relative_tolerance(double a, double b);
