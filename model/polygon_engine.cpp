#include "model/polygon_engine.h"

#include <cmath>
#include <new>

#include "core/alloc_failure.h"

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

double turn_direction(double ax, double az, double bx, double bz, double cx, double cz)
{
    const double ux = bx - ax, uz = bz - az, wx = cx - bx, wz = cz - bz;
    const double lu = std::hypot(ux, uz), lw = std::hypot(wx, wz);
    if (lu < 0.001 || lw < 0.001)
        return 0.0;
    return (ux * wz - uz * wx) / (lu * lw);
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
        if (t < 0.0)
            flags |= 1;
        else if (t > 0.0)
            flags |= 2;
        v = v->next;
    } while (v != polygon->ring);
    return flags;
}
