// Acceptance of a foundation slab's boundary polygon: no two of its edges may cross.
#pragma once

#include <cstdint>

// 0 when the boundary of slab row `row` (the row may lie just past the slab count while the
// editor adds it) is simple; 1 when two of its edges cross or an end of one lies inside another,
// or when the row holds fewer than three known points. Before returning 1 it tells the user
// "Slab has one or more intersecting boundary. Can not add it!" when `adding` is non-zero, else
// "Slab labeled as <label> has one or more intersecting boundary. No solution!".
int32_t check_slab_boundary(int32_t row, int32_t adding);
