#include "mesh/zq_planar_geometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {
constexpr double pi = 3.141592653589793;
constexpr double two_pi = 2.0 * pi;
constexpr double eps = zq_epsilon;

zqPoint_R2 unit(const zqPoint_R2& a, const zqPoint_R2& b, double& len)
{
    zqPoint_R2 out;
    len = direction_and_length(a, b, out);
    return out;
}

bool in_open_range(double v, double lo, double hi) { return lo < v && v < hi; }
}  // namespace

double direction_and_length(const zqPoint_R2& a, const zqPoint_R2& b, zqPoint_R2& out)
{
    zqPoint_R2 d = b - a;
    double len = length(d);
    if (len < eps) {
        out = {0.0, 0.0};
        return 0.0;
    }
    out = d / len;
    return len;
}

bool points_coincide_r2(const zqPoint_R2& p, const zqPoint_R2& q) { return length(p - q) < eps; }

double normalized_angle(double y, double x)
{
    double theta = std::atan2(y, x);
    if (std::fabs(theta) < eps)
        return 0.0;
    return theta < 0.0 ? theta + two_pi : theta;
}

double angle_between(const zqPoint_R2& u, const zqPoint_R2& v) { return normalized_angle(cross(u, v), dot(u, v)); }
double angle_between_degrees(const zqPoint_R2& u, const zqPoint_R2& v) { return angle_between(u, v) * 180.0 / pi; }

double angle_at(const zqPoint_R2& p, const zqPoint_R2& a, const zqPoint_R2& b)
{
    return angle_between_degrees(b - p, a - p);
}

zqPoint_R2 midpoint(const zqPoint_R2& a, const zqPoint_R2& b) { return (a + b) * 0.5; }

double triangle_area(const zqPoint_R2& a, const zqPoint_R2& b, const zqPoint_R2& c)
{
    return std::fabs(cross(b - a, c - a)) * 0.5;
}

double polygon_double_area(const CArrayPoint_R2_Intf& points)
{
    int32_t n = points.point_count();
    if (n < 3)
        return 0.0;
    zqPoint_R2 p0 = *points.point(0);
    double sum = 0.0;
    for (int32_t i = 2; i < n; ++i)
        sum += cross(*points.point(i - 1) - p0, *points.point(i) - p0);
    return std::fabs(sum);
}

void min_max_of_four(double a, double b, double c, double d, double& least, double& greatest)
{
    least = std::min(std::min(a, b), std::min(c, d));
    greatest = std::max(std::max(a, b), std::max(c, d));
}

// 0.07 radian in degrees.
double straight_angle_tolerance() { return 4.010704565915763; }

bool same_side(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& a, const zqPoint_R2& b)
{
    double l1, l2;
    zqPoint_R2 d1 = unit(p1, a, l1), d2 = unit(p1, b, l2);
    if (l1 < eps || l2 < eps)
        return true;
    double s = cross(d1, d2);
    if (std::fabs(s) < eps)
        return true;
    zqPoint_R2 e1 = unit(p2, a, l1);
    if (l1 < eps)
        return true;
    zqPoint_R2 e2 = unit(p2, b, l2);
    if (l2 < eps)
        return true;
    double c = cross(e1, e2);
    if (std::fabs(c) < eps)
        return true;
    return c * s > 0.0;
}

int32_t turn_class(const zqPoint_R2& p, const zqPoint_R2& a, const zqPoint_R2& b)
{
    double l_ab, l_ap, l_pb;
    zqPoint_R2 d_ab = unit(a, b, l_ab), d_ap = unit(a, p, l_ap);
    if (l_ap < eps)
        return 5;
    double s = cross(d_ab, d_ap);
    if (s >= eps)
        return 0;
    if (s <= -eps)
        return 1;
    zqPoint_R2 d_pb = unit(p, b, l_pb);
    if (l_pb < eps)
        return 6;
    if (dot(d_ap, d_pb) > 0.0)
        return 4;
    return l_ab < l_ap ? 2 : 3;
}

int32_t direction_between(const zqPoint_R2& v, const zqPoint_R2& from, const zqPoint_R2& to)
{
    double alpha = angle_between(from, v);
    double beta = angle_between(v, to);
    if (std::fabs(alpha) < eps)
        return 1;
    if (std::fabs(beta) < eps)
        return 2;
    return alpha + beta < two_pi ? 0 : 3;
}

bool is_direction_between(const zqPoint_R2& v, const zqPoint_R2& from, const zqPoint_R2& to)
{
    return direction_between(v, from, to) == 0;
}

