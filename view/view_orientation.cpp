#include "view/view_orientation.h"

#include <cmath>

#include "settings/global_params.h"
#include "view/view_projection.h"
#include "view/view_record.h"

namespace {

constexpr double pi = 3.14159265358979323846;

double wrap_angle(double angle)
{
    angle = std::fmod(angle, 2.0 * pi);
    if (angle < 0.0)
        angle += 2.0 * pi;
    return angle;
}

void reset_roll(view_record& view)
{
    view.roll_angle = 0.0;
    view.roll_cos = 1.0;
    view.roll_sin = 0.0;
}

void set_direction(view_record& view, double x, double y, double z, double ax, double ay, double az)
{
    view.view_dir_x = x;
    view.view_dir_y = y;
    view.view_dir_z = z;
    view.view_angle_x = ax;
    view.view_angle_y = ay;
    view.view_angle_z = az;
    set_direction_terms(view);
    reset_roll(view);
}

void set_upright(view_record& view, double cosine, double sine, double angle)
{
    view.upright_cos = cosine;
    view.upright_sin = sine;
    view.upright_angle = angle;
}

void vertical_unit(double v[3])
{
    v[0] = v[1] = v[2] = 0.0;
    const int32_t axis = global_params.vertical_axis;
    if (axis >= 1 && axis <= 3)
        v[axis - 1] = 1.0;
}

}  // namespace

void set_direction_terms(view_record& view)
{
    const double x = view.view_dir_x, y = view.view_dir_y, z = view.view_dir_z;
    double length = std::sqrt(x * x + y * y + z * z);
    if (length == 0.0)
        length = 1.0;
    const double t = std::sqrt(x * x + y * y);
    view.elev_sin = z / length;
    view.elev_cos = t / length;
    if (t > 1e-7) {
        view.azim_sin = x / t;
        view.azim_cos = y / t;
    } else {
        view.azim_sin = 0.0;
        view.azim_cos = 1.0;
    }
}

void reset_view_isometric(view_record* view)
{
    const double c = std::sqrt(1.0 / 3.0);
    set_direction(*view, c, c, c, pi / 4, pi / 4, pi / 4);
    set_upright(*view, 1.0, 0.0, 0.0);
    const int32_t axis = global_params.vertical_axis;
    if (axis < 1 || axis > 3)
        return;
    double up[3];
    vertical_unit(up);
    double cosine, sine, angle;
    project_to_view_plane(up, &cosine, &sine, &angle);
    set_upright(*view, cosine, sine, angle);
}

void reset_view_elevation(view_record* view)
{
    set_direction(*view, 0.0, 0.0, 1.0, pi / 2, 0.0, pi / 2);
    // X vertical: -Y right, +X up; Y or Z vertical: the front elevation, +X right, +Y up.
    const int32_t axis = global_params.vertical_axis;
    if (axis == 1)
        set_upright(*view, 0.0, 1.0, pi / 2);
    else if (axis == 2 || axis == 3)
        set_upright(*view, 1.0, 0.0, 0.0);
}

void reset_view_plan(view_record* view)
{
    set_direction(*view, 0.0, 1.0, 0.0, 0.0, pi / 2, pi / 2);
    const int32_t axis = global_params.vertical_axis;
    if (axis == 1 || axis == 2)
        set_upright(*view, 0.0, 1.0, pi / 2);
    else if (axis == 3)
        set_upright(*view, -1.0, 0.0, pi);
}

void reset_view_yz(view_record* view)
{
    set_direction(*view, 1.0, 0.0, 0.0, pi / 2, pi / 2, 0.0);
    set_upright(*view, 1.0, 0.0, 0.0);
    view_record* const saved = current_view;
    current_view = view;
    view_look_along_axis(1);
    current_view = saved;
}

