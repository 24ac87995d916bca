// Orientation of a plane polygon.
#pragma once

#include <cstdint>

// `points` holds `count` (x, y, z) triples of a closed polygon. Plane 2 is the x-z plane: 1 when
// the sum of (z[i] * x[i+1] - x[i] * z[i+1]) over the closed polygon is not positive, else 0.
// Planes 0 (y-z) and 1 (x-y) take the same sum over their own two coordinates.
int32_t polygon_area(const double* points, int32_t count, int32_t plane);
