// Acceptance of a foundation slab's boundary polygon before the slab is added.
#pragma once

#include <cstdint>

// 0 when the polygon stored in slab row `row` (its points and count, the row may lie just past
// the slab count) has at least three known points and no two edges that cross; otherwise, with
// `report` non-zero, tells the user "Slab has one or more intersecting boundary. Can not add it!"
// and returns 1.
int32_t check_slab_boundary(int32_t row, int32_t report);