int32_t line_intersection(const zqPoint_R2& p, const zqPoint_R2& d, const zqPoint_R2& q, const zqPoint_R2& e,
                          double& t, double& u)
{
    zqPoint_R2 w = q - p;
    double den = cross(d, e);
    if (std::fabs(den) < eps)
        return length(w) < eps || std::fabs(cross(d, w)) < eps ? 2 : 1;
    t = cross(w, e) / den;
    u = cross(w, d) / den;
    return 0;
}

int32_t segment_intersection_params(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& q1,
                                    const zqPoint_R2& q2, double& t, double& u)
{
    double l1 = length(p2 - p1), l2 = length(q2 - q1);
    int32_t code = line_intersection(p1, (p2 - p1) / l1, q1, (q2 - q1) / l2, t, u);
    if (code == 0) {
        t /= l1;
        u /= l2;
    }
    return code;
}

int32_t line_intersection_point(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& q1,
                                const zqPoint_R2& q2, zqPoint_R2& point)
{
    double t = 0.0, u = 0.0;
    int32_t code = segment_intersection_params(p1, p2, q1, q2, t, u);
    if (code == 0)
        point = p1 + (p2 - p1) * t;
    return code;
}

namespace {
int32_t collinear_relation(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& d, double l1,
                           const zqPoint_R2& q1, const zqPoint_R2& q2, zqPoint_R2& point)
{
    double s1 = dot(q1 - p1, d), s2 = dot(q2 - p1, d);
    double lo = std::min(s1, s2), hi = std::max(s1, s2);
    if (std::fabs(lo) < eps && std::fabs(hi - l1) < eps)
        return 6;
    if (std::fabs(hi) < eps) {
        point = p1;
        return 7;
    }
    if (std::fabs(l1 - lo) < eps) {
        point = p2;
        return 7;
    }
    if (l1 < lo || hi < 0.0)
        return 5;
    return 2;
}
}  // namespace

int32_t segment_intersection_R2(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& q1,
                                const zqPoint_R2& q2, zqPoint_R2& point)
{
    double l1 = length(p2 - p1), l2 = length(q2 - q1);
    zqPoint_R2 d = (p2 - p1) / l1, e = (q2 - q1) / l2;
    double t = 0.0, u = 0.0;
    int32_t code = line_intersection(p1, d, q1, e, t, u);
    if (code == 1)
        return 1;
    if (code == 2)
        return collinear_relation(p1, p2, d, l1, q1, q2, point);
    if (!in_open_range(t, -eps, l1 + eps) || !in_open_range(u, -eps, l2 + eps))
        return 4;
    bool at_end = std::fabs(t) < eps || std::fabs(t - l1) < eps || std::fabs(u) < eps || std::fabs(u - l2) < eps;
    t = std::clamp(t, 0.0, l1);
    point = p1 + d * t;
    if (at_end)
        for (const zqPoint_R2* end : {&p1, &p2, &q1, &q2})
            if (points_coincide_r2(point, *end)) {
                point = *end;
                return 8;
            }
    return 0;
}

bool segments_intersect_R2(const zqPoint_R2& p1, const zqPoint_R2& p2, const zqPoint_R2& q1,
                           const zqPoint_R2& q2)
{
    zqPoint_R2 point;
    int32_t code = segment_intersection_R2(p1, p2, q1, q2, point);
    return code == 0 || code == 2 || code == 6 || code == 7 || code == 8;
}

bool polyline_is_closed(const CPolyLine_R2_Intf& pl)
{
    int32_t m = pl.segment_count();
    if (m < 2)
        return false;
    const CPoint_R2_Intf* start = pl.segment_start(0);
    const CPoint_R2_Intf* end = pl.segment_end(m - 1);
    return start != nullptr && start == end;
}

namespace {
// Segment i against the later segments that are not its neighbours.
bool crosses_later_segment(const CPolyLine_R2_Intf& pl, int32_t i, const zqPoint_R2& p, const zqPoint_R2& q)
{
    int32_t n = pl.segment_count();
    for (int32_t j = i + 2; j < n; ++j) {
        if (i == 0 && j == n - 1)
            continue;
        if (segments_intersect_R2(p, q, pl.segment_start(j)->as_point(), pl.segment_end(j)->as_point()))
            return true;
    }
    return false;
}
}  // namespace

