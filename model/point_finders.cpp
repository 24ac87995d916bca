#include "model/point_finders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/dynamic_results.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "files/fnd_point_insert.h"
#include "floor/floor_plans.h"
#include "floor/unique_labels.h"
#include "mesh/fnd_mesh_state.h"
#include "model/floor_point_insert.h"
#include "model/fnd_tables.h"
#include "model/frame_row_adds.h"
#include "model/frame_row_deletes.h"
#include "model/frame_tables.h"
#include "model/geometry_helpers.h"
#include "model/plane_geometry.h"
#include "model/tolerance_compare.h"
#include "model/view_notices.h"
#include "settings/global_params.h"
#include "settings/settings_values.h"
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

int32_t coordinate_matches(double stored, double wanted, double tolerance)
{
    // In inches, so that the tolerance means the same in every unit system.
    return is_within_tol(stored * length_unit_factor, wanted * length_unit_factor, tolerance);
}

namespace {

// The floor program adds no point past this many on one floor.
constexpr int32_t floor_point_add_limit = 5000;

// No solution keeps generated joints beyond the model's yet, so the working count is the model's.
int32_t working_joint_count()
{
    return joint_data ? joint_count : 0;
}

bool joint_matches(const joint_record& joint, double x, double y, double z)
{
    const double tol = global_params.merge_tolerance;
    return coordinate_matches(joint.x, x, tol) && coordinate_matches(joint.y, y, tol) &&
           coordinate_matches(joint.z, z, tol);
}

bool floor_point_matches(const floor_point& point, double z, double x)
{
    const double tol = global_params.merge_tolerance;
    return coordinate_matches(point.z, z, tol) && coordinate_matches(point.x, x, tol);
}

floor_plan* plan_of(int32_t floor)
{
    return floor >= 0 && floor < floor_count ? floor_plan_table[floor] : nullptr;
}

// A staged joint goes beyond the joint table as an analysis joint: no capacity test, not counted
// in the joint table, not marked in the views, and the dynamic solution stays.
int32_t add_frame_joint(double x, double y, double z, const char* prefix, int32_t staged)
{
    if (!joint_data)
        return -1;
    if (analysis_joint_count < joint_count)
        analysis_joint_count = joint_count;
    if (!staged && joint_count >= joint_capacity)
        return -1;
    const int32_t row = staged ? analysis_joint_count : joint_count;
    if (row >= joint_rows_allocated)
        return -1;
    model_prepared = 0;
    if (!staged)
        clear_dynamic_results(0);
    model_saved = 0;
    joint_record& joint = joint_data[row];
    init_node(&joint);
    joint.x = x;
    joint.y = y;
    joint.z = z;
    char stem[label_size] = "";
    std::snprintf(stem, sizeof stem, "%s", prefix ? prefix : "");
    char label[label_size];
    // The new row is not counted yet, so its stale label cannot clash with the new one.
    make_unique_label(label_kind_joint, stem, row + 1, label);
    std::memcpy(node_label[row], label, label_size);
    ++analysis_joint_count;
    if (!staged) {
        ++joint_count;
        view_flags_row_added(view_flags_points, row);
    }
    return row + 1;
}

}  // namespace

int32_t add_joint(int32_t row, double x, double y, double z, const char* prefix, int32_t staged)
{
    if (product_variant == 3) {
        if (fnd_point_count >= fnd_point_capacity)
            return -1;
        // The record keeps plan Z first; the wanted z is that coordinate.
        const int32_t added = insert_fnd_point(z, x, prefix, fnd_point_count, &fnd_point_count);
        if (added < 0)
            return -1;
        fnd_node_count = fnd_point_count;
        return added + 1;
    }
    if (product_variant == 0) {
        floor_plan* plan = plan_of(row);
        if (!plan || plan->point_count >= floor_point_add_limit)
            return -1;
        const int32_t added = add_floor_point(z, x, prefix, row, plan->point_count, nullptr);
        return added < 0 ? -1 : added + 1;
    }
    return add_frame_joint(x, y, z, prefix, staged);
}

int32_t add_floor_point_limited(int32_t floor, double x, double y, double z, const char* prefix)
{
    floor_plan* plan = plan_of(floor);
    if (!plan)
        return -1;
    return insert_floor_point(z, x, y, prefix, floor, plan->point_count, nullptr);
}

int32_t find_joint_at(double x, double y, double z)
{
    const int32_t count = working_joint_count();
    for (int32_t i = 0; i < count; ++i)
        if (joint_matches(joint_data[i], x, y, z))
            return i + 1;
    return 0;
}

