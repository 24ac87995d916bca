#include "walls/wall_panel_geometry.h"

#include <cmath>

#include "model/wall_tables.h"

double wall_panel_mesh_size = 12.0;

namespace {

bool valid_row(int32_t row)
{
    return wallPanel && row >= 0 && row < wall_panel_count;
}

double distance(const point_3d& a, const point_3d& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

} // namespace

int32_t wall_panel_inactive(int32_t row)
{
    if (!valid_row(row))
        return 1;
    return (wallPanel[row].activity_flags & item_active_bit) ? 0 : 1;
}

void wall_panel_plane(int32_t row, double* base_width, double* height_1, double* height_2)
{
    double b = 0.0, h1 = 0.0, h2 = 0.0;
    if (valid_row(row)) {
        const point_3d* corner = wallPanel[row].nodes;
        b = distance(corner[0], corner[1]);
        h1 = distance(corner[0], corner[3]);
        h2 = distance(corner[1], corner[2]);
    }
    if (base_width)
        *base_width = b;
    if (height_1)
        *height_1 = h1;
    if (height_2)
        *height_2 = h2;
}
