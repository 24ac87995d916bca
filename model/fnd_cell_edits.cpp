#include "model/fnd_cell_edits.h"

#include "model/fnd_tables.h"
#include "model/frame_tables.h"

void set_point_coordinates(int32_t point, double z, double x)
{
    if (point < 0 || point >= fnd_point_count)
        return;
    fnd_points[point].z = z;
    fnd_points[point].x = x;
}

void copy_slab_to_plates(int32_t slab_row, int32_t what)
{
    if (slab_row < 0 || slab_row >= fnd_slab_count || !fnd_plate_data)
        return;
    const fnd_slab& slab = fnd_slabs[slab_row];
    for (int32_t p = 0; p < fnd_plate_count; ++p) {
        plate_record& plate = fnd_plate_data[p];
        // The mesher keeps the owning slab (from 1) in this word.
        if (plate.ints_after_plane_stress[1] != slab_row + 1)
            continue;
        if (what == 0)
            plate.thickness = slab.thickness;
        else
            plate.material = slab.material;
    }
}
