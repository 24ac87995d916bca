#include "floor/floor_points.h"

#include "floor/floor_plans.h"
#include "model/geometry_helpers.h"
#include "model/plane_geometry.h"

namespace {

const floor_plan* floor_with_points(int32_t floor, int32_t a, int32_t b)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return nullptr;
    const floor_plan* plan = floor_plan_table[floor];
    if (a < 0 || b < 0 || a >= plan->point_count || b >= plan->point_count)
        return nullptr;
    return plan;
}

}  // namespace

int32_t floor_point_distance_2d(int32_t floor, int32_t a, int32_t b, double* distance)
{
    const floor_plan* plan = floor_with_points(floor, a, b);
    if (!plan)
        return 0;
    const floor_point& p = plan->points[a];
    const floor_point& q = plan->points[b];
    if (distance)
        *distance = dist_2d(p.x, p.z, q.x, q.z);
    return 1;
}

int32_t floor_point_distance_3d(int32_t floor, int32_t a, int32_t b, double* distance)
{
    const floor_plan* plan = floor_with_points(floor, a, b);
    if (!plan)
        return 0;
    const floor_point& p = plan->points[a];
    const floor_point& q = plan->points[b];
    // A point's height is the floor's elevation plus its own offset, the same for both here.
    if (distance)
        *distance = dist_3d(p.x, p.elevation, p.z, q.x, q.elevation, q.z);
    return 1;
}
