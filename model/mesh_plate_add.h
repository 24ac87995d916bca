// Appending a plate of the foundation slab mesh.
#pragma once

#include <cstdint>

constexpr int32_t fnd_plate_capacity = 100000;

// Appends a row to fnd_plate_data labelled uniquely from `prefix` and the new count. Refused
// silently when the table is full, the thickness is not positive or a direction value lies
// outside -1..1. `activity` 0 active, 1 excluded, 2 inactive; `releases` may be null; `slab` is
// the slab (from 1) the plate belongs to.
void add_mesh_plate(const int32_t corners[4], int32_t material_type, int32_t material, double thickness,
                    double direction_1, double direction_2, int32_t activity, int32_t formulation,
                    const int32_t releases[4], const char* prefix, int32_t slab);