int32_t joints_coincide(int32_t first, int32_t second)
{
    const int32_t count = working_joint_count();
    if (first < 0 || second < 0 || first >= count || second >= count)
        return 0;
    const joint_record& b = joint_data[second];
    return joint_matches(joint_data[first], b.x, b.y, b.z) ? 1 : 0;
}

int32_t find_or_add_joint(double x, double y, double z, int32_t* added, int32_t generated)
{
    if (added)
        *added = 0;
    if (product_variant == 3) {
        const double tol = global_params.fnd_merge_tolerance;
        for (int32_t i = 0; i < fnd_point_count; ++i)
            if (coordinate_matches(fnd_points[i].x, x, tol) && coordinate_matches(0.0, y, tol) &&
                coordinate_matches(fnd_points[i].z, z, tol))
                return i + 1;
    } else {
        const int32_t count = generated ? working_joint_count() : (joint_data ? joint_count : 0);
        for (int32_t i = 0; i < count; ++i)
            if (joint_matches(joint_data[i], x, y, z))
                return i + 1;
    }
    model_saved = 0;
    const char* prefix = product_variant == 3 ? program_settings.fnd_jointprefix
                                              : program_settings.jointprefix;
    const int32_t number = add_joint(0, x, y, z, prefix, generated);
    if (number < 0)
        return -1;
    if (added)
        *added = 1;
    return number;
}

namespace {

// The joint search by distance stops after this many interior joints.
constexpr int32_t interior_point_limit = 999;

// Whether p (inches) is an interior point of segment a-b of the given length and unit direction
// u: plan tables by the position along the segment and the distance from its line; joints by
// their box and then the distance from the line and the ends, or the direction from a.
bool point_lies_on_segment(bool plan, bool by_direction, const point3& a, const point3& b, const point3& p,
                           const vec3& u, double length, double tol, double eps)
{
    if (plan) {
        const double s = (p.x - a.x) * u.x + (p.z - a.z) * u.z;
        return s > 0.0 && s < length && !is_within_tol(s, length, 0.001) &&
               std::fabs(signed_dist_to_line(a.x, a.z, b.x, b.z, p.x, p.z)) <= tol + eps;
    }
    int32_t inside = 1;
    is_between_with_tol(a.x, b.x, p.x, &inside, tol);
    if (inside)
        is_between_with_tol(a.y, b.y, p.y, &inside, tol);
    if (inside)
        is_between_with_tol(a.z, b.z, p.z, &inside, tol);
    if (!inside)
        return false;
    if (by_direction) {
        const double v = dist_3d(a.x, a.y, a.z, p.x, p.y, p.z);
        if (v <= 1e-5)
            return false;
        const double angular = tol / v;
        return std::fabs((p.x - a.x) / v - u.x) <= angular && std::fabs((p.y - a.y) / v - u.y) <= angular &&
               std::fabs((p.z - a.z) / v - u.z) <= angular;
    }
    double fx, fy, fz;
    if (project_point_on_line_3d(a.x, a.y, a.z, b.x, b.y, b.z, p.x, p.y, p.z, &fx, &fy, &fz) > tol + eps)
        return false;
    const auto coincides = [tol](const point3& q, const point3& r) {
        return std::fabs(q.x - r.x) <= tol && std::fabs(q.y - r.y) <= tol && std::fabs(q.z - r.z) <= tol;
    };
    return !coincides(p, a) && !coincides(p, b);
}

// Label of point `number` of the searched table, blanks trimmed, for the error entry.
std::string segment_point_label(int32_t variant, int32_t number, int32_t floor)
{
    const char* label = nullptr;
    if (variant == 0) {
        if (floor >= 0 && floor < floor_count && floor_plan_table[floor] && number >= 0 &&
            number < floor_plan_table[floor]->point_count)
            label = floor_plan_table[floor]->points[number].label;
    } else if (variant == 3) {
        if (number >= 1 && number <= fnd_point_count)
            label = fnd_points[number - 1].label;
    } else if (node_label && number >= 1 && number <= joint_count) {
        label = node_label[number - 1];
    }
    return label ? std::string(trim_copy(label, 2)) : std::string();
}

void report_too_many_points(int32_t variant, int32_t first, int32_t second, int32_t floor)
{
    error_id = 1044;
    const std::string a = segment_point_label(variant, first, floor);
    const std::string b = segment_point_label(variant, second, floor);
    char text[error_entry_text_size];
    std::snprintf(text, sizeof text, "Member or Wallpanel between %s and %s", a.c_str(), b.c_str());
    set_error_entry_text(text);
}

}  // namespace

