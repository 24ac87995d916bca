// Eccentric masses of the floors: the given eccentricities resolved into distances.
#pragma once

#include <cstdint>

// For floor row `row` (0-based row of floor_slab_polygons): each of the four eccentricities
// (+X and -X against the X dimension, +Z and -Z against the Z dimension) is a distance when not
// negative and a percentage of the dimension when negative; the resolved distances are stored.
// A row outside the table is ignored.
void resolve_percent_offsets(int32_t row);
