#include "model/tolerance_compare.h"

#include <algorithm>
#include <cmath>


void is_between_with_tol(double a, double b, double c, int32_t* inside, double d)
{
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    if (inside)
        *inside = (c >= low - d && c <= high + d) ? 1 : 0;
}

int32_t points_equal_tol(double x1, double y1, double z1, double x2, double y2, double z2, double t)
{
    // Axis by axis, stopping at the first that fails.
    return (is_within_tol(x1, x2, t) && is_within_tol(y1, y2, t) && is_within_tol(z1, z2, t)) ? 1 : 0;
}

double tiny_relative_tolerance(double a, double b)
{
    const double abs_a = std::fabs(a);
    const double abs_b = std::fabs(b);
    if (abs_b <= abs_a || a == 0.0)
        return 1e-16 * abs_b;
    return 1e-16 * abs_a;
}
