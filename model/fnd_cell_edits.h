// Model edits that the foundation sheets make besides storing one field.
#pragma once

#include <cstdint>

// Stores both plan coordinates of a foundation point (0-based row).
void set_point_coordinates(int32_t point, double z, double x);

// Copies a slab's thickness (what 0) or material (what 1) into every plate of the slab mesh
// that belongs to slab row + 1.
void copy_slab_to_plates(int32_t slab_row, int32_t what);
