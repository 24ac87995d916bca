#include "model/edge_crossing.h"

#include <algorithm>
#include <cmath>

#include "floor/plan_segment_geometry.h"

int32_t edge_crossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* x, double* y, double tol)
{
    *x = *y = 0.0;
    if ((std::fabs(x2 - x1) < tol && std::fabs(y2 - y1) < tol) || (std::fabs(x4 - x3) < tol && std::fabs(y4 - y3) < tol))
        return edges_apart;
    const uint32_t flags = segment_intersection(x1, y1, x2, y2, x3, y3, x4, y4, tol, x, y);
    if (flags & seg_no_common_point) {
        *x = *y = 0.0;
        return edges_apart;
    }
    if (flags & seg_proper_crossing)
        return edges_cross;
    if (flags & seg_t_junction)
        return edges_touch;
    if ((flags & seg_two_ends_on_lines) || ((flags & seg_collinear) && (flags & seg_collinear_overlap)))
        return edges_meet_at_ends;
    *x = *y = 0.0;  // the crossing of the lines is no contact
    return edges_apart;
}

namespace {

int32_t side_of(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py)
{
    const int64_t c = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

}  // namespace

bool edge_crossing_int(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                       int32_t y4)
{
    const int32_t a = side_of(x1, y1, x2, y2, x3, y3), b = side_of(x1, y1, x2, y2, x4, y4);
    const int32_t c = side_of(x3, y3, x4, y4, x1, y1), d = side_of(x3, y3, x4, y4, x2, y2);
    return a * b < 0 && c * d < 0;
}
