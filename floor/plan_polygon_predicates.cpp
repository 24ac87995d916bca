#include "floor/plan_polygon_predicates.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "model/plane_geometry.h"
#include "model/polygon_engine.h"

namespace {

constexpr double edge_tolerance = 1e-5;
constexpr double repeat_tolerance = 0.00001;
constexpr double straight_turn = 1e-4;

double distance_to_segment(double px, double pz, double ax, double az, double bx, double bz)
{
    const double dx = bx - ax, dz = bz - az;
    const double length2 = dx * dx + dz * dz;
    double t = length2 > 0.0 ? ((px - ax) * dx + (pz - az) * dz) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), pz - (az + t * dz));
}

bool crossings_inside(double x, double z, int32_t count, const double* vx, const double* vz)
{
    bool inside = false;
    for (int32_t i = 0, j = count - 1; i < count; j = i++)
        if ((vz[i] > z) != (vz[j] > z) &&
            x < vx[j] + (z - vz[j]) * (vx[i] - vx[j]) / (vz[i] - vz[j]))
            inside = !inside;
    return inside;
}

}  // namespace

concave_scan* prep_concave3(const polygon_record* polygon)
{
    const int32_t count = polygon_vertex_count(polygon);
    concave_scan* scan = new concave_scan{count, new double[count > 0 ? count : 1],
                                          new double[count > 0 ? count : 1]};
    const polygon_vertex* v = polygon ? polygon->ring : nullptr;
    for (int32_t i = 0; i < count; ++i, v = v->next) {
        scan->x[i] = v->x;
        scan->z[i] = v->z;
    }
    return scan;
}

void free_concave_scan(concave_scan* scan)
{
    if (!scan)
        return;
    delete[] scan->x;
    delete[] scan->z;
    delete scan;
}

int32_t point_in_polygon(double x, double z, const polygon_record* polygon, int32_t turn_flags,
                         const concave_scan* scan, int32_t* on_edge)
{
    if (!polygon || !polygon->ring)
        return 0;
    if (x < polygon->min_x - edge_tolerance || x > polygon->max_x + edge_tolerance ||
        z < polygon->min_z - edge_tolerance || z > polygon->max_z + edge_tolerance)
        return 0;
    const polygon_vertex* v = polygon->ring;
    do {
        if (distance_to_segment(x, z, v->x, v->z, v->next->x, v->next->z) <= edge_tolerance) {
            if (on_edge)
                *on_edge = 1;
            return 1;
        }
        v = v->next;
    } while (v != polygon->ring);

    if (turn_flags == 1 || turn_flags == 2) {
        const double sense = turn_flags == 2 ? 1.0 : -1.0;
        v = polygon->ring;
        do {
            const double cross =
                (v->next->x - v->x) * (z - v->z) - (v->next->z - v->z) * (x - v->x);
            if (cross * sense < 0.0)
                return 0;
            v = v->next;
        } while (v != polygon->ring);
        return 1;
    }
    if (scan)
        return crossings_inside(x, z, scan->count, scan->x, scan->z) ? 1 : 0;
    concave_scan* own = prep_concave3(polygon);
    const bool inside = crossings_inside(x, z, own->count, own->x, own->z);
    free_concave_scan(own);
    return inside ? 1 : 0;
}

double polygon_area_bounds(polygon_record* polygon)
{
    if (!polygon || !polygon->ring)
        return 0.0;
    const polygon_vertex* v = polygon->ring;
    polygon->min_x = polygon->max_x = v->x;
    polygon->min_z = polygon->max_z = v->z;
    double twice_area = 0.0;
    do {
        polygon->min_x = std::min(polygon->min_x, v->x);
        polygon->max_x = std::max(polygon->max_x, v->x);
        polygon->min_z = std::min(polygon->min_z, v->z);
        polygon->max_z = std::max(polygon->max_z, v->z);
        twice_area += v->x * v->next->z - v->next->x * v->z;
        v = v->next;
    } while (v != polygon->ring);
    return 0.5 * twice_area;
}

void polygon_clean(polygon_record* polygon)
{
    if (!polygon || !polygon->ring)
        return;
    // Repeats first, so that the turns below are taken over real legs.
    bool dropped = true;
    while (dropped && polygon_vertex_count(polygon) > 1) {
        dropped = false;
        polygon_vertex* v = polygon->ring;
        const int32_t count = polygon_vertex_count(polygon);
        for (int32_t i = 0; i < count; ++i) {
            polygon_vertex* next = v->next;
            if (std::hypot(v->x - v->previous->x, v->z - v->previous->z) <= repeat_tolerance) {
                polygon_drop_vertex(polygon, v);
                dropped = true;
                break;
            }
            v = next;
        }
    }
    dropped = true;
    while (dropped && polygon_vertex_count(polygon) > 2) {
        dropped = false;
        polygon_vertex* v = polygon->ring;
        const int32_t count = polygon_vertex_count(polygon);
        for (int32_t i = 0; i < count; ++i) {
            const double t = turn_sine_unguarded(v->previous->x, v->previous->z, v->x, v->z, v->next->x,
                                            v->next->z);
            if (std::fabs(t) < straight_turn) {
                polygon_drop_vertex(polygon, v);
                dropped = true;
                break;
            }
            v = v->next;
        }
    }
}
