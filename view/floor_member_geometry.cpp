#include "view/floor_member_geometry.h"

#include <cmath>

#include "model/floor_tables.h"

int32_t floor_member_geometry(const floor_plan& floor, int32_t member, int32_t kind, double x[3], double y[3],
                              double z[3])
{
    if (kind == floor_member_column) {
        if (member < 0 || member >= floor.column_count || member >= floor_column_capacity)
            return 0;
        const double t = floor.columns[member].rotation * M_PI / 180.0, c = std::cos(t), s = std::sin(t);
        x[0] = 0.0, x[1] = 1.0, x[2] = 0.0;
        y[0] = -c, y[1] = 0.0, y[2] = s;
        z[0] = s, z[1] = 0.0, z[2] = c;
        return 1;
    }
    if (kind != floor_member_beam || member < 0 || member >= floor.beam_count || member >= floor_beam_capacity)
        return 0;
    const floor_beam& b = floor.beams[member];
    if (b.i_point < 1 || b.j_point < 1 || b.i_point > floor.point_count || b.j_point > floor.point_count)
        return 0;
    const floor_point& i = floor.points[b.i_point - 1];
    const floor_point& j = floor.points[b.j_point - 1];
    const double dx = j.x - i.x, dz = j.z - i.z, length = std::hypot(dx, dz);
    if (length <= 0.0)
        return 0;
    x[0] = dx / length, x[1] = 0.0, x[2] = dz / length;
    y[0] = 0.0, y[1] = 1.0, y[2] = 0.0;
    // z = x cross y
    z[0] = -x[2], z[1] = 0.0, z[2] = x[0];
    return 1;
}
