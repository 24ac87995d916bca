#include "model/geometry_helpers.h"

#include <cmath>

int32_t is_within_tol(double a, double b, double tol)
{
    return (b >= a - tol && b <= a + tol) ? 1 : 0;
}
