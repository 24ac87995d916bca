#include "walls/polygon_orientation.h"

int32_t polygon_area(const double* points, int32_t count, int32_t plane)
{
    // The first and second coordinate of each plane's sum.
    const int32_t first = plane == 2 ? 2 : (plane == 1 ? 0 : 1);
    const int32_t second = plane == 2 ? 0 : (plane == 1 ? 1 : 2);
    double sum = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const double* p = points + 3 * i;
        const double* q = points + 3 * ((i + 1) % count);
        sum += p[first] * q[second] - p[second] * q[first];
    }
    return sum <= 0.0 ? 1 : 0;
}
