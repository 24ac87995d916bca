#include "design/strip_boundary.h"

#include "core/progress.h"
#include "model/fnd_tables.h"

namespace {

double orientation(double ax, double az, double bx, double bz, double cx, double cz)
{
    return (bx - ax) * (cz - az) - (bz - az) * (cx - ax);
}

bool within(double a, double b, double c)
{
    return (a <= c && c <= b) || (b <= c && c <= a);
}

// Segments p1-p2 and q1-q2 touch or cross.
bool segments_meet(const double* x, const double* z, int32_t p1, int32_t p2, int32_t q1, int32_t q2)
{
    const double d1 = orientation(x[q1], z[q1], x[q2], z[q2], x[p1], z[p1]);
    const double d2 = orientation(x[q1], z[q1], x[q2], z[q2], x[p2], z[p2]);
    const double d3 = orientation(x[p1], z[p1], x[p2], z[p2], x[q1], z[q1]);
    const double d4 = orientation(x[p1], z[p1], x[p2], z[p2], x[q2], z[q2]);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    auto on = [&](double d, int32_t a, int32_t b, int32_t c) {
        return d == 0.0 && within(x[a], x[b], x[c]) && within(z[a], z[b], z[c]);
    };
    return on(d1, q1, q2, p1) || on(d2, q1, q2, p2) || on(d3, p1, p2, q1) || on(d4, p1, p2, q2);
}

}  // namespace

int32_t polygon_self_intersects(const double* x, const double* z, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j) {
            const bool adjacent = j == i + 1 || (i == 0 && j == count - 1);
            if (!adjacent && segments_meet(x, z, i, (i + 1) % count, j, (j + 1) % count))
                return 1;
        }
    return 0;
}

int32_t check_strip_boundary(int32_t row, int32_t report)
{
    bool bad = row < 0 || row >= fnd_strip_count;
    if (!bad) {
        // A strip's corners are its own drawn coordinates, not layout points.
        const fnd_strip& strip = fnd_strips[row];
        bad = strip.point_count < 3 || strip.point_count > fnd_polygon_size ||
              polygon_self_intersects(strip.vertex_x, strip.vertex_z, strip.point_count);
    }
    if (!bad)
        return 0;
    if (report)
        progress().warning("Design Strip has one or more intersecting boundary. Can not add it!", nullptr);
    return 1;
}
