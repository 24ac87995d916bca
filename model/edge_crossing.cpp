#include "model/edge_crossing.h"

#include <algorithm>
#include <cmath>

namespace {

struct plan_point {
    double x, y;
};

double cross(plan_point a, plan_point b, plan_point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

double length(plan_point a, plan_point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Distance of p from the line through a and b (a and b apart).
double line_distance(plan_point a, plan_point b, plan_point p) { return cross(a, b, p) / length(a, b); }

bool same_point(plan_point a, plan_point b, double tol) { return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol; }

// Whether p lies on segment ab within tol.
bool on_segment(plan_point a, plan_point b, plan_point p, double tol)
{
    if (std::fabs(line_distance(a, b, p)) > tol)
        return false;
    const double l = length(a, b);
    const double s = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l;
    return s >= -tol && s <= l + tol;
}

bool degenerate(plan_point a, plan_point b, double tol) { return std::fabs(b.x - a.x) < tol && std::fabs(b.y - a.y) < tol; }

}  // namespace

int32_t edge_crossing(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* x, double* y, double tol)
{
    *x = *y = 0.0;
    const plan_point p1{x1, y1}, p2{x2, y2}, p3{x3, y3}, p4{x4, y4};
    if (degenerate(p1, p2, tol) || degenerate(p3, p4, tol))
        return edges_apart;
    const double d3 = line_distance(p1, p2, p3), d4 = line_distance(p1, p2, p4);
    const double d1 = line_distance(p3, p4, p1), d2 = line_distance(p3, p4, p2);
    auto contact = [&](plan_point p) {
        *x = p.x;
        *y = p.y;
    };
    if (std::fabs(d3) <= tol && std::fabs(d4) <= tol) {
        // Collinear: they meet when an end of one lies on the other.
        for (plan_point p : {p3, p4})
            if (on_segment(p1, p2, p, tol)) {
                contact(p);
                return edges_meet_at_ends;
            }
        for (plan_point p : {p1, p2})
            if (on_segment(p3, p4, p, tol)) {
                contact(p);
                return edges_meet_at_ends;
            }
        return edges_apart;
    }
    const bool apart_34 = std::fabs(d3) > tol && std::fabs(d4) > tol;
    const bool apart_12 = std::fabs(d1) > tol && std::fabs(d2) > tol;
    if (apart_34 && apart_12 && (d3 > 0) != (d4 > 0) && (d1 > 0) != (d2 > 0)) {
        const double t = d1 / (d1 - d2);
        contact({x1 + t * (x2 - x1), y1 + t * (y2 - y1)});
        return edges_cross;
    }
    const plan_point ends[4] = {p1, p2, p3, p4};
    for (int32_t i = 0; i < 4; ++i) {
        const plan_point end = ends[i];
        const plan_point a = i < 2 ? p3 : p1, b = i < 2 ? p4 : p2;
        if (!on_segment(a, b, end, tol))
            continue;
        contact(end);
        return same_point(end, a, tol) || same_point(end, b, tol) ? edges_meet_at_ends : edges_touch;
    }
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
