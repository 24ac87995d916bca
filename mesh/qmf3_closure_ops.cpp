#include "mesh/qmf3_closure_ops.h"

#include <cmath>
#include <initializer_list>

#include "mesh/qmf3_closure.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr int32_t inconsistency = -10002;
constexpr double pi = 3.14159265358979323846;

// A ring longer than any pool could hold means the links are broken.
constexpr int32_t ring_limit = 1 << 28;

qmf3_vertex* copy_vertex(qmf3_mesher& mesher, qmf3_vertex* source)
{
    qmf3_vertex* copy = qmf3_new_vertex(mesher);
    copy->type = source->type;
    copy->point = source->point;
    copy->ownerid = source->ownerid;
    copy->owner = source->owner;
    copy->angle = source->angle;
    copy->size = source->size;
    // The copy becomes the source's immediate link, so a mid-node put after the source right
    // afterwards finds its partner across the cut.
    copy->link = source->link ? source->link : source;
    source->link = copy;
    return copy;
}

void insert_after(qmf3_vertex* at, qmf3_vertex* v)
{
    v->prev = at;
    v->next = at->next;
    at->next->prev = v;
    at->next = v;
}

void link_pair(qmf3_vertex* from, qmf3_vertex* to)
{
    from->next = to;
    to->prev = from;
}

}  // namespace

qmf3_subregion* closure_new_loop(qmf3_mesher& mesher, const qmf3_subregion* like, int32_t convex)
{
    qmf3_subregion* loop = qmf3_new_subregion(mesher, qmf3_pool_working_subregions);
    loop->state = 4;
    loop->polygon = like->polygon;
    loop->convex = convex;
    return loop;
}

void closure_recount(qmf3_subregion* loop)
{
    int32_t count = 0;
    qmf3_vertex* v = loop->first;
    do {
        if (!v || count >= ring_limit) {
            mesher_log("\n Error:  broken ring of subregion %d.", loop->id);
            throw_mesher_status(inconsistency);
        }
        v->owner = loop;
        ++count;
        v = v->next;
    } while (v != loop->first);
    loop->numberofvertices = count;
}

qmf3_plane_point* closure_new_point(qmf3_mesher& mesher, const qmf3_subregion* loop, double u, double v,
                                    double size)
{
    qmf3_point* point = qmf3_new_point(mesher);
    point->inputid = -1;
    point->tag = -1;
    point->size = size;
    qmf3_plane_point* plane = qmf3_new_plane_point(mesher);
    plane->u = u;
    plane->v = v;
    plane->point = point;
    if (loop->polygon)
        qmf3_to_global(loop->polygon, plane, point);
    return plane;
}

qmf3_vertex* closure_step(qmf3_vertex* v, int32_t steps)
{
    for (; steps > 0; --steps)
        v = v->next;
    for (; steps < 0; ++steps)
        v = v->prev;
    return v;
}

int32_t closure_span(const qmf3_vertex* a, const qmf3_vertex* b)
{
    int32_t n = 1;
    for (const qmf3_vertex* v = a; v != b; v = v->next) {
        ++n;
        if (v->next == a || n > ring_limit)
            return -1;
    }
    return n;
}

double closure_mean_size(const qmf3_subregion* loop)
{
    double sum = 0.0;
    const qmf3_vertex* v = loop->first;
    for (int32_t i = 0; i < loop->numberofvertices; ++i, v = v->next)
        sum += v->point->point->size;
    return loop->numberofvertices > 0 ? sum / loop->numberofvertices : 0.0;
}

void divide_subregion(qmf3_mesher& mesher, qmf3_subregion* s, qmf3_subregion* t, qmf3_vertex* a, qmf3_vertex* b)
{
    if (!s || !t || !a || !b || a == b || a->owner != s || b->owner != s || closure_span(a, b) < 0) {
        mesher_log("\n Error of input in 'divide_subregion()'.");
        throw_mesher_status(inconsistency);
    }
    qmf3_vertex* a_next = a->next;
    qmf3_vertex* b_next = b->next;
    qmf3_vertex* a_copy = copy_vertex(mesher, a);
    qmf3_vertex* b_copy = copy_vertex(mesher, b);
    a->ownerid = -1;
    b->ownerid = -1;
    link_pair(a, b_copy);
    link_pair(b_copy, b_next);
    link_pair(b, a_copy);
    link_pair(a_copy, a_next);
    for (qmf3_vertex* v : {a, b, a_copy, b_copy})
        v->type &= ~qmf3_vertex_mid_node;
    s->first = a;
    closure_recount(s);
    t->first = b;
    t->convex = s->convex;
    closure_recount(t);
}

qmf3_subregion* closure_cut(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_vertex* b)
{
    qmf3_subregion* s = a->owner;
    qmf3_subregion* t = closure_new_loop(mesher, s, s->convex);
    divide_subregion(mesher, s, t, a, b);
    return t;
}

