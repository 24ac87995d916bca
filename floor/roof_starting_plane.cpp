#include "floor/roof_starting_plane.h"

#include <cmath>

#include "floor/floor_plans.h"

roof_starting_line roof_starting_plane;

int32_t floor_dependency_tree(int32_t floor, double x1, double z1, double x2, double z2)
{
    if (floor < 0 || floor >= floor_count)
        return 0;
    // Two coinciding points give no direction for the plane's edge.
    if (std::hypot(x2 - x1, z2 - z1) < 1e-9)
        return 0;
    roof_starting_plane = {floor, x1, z1, x2, z2};
    return 1;
}
