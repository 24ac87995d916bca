#include "model/area_load_corners.h"

#include <cmath>

namespace {

double distance(const double* a, const double* b)
{
    const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void cross(const double* a, const double* b, double* out)
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// Distance of p from the line through a and b; the distance to a when a and b coincide.
double distance_to_line(const double* p, const double* a, const double* b)
{
    const double ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double ap[3] = {p[0] - a[0], p[1] - a[1], p[2] - a[2]};
    const double length = std::sqrt(ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2]);
    if (length == 0.0)
        return distance(p, a);
    double c[3];
    cross(ab, ap, c);
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / length;
}

bool is_redundant(const area_corner* corners, int32_t count, int32_t i, double tolerance)
{
    for (int32_t j = 0; j < count; ++j)
        if (j != i && distance(corners[i].p, corners[j].p) < tolerance)
            return true;
    if (count < 3)
        return false;
    const area_corner& before = corners[(i + count - 1) % count];
    const area_corner& after = corners[(i + 1) % count];
    return distance_to_line(corners[i].p, before.p, after.p) < tolerance;
}

int32_t reference_corner(int32_t distribution)
{
    switch (distribution) {
    case 1: case 3: case 8: case 10:
        return 1;
    case 2: case 4: case 9: case 11:
        return 3;
    case 5: case 6: case 12: case 13:
        return 2;
    default:
        return 0;
    }
}

}  // namespace

int32_t remove_redundant_corners(area_corner* corners, int32_t count, double tolerance)
{
    bool dropped = true;
    while (dropped && count > 2) {
        dropped = false;
        for (int32_t i = 0; i < count; ++i) {
            if (!is_redundant(corners, count, i, tolerance))
                continue;
            for (int32_t j = i; j + 1 < count; ++j)
                corners[j] = corners[j + 1];
            --count;
            dropped = true;
            break;
        }
    }
    return count;
}

void orient_area_corners(area_corner* corners, int32_t count, int32_t distribution,
                         int32_t vertical_axis)
{
    if (count < 3 || vertical_axis < 1 || vertical_axis > 3)
        return;
    const double u[3] = {corners[1].p[0] - corners[0].p[0], corners[1].p[1] - corners[0].p[1],
                         corners[1].p[2] - corners[0].p[2]};
    const double v[3] = {corners[2].p[0] - corners[0].p[0], corners[2].p[1] - corners[0].p[1],
                         corners[2].p[2] - corners[0].p[2]};
    double normal[3];
    cross(u, v, normal);
    if (normal[vertical_axis - 1] < 0.0)
        return;
    const int32_t r = reference_corner(distribution) % count;
    area_corner turned[4];
    for (int32_t i = 0; i < count; ++i)
        turned[i] = corners[((2 * r - i) % count + count) % count];
    for (int32_t i = 0; i < count; ++i)
        corners[i] = turned[i];
}