void find_points_on_segment(int32_t variant, int32_t first, int32_t second, int32_t count,
                            int32_t* list, int32_t room, int32_t* listed, int32_t floor, int32_t direction_test)
{
    if (listed)
        *listed = 0;
    if (!list || !listed || room < 2)
        return;
    list[0] = first;
    // Everything is compared in inches.
    const double f = length_unit_factor;
    const double tol = product_variant == 3 ? global_params.fnd_merge_tolerance : global_params.merge_tolerance;
    const double eps = geometry_epsilon;
    const bool plan = variant == 0 || variant == 3;
    const bool joints = variant == 1 || variant == 2;
    // Interior points: at most the list's room, and 999 in the joint search by distance.
    const int32_t limit = std::min(room - 2, interior_point_limit);
    std::vector<std::pair<double, int32_t>> between;  // distance from first, number
    point3 a, b;
    const bool ends = (plan || joints) && point_of(variant, first, count, floor, a) &&
                      point_of(variant, second, count, floor, b);
    if (ends) {
        a = {a.x * f, a.y * f, a.z * f};
        b = {b.x * f, b.y * f, b.z * f};
        const double length = plan ? dist_2d(a.x, a.z, b.x, b.z) : dist_3d(a.x, a.y, a.z, b.x, b.y, b.z);
        vec3 u;
        vec3_normalize(&u, b.x - a.x, plan ? 0.0 : b.y - a.y, b.z - a.z);
        const int32_t base = variant == 0 ? 0 : 1;
        const bool searched = plan ? length >= tol : length >= eps;
        for (int32_t n = count - 1 + base; searched && n >= base; --n) {
            point3 p;
            if (n == first || n == second || !point_of(variant, n, count, floor, p))
                continue;
            p = {p.x * f, p.y * f, p.z * f};
            if (!point_lies_on_segment(plan, joints && direction_test, a, b, p, u, length, tol, eps))
                continue;
            if (static_cast<int32_t>(between.size()) >= limit) {
                report_too_many_points(variant, first, second, floor);
                *listed = 0;
                return;
            }
            between.emplace_back(plan ? dist_2d(a.x, a.z, p.x, p.z) : dist_3d(a.x, a.y, a.z, p.x, p.y, p.z), n);
        }
    }
    // Nearest first; of equal distances the one met first in the search.
    std::stable_sort(between.begin(), between.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    int32_t n = 1;
    for (const auto& entry : between)
        list[n++] = entry.second;
    list[n++] = second;
    *listed = n;
}

int32_t segment_crossing_point(double ax, double az, double bx, double bz, double cx, double cz,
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
    floor_plan* plan = plan_of(floor);
    if (!plan)
        return -1;
    for (int32_t i = 0; i < plan->point_count; ++i)
        if (floor_point_matches(plan->points[i], z, x))
            return i;
    model_saved = 0;
    return add_floor_point(z, x, prefix, floor, plan->point_count, nullptr);
}

int32_t find_floor_point_3d(int32_t floor, double z, double x, double third, const char* prefix)
{
    floor_plan* plan = plan_of(floor);
    if (!plan)
        return -1;
    for (int32_t i = 0; i < plan->point_count; ++i)
        if (floor_point_matches(plan->points[i], z, x))
            return i;
    model_saved = 0;
    return insert_floor_point(z, x, third, prefix, floor, plan->point_count, nullptr);
}

int32_t find_or_add_floor_point(int32_t floor, double x, double y, double z, const char* prefix)
{
    return find_floor_point_3d(floor, z, x, y, prefix);
}

int32_t find_point_on_layout(int32_t floor, double z, double x)
{
    const floor_plan* plan = plan_of(floor);
    if (!plan)
        return 0;
    for (int32_t i = 0; i < plan->point_count; ++i)
        if (floor_point_matches(plan->points[i], z, x))
            return i + 1;
    return 0;
}

int32_t point_on_line_tol(double x1, double y1, double x2, double y2, double px, double py)
{
    if (dist_2d(x1, y1, x2, y2) == 0.0)
        return 0;
    const double limit = global_params.merge_tolerance / length_unit_factor + 1e-8;
    return std::fabs(signed_dist_to_line(x1, y1, x2, y2, px, py)) <= limit ? 1 : 0;
}