void project_to_view_plane(const double direction[3], double* cosine, double* sine, double* angle)
{
    double u0, w0, d0, u1, w1, d1;
    world_to_screen(0.0, 0.0, 0.0, &u0, &w0, &d0);
    world_to_screen(direction[0], direction[1], direction[2], &u1, &w1, &d1);
    const double u = u1 - u0, w = w1 - w0;
    const double m = std::sqrt(u * u + w * w);
    if (m < 1e-6) {
        *cosine = 1.0;
        *sine = 0.0;
        *angle = 0.0;
        return;
    }
    auto clamp = [](double v) { return v > 0.9999999 ? 0.9999999 : (v < -0.9999999 ? -0.9999999 : v); };
    const double c = clamp(-w / m), s = clamp(u / m);
    *cosine = c;
    *sine = s;
    if (c >= 0.0 && s >= 0.0)
        *angle = std::asin(s);
    else if (c < 0.0 && s >= 0.0)
        *angle = std::acos(c);
    else if (c < 0.0)
        *angle = pi - std::asin(s);
    else
        *angle = std::asin(s) + 2.0 * pi;
}

void view_look_along_axis(int32_t)
{
    if (!current_view)
        return;
    view_record& view = *current_view;
    set_direction_terms(view);
    // The upright rotation is measured on the picture before it: start from none.
    const double keep_cos = view.upright_cos, keep_sin = view.upright_sin, keep_angle = view.upright_angle;
    const double roll_cos = view.roll_cos, roll_sin = view.roll_sin;
    set_upright(view, 1.0, 0.0, 0.0);
    view.roll_cos = 1.0;
    view.roll_sin = 0.0;
    double up[3];
    vertical_unit(up);
    double cosine = 1.0, sine = 0.0, angle = 0.0;
    project_to_view_plane(up, &cosine, &sine, &angle);
    const bool end_on = cosine == 1.0 && sine == 0.0 && angle == 0.0;
    if (end_on)
        set_upright(view, keep_cos, keep_sin, keep_angle);
    else
        set_upright(view, cosine, sine, angle);
    view.roll_cos = roll_cos;
    view.roll_sin = roll_sin;
}

void normalize_2d(double* angle, double a, double b)
{
    if (a * a + b * b > 1e-6)
        *angle = wrap_angle(std::atan2(b, a));
}

void view_rotate_increment(double angle)
{
    if (!current_view)
        return;
    view_record& view = *current_view;
    // Kept within (1e-7, 1.9999 pi]: a step landing on 0 stores 2 pi.
    view.roll_angle += angle;
    if (view.roll_angle > 1.9999 * pi)
        view.roll_angle -= 2.0 * pi;
    else if (view.roll_angle < 1e-7)
        view.roll_angle += 2.0 * pi;
    view.roll_cos = std::cos(view.roll_angle);
    view.roll_sin = std::sin(view.roll_angle);
}

void rotate_view_about_axis(int32_t axis, double step)
{
    if (!current_view || axis < 1 || axis > 3)
        return;
    view_record& view = *current_view;
    double* d[3] = {&view.view_dir_x, &view.view_dir_y, &view.view_dir_z};
    double* angles[3] = {&view.view_angle_x, &view.view_angle_y, &view.view_angle_z};
    const int32_t k = axis - 1, a = (k + 1) % 3, b = (k + 2) % 3;  // the plane (a, b) turns
    const double c = *d[k];
    if (c * c > 0.99999) {
        view_rotate_increment(step);
        return;
    }
    double& angle = *angles[k];
    angle = wrap_angle(angle + step);
    const double r = std::sqrt(1.0 - c * c);
    *d[a] = r * std::cos(angle);
    *d[b] = r * std::sin(angle);
    // The two other view angles follow the new direction: about X, angle y from (z, x) and angle
    // z from (x, y); likewise in turn.
    normalize_2d(angles[a], *d[(a + 1) % 3], *d[(a + 2) % 3]);
    normalize_2d(angles[b], *d[(b + 1) % 3], *d[(b + 2) % 3]);
    view_look_along_axis(axis);
}
