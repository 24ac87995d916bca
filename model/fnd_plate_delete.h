// Removing one plate of the foundation slab mesh.
#pragma once

#include <cstdint>

// Removes plate `n` (from 1) of the slab mesh, closing the gap and keeping the views' plate flags
// in step. Returns 1 when a plate was removed, 0 when there is no such plate.
int32_t delete_fnd_plate(int32_t n);
// Plate `n` of the running program's plate table: the slab mesh in the foundation program, the
// frame model's plates elsewhere.
int32_t delete_plate(int32_t n);
