#include "mesh/qmf3_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double circle_tolerance = 1e-6;

double snap(double value) { return std::fabs(value) <= qmf3_epsilon ? 0.0 : value; }

double cross(double xu, double xv, double yu, double yv) { return xu * yv - xv * yu; }

// cross(x - origin, y - origin) with values near zero taken as zero.
double cross_from(const qmf3_plane_point* origin, const qmf3_plane_point* x, const qmf3_plane_point* y)
{
    return snap(cross(x->u - origin->u, x->v - origin->v, y->u - origin->u, y->v - origin->v));
}

double dot_from(const qmf3_plane_point* origin, const qmf3_plane_point* x, const qmf3_plane_point* y)
{
    return (x->u - origin->u) * (y->u - origin->u) + (x->v - origin->v) * (y->v - origin->v);
}

int sign(double value) { return (value > 0.0) - (value < 0.0); }

bool same_point(const qmf3_vertex* a, const qmf3_vertex* b)
{
    if (a->point == b->point)
        return true;
    return a->point && b->point && a->point->point && a->point->point == b->point->point;
}

// The nearest vertex before vertex along the ring that boundary sizing did not add.
const qmf3_vertex* previous_kept(const qmf3_vertex* vertex)
{
    const qmf3_vertex* prev = vertex->prev;
    while (prev && prev != vertex && (prev->type & qmf3_vertex_added_by_sizing))
        prev = prev->prev;
    return prev;
}

const qmf3_vertex* next_kept(const qmf3_vertex* vertex)
{
    const qmf3_vertex* next = vertex->next;
    while (next && next != vertex && (next->type & qmf3_vertex_added_by_sizing))
        next = next->next;
    return next;
}

// Rules of the chord test for the ring edge e->f: 1 blocks, 0 passes.
int32_t edge_blocks(const qmf3_vertex* e, const qmf3_vertex* f, const qmf3_vertex* v1, const qmf3_vertex* v2,
                    int32_t mode)
{
    if (f == v1 || f == v2)
        return 0;
    if (e == v1)
        return qmf3_in_cone(e->point, previous_kept(e)->point, f->point, v2->point) == -1;
    if (e == v2)
        return qmf3_in_cone(e->point, previous_kept(e)->point, f->point, v1->point) == -1;
    if (same_point(e, v1) || same_point(e, v2) || same_point(f, v1) || same_point(f, v2))
        return 0;
    if (mode == 1) {
        const qmf3_vertex* copy = e->link ? e->link : e;
        const qmf3_vertex* before = previous_kept(copy);
        if (f == before || (before && f == before->link))
            return 0;
    }
    return qmf3_segments_cross(e->point, f->point, v1->point, v2->point);
}

struct circle {
    double u, v, r;
};

circle on_diameter(const qmf3_plane_point* a, const qmf3_plane_point* b)
{
    return {(a->u + b->u) / 2.0, (a->v + b->v) / 2.0, std::hypot(a->u - b->u, a->v - b->v) / 2.0};
}

bool outside(const circle& c, const qmf3_plane_point* p)
{
    return std::hypot(p->u - c.u, p->v - c.v) - c.r >= circle_tolerance;
}

circle circumcircle(const qmf3_plane_point* a, const qmf3_plane_point* b, const qmf3_plane_point* c)
{
    double bu = b->u - a->u, bv = b->v - a->v;
    double cu = c->u - a->u, cv = c->v - a->v;
    double d = 2.0 * (bu * cv - bv * cu);
    double b2 = bu * bu + bv * bv, c2 = cu * cu + cv * cv;
    double ou = (cv * b2 - bv * c2) / d;
    double ov = (bu * c2 - cu * b2) / d;
    return {a->u + ou, a->v + ov, std::hypot(ou, ov)};
}

bool before_by_u_then_v(const qmf3_plane_point* a, const qmf3_plane_point* b)
{
    return a->u < b->u || (a->u == b->u && a->v < b->v);
}

// Three points on a line: the circle on the two extreme ones.
circle collinear_circle(const qmf3_plane_point* a, const qmf3_plane_point* b, const qmf3_plane_point* c)
{
    const qmf3_plane_point* points[3] = {a, b, c};
    std::sort(points, points + 3, before_by_u_then_v);
    return on_diameter(points[0], points[2]);
}

}  // namespace

double qmf3_dist2d(const qmf3_plane_point* a, const qmf3_plane_point* b)
{
    if (a == b)
        return 0.0;
    return std::hypot(a->u - b->u, a->v - b->v);
}

