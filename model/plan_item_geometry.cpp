#include "model/plan_item_geometry.h"

#include <cmath>

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "units/unit_factors.h"

void member_end_coords(int32_t wall, double* first, double* heights, double* second)
{
    if (wall < 0 || wall >= fnd_retaining_wall_count || !fnd_retainingwall_values)
        return;
    const fnd_retaining_wall& placed = fnd_retainingwall_values[wall];
    if (placed.definition < 0 || placed.definition >= fnd_retainwall_def_count ||
        placed.start_point < 1 || placed.start_point > fnd_point_count ||
        placed.end_point < 1 || placed.end_point > fnd_point_count)
        return;
    const retaining_wall_def& def = fnd_retainwall_defs[placed.definition];
    const fnd_point& a = fnd_points[placed.start_point - 1];
    const fnd_point& b = fnd_points[placed.end_point - 1];
    const double dx = b.z - a.z, dz = b.x - a.x;
    const double length = std::hypot(dx, dz);
    if (length <= 0.0)
        return;
    // Unit normal to the right of start to end, toward the toe.
    const double nx = dz / length, nz = -dx / length;
    const double half_stem = 0.5 * def.wall_thick * section_dimension_factor / length_unit_factor;
    const double toe = half_stem + def.toe_length;
    const double heel = -(half_stem + def.heel_length);
    const double along[4][2] = {{a.z, a.x}, {b.z, b.x}, {b.z, b.x}, {a.z, a.x}};
    const double offset[4] = {toe, toe, heel, heel};
    for (int32_t k = 0; k < 4; ++k) {
        first[8 + k] = along[k][0] + offset[k] * nx;
        second[8 + k] = along[k][1] + offset[k] * nz;
        if (heights)
            heights[8 + k] = 0.0;
    }
}
