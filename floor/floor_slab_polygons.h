// Per floor, the values used for eccentric masses.
#pragma once

#include <cstdint>

#include "floor/floor_plans.h"

struct floor_mass_row {
    int32_t inactive;
    double mass_centre[3];          // x, elevation, z
    double dimension_x;
    double dimension_z;
    double eccentricities[4];       // as given
    double eccentric_distances[4];  // as resolved
};

extern floor_mass_row floor_slab_polygons[floor_table_capacity];

// Every row back to zero.
void reset_floor_slab_polygons();