double qmf3_dist3d(const qmf3_point* a, const qmf3_point* b)
{
    if (a == b)
        return 0.0;
    double dx = a->x - b->x, dy = a->y - b->y, dz = a->z - b->z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double qmf3_angle(const qmf3_plane_point* p, const qmf3_plane_point* next, const qmf3_plane_point* prev)
{
    if (next == prev)
        return 2.0 * pi;
    if (p == next || p == prev)
        return 0.0;
    double au = next->u - p->u, av = next->v - p->v;
    double bu = prev->u - p->u, bv = prev->v - p->v;
    double lengths = std::hypot(au, av) * std::hypot(bu, bv);
    if (lengths == 0.0)
        return 0.0;  // a neighbour on the apex itself: no angle to speak of
    double c = (au * bu + av * bv) / lengths;
    if (c >= 0.99999999)
        return 0.0;
    if (c <= -0.99999999)
        return pi;
    double l = c == 0.0 ? pi / 2.0 : std::acos(c);
    double s = bu * av - bv * au;
    if (s > 0.0)
        return 2.0 * pi - l;
    if (s < 0.0)
        return l;
    return c < 0.0 ? pi : 0.0;
}

int32_t qmf3_orientation(const qmf3_plane_point* a, const qmf3_plane_point* b, const qmf3_plane_point* c)
{
    double d = (b->u - a->u) * (c->v - a->v) - (b->v - a->v) * (c->u - a->u);
    if (d * d < 1e-16)
        return 0;
    return d > 0.0 ? -1 : 1;
}

int32_t qmf3_in_cone(const qmf3_plane_point* a, const qmf3_plane_point* b, const qmf3_plane_point* c,
                     const qmf3_plane_point* d)
{
    if (b == c)
        return 1;
    double db = cross_from(a, d, b);
    double dc = cross_from(a, d, c);
    bool inside;
    if (cross_from(a, c, b) >= 0.0)
        inside = db > 0.0 && dc < 0.0;
    else
        inside = dc < 0.0 || db > 0.0;
    return inside ? 1 : -1;
}

int32_t qmf3_segments_cross(const qmf3_plane_point* a, const qmf3_plane_point* b, const qmf3_plane_point* c,
                            const qmf3_plane_point* d)
{
    if (a == c || a == d || b == c || b == d)
        return 1;
    int l = sign(cross_from(c, d, a));
    int r = sign(cross_from(c, d, b));
    if (l * r > 0)
        return 0;
    if (l != 0 || r != 0) {
        int v = sign(cross_from(a, b, c));
        int w = sign(cross_from(a, b, d));
        if (v * w > 0)
            return 0;
        if (v != 0 || w != 0)
            return 1;
    }
    if (dot_from(c, a, d) < 0.0 && dot_from(c, b, d) < 0.0)
        return 0;  // both ends before c
    if (dot_from(d, a, c) < 0.0 && dot_from(d, b, c) < 0.0)
        return 0;  // both ends beyond d
    return 1;
}

int32_t qmf3_project_to_segment(const qmf3_plane_point* p, const qmf3_plane_point* a, const qmf3_plane_point* b,
                                double foot[2], double* distance)
{
    double l = dot_from(a, p, b);
    if (l < qmf3_epsilon) {
        foot[0] = a->u;
        foot[1] = a->v;
        *distance = qmf3_dist2d(p, a);
        return 1;
    }
    double m = dot_from(b, p, a);
    if (m < qmf3_epsilon) {
        foot[0] = b->u;
        foot[1] = b->v;
        *distance = qmf3_dist2d(p, b);
        return 2;
    }
    double du = b->u - a->u, dv = b->v - a->v;
    double length2 = du * du + dv * dv;
    const qmf3_plane_point* end = l >= m ? a : b;
    double dot = l >= m ? l : m;
    double sense = l >= m ? 1.0 : -1.0;
    foot[0] = end->u + sense * dot / length2 * du;
    foot[1] = end->v + sense * dot / length2 * dv;
    double to_end = (p->u - end->u) * (p->u - end->u) + (p->v - end->v) * (p->v - end->v);
    *distance = std::sqrt(std::max(0.0, to_end - dot * dot / length2));
    return 0;
}

int32_t qmf3_segment_blocked(const qmf3_subregion* subregion, const qmf3_vertex* v1, const qmf3_vertex* v2,
                             int32_t mode)
{
    if (qmf3_subregion_is_convex(subregion))
        return 0;
    const qmf3_vertex* start = subregion->first;
    if (!start)
        return 0;
    if (start->type & qmf3_vertex_added_by_sizing)
        start = next_kept(start);
    const qmf3_vertex* e = start;
    for (int32_t guard = 0; e && guard <= subregion->numberofvertices; ++guard) {
        const qmf3_vertex* f = next_kept(e);
        if (!f)
            break;
        if (edge_blocks(e, f, v1, v2, mode))
            return 1;
        e = f;
        if (e == start)
            break;
    }
    return 0;
}

void qmf3_rotate(const double matrix[3][3], const double point[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = matrix[i][0] * point[0] + matrix[i][1] * point[1] + matrix[i][2] * point[2];
}

void qmf3_to_plane(const qmf3_polygon* polygon, const qmf3_point* point, qmf3_plane_point* out)
{
    const double (*m)[3] = polygon->transition;
    out->u = m[0][0] * point->x + m[0][1] * point->y + m[0][2] * point->z;
    out->v = m[1][0] * point->x + m[1][1] * point->y + m[1][2] * point->z;
}

void qmf3_to_global(const qmf3_polygon* polygon, const qmf3_plane_point* point, qmf3_point* out)
{
    double plane[3] = {point->u, point->v, polygon->offset};
    double global[3];
    qmf3_rotate(polygon->transpose, plane, global);
    out->x = global[0];
    out->y = global[1];
    out->z = global[2];
}

int32_t qmf3_subregion_is_convex(const qmf3_subregion* subregion)
{
    if (subregion->convex == 1)
        return 1;
    const qmf3_vertex* vertex = subregion->first;
    for (int32_t i = 0; vertex && i < subregion->numberofvertices; ++i, vertex = vertex->next)
        if (vertex->angle > pi + qmf3_epsilon)
            return 0;
    return 1;
}

double qmf3_chain_area(const qmf3_vertex* first, const qmf3_vertex* last)
{
    double sum = 0.0;
    const qmf3_vertex* vertex = first;
    while (vertex != last && vertex->next) {
        const qmf3_plane_point* a = vertex->point;
        const qmf3_plane_point* b = vertex->next->point;
        sum += a->u * b->v - b->u * a->v;
        vertex = vertex->next;
        if (vertex == first)
            break;  // last is not on the ring: the whole ring was summed
    }
    const qmf3_plane_point* a = last->point;
    const qmf3_plane_point* b = first->point;
    sum += a->u * b->v - b->u * a->v;
    return std::fabs(sum) / 2.0;
}

void qmf3_incentre(const qmf3_plane_point* p, const qmf3_plane_point* a, const qmf3_plane_point* b, double* u,
                   double* v)
{
    // The two bisectors meet at the side-weighted mean of the corners; the weighted form also
    // stays finite when the triangle is flat.
    double side_pa = qmf3_dist2d(b, a);  // opposite p
    double side_a = qmf3_dist2d(p, b);   // opposite a
    double side_b = qmf3_dist2d(a, p);   // opposite b
    double perimeter = side_pa + side_a + side_b;
    if (perimeter == 0.0) {
        *u = p->u;
        *v = p->v;
        return;
    }
    *u = (side_pa * p->u + side_a * a->u + side_b * b->u) / perimeter;
    *v = (side_pa * p->v + side_a * a->v + side_b * b->v) / perimeter;
}

void qmf3_enclosing_circle(const qmf3_subregion* subregion, double centre[2], double* radius)
{
    std::vector<const qmf3_plane_point*> points;
    const qmf3_vertex* vertex = subregion->first;
    for (int32_t i = 0; vertex && i < subregion->numberofvertices; ++i, vertex = vertex->next)
        points.push_back(vertex->point);
    if (points.empty()) {
        centre[0] = centre[1] = 0.0;
        *radius = 0.0;
        return;
    }
    circle c = points.size() == 1 ? circle{points[0]->u, points[0]->v, 0.0} : on_diameter(points[0], points[1]);
    for (size_t i = 2; i < points.size(); ++i) {
        const qmf3_plane_point* p = points[i];
        if (!outside(c, p))
            continue;
        c = on_diameter(points[0], p);
        for (size_t j = 1; j < i; ++j) {
            const qmf3_plane_point* q = points[j];
            if (!outside(c, q))
                continue;
            c = on_diameter(q, p);
            for (size_t k = 0; k < j; ++k) {
                const qmf3_plane_point* r = points[k];
                if (!outside(c, r))
                    continue;
                double area = std::fabs(cross_from(q, p, r)) / 2.0;
                if (area <= circle_tolerance) {
                    c = collinear_circle(q, p, r);
                    break;
                }
                c = circumcircle(q, p, r);
            }
        }
    }
    centre[0] = c.u;
    centre[1] = c.v;
    *radius = c.r;
}

double qmf3_enclosing_diameter(const qmf3_subregion* subregion)
{
    double centre[2], radius;
    qmf3_enclosing_circle(subregion, centre, &radius);
    return 2.0 * radius;
}
