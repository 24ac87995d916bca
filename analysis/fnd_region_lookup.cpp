#include "analysis/fnd_region_lookup.h"

#include <vector>

#include "floor/floor_geometry.h"
#include "model/fnd_tables.h"

namespace {

bool polygon_holds(const int32_t* points, int32_t count, double z, double x)
{
    if (count < 3 || count > fnd_polygon_size)
        return false;
    std::vector<double> closed;
    for (int32_t i = 0; i <= count; ++i) {
        const int32_t number = points[i % count];
        if (number < 1 || number > fnd_point_count)
            return false;
        closed.insert(closed.end(), {fnd_points[number - 1].z, fnd_points[number - 1].x, 1.0, 1.0});
    }
    int32_t mark = 0, status = 0;
    polygon_segment_clip(count + 1, closed.data(), 1, &z, &x, &mark, 0, &status);
    return mark != 0;
}

}  // namespace

int32_t find_soil_region_at(int32_t selector, double z, double x, int32_t)
{
    if (selector == 1) {
        for (int32_t s = 0; s < fnd_slab_count; ++s)
            if (polygon_holds(fnd_slabs[s].points, fnd_slabs[s].point_count, z, x))
                return s + 1;
        return -1;
    }
    for (int32_t r = 0; r < fnd_soil_region_count; ++r)
        if (polygon_holds(fnd_soil_regions[r].points, fnd_soil_regions[r].point_count, z, x))
            return r + 1;
    return -1;
}

int32_t check_model_polygons(int32_t, int32_t) { return 0; }

void point_support_springs() {}
