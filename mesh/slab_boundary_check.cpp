#include "mesh/slab_boundary_check.h"

#include "design/strip_boundary.h"
#include "model/fnd_tables.h"
#include "platform/message_box.h"

int32_t check_slab_boundary(int32_t row, int32_t report)
{
    bool bad = row < 0 || row >= fnd_slab_capacity;
    if (!bad) {
        const fnd_slab& slab = fnd_slabs[row];
        bad = slab.point_count < 3 || slab.point_count > fnd_polygon_size;
        double x[fnd_polygon_size], z[fnd_polygon_size];
        for (int32_t i = 0; !bad && i < slab.point_count; ++i) {
            const int32_t point = slab.points[i];
            bad = point < 1 || point > fnd_point_count;
            if (!bad) {
                x[i] = fnd_points[point - 1].x;
                z[i] = fnd_points[point - 1].z;
            }
        }
        bad = bad || polygon_self_intersects(x, z, slab.point_count);
    }
    if (!bad)
        return 0;
    if (report)
        MessageBox(nullptr, "Slab has one or more intersecting boundary. Can not add it!", "Error",
                   MB_OK | MB_ICONERROR);
    return 1;
}
