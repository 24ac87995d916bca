// Acceptance of a design strip's boundary polygon.
#pragma once

#include <cstdint>

// 0 when the polygon of design strip `row` (0-based) has no two edges that cross; otherwise,
// with `report` non-zero, tells the user "Design Strip has one or more intersecting boundary.
// Can not add it!" and returns non-zero. A strip row outside the table, or one of fewer than
// three corners, is refused the same way.
int32_t check_strip_boundary(int32_t row, int32_t report);

// 1 when the closed polygon (x[i], z[i]), i < count, has two non-adjacent edges that touch or
// cross.
int32_t polygon_self_intersects(const double* x, const double* z, int32_t count);
