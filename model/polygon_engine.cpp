#include "model/polygon_engine.h"

#include <cmath>
#include <new>

#include "model/plane_geometry.h"
#include "core/alloc_failure.h"
#include "core/warning_log.h"
#include "units/unit_factors.h"

// A damaged ring ends a walk instead of hanging it.
constexpr int32_t polygon_walk_limit = 10000;

double poly_tol_fine = 1e-6;
double poly_tol_tiny = 1e-5;
double poly_tol_small = 1e-4;
double poly_tol_area = 1e-8;

void set_polygon_tolerances()
{
    const double inches = length_unit_factor > 0.0 ? length_unit_factor : 12.0;
    poly_tol_fine = 0.000012 / inches;
    poly_tol_tiny = 0.00012 / inches;
    poly_tol_small = 0.0012 / inches;
    poly_tol_area = 1.2e-7 / inches;
}

polygon_record* new_polygon(const char* what)
{
    polygon_record* polygon = new (std::nothrow) polygon_record{};
    if (!polygon)
        alloc_failure_exit(what);
    return polygon;
}

polygon_vertex* new_polygon_vertex(double x, double z, const char* what)
{
    polygon_vertex* vertex = new (std::nothrow) polygon_vertex{x, z, nullptr, nullptr, nullptr};
    if (!vertex)
        alloc_failure_exit(what);
    return vertex;
}

void set_polygon_ring(polygon_record* polygon, const double* xs, const double* zs, int32_t n, const char* what)
{
    polygon_vertex* first = nullptr;
    polygon_vertex* last = nullptr;
    for (int32_t k = 0; k < n; ++k) {
        polygon_vertex* v = new_polygon_vertex(xs[k], zs[k], what);
        if (!first) {
            first = v;
            polygon->min_x = polygon->max_x = v->x;
            polygon->min_z = polygon->max_z = v->z;
        } else {
            last->next = v;
            v->previous = last;
            polygon->min_x = std::fmin(polygon->min_x, v->x), polygon->max_x = std::fmax(polygon->max_x, v->x);
            polygon->min_z = std::fmin(polygon->min_z, v->z), polygon->max_z = std::fmax(polygon->max_z, v->z);
        }
        last = v;
    }
    if (first) {
        last->next = first;
        first->previous = last;
    }
    polygon->ring = first;
}

int32_t polygon_vertex_count(const polygon_record* polygon)
{
    if (!polygon || !polygon->ring)
        return 0;
    int32_t count = 0;
    const polygon_vertex* v = polygon->ring;
    do {
        ++count;
        v = v->next;
    } while (v && v != polygon->ring);
    return count;
}

void polygon_drop_vertex(polygon_record* polygon, polygon_vertex* vertex)
{
    if (vertex->next == vertex || !vertex->next) {
        polygon->ring = nullptr;
    } else {
        vertex->previous->next = vertex->next;
        vertex->next->previous = vertex->previous;
        if (polygon->ring == vertex)
            polygon->ring = vertex->next;
    }
    delete vertex;
}

void free_polygon(polygon_record* polygon)
{
    if (!polygon)
        return;
    polygon_vertex* v = polygon->ring;
    if (v && v->previous)
        v->previous->next = nullptr;  // open the ring so the walk ends
    while (v) {
        polygon_vertex* next = v->next;
        delete v;
        v = next;
    }
    delete polygon;
}

void free_polygon_list(polygon_record* head)
{
    while (head) {
        polygon_record* next = head->forward;
        free_polygon(head);
        head = next;
    }
}

void polygon_reverse(polygon_record* polygon)
{
    if (!polygon || !polygon->ring)
        return;
    polygon_vertex* v = polygon->ring;
    do {
        polygon_vertex* next = v->next;
        v->next = v->previous;
        v->previous = next;
        v = next;
    } while (v && v != polygon->ring);
}

int32_t polygon_turn_flags(const polygon_record* polygon)
{
    if (!polygon || !polygon->ring)
        return 0;
    int32_t flags = 0;
    const polygon_vertex* v = polygon->ring;
    do {
        const double t = turn_direction(v->previous->x, v->previous->z, v->x, v->z, v->next->x,
                                        v->next->z);
        if (t < -poly_tol_small)
            flags |= 1;
        else if (t > poly_tol_small)
            flags |= 2;
        v = v->next;
    } while (v != polygon->ring);
    return flags;
}

polygon_record* copy_polygon_outline(const polygon_record* polygon)
{
    if (!polygon)
        return nullptr;
    polygon_record* copy = new_polygon("copyslabs");
    copy->min_x = polygon->min_x, copy->max_x = polygon->max_x;
    copy->min_z = polygon->min_z, copy->max_z = polygon->max_z;
    polygon_vertex* last = nullptr;
    const polygon_vertex* v = polygon->ring;
    for (int32_t steps = 0; v && steps < polygon_walk_limit; ++steps) {
        polygon_vertex* c = new_polygon_vertex(v->x, v->z, "copynodes");
        if (last) {
            last->next = c;
            c->previous = last;
        } else {
            copy->ring = c;
        }
        last = c;
        v = v->next;
        if (v == polygon->ring)
            break;
    }
    if (last) {
        last->next = copy->ring;
        copy->ring->previous = last;
    }
    return copy;
}

