#include "model/point_finders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/product_variant.h"
#include "app/text_fields.h"
#include "files/fnd_point_insert.h"
#include "floor/floor_plans.h"
#include "mesh/fnd_mesh_state.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/floor_point_insert.h"
#include "model/geometry_helpers.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

namespace {

struct point3 {
    double x, y, z;
};

bool point_of(int32_t variant, int32_t number, int32_t count, int32_t floor, point3& p)
{
    if (variant == 0) {
        if (floor < 0 || floor >= floor_count || !floor_plan_table[floor] || number < 0 ||
            number >= count || number >= floor_plan_table[floor]->point_count)
            return false;
        const floor_point& q = floor_plan_table[floor]->points[number];
        p = {q.x, 0.0, q.z};
        return true;
    }
    if (number < 1 || number > count)
        return false;
    if (variant == 3) {
        if (number > fnd_point_count)
            return false;
        p = {fnd_points[number - 1].x, 0.0, fnd_points[number - 1].z};
        return true;
    }
    if (!joint_data || number > joint_count)
        return false;
    p = {joint_data[number - 1].x, joint_data[number - 1].y, joint_data[number - 1].z};
    return true;
}

}  // namespace

double merge_tolerance_current()
{
    return global_params.merge_tolerance / length_unit_factor;
}

int32_t find_or_add_joint(double x, double y, double z, int32_t* added, int32_t)
{
    const double tol = merge_tolerance_current();
    if (added)
        *added = 0;
    if (product_variant == 3) {
        for (int32_t i = 0; i < fnd_point_count; ++i)
            if (is_within_tol(fnd_points[i].x, x, tol) && is_within_tol(fnd_points[i].z, z, tol))
                return i + 1;
        const int32_t row = insert_fnd_point(z, x, "", fnd_point_count, &fnd_point_count);
        if (row < 0)
            return -1;
        fnd_node_count = fnd_point_count;
        if (added)
            *added = 1;
        return row + 1;
    }
    for (int32_t i = 0; joint_data && i < joint_count; ++i)
        if (dist_3d(joint_data[i].x, joint_data[i].y, joint_data[i].z, x, y, z) <= tol)
            return i + 1;
    if (!joint_data || joint_count >= joint_capacity)
        return -1;
    joint_record& joint = joint_data[joint_count];
    init_node(&joint);
    joint.x = x;
    joint.y = y;
    joint.z = z;
    ++joint_count;
    char label[16];
    std::snprintf(label, sizeof label, "%d", joint_count);
    set_padded_text(node_label[joint_count - 1], label, label_size - 1);
    model_saved = 0;
    if (added)
        *added = 1;
    return joint_count;
}

void find_points_on_segment(int32_t variant, int32_t first, int32_t second, int32_t count,
                            int32_t* list, int32_t room, int32_t* listed, int32_t floor)
{
    if (listed)
        *listed = 0;
    point3 a, b;
    if (!list || !listed || room < 2 || !point_of(variant, first, count, floor, a) ||
        !point_of(variant, second, count, floor, b))
        return;
    const double tol = merge_tolerance_current();
    const double length = dist_3d(a.x, a.y, a.z, b.x, b.y, b.z);
    std::vector<std::pair<double, int32_t>> between;
    const int32_t base = variant == 0 ? 0 : 1;
    for (int32_t n = base; n < count + base; ++n) {
        point3 p;
        if (n == first || n == second || !point_of(variant, n, count, floor, p) || length <= 0.0)
            continue;
        // Position along the segment and distance from it.
        const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y) +
                          (p.z - a.z) * (b.z - a.z)) / (length * length);
        if (t < 0.0 || t > 1.0)
            continue;
        const double off = dist_3d(p.x, p.y, p.z, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y),
                                   a.z + t * (b.z - a.z));
        if (off <= tol)
            between.emplace_back(t, n);
    }
    std::sort(between.begin(), between.end());
    list[(*listed)++] = first;
    for (const auto& entry : between)
        if (*listed < room - 1)
            list[(*listed)++] = entry.second;
    list[(*listed)++] = second;
}

int32_t offset_along_segment(double ax, double az, double bx, double bz, double cx, double cz,
                             double dx, double dz, double* x, double* z)
{
    const double rx = bx - ax, rz = bz - az, sx = dx - cx, sz = dz - cz;
    const double denominator = rx * sz - rz * sx;
    if (std::fabs(denominator) < 1e-12)
        return 0;
    const double t = ((cx - ax) * sz - (cz - az) * sx) / denominator;
    const double u = ((cx - ax) * rz - (cz - az) * rx) / denominator;
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0)
        return 0;
    if (x)
        *x = ax + t * rx;
    if (z)
        *z = az + t * rz;
    return 1;
}

int32_t add_floor_point(double z, double x, const char* prefix, int32_t floor, int32_t row,
                        int32_t* count)
{
    return insert_floor_point(z, x, 0.0, prefix, floor, row, count);
}

int32_t find_floor_point(int32_t floor, double z, double x, const char* prefix)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return -1;
    const floor_plan& plan = *floor_plan_table[floor];
    const double tol = merge_tolerance_current();
    for (int32_t i = 0; i < plan.point_count; ++i)
        if (is_within_tol(plan.points[i].z, z, tol) && is_within_tol(plan.points[i].x, x, tol))
            return i;
    model_saved = 0;
    return add_floor_point(z, x, prefix, floor, plan.point_count, nullptr);
}

int32_t find_or_add_floor_point(int32_t floor, double x, double y, double z, const char* prefix)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return -1;
    const int32_t before = floor_plan_table[floor]->point_count;
    const int32_t row = find_floor_point(floor, z, x, prefix);
    if (row >= before)
        floor_plan_table[floor]->points[row].elevation = y;
    return row;
}
