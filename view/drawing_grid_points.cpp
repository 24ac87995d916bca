#include "view/drawing_grid_points.h"

#include <cmath>

#include "view/drawing_primitives.h"
#include "view/view_record.h"

namespace {

constexpr double degrees_to_radians = 3.14159265358979323846 / 180.0;

// Rounding noise of the trigonometry is no coordinate.
void clear_noise(double p[3])
{
    for (int32_t k = 0; k < 3; ++k)
        if (p[k] * p[k] < 1e-10)
            p[k] = 0.0;
}

void place(int32_t plane, double a, double b, double p[3])
{
    p[0] = p[1] = p[2] = 0.0;
    if (plane == 1) {
        p[0] = a;
        p[1] = b;
    } else if (plane == 2) {
        p[0] = a;
        p[2] = b;
    } else {
        p[1] = a;
        p[2] = b;
    }
}

void store(const view_record& view, const double p[3], double* out)
{
    for (int32_t k = 0; k < 3; ++k)
        out[k] = p[k] + view.grid_origin[k];
}

int32_t clamp_count(int32_t n)
{
    return n < 0 ? 0 : n > grid_increment_capacity ? grid_increment_capacity : n;
}

}  // namespace

int32_t drawing_grid_point_count(const view_record& view)
{
    if (view.grid_radial == 0)
        return (clamp_count(view.grid_x_count) + 1) * (clamp_count(view.grid_y_count) + 1);
    return 1 + clamp_count(view.grid_angle_count) * clamp_count(view.grid_radius_count);
}

void drawing_grid_points(const view_record& view, double* points)
{
    double p[3];
    if (view.grid_radial == 0) {
        const int32_t nx = clamp_count(view.grid_x_count);
        const int32_t ny = clamp_count(view.grid_y_count);
        double a = 0.0;
        for (int32_t i = 0; i <= nx; ++i) {
            if (i > 0)
                a += view.grid_a_increments[i - 1];
            double b = 0.0;
            for (int32_t j = 0; j <= ny; ++j) {
                if (j > 0)
                    b += view.grid_b_increments[j - 1];
                place(view.grid_plane, a, b, p);
                rotate_about_global_axis(view.grid_plane, p[0], p[1], p[2], view.grid_skew_angle, &p[0], &p[1], &p[2]);
                clear_noise(p);
                store(view, p, points);
                points += 3;
            }
        }
        return;
    }
    p[0] = p[1] = p[2] = 0.0;
    store(view, p, points);
    points += 3;
    const int32_t stations = clamp_count(view.grid_angle_count);
    const int32_t radii = clamp_count(view.grid_radius_count);
    double angle = 0.0;
    for (int32_t k = 0; k < stations; ++k) {
        angle += view.grid_angles[k];
        const double t = angle * degrees_to_radians;
        double r = 0.0;
        for (int32_t m = 0; m < radii; ++m) {
            r += view.grid_radii[m];
            const double u = r * std::cos(t);
            const double v = r * std::sin(t);
            if (view.grid_plane == 1)
                p[0] = u, p[1] = v, p[2] = 0.0;
            else if (view.grid_plane == 2)
                p[0] = v, p[1] = 0.0, p[2] = u;
            else
                p[0] = 0.0, p[1] = u, p[2] = v;
            clear_noise(p);
            store(view, p, points);
            points += 3;
        }
    }
}