polygon_record* copy_polygon(const polygon_record* polygon) { return copy_polygon_outline(polygon); }

bool remove_short_polygon_edges(polygon_record* polygon)
{
    if (!polygon || !polygon->ring)
        return false;
    int32_t count = 0;
    for (const polygon_vertex* v = polygon->ring; count < polygon_walk_limit - 1;) {
        ++count;
        v = v->next;
        if (!v || v == polygon->ring)
            break;
    }
    if (count < 3)
        return false;
    const double shortest = 0.2 / (length_unit_factor > 0.0 ? length_unit_factor : 12.0);
    bool removed = false;
    polygon_vertex* v = polygon->ring;
    for (int32_t steps = 0; steps < polygon_walk_limit - 1 && count > 3; ++steps) {
        polygon_vertex* next = v->next;
        if (dist_2d(v->x, v->z, next->x, next->z) < shortest) {
            // The first vertex stays: the one after it goes instead.
            polygon_vertex* gone = v == polygon->ring ? next : v;
            polygon_vertex* before = gone->previous;
            polygon_drop_vertex(polygon, gone);
            --count;
            removed = true;
            v = before;  // its new edge is tested again
            continue;
        }
        v = next;
        if (v == polygon->ring)
            break;
    }
    return removed;
}

int32_t edges_intersect(double x1, double z1, double x2, double z2, double x3, double z3, double x4, double z4,
                        double* x, double* z)
{
    const double t = poly_tol_tiny, wide = 100.0 * t;
    if (std::fmax(x1, x2) + t < std::fmin(x3, x4) - t || std::fmax(x3, x4) + t < std::fmin(x1, x2) - t ||
        std::fmax(z1, z2) + t < std::fmin(z3, z4) - t || std::fmax(z3, z4) + t < std::fmin(z1, z2) - t)
        return 0;
    const double s1 = turn_direction(x3, z3, x4, z4, x1, z1), s2 = turn_direction(x3, z3, x4, z4, x2, z2);
    if (std::fabs(s1) < poly_tol_small && std::fabs(s2) < poly_tol_small) {
        *x = x3, *z = z3;
        return 1;
    }
    if (classify_segment_pair(x1, z1, x2, z2, x3, z3, x4, z4, t) > 0)
        return 0;
    const auto within = [](double v, double a, double b, double w) {
        return v >= std::fmin(a, b) - w && v <= std::fmax(a, b) + w;
    };
    const bool vertical1 = std::fabs(x2 - x1) < wide, vertical2 = std::fabs(x4 - x3) < wide;
    double px, pz;
    if (vertical1 && vertical2)
        return 0;
    if (vertical1 || vertical2) {
        // The vertical edge's x on the other edge's line.
        const double vx = vertical1 ? x2 : x4;
        const double ax = vertical1 ? x3 : x1, az = vertical1 ? z3 : z1, bx = vertical1 ? x4 : x2,
                     bz = vertical1 ? z4 : z2;
        px = vx;
        pz = az + (bz - az) / (bx - ax) * (vx - ax);
        const bool on_vertical = vertical1 ? within(pz, z1, z2, wide) : within(pz, z3, z4, wide);
        if (!on_vertical || !within(px, ax, bx, wide))
            return 0;
    } else {
        const double m1 = (z2 - z1) / (x2 - x1), m2 = (z4 - z3) / (x4 - x3);
        const double c1 = z1 - m1 * x1, c2 = z3 - m2 * x3;
        px = (c2 - c1) / (m1 - m2);
        if (!within(px, x1, x2, t) || !within(px, x3, x4, t))
            return 0;
        pz = m1 * px + c1;
    }
    *x = px, *z = pz;
    return 1;
}

int32_t polygon_self_intersects(const polygon_record* polygon, double* x, double* z)
{
    if (!polygon || !polygon->ring) {
        add_warning_message("Error, NULL area: a polygon tested for crossing edges has no outline.");
        return 1;
    }
    const polygon_vertex* p = polygon->ring;
    for (int32_t i = 0; i < polygon_walk_limit; ++i) {
        const polygon_vertex* n = p->next;
        const polygon_vertex* m = n->next;
        if (classify_segment_pair(p->x, p->z, n->x, n->z, n->x, n->z, m->x, m->z, 1e-6) == 2) {
            *x = n->x, *z = n->z;
            return 1;
        }
        // Edges not adjacent to P->N.
        int32_t steps = 0;
        for (const polygon_vertex* r = m; r->next != p && steps < polygon_walk_limit; r = r->next, ++steps)
            if (edges_intersect(p->x, p->z, n->x, n->z, r->x, r->z, r->next->x, r->next->z, x, z))
                return 1;
        const polygon_vertex* r = p->previous;
        if (classify_segment_pair(r->x, r->z, p->x, p->z, p->x, p->z, n->x, n->z, 1e-6) == 2) {
            *x = p->x, *z = p->z;
            return 1;
        }
        p = n;
        if (p == polygon->ring)
            break;
    }
    return 0;
}
