#include "model/small_geometry.h"

#include "settings/fnd_mesh_settings.h"

#include <cmath>

#include "model/point_finders.h"

double relative_difference(double a, double b)
{
    const double difference = b - a;
    if (std::fabs(difference) < 0.005)
        return 0.0;
    if (std::fabs(a) >= 0.00001 && std::fabs(b) < 0.00001)
        return std::fabs(difference / a);
    return std::fabs(difference / b);
}

namespace {

// Position of the first largest value in values[from .. n-1].
int32_t first_largest(int32_t n, const double* values, int32_t from)
{
    int32_t largest = from;
    for (int32_t i = from + 1; i < n; ++i)
        if (values[i] > values[largest])
            largest = i;
    return largest;
}

template <typename T>
void swap_entries(T* array, int32_t i, int32_t j)
{
    const T held = array[i];
    array[i] = array[j];
    array[j] = held;
}

} // namespace

void max_sort_with_index(int32_t n, double* values, int32_t* index)
{
    for (int32_t i = 0; i + 1 < n; ++i) {
        const int32_t largest = first_largest(n, values, i);
        if (largest == i)
            continue;
        swap_entries(values, i, largest);
        swap_entries(index, i, largest);
    }
}

void sort_with_index(int32_t n, double* values, double* second_values, int32_t* index)
{
    for (int32_t i = 0; i < n; ++i)
        index[i] = i + 1;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const int32_t largest = first_largest(n, values, i);
        if (largest == i)
            continue;
        swap_entries(values, i, largest);
        swap_entries(second_values, i, largest);
        swap_entries(index, i, largest);
    }
}

int point_line_distance(const double a[3], const double b[3], const double p[3], double* distance,
                        double foot[3])
{
    double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double segment_length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    normalize_vector(u);

    const double ap[3] = {a[0] - p[0], a[1] - p[1], a[2] - p[2]};
    const double cross[3] = {ap[1] * u[2] - ap[2] * u[1], ap[2] * u[0] - ap[0] * u[2],
                             ap[0] * u[1] - ap[1] * u[0]};
    const double d = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
    const double t_squared = ap[0] * ap[0] + ap[1] * ap[1] + ap[2] * ap[2] - d * d;
    const double t = t_squared > 0.0 ? std::sqrt(t_squared) : 0.0;
    *distance = d;

    for (int i = 0; i < 3; ++i)
        foot[i] = a[i] + t * u[i];
    const double to_foot = std::sqrt((p[0] - foot[0]) * (p[0] - foot[0]) +
                                     (p[1] - foot[1]) * (p[1] - foot[1]) +
                                     (p[2] - foot[2]) * (p[2] - foot[2]));
    if (std::fabs(to_foot - d) > merge_tolerance_current()) {
        // The point lies behind a: the foot is on the far side of a.
        for (int i = 0; i < 3; ++i)
            foot[i] = a[i] - t * u[i];
        return 0;
    }
    return t <= segment_length ? 1 : 0;
}

void add_offset(double* x, double* y, double dx, double dy)
{
    *x += dx;
    *y += dy;
}

void rotate_vector_2d(double* x, double* y, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double x0 = *x;
    const double y0 = *y;
    *x = c * x0 - s * y0;
    *y = s * x0 + c * y0;
}

void rotate_point_about(double* x, double* y, double centre_x, double centre_y, double angle)
{
    double dx = *x - centre_x;
    double dy = *y - centre_y;
    rotate_vector_2d(&dx, &dy, angle);
    *x = centre_x + dx;
    *y = centre_y + dy;
}

namespace {

uint32_t scaled_byte(uint32_t colour, int shift, double factor)
{
    double value = static_cast<double>((colour >> shift) & 0xFF) * factor;
    if (!(value > 0.0)) // also catches NaN
        value = 0.0;
    if (value > 255.0)
        value = 255.0;
    return static_cast<uint32_t>(value) << shift;
}

} // namespace

uint32_t scale_rgb(uint32_t colour, double factor)
{
    return scaled_byte(colour, 0, factor) | scaled_byte(colour, 8, factor) |
           scaled_byte(colour, 16, factor);
}

void clamp_to_magnitude(int32_t mode, double* value, double x)
{
    switch (mode) {
    case 0:
        if (x > *value)
            *value = x;
        break;
    case 1:
        if (x < *value)
            *value = x;
        break;
    case 2:
        if (x * x > *value * *value)
            *value = std::fabs(x);
        break;
    default:
        break;
    }
}

void normalize_vector(double v[3])
{
    const double d = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    const double length = std::sqrt(d);
    for (int32_t i = 0; i < 3; ++i) {
        v[i] = d < small_value_threshold ? 0.0 : v[i] / length;
        if (v[i] * v[i] < 1e-7)
            v[i] = 0.0;
    }
}
