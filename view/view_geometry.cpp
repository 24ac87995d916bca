#include "view/view_geometry.h"

#include <cmath>

#include "view/view_record.h"

namespace {

int64_t cross(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

int32_t round_half_away(double value)
{
    return static_cast<int32_t>(value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

// Liang-Barsky: narrows the parameter range [t0, t1] by the half-plane p * t <= q.
bool narrow(double p, double q, double& t0, double& t1)
{
    if (p == 0.0)
        return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
        if (t > t1)
            return false;
        if (t > t0)
            t0 = t;
    } else {
        if (t < t0)
            return false;
        if (t < t1)
            t1 = t;
    }
    return true;
}

}  // namespace

void point_in_triangle(int32_t x, int32_t y, const int32_t vertex_x[3], const int32_t vertex_y[3],
                       int32_t* inside)
{
    if (!inside)
        return;
    *inside = 0;
    for (int32_t i = 0; i < 3; ++i)
        if (std::abs(x - vertex_x[i]) <= 1 && std::abs(y - vertex_y[i]) <= 1)
            return;
    const int64_t d1 = cross(vertex_x[0], vertex_y[0], vertex_x[1], vertex_y[1], x, y);
    const int64_t d2 = cross(vertex_x[1], vertex_y[1], vertex_x[2], vertex_y[2], x, y);
    const int64_t d3 = cross(vertex_x[2], vertex_y[2], vertex_x[0], vertex_y[0], x, y);
    const bool has_negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool has_positive = d1 > 0 || d2 > 0 || d3 > 0;
    *inside = (has_negative && has_positive) ? 0 : 1;
}

void clip_segment_to_client(double x1, double y1, double x2, double y2, int32_t ends[4],
                       int32_t* outside)
{
    ends[0] = round_half_away(x1);
    ends[1] = round_half_away(y1);
    ends[2] = round_half_away(x2);
    ends[3] = round_half_away(y2);
    if (outside)
        *outside = 0;
    if (!current_view || current_view->draw_right <= current_view->draw_left ||
        current_view->draw_bottom <= current_view->draw_top)
        return;
    const double left = current_view->draw_left, top = current_view->draw_top;
    const double right = current_view->draw_right;
    const double bottom = current_view->draw_bottom;
    const double ax = ends[0], ay = ends[1];
    const double dx = ends[2] - ax, dy = ends[3] - ay;
    double t0 = 0.0, t1 = 1.0;
    if (!(narrow(-dx, ax - left, t0, t1) && narrow(dx, right - ax, t0, t1) && narrow(-dy, ay - top, t0, t1) &&
          narrow(dy, bottom - ay, t0, t1))) {
        if (outside)
            *outside = 1;
        return;
    }
    ends[0] = round_half_away(ax + t0 * dx);
    ends[1] = round_half_away(ay + t0 * dy);
    ends[2] = round_half_away(ax + t1 * dx);
    ends[3] = round_half_away(ay + t1 * dy);
}
