#include "floor/plan_segment_geometry.h"

#include "model/geometry_helpers.h"
#include "model/plane_geometry.h"

#include <cmath>

namespace {

enum class along { on, beyond_first, beyond_second };

// Where a point on the line of segment A-B lies: on it when no farther than its length (plus
// tol) from both ends, otherwise beyond the nearer end (the second when equidistant).
along classify_collinear_point(double ax, double ay, double bx, double by, double px, double py,
                               double tol)
{
    const double length = std::hypot(bx - ax, by - ay) + tol;
    const double to_a = std::hypot(px - ax, py - ay), to_b = std::hypot(px - bx, py - by);
    if (to_a <= length && to_b <= length)
        return along::on;
    return to_a < to_b ? along::beyond_first : along::beyond_second;
}

struct point2 {
    double x, y;
};

// Collinear segments: which ends lie on or beyond the other segment.
uint32_t collinear_classes(const point2 p[4], double tol, double* out_x, double* out_y)
{
    uint32_t r = seg_collinear;
    // End e of one segment against the other segment (first, second), with its three bits.
    struct check {
        int32_t end, first, second;
        uint32_t beyond_first, beyond_second;
    };
    const check checks[4] = {{2, 0, 1, seg_p3_beyond_p1, seg_p3_beyond_p2},
                             {3, 0, 1, seg_p4_beyond_p1, seg_p4_beyond_p2},
                             {0, 2, 3, seg_p1_beyond_p3, seg_p1_beyond_p4},
                             {1, 2, 3, seg_p2_beyond_p3, seg_p2_beyond_p4}};
    for (const check& c : checks) {
        const point2 &e = p[c.end], &a = p[c.first], &b = p[c.second];
        switch (classify_collinear_point(a.x, a.y, b.x, b.y, e.x, e.y, tol)) {
        case along::beyond_first: r |= c.beyond_first; break;
        case along::beyond_second: r |= c.beyond_second; break;
        case along::on:
            *out_x = e.x;
            *out_y = e.y;
            r |= seg_collinear_overlap;
            break;
        }
    }
    const uint32_t both_first = seg_p3_beyond_p1 | seg_p4_beyond_p1;
    const uint32_t both_second = seg_p3_beyond_p2 | seg_p4_beyond_p2;
    if ((r & both_first) == both_first || (r & both_second) == both_second)
        r |= seg_collinear_disjoint;
    return r;
}

// Neither segment touches the other's line: a crossing, or the crossing of the lines.
uint32_t no_end_on_line(uint32_t r, const point2 p[4], const double s[4], double tol, double* ox,
                        double* oy)
{
    const bool cross1 = r & seg_1_crosses_line2, cross2 = r & seg_2_crosses_line1;
    const double a1 = std::fabs(s[0]), a2 = std::fabs(s[1]);
    if (cross1) {
        const double t = a1 / (a1 + a2);
        *ox = p[0].x + t * (p[1].x - p[0].x);
        *oy = p[0].y + t * (p[1].y - p[0].y);
        return r | (cross2 ? 0x0C000080u : 0x04000800u);
    }
    if (cross2) {
        const double a3 = std::fabs(s[2]), a4 = std::fabs(s[3]);
        const double t = a3 / (a3 + a4);
        *ox = p[2].x + t * (p[3].x - p[2].x);
        *oy = p[2].y + t * (p[3].y - p[2].y);
        return r | 0x08000800u;
    }
    r |= seg_no_common_point;
    if (is_within_tol(s[0], s[1], tol) && is_within_tol(s[2], s[3], tol))
        return r | seg_parallel;
    if (a2 < a1) {
        const double t = a1 / (a1 - a2);
        *ox = p[0].x + t * (p[1].x - p[0].x);
        *oy = p[0].y + t * (p[1].y - p[0].y);
    } else {
        const double t = a2 - a1 > 0.0 ? a2 / (a2 - a1) : 0.0;
        *ox = p[1].x + t * (p[0].x - p[1].x);
        *oy = p[1].y + t * (p[0].y - p[1].y);
    }
    return r;
}

// Exactly one end lies on the other segment's line.
uint32_t one_end_on_line(uint32_t r, const point2 p[4], double* ox, double* oy)
{
    const point2* at = nullptr;
    if (r & seg_1_crosses_line2) {
        r |= 0x04000100u;
        at = (r & seg_p3_on_line1) ? &p[2] : ((r & seg_p4_on_line1) ? &p[3] : nullptr);
    } else if (r & seg_2_crosses_line1) {
        r |= 0x08000100u;
        at = (r & seg_p1_on_line2) ? &p[0] : ((r & seg_p2_on_line2) ? &p[1] : nullptr);
    } else {
        r |= seg_no_common_point;
    }
    if (r & seg_p1_on_line2) {
        at = &p[0];
        r |= seg_point_on_1;
    }
    if (r & seg_p2_on_line2) {
        at = &p[1];
        r |= seg_point_on_1;
    }
    if (at) {
        *ox = at->x;
        *oy = at->y;
    }
    return r;
}

}  // namespace

uint32_t segment_intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double tol, double* out_x, double* out_y)
{
    *out_x = 0.0;
    *out_y = 0.0;
    const point2 p[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    const double s[4] = {signed_dist_to_line(x3, y3, x4, y4, x1, y1),
                         signed_dist_to_line(x3, y3, x4, y4, x2, y2),
                         signed_dist_to_line(x1, y1, x2, y2, x3, y3),
                         signed_dist_to_line(x1, y1, x2, y2, x4, y4)};
    const uint32_t on_bits[4] = {seg_p1_on_line2, seg_p2_on_line2, seg_p3_on_line1, seg_p4_on_line1};
    const uint32_t left_bits[4] = {seg_p1_left, seg_p2_left, seg_p3_left, seg_p4_left};
    uint32_t r = 0;
    int32_t n = 0;
    for (int32_t i = 0; i < 4; ++i) {
        if (std::fabs(s[i]) <= tol) {
            r |= on_bits[i];
            ++n;
        } else if (s[i] > tol) {
            r |= left_bits[i];
        }
    }
    if (!(r & (seg_p1_on_line2 | seg_p2_on_line2)) && s[0] * s[1] < 0.0)
        r |= seg_1_crosses_line2;
    if (!(r & (seg_p3_on_line1 | seg_p4_on_line1)) && s[2] * s[3] < 0.0)
        r |= seg_2_crosses_line1;
    switch (n) {
    case 0: return no_end_on_line(r, p, s, tol, out_x, out_y);
    case 1: return one_end_on_line(r, p, out_x, out_y);
    case 2: {
        const point2& at = (r & seg_p1_on_line2) ? p[0] : p[1];
        *out_x = at.x;
        *out_y = at.y;
        return r | 0x0C000200u;
    }
    case 3: return r | seg_no_common_point;
    default: return r | collinear_classes(p, tol, out_x, out_y);
    }
}

int32_t point_on_segment(double ax, double ay, double bx, double by, double cx, double cy,
                         double tol)
{
    const int32_t r = classify_segment_pair(ax, ay, bx, by, ax, ay, cx, cy, tol);
    if (r == 3)
        return 1;
    if (r != 1)
        return 0;
    const int32_t back = classify_segment_pair(bx, by, ax, ay, bx, by, cx, cy, tol);
    return back == 1 || back == 3 ? 1 : 0;
}

int32_t segments_intersect(double x1, double y1, double x2, double y2, double px, double py,
                           double tol)
{
    return point_on_segment(x1, y1, x2, y2, px, py, tol);
}
