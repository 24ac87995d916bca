#include "walls/rounding_helpers.h"

#include <cmath>

double round_to_step(double value, double step)
{
    // How often the step is multiplied by 10 to reach 1; the products in extended precision so
    // that 0.0001 gives 4 and 0.1 gives 1.
    int n = 0;
    for (long double product = std::fabs(static_cast<long double>(step));
         product > 0.0L && 1.0L - product >= 1e-8L && n < 30; product *= 10.0L)
        ++n;
    const double p = std::pow(10.0, n - 1);
    const double cut = std::floor(p * (std::fabs(value) + step)) / p;
    return value < 0.0 ? -cut : cut;
}

double round_to_ten_thousandth(double value)
{
    return round_to_step(value, 0.0001);
}
