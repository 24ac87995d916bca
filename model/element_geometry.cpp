#include "model/element_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/edge_crossing.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"
#include "model/member_span_fields.h"
#include "model/moving_load_patterns.h"
#include "model/support_kinds.h"
#include "model/wall_tables.h"
#include "model/floor_tables.h"
#include "floor/floor_plans.h"
#include "walls/wall_floor_joints.h"
#include "core/product_variant.h"
#include "settings/global_params.h"
#include "model/small_geometry.h"
#include "units/unit_factors.h"

namespace {

void set(double v[3], double a, double b, double c)
{
    v[0] = a;
    v[1] = b;
    v[2] = c;
}

bool near_zero_angle(double degrees) { return degrees - 0.01 <= 0.0 && 0.0 <= degrees + 0.01; }

void cross(const double a[3], const double b[3], double out[3])
{
    set(out, a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
}

bool is_zero(const double v[3]) { return v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0; }

void zero_axes(double x[3], double y[3], double z[3])
{
    set(x, 0.0, 0.0, 0.0);
    set(y, 0.0, 0.0, 0.0);
    set(z, 0.0, 0.0, 0.0);
}

const fnd_point* point_at(int32_t number)
{
    return number >= 1 && number <= fnd_point_count ? &fnd_points[number - 1] : nullptr;
}

}  // namespace

void pedestal_local_axes(int32_t row, double x[3], double y[3], double z[3])
{
    const double a = row >= 0 && row < fnd_pedestal_count ? fnd_pedestals[row].angle : 0.0;
    set(x, 0.0, -1.0, 0.0);
    if (near_zero_angle(a)) {
        set(y, 1.0, 0.0, 0.0);
        set(z, 0.0, 0.0, 1.0);
        return;
    }
    const double r = a * std::numbers::pi / 180.0;
    set(y, std::cos(r), 0.0, std::sin(r));
    set(z, -std::sin(r), 0.0, std::cos(r));
}

void retaining_wall_axes(int32_t row, double x[3], double y[3], double z[3])
{
    zero_axes(x, y, z);
    if (!fnd_retainingwall_values || row < 0 || row >= fnd_retaining_wall_count)
        return;
    const fnd_point* a = point_at(fnd_retainingwall_values[row].start_point);
    const fnd_point* b = point_at(fnd_retainingwall_values[row].end_point);
    if (!a || !b)
        return;
    set(x, b->x - a->x, 0.0, b->z - a->z);
    normalize_vector(x);
    if (x[0] == 0.0 && x[1] == 0.0 && x[2] == 0.0)
        return;
    set(z, -x[2], 0.0, x[0]);
    normalize_vector(z);
    set(y, z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]);
    normalize_vector(y);
}

void retaining_wall_outline(int32_t row, double* X, double* Y, double* Z)
{
    double x[3], y[3], z[3];
    retaining_wall_axes(row, x, y, z);
    if (x[0] == 0.0 && x[2] == 0.0)
        return;
    const fnd_retaining_wall& wall = fnd_retainingwall_values[row];
    if (wall.definition < 0 || wall.definition >= fnd_retainwall_def_count || !fnd_retainwall_defs)
        return;
    const retaining_wall_def& def = fnd_retainwall_defs[wall.definition];
    const fnd_point& a = *point_at(wall.start_point);
    const fnd_point& b = *point_at(wall.end_point);
    const double half = 0.5 * std::hypot(b.x - a.x, b.z - a.z);
    const double mx = 0.5 * (a.x + b.x), mz = 0.5 * (a.z + b.z);
    const double d = section_dimension_factor / length_unit_factor;
    const double e = 0.5 * def.wall_thick * d, f = def.foot_thick * d, key = def.key_depth * d;
    const double w = def.key_width * d, c = def.key_offset * d + e - 0.5 * w;
    // Per level: the offsets across the wall on the +z and -z sides, and the elevation.
    const double levels[6][3] = {{e, -e, def.wall_height},
                                 {e, -e, 0.0},
                                 {e + def.heel_length, -(def.toe_length + e), 0.0},
                                 {e + def.heel_length, -(def.toe_length + e), -f},
                                 {c + 0.5 * w, c - 0.5 * w, -f},
                                 {c + 0.5 * w, c - 0.5 * w, -(f + key)}};
    const double along[4] = {half, -half, -half, half};
    for (int32_t level = 0; level < 6; ++level)
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t i = 4 * level + k;
            const double across = k < 2 ? levels[level][0] : levels[level][1];
            X[i] = mx + along[k] * x[0] + across * z[0];
            Z[i] = mz + along[k] * x[2] + across * z[2];
            Y[i] = levels[level][2];
        }
    for (int32_t k = 0; k < 2; ++k) {
        X[25 + k] = X[1 - k];
        Z[25 + k] = Z[1 - k];
        Y[25 + k] = def.soil_height;
    }
}

void plan_point_distance(int32_t a, int32_t b, double* distance)
{
    const fnd_point* p = point_at(a);
    const fnd_point* q = point_at(b);
    *distance = p && q ? std::hypot(q->x - p->x, q->z - p->z) : 0.0;
}

double distance_between_joints(int32_t a, int32_t b)
{
    if (!joint_data || a < 1 || b < 1 || a > joint_count || b > joint_count)
        return 0.0;
    const joint_record& p = joint_data[a - 1];
    const joint_record& q = joint_data[b - 1];
    return std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z));
}

int32_t polygon_is_simple(const int32_t* first, const int32_t* second, int32_t count)
{
    if (count <= 3)
        return 1;
    for (int32_t i = 0; i <= count - 3; ++i)
        for (int32_t j = i + 2; j <= count - 2; ++j)
            if (edge_crossing_int(first[i], second[i], first[i + 1], second[i + 1], first[j], second[j],
                                  first[j + 1], second[j + 1]))
                return 0;
    return 1;
}

