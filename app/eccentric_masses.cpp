#include "app/eccentric_masses.h"

#include "floor/floor_slab_polygons.h"

void resolve_percent_offsets(int32_t row)
{
    if (row < 0 || row >= floor_table_capacity)
        return;
    floor_mass_row& floor = floor_slab_polygons[row];
    for (int i = 0; i < 4; ++i) {
        const double dimension = i < 2 ? floor.dimension_x : floor.dimension_z;
        const double given = floor.eccentricities[i];
        floor.eccentric_distances[i] = given < 0.0 ? -given / 100.0 * dimension : given;
    }
}