qmf3_vertex* qmf3_split_edge_midpoint(qmf3_mesher& mesher, qmf3_vertex* a)
{
    qmf3_vertex* b = a->next;
    qmf3_vertex* across = a->link;
    if (!across || across == a || across->prev->point != b->point) {
        mesher_log("\n Error:  no edge across the cut at point %d.", a->point->id);
        throw_mesher_status(inconsistency);
    }
    const qmf3_plane_point* p = a->point;
    const qmf3_plane_point* q = b->point;
    double size = 0.5 * (p->point->size + q->point->size);
    qmf3_plane_point* mid = closure_new_point(mesher, a->owner, 0.5 * (p->u + q->u), 0.5 * (p->v + q->v), size);
    qmf3_vertex* here = qmf3_new_vertex(mesher);
    qmf3_vertex* there = qmf3_new_vertex(mesher);
    for (qmf3_vertex* v : {here, there}) {
        v->type = qmf3_vertex_mid_node | qmf3_vertex_division;
        v->ownerid = -1;
        v->point = mid;
    }
    here->owner = a->owner;
    there->owner = across->owner;
    insert_after(a, here);
    insert_after(across->prev, there);
    here->link = there;
    there->link = here;
    ++a->owner->numberofvertices;
    ++across->owner->numberofvertices;
    return here;
}

qmf3_vertex* qmf3_next_node(qmf3_vertex* v) { return qmf3_double_meshsize ? v->next->next : v->next; }

qmf3_vertex* qmf3_prev_node(qmf3_vertex* v) { return qmf3_double_meshsize ? v->prev->prev : v->prev; }

closure_path_result closure_path(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_plane_point* p, qmf3_vertex* b,
                                 int32_t type)
{
    qmf3_subregion* s = a->owner;
    if (a == b || b->owner != s) {
        mesher_log("\n Error:  path ends in different subregions.");
        throw_mesher_status(inconsistency);
    }
    qmf3_vertex* a_next = a->next;
    qmf3_vertex* b_next = b->next;
    qmf3_vertex* a_copy = copy_vertex(mesher, a);
    qmf3_vertex* b_copy = copy_vertex(mesher, b);
    a->ownerid = -1;
    b->ownerid = -1;
    qmf3_vertex* p1 = qmf3_new_vertex(mesher);
    qmf3_vertex* p2 = qmf3_new_vertex(mesher);
    p1->point = p2->point = p;
    p1->link = p2;
    p2->link = p1;
    for (qmf3_vertex* v : {a_copy, b_copy, p1, p2})
        v->type = type;
    link_pair(a, p1);
    link_pair(p1, b_copy);
    link_pair(b_copy, b_next);
    link_pair(b, p2);
    link_pair(p2, a_copy);
    link_pair(a_copy, a_next);
    s->first = a;
    closure_recount(s);
    qmf3_subregion* t = closure_new_loop(mesher, s, 1);
    t->first = b;
    closure_recount(t);
    return {p1, p2, t};
}

void closure_star(qmf3_mesher& mesher, qmf3_subregion* loop, qmf3_plane_point* p)
{
    qmf3_vertex* corner[5];
    qmf3_vertex* mid[5];
    qmf3_vertex* v = loop->first;
    for (int32_t i = 0; i < 5; ++i) {
        corner[i] = v;
        mid[i] = v->next;
        v = v->next->next;
    }
    qmf3_vertex* centre[5];
    for (int32_t i = 0; i < 5; ++i) {
        centre[i] = qmf3_new_vertex(mesher);
        centre[i]->type = qmf3_vertex_division;
        centre[i]->ownerid = -1;
        centre[i]->point = p;
    }
    for (int32_t i = 0; i < 5; ++i)
        centre[i]->link = centre[(i + 1) % 5];
    for (int32_t i = 0; i < 5; ++i) {
        qmf3_vertex* following = mid[(i + 1) % 5];
        qmf3_vertex* end = copy_vertex(mesher, following);
        end->ownerid = -1;
        link_pair(mid[i], corner[(i + 1) % 5]);
        link_pair(corner[(i + 1) % 5], end);
        link_pair(end, centre[i]);
        link_pair(centre[i], mid[i]);
    }
    loop->first = mid[0];
    closure_recount(loop);
    for (int32_t i = 1; i < 5; ++i) {
        qmf3_subregion* quad = closure_new_loop(mesher, loop, 1);
        quad->first = mid[i];
        closure_recount(quad);
    }
}

bool closure_is_flat(double angle) { return angle >= pi - qmf3_flat_tolerance && angle <= pi + qmf3_flat_tolerance; }

void closure_survey(const qmf3_subregion* loop, int32_t step, int32_t store_angle, closure_corners& out)
{
    out.n = loop->numberofvertices / step;
    out.step = step;
    out.flat = 0;
    qmf3_vertex* v = loop->first;
    for (int32_t i = 0; i < out.n && i < 6; ++i) {
        out.c[i] = v;
        v = closure_step(v, step);
    }
    double keys[6];
    for (int32_t i = 0; i < out.n; ++i) {
        qmf3_vertex* c = out.c[i];
        double angle = qmf3_angle(c->point, closure_step(c, step)->point, closure_step(c, -step)->point);
        out.angle[i] = angle;
        if (store_angle)
            c->angle = angle;
        keys[i] = angle;
        out.order[i] = i;
        if (closure_is_flat(angle))
            ++out.flat;
    }
    qmf3_sort_by_distance(out.n, keys, out.order);
}

void closure_first_at_corner(qmf3_subregion* loop)
{
    for (int32_t i = 0; i < loop->numberofvertices && (loop->first->type & qmf3_vertex_mid_node); ++i)
        loop->first = loop->first->next;
}

void closure_log_loop(const qmf3_subregion* loop)
{
    const qmf3_vertex* v = loop->first;
    for (int32_t i = 0; i < loop->numberofvertices; ++i, v = v->next) {
        const qmf3_point* p = v->point->point;
        mesher_log(" - (%d, %f, %f, %f)", p->pointid, p->x, p->y, p->z);
    }
}
