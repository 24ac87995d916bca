#include "analysis/fnd_member_axes.h"

#include <cmath>

#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "settings/fnd_mesh_settings.h"
#include "model/small_geometry.h"

int32_t axes_member_start = 0;
int32_t axes_member_end = 0;
int32_t axes_member_direction = 'Z';
const int32_t* axes_member_record = nullptr;

namespace {

double dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void cross(const double a[3], const double b[3], double out[3])
{
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                         a[0] * b[1] - a[1] * b[0]};
    out[0] = r[0];
    out[1] = r[1];
    out[2] = r[2];
}

void set(double v[3], double a, double b, double c)
{
    v[0] = a;
    v[1] = b;
    v[2] = c;
}

// Plan direction from point i to point j (numbers from 1); a number outside the table counts as
// the origin, so that a missing point gives no length rather than a stray read.
void plan_direction(int32_t i, int32_t j, double v[3])
{
    auto x_of = [](int32_t p) { return p >= 1 && p <= fnd_point_count ? fnd_points[p - 1].x : 0.0; };
    auto z_of = [](int32_t p) { return p >= 1 && p <= fnd_point_count ? fnd_points[p - 1].z : 0.0; };
    set(v, x_of(j) - x_of(i), 0.0, z_of(j) - z_of(i));
    normalize_vector(v);
}

// z horizontal and to the left of x (looking down); for a vertical x, along global Z.
void horizontal_normal(const double x[3], double z[3])
{
    if (x[0] == 0.0 && x[2] == 0.0)
        set(z, 0.0, 0.0, x[1]);
    else
        set(z, -x[2], 0.0, x[0]);
    normalize_vector(z);
}

bool too_short(const double x[3], double y[3], double z[3])
{
    if (dot(x, x) >= small_value_threshold)
        return false;
    set(y, 0.0, 0.0, 0.0);
    set(z, 0.0, 0.0, 0.0);
    return true;
}

bool same_vector(const double a[3], const double b[3], double sign)
{
    for (int32_t k = 0; k < 3; ++k)
        if (std::fabs(a[k] - sign * b[k]) > 1e-6)
            return false;
    return true;
}

// The beam record's one byte field carries the 90-degree rotation switch.
bool beam_rotated(const fnd_beam& beam)
{
    return beam.result_state == 1;
}

struct axes_points {
    int32_t i = 0;
    int32_t j = 0;
    int32_t third = 0;
};

axes_points points_of(int32_t index, int32_t type)
{
    axes_points p;
    if (type == axes_kind_beam && index >= 0 && index < fnd_beam_count) {
        p.i = fnd_beams[index].start_point;
        p.j = fnd_beams[index].end_point;
    } else if ((type == axes_kind_quad_plate || type == axes_kind_triangle_plate) && fnd_plate_data &&
               index >= 0 && index < fnd_plate_count) {
        const int32_t* c = fnd_plate_data[index].corners;
        p.i = type == axes_kind_quad_plate ? c[3] : c[2];
        p.j = type == axes_kind_quad_plate ? c[2] : c[1];
        p.third = c[0];
    } else if (type == axes_kind_engine_member) {
        p.i = axes_member_start;
        p.j = axes_member_end;
    } else if (type == axes_kind_engine_record && axes_member_record) {
        p.i = axes_member_record[3];
        p.j = axes_member_record[2];
        p.third = axes_member_record[0];
    } else {
        p.i = p.j = index;
    }
    return p;
}

}  // namespace

void rotate_about_axis(const double x[3], double y[3], double z[3], double angle)
{
    if (angle != 0.0) {
        const double t = angle * M_PI / 180.0;
        double turn[3];
        cross(x, z, turn);
        for (int32_t k = 0; k < 3; ++k)
            z[k] = z[k] * std::cos(t) + turn[k] * std::sin(t);
        normalize_vector(z);
    }
    cross(z, x, y);
    normalize_vector(y);
}

void member_local_axes(int32_t beam, int32_t type, double x[3], double y[3], double z[3])
{
    const bool is_beam = type == axes_kind_beam && beam >= 0 && beam < fnd_beam_count;
    if (is_beam)
        plan_direction(fnd_beams[beam].start_point, fnd_beams[beam].end_point, x);
    else
        set(x, 0.0, 0.0, 0.0);
    if (too_short(x, y, z))
        return;
    horizontal_normal(x, z);
    rotate_about_axis(x, y, z, beam_rotated(fnd_beams[beam]) ? 90.0 : 0.0);
}

void member_local_axes_by_type(int32_t index, int32_t type, double x[3], double y[3], double z[3])
{
    const axes_points p = points_of(index, type);
    plan_direction(p.i, p.j, x);
    if (too_short(x, y, z))
        return;
    bool from_third = false;
    if (p.third > 0 && p.third != p.i && p.third != p.j) {
        double v[3];
        plan_direction(p.i, p.third, v);
        if (dot(v, v) > 0.0 && !same_vector(v, x, 1.0) && !same_vector(v, x, -1.0)) {
            cross(x, v, z);
            from_third = true;
        }
    }
    if (!from_third) {
        if (x[0] == 0.0 && x[1] == 0.0)
            set(z, x[2], 0.0, 0.0);
        else
            set(z, x[1], -x[0], 0.0);
    }
    if (type == axes_kind_engine_member) {
        const int32_t code = axes_member_direction > 90 ? axes_member_direction - 3 : axes_member_direction;
        if (code == 'X')
            set(z, x[1], -x[0], 0.0);
        else if (code == 'Y')
            set(z, 0.0, x[2], -x[1]);
        else if (code == 'Z')
            set(z, -x[2], 0.0, x[0]);
    }
    normalize_vector(z);
    cross(z, x, y);
    normalize_vector(y);
}

void local_axes_from_points(double x1, double y1, double z1, double x2, double y2, double z2,
                            double x[3], double y[3], double z[3])
{
    set(x, x1 - x2, y1 - y2, z1 - z2);
    normalize_vector(x);
    if (too_short(x, y, z))
        return;
    horizontal_normal(x, z);
    cross(z, x, y);
    normalize_vector(y);
}