bool polyline_is_simple(const CPolyLine_R2_Intf& pl)
{
    int32_t n = pl.segment_count();
    if (n <= 1)
        return true;
    for (int32_t i = 0; i < n; ++i) {
        const CPoint_R2_Intf* q = pl.segment_end(i);
        const CPoint_R2_Intf* r = pl.segment_start((i + 1) % n);
        if (i < n - 1 && q != r)
            return false;
        bool closed = i == n - 1 && q == r;
        const zqPoint_R2& p_at = pl.segment_start(i)->as_point();
        const zqPoint_R2& q_at = q->as_point();
        if (i < n - 1 || closed) {
            int32_t turn = turn_class(pl.segment_end((i + 1) % n)->as_point(), p_at, q_at);
            if (turn >= 3 && turn <= 6)
                return false;
        }
        if (crosses_later_segment(pl, i, p_at, q_at))
            return false;
    }
    return true;
}

bool polyline_is_counterclockwise(const CArrayPoint_R2_Intf& pl)
{
    int32_t n = pl.point_count();
    if (n <= 1)
        return false;
    int32_t low = 0;
    for (int32_t i = 1; i < n; ++i) {
        const zqPoint_R2& p = *pl.point(i);
        const zqPoint_R2& best = *pl.point(low);
        if (p.y < best.y || (p.y == best.y && p.x >= best.x))
            low = i;
    }
    const zqPoint_R2& lowest = *pl.point(low);
    zqPoint_R2 next = *pl.point((low + 1) % n) - lowest;
    zqPoint_R2 prev = *pl.point((low + n - 1) % n) - lowest;
    return cross(next, prev) > 0.0;
}

bool polyline_is_ccw_ring(const CPolyLine_R2_Intf& pl)
{
    return pl.segment_count() >= 2 && polyline_is_closed(pl) && polyline_is_simple(pl) &&
           polyline_is_counterclockwise(pl);
}

int32_t point_in_polyline_by_angle(const zqPoint_R2& p, const CArrayPoint_R2_Intf& pl)
{
    int32_t n = pl.point_count();
    if (n == 0)
        return 0;
    bool ccw = polyline_is_counterclockwise(pl);
    double sum = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        zqPoint_R2 a = *pl.point((i + 1) % n) - p;
        zqPoint_R2 b = *pl.point(i) - p;
        if (length(a) < eps || length(b) < eps)
            return -2;
        double m = ccw ? angle_between(b, a) : angle_between(a, b);
        if (std::fabs(m - pi) < eps)
            return -1;
        sum += m > pi ? m - two_pi : m;
    }
    return std::fabs(sum) >= pi ? 1 : 0;
}

namespace {
int32_t index_of_point(const CArrayPoint_R2_Intf& polygon, const zqPoint_R2* p)
{
    for (int32_t i = 0; i < polygon.point_count(); ++i)
        if (polygon.point(i) == p)
            return i;
    return -1;
}

// The diagonal from corner `at` towards `other` leaves into the polygon's interior there.
bool leaves_inward(const CArrayPoint_R2_Intf& polygon, int32_t at, const zqPoint_R2& other)
{
    int32_t n = polygon.point_count();
    const zqPoint_R2& c = *polygon.point(at);
    zqPoint_R2 v = *polygon.point((at + 1) % n) - c;
    zqPoint_R2 w = *polygon.point((at + n - 1) % n) - c;
    return direction_between(other - c, v, w) == 0;
}
}  // namespace

bool diagonal_inside_polygon(const CArrayPoint_R2_Intf& polygon, const zqPoint_R2* a, const zqPoint_R2* b)
{
    int32_t ia = index_of_point(polygon, a), ib = index_of_point(polygon, b);
    if (ia < 0 || ib < 0)
        return false;
    if (!leaves_inward(polygon, ia, *b) || !leaves_inward(polygon, ib, *a))
        return false;
    int32_t n = polygon.point_count();
    if (n == 4)
        return true;
    int32_t skip[4] = {ia, (ia + n - 1) % n, ib, (ib + n - 1) % n};
    for (int32_t j = 0; j < n; ++j) {
        if (std::find(std::begin(skip), std::end(skip), j) != std::end(skip))
            continue;
        if (segments_intersect_R2(*a, *b, *polygon.point(j), *polygon.point((j + 1) % n)))
            return false;
    }
    return true;
}

zqPoint_R2 laplace_position(const zqPoint_R2& p, const std::vector<zqPoint_R2>& neighbours, double f)
{
    if (neighbours.empty())
        return p;
    zqPoint_R2 sum;
    for (const zqPoint_R2& q : neighbours)
        sum = sum + (q - p);
    return p + sum * (f / static_cast<double>(neighbours.size()));
}

