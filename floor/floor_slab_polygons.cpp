#include "floor/floor_slab_polygons.h"

floor_mass_row floor_slab_polygons[floor_table_capacity];

void reset_floor_slab_polygons()
{
    for (floor_mass_row& row : floor_slab_polygons)
        row = floor_mass_row{};
}
