#include "view/point_projection.h"

#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_foundation = 3;

struct model_point {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

model_point frame_joint(int32_t n)
{
    if (!joint_data || n < 1 || n > joint_capacity)
        return {};
    const joint_record& joint = joint_data[n - 1];
    return {joint.x, joint.y, joint.z};
}

model_point foundation_point(int32_t n)
{
    if (n < 1 || n > fnd_point_capacity)
        return {};
    const fnd_point& point = fnd_points[n - 1];
    return {point.x, 0.0, point.z};
}

// Point n of the floor the current view shows, at its elevation or at 0.
model_point floor_point(int32_t n, bool with_elevation)
{
    if (!current_view)
        return {};
    const int32_t floor = current_view->floor_index;
    if (floor < 0 || floor >= floor_count || floor >= floor_table_capacity ||
        !floor_plan_table[floor] || n < 1 || n > floor_point_capacity)
        return {};
    const struct floor_point& point = floor_plan_table[floor]->points[n - 1];
    return {point.x, with_elevation ? point.elevation : 0.0, point.z};
}

model_point program_point(int32_t n, bool with_elevation)
{
    if (product_variant == variant_foundation)
        return foundation_point(n);
    if (product_variant == variant_floor)
        return floor_point(n, with_elevation);
    return frame_joint(n);
}

}  // namespace

void model_to_view(double x, double y, double z, double* out_x, double* out_y, double* out_z)
{
    if (!current_view) {
        *out_x = *out_y = *out_z = 0.0;
        return;
    }
    view_picture_pixel(*current_view, x, y, z, out_x, out_y, out_z);
}

void project_joint(int32_t n, double* out_x, double* out_y, double* out_z)
{
    const model_point p = program_point(n, true);
    model_to_view(p.x, p.y, p.z, out_x, out_y, out_z);
}

void project_point_n(int32_t n, double* out_x, double* out_y, double* out_z)
{
    const model_point p = program_point(n, false);
    model_to_view(p.x, p.y, p.z, out_x, out_y, out_z);
}
