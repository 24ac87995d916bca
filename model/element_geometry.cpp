#include "model/element_geometry.h"

#include <cmath>
#include <numbers>

#include "model/edge_crossing.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/small_geometry.h"

namespace {

void set(double v[3], double a, double b, double c)
{
    v[0] = a;
    v[1] = b;
    v[2] = c;
}

bool near_zero_angle(double degrees) { return degrees - 0.01 <= 0.0 && 0.0 <= degrees + 0.01; }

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
    set(x, 0.0, 0.0, 0.0);
    set(y, 0.0, 0.0, 0.0);
    set(z, 0.0, 0.0, 0.0);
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