void wall_panel_axes_from_points(int32_t panel, double x[3], double y[3], double z[3])
{
    zero_axes(x, y, z);
    if (!wallPanel || panel < 0 || panel >= wall_panel_count)
        return;
    const point_3d* n = wallPanel[panel].nodes;
    const double o[3] = {n[0].x, n[0].y, n[0].z}, along[3] = {n[1].x, n[1].y, n[1].z};
    const double plane[3] = {n[3].x, n[3].y, n[3].z};
    set(x, along[0] - o[0], along[1] - o[1], along[2] - o[2]);
    normalize_vector_plain(x);
    if (is_zero(x))
        return;
    double k[3] = {plane[0] - o[0], plane[1] - o[1], plane[2] - o[2]};
    normalize_vector_plain(k);
    // The plane point fixes the panel's plane only off the line through O and X.
    const bool usable = !same_within_tolerance(plane, o, 1.0) && !same_within_tolerance(plane, along, 1.0) &&
                        !is_zero(k) && !same_within_tolerance(k, x, 1.0) && !same_within_tolerance(k, x, -1.0);
    if (usable)
        cross(x, k, z);
    else
        default_local_z(x, z);
    normalize_vector_plain(z);
    cross(z, x, y);
    normalize_vector_plain(y);
}

void wall_panel_plan_axes(int32_t panel, double x[3], double y[3], double z[3])
{
    if (!wallPanel || panel < 0 || panel >= wall_panel_count || wallPanel[panel].activity_flags == 0)
        return;
    const int32_t f = wallPanel[panel].bottom_floor_index;
    if (f < 0 || f >= floor_count || !floor_plan_table[f])
        return;
    int32_t a = -1, b = -1;
    wall_panel_floor_joints(panel, f, &a, &b);
    const floor_plan& floor = *floor_plan_table[f];
    if (a < 1 || b < 1 || a > floor.point_count || b > floor.point_count)
        return;
    const floor_point &p = floor.points[a - 1], &q = floor.points[b - 1];
    set(x, q.x - p.x, 0.0, q.z - p.z);
    set(y, 0.0, 1.0, 0.0);
    cross(x, y, z);
    normalize_vector_plain(x);
    normalize_vector_plain(z);
}

int32_t column_axes_at_joint(int32_t joint, double x[3], double y[3], double z[3])
{
    const int32_t vertical = global_params.vertical_axis;
    for (int32_t m = 0; bm_data && m < member_count; ++m) {
        const member_record& r = bm_data[m];
        if ((r.i_joint != joint + 1 && r.j_joint != joint + 1) || member_design_type(m) != 2)
            continue;
        double mx[3] = {0, 0, 0}, my[3] = {0, 0, 0}, mz[3] = {0, 0, 0};
        element_local_axes(m, 1, mx, my, mz);
        const double along = vertical == 2 ? mx[1] : vertical == 3 ? mx[2] : 0.0;
        if (std::fabs(std::fabs(along) - 1.0) > 0.0001)
            continue;
        set(z, my[0], my[1], my[2]);
        if (vertical == 2)
            set(y, 0.0, -1.0, 0.0);
        else
            set(y, 0.0, 0.0, -1.0);
        cross(y, z, x);
        return 1;
    }
    return 0;
}

void get_all_boundary_condition(int32_t codes[6], double springs[6])
{
    for (int32_t k = 0; k < 6; ++k)
        codes[k] = 0;
    const bool foundation = product_variant == 3;
    const boundary_record* rows = foundation ? fnd_boundary_codes : boundary_codes;
    const int32_t count = foundation ? fnd_boundary_record_count : boundary_record_count;
    for (int32_t r = 0; rows && r < count; ++r)
        if (rows[r].joint == boundary_all_points) {
            for (int32_t k = 0; k < 6; ++k) {
                codes[k] = rows[r].codes[k];
                springs[k] = rows[r].springs[k];
            }
            return;
        }
}

int32_t place_moving_load_axles(int32_t load, double lead, const moving_load_segment* path, int32_t segments,
                                int32_t* axle_member, double* axle_position, int32_t* on_path)
{
    if (load < 0 || load >= static_cast<int32_t>(moving_load_rows.size()))
        return 0;
    const int32_t pattern = moving_load_rows[load].pattern;
    if (pattern < 0 || pattern >= static_cast<int32_t>(moving_load_patterns.size()))
        return 0;
    const moving_load_pattern& p = moving_load_patterns[pattern];
    const int32_t n = std::clamp(p.axle_count, 0, moving_load_axle_capacity);
    const double luf = length_unit_factor > 0.0 ? length_unit_factor : 1.0;
    double at = lead;
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0)
            at -= p.spacings[i - 1];
        axle_member[i] = segments > 0 ? path[0].member + 1 : 0;
        axle_position[i] = -1.0;
        on_path[i] = 0;
        if (at < 0.0) {
            on_path[i] = 1;  // not yet on the path
            continue;
        }
        double walked = 0.0;
        for (int32_t s = 0; s < segments; ++s) {
            const double length = distance_between_joints(path[s].joints[0], path[s].joints[1]) * luf;
            if (walked + length < at) {
                walked += length;
                continue;
            }
            const double into = at - walked, offset = path[s].start_offset * luf;
            on_path[i] = 1;
            axle_member[i] = path[s].member + 1;
            axle_position[i] = offset < 0.0 ? std::fabs(offset) - into : offset + into;
            break;
        }
    }
    return n;
}