zqPoint_R2 weighted_laplace_position(const zqPoint_R2& p, const std::vector<zqPoint_R2>& neighbours, double f)
{
    zqPoint_R2 sum;
    double weights = 0.0;
    for (const zqPoint_R2& q : neighbours) {
        double w = length(q - p);
        sum = sum + (q - p) * w;
        weights += w;
    }
    if (!(weights > 0.0))
        return p;
    return p + sum * (f / weights);
}

zqPoint_R2 angle_based_position(const zqPoint_R2& p, const std::vector<zqPoint_R2>& ring)
{
    size_t n = ring.size();
    if (n < 3)
        return p;
    zqPoint_R2 sum;
    for (size_t i = 0; i < n; ++i) {
        const zqPoint_R2& c = ring[i];
        zqPoint_R2 u = ring[(i + 1) % n] - c, a = ring[(i + n - 1) % n] - c, v = p - c;
        double alpha = normalized_angle(cross(u, v), dot(u, v));
        double beta = normalized_angle(cross(v, a), dot(v, a));
        double o = (beta - alpha) / 2.0;
        sum = sum + zqPoint_R2{c.x + std::cos(o) * v.x - std::sin(o) * v.y, c.y + std::sin(o) * v.x + std::cos(o) * v.y};
    }
    return sum / static_cast<double>(n);
}

int32_t classify_quad_angles(double a1, double a2, double a3, double a4)
{
    int32_t straight = 0, reflex = 0;
    for (double a : {a1, a2, a3, a4}) {
        if (std::fabs(a - 180.0) < straight_angle_tolerance())
            ++straight;
        else if (a > 180.0)
            ++reflex;
    }
    if (straight >= 2)
        return 7;
    if (straight == 1)
        return reflex == 0 ? 1 : 5;
    static const int32_t by_reflex[5] = {0, 2, 3, 6, 4};
    return by_reflex[reflex];
}

bool points_coincide_r3(const zqPoint_R3& p, const zqPoint_R3& q) { return length(p - q) < eps; }

double distance_to_line_dir(const zqPoint_R3& p, const zqPoint_R3& a, const zqPoint_R3& d)
{
    return length(cross(p - a, d));
}

double distance_to_line(const zqPoint_R3& p, const zqPoint_R3& a, const zqPoint_R3& b)
{
    return distance_to_line_dir(p, a, (b - a) / length(b - a));
}

double distance_to_segment(const zqPoint_R3& p, const zqPoint_R3& a, const zqPoint_R3& b)
{
    zqPoint_R3 u = p - a, v = p - b;
    double lu = length(u), lv = length(v);
    if (lu < eps || lv < eps)
        return 0.0;
    u = u / lu;
    v = v / lv;
    zqPoint_R3 w = (b - a) / length(b - a);
    double h = dot(u, w);
    if (std::fabs(h) < eps)
        return lu;
    double l = dot(v, w);
    if (std::fabs(l) < eps)
        return lv;
    if (l * h < 0.0)
        return distance_to_line(p, a, b);
    return std::min(lu, lv);
}

double distance_to_plane(const zqPoint_R3& p, const zqPoint_R3& n, const zqPoint_R3& q)
{
    return std::fabs(dot(n, p - q));
}

bool point_in_plane(const zqPoint_R3& p, const zqPoint_R3& n, const zqPoint_R3& q)
{
    double d = length(p - q);
    if (d < eps)
        return true;
    return std::fabs(dot(n, (p - q) / d)) < eps;
}

int32_t plane_intersection(const zqPoint_R3& na, const zqPoint_R3& qa, const zqPoint_R3& nb, const zqPoint_R3& qb,
                           double tolerance, zqPoint_R3& point, zqPoint_R3& direction)
{
    zqPoint_R3 c = cross(na, nb);
    double b = length(c);
    if (b > tolerance) {
        direction = c / b;
        zqPoint_R3 r = cross(na, direction);
        double t = std::fabs(dot(nb, qa - qb)) / b;
        zqPoint_R3 plus = qa + r * t, minus = qa - r * t;
        point = distance_to_plane(minus, nb, qb) < distance_to_plane(plus, nb, qb) ? minus : plus;
        return 3;
    }
    if (!point_in_plane(qb, na, qa))
        return 0;
    return dot(na, nb) > 0.0 ? 1 : 2;
}
