#include "model/geometry_helpers.h"

#include <cmath>

double dist_3d(double x1, double y1, double z1, double x2, double y2, double z2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dz = z2 - z1;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double dist_2d(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

int32_t is_within_tol(double a, double b, double tol)
{
    return (b >= a - tol && b <= a + tol) ? 1 : 0;
}

double signed_dist_to_line(double ax, double ay, double bx, double by, double px, double py)
{
    const double length = dist_2d(ax, ay, bx, by);
    if (length == 0.0)
        return 0.0;
    // The cross product of (b - a) and (p - a) over |b - a|.
    return ((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / length;
}
