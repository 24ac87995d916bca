#include <cmath>
#include <initializer_list>

#include "mesh/qmf3_edge_division.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_splitter.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double eps = qmf3_epsilon;
constexpr int32_t inconsistent = -10002;
constexpr int32_t ring_limit = 1 << 30;

[[noreturn]] void fail(const char* message, int32_t a = 0)
{
    mesher_log(message, a);
    throw_mesher_status(inconsistent);
}

void set_owner(qmf3_vertex* first, qmf3_subregion* owner)
{
    qmf3_vertex* v = first;
    do {
        v->owner = owner;
        v = v->next;
    } while (v != first);
}

// A record of v's link ring (from v.link on) whose interior angle holds target; v without one.
qmf3_vertex* record_facing(qmf3_vertex* v, const qmf3_plane_point* target)
{
    qmf3_vertex* start = v->link;
    if (!start)
        return v;
    qmf3_vertex* x = start;
    for (int32_t guard = 0; guard < ring_limit; ++guard) {
        if (qmf3_in_cone(x->point, x->prev->point, x->next->point, target) == 1)
            return x;
        x = x->link;
        if (!x || x == start)
            break;
    }
    return v;
}

// Counts both rings again: each must hold its subregion's count, and an even one.
void check_counts(const qmf3_subregion* a, const qmf3_subregion* b)
{
    for (const qmf3_subregion* s : {a, b}) {
        int32_t n = qmf3_ring_count(s->first);
        if (n != s->numberofvertices || n % 2 != 0)
            fail("\n Divide subregion error: number of vertices = %d.", n);
    }
}

void log_ring(const char* head, const qmf3_subregion* s)
{
    mesher_log(head, s->id, s->numberofvertices);
    const qmf3_vertex* v = s->first;
    do {
        mesher_log(" - %d", qmf3_log_pointid(v));
        v = v->next;
    } while (v != s->first);
}

void log_pair(const char* title, const qmf3_subregion* a, const qmf3_subregion* b)
{
    if (mesher_log_level <= 1)
        return;
    mesher_log("%s", title);
    log_ring("\nsubreg1 = %d, nvers = %d: ", a);
    log_ring("\nsubreg2 = %d, nvers = %d: ", b);
}

// Division nodes next to a cut become size carriers again until the first other vertex, which
// is returned; forward walks from v along next, else along prev.
qmf3_vertex* release_nodes(qmf3_vertex* v, bool forward)
{
    qmf3_vertex* x = forward ? v->next : v->prev;
    while (x != v && (x->type & qmf3_vertex_node)) {
        x->type = qmf3_vertex_added_by_sizing;
        x = forward ? x->next : x->prev;
    }
    return x;
}

// Redivides a..b so that the ring through them stays even.
void redivide(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_vertex* b, int32_t tag)
{
    qmf3_check_additional_vertices(mesher, a, b, 1, 2);
    int32_t inside = qmf3_chain_count(a, b, ring_limit) - 2;
    int32_t parity = (qmf3_ring_count(a) - inside) % 2;
    qmf3_divide_edge(mesher, a, b, parity, tag);
}

void join_link_ring(qmf3_vertex* v, qmf3_vertex* copy)
{
    copy->link = v->link ? v->link : v;
    v->link = copy;
}

qmf3_vertex* copy_of(qmf3_mesher& mesher, const qmf3_vertex* v)
{
    qmf3_vertex* c = qmf3_new_vertex(mesher);
    c->type = v->type;
    c->point = v->point;
    c->ownerid = v->ownerid;
    c->owner = v->owner;
    c->size = v->size;
    c->edgesize = v->edgesize;
    c->marker = v->marker;
    c->angle = v->angle;
    return c;
}

// Size carriers where reflex corners of the ring from..to (to excluded) come close to the
// line a->b (the ring's side of it runs a -> b). tail is a's successor on the line.
void reflex_carriers(qmf3_mesher& mesher, qmf3_subregion* s, qmf3_vertex* a, qmf3_vertex* tail, qmf3_vertex* from,
                     qmf3_vertex* to)
{
    const qmf3_polygon* polygon = s->polygon;
    double c = (polygon->gradient - 1.0) / polygon->gradient;
    const qmf3_plane_point *p = a->point, *q = tail->point;
    double du = q->u - p->u, dv = q->v - p->v, l2 = du * du + dv * dv;
    if (l2 <= 0.0)
        return;
    for (qmf3_vertex* x = from; x != to && x != a; x = x->next) {
        if (x->angle <= pi || qmf3_orientation(p, q, x->point) != -1)
            continue;
        double t = ((x->point->u - p->u) * du + (x->point->v - p->v) * dv) / l2;
        if (t <= 0.0 || t >= 1.0)
            continue;
        qmf3_plane_point foot{};
        foot.id = -1;
        foot.u = p->u + t * du;
        foot.v = p->v + t * dv;
        double sigma = qmf3_dist2d(x->point, &foot) * c + x->point->point->size;
        if (sigma >= polygon->meshsize || qmf3_in_cone(x->point, x->prev->point, x->next->point, &foot) != 1)
            continue;
        // the foot stands in for the line while the corner's view of it is tested
        qmf3_vertex probe{};
        probe.id = -1;
        probe.point = &foot;
        probe.owner = s;
        probe.angle = pi;
        qmf3_vertex* after = a->next;
        a->next = &probe;
        probe.prev = a;
        probe.next = tail;
        qmf3_vertex* before_tail = tail->prev;
        tail->prev = &probe;
        ++s->numberofvertices;
        int32_t blocked = qmf3_segment_blocked(s, x, &probe, 0);
        --s->numberofvertices;
        a->next = after;
        tail->prev = before_tail;
        if (blocked)
            continue;
        double along = std::sqrt(t * t * l2);
        qmf3_vertex* place = a;
        while (place->next != tail && qmf3_dist2d(p, place->next->point) < along)
            place = place->next;
        qmf3_add_size_vertex(mesher, place, foot.u, foot.v, sigma);
    }
}

}  // namespace

int32_t qmf3_ring_count(const qmf3_vertex* first)
{
    int32_t n = 0;
    const qmf3_vertex* v = first;
    do {
        ++n;
        v = v->next;
    } while (v && v != first && n < ring_limit);
    return n;
}

int32_t qmf3_chain_count(const qmf3_vertex* a, const qmf3_vertex* b, int32_t limit)
{
    int32_t n = 1;
    for (const qmf3_vertex* v = a; v != b; v = v->next) {
        if (++n > limit || v->next == a)
            return 0;
    }
    return n;
}

void qmf3_update_angle(qmf3_vertex* v) { v->angle = qmf3_angle(v->point, v->next->point, v->prev->point); }

qmf3_subregion* qmf3_stick_vertices(qmf3_mesher& mesher, qmf3_polygon* polygon, qmf3_subregion* g,
                                    qmf3_vertex** v1, qmf3_vertex** v2)
{
    if (!polygon->stickvertexlist)
        fail("\n Error of 'qmf3_stick_vertices()': stickvertexlist is empty.");
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_stick_vertices()' routine.\n Input: polygon = %d, stickvertexlist = %p",
                   static_cast<int32_t>(polygon - mesher.polygons), static_cast<void*>(polygon->stickvertexlist));
    qmf3_vertex* connection = polygon->stickvertexlist;
    polygon->stickvertexlist = connection->next;
    qmf3_vertex *p = connection->prev, *q = connection->link;
    qmf3_vertex* r = record_facing(p, q->next->point);
    qmf3_vertex* s = record_facing(q, r->next->point);
    qmf3_subregion* big = r->owner;
    if (!big || big != s->owner)
        fail("\n Error of 'qmf3_stick_vertices()': different subregions.");
    int32_t old = big->numberofvertices;
    int32_t n = qmf3_chain_count(r, s, old + 1);
    if (n < 2)
        fail("\n Error of 'qmf3_stick_vertices()': different subregions.");

    qmf3_vertex *rn = r->next, *sn = s->next;
    r->next = sn;
    sn->prev = r;
    s->next = rn;
    rn->prev = s;
    int32_t id = r->ownerid;
    r->ownerid = s->ownerid;
    s->ownerid = id;
    qmf3_vertex *rl = r->link, *sl = s->link;
    r->link = sl ? sl : s;
    s->link = rl ? rl : r;

    big->first = r;
    big->numberofvertices = old - n + 1;
    g->first = s;
    g->numberofvertices = n - 1;
    g->convex = big->convex;
    g->polygon = polygon;
    g->state = 4;
    set_owner(s, g);
    qmf3_update_angle(r);
    qmf3_update_angle(s);

    if ((n - 1) % 2 != 0) {
        // an odd cut: the division next to it is redone with the other parity
        qmf3_vertex* g1 = release_nodes(r, true);
        qmf3_vertex* h1 = release_nodes(s, false);
        redivide(mesher, r, g1, r->point->point->tag);
        if (!qmf3_same_point(g1, h1) && qmf3_ring_count(s) % 2 != 0)
            redivide(mesher, h1, s, s->point->point->tag);
    }
    check_counts(big, g);
    log_pair("\n Two subregions after sticking (by points):\n", big, g);
    *v1 = r;
    *v2 = s;
    return big;
}

void qmf3_divide_subregion_new(qmf3_mesher& mesher, qmf3_subregion* s, qmf3_subregion* t, qmf3_vertex* v1,
                               qmf3_vertex* v2)
{
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_divide_subregion_new()' routine.");
    int32_t total = s->numberofvertices;
    int32_t b = v1 && v2 && v1 != v2 && v1->owner == s && v2->owner == s ? qmf3_chain_count(v1, v2, total) : 0;
    if (b < 3)
        fail("\n Error in 'qmf3_divide_subregion_new()': incorrect input data.");
    int32_t kept = total - b + 2;

    qmf3_vertex* p2 = copy_of(mesher, v1);
    qmf3_vertex* d = copy_of(mesher, v2);
    v1->ownerid = v2->ownerid = -1;
    join_link_ring(v1, p2);
    join_link_ring(v2, d);
    qmf3_vertex *n1 = v1->next, *n2 = v2->next;
    v1->next = d;
    d->prev = v1;
    d->next = n2;
    n2->prev = d;
    v2->next = p2;
    p2->prev = v2;
    p2->next = n1;
    n1->prev = p2;
    for (qmf3_vertex* x : {v1, v2, p2, d})
        x->type &= ~qmf3_vertex_free_node;

    s->first = v1;
    s->numberofvertices = kept;
    t->first = v2;
    t->numberofvertices = b;
    t->convex = s->convex;
    t->polygon = s->polygon;
    t->state = 4;
    set_owner(v2, t);

    if (s->convex != 1) {
        if (kept > 4)
            reflex_carriers(mesher, s, v1, d, d->next->next, v1->prev);
        if (b > 4)
            reflex_carriers(mesher, t, v2, p2, p2->next->next, v2->prev);
    }
    qmf3_check_additional_vertices(mesher, v1, d, 1, 2);
    qmf3_divide_edge(mesher, v1, d, b % 2, -1);
    s->first = v1;
    t->first = v2;
    for (qmf3_vertex* x : {v1, d, v2, p2})
        qmf3_update_angle(x);
    set_owner(v2, t);
    check_counts(s, t);
    log_pair("\n Two subregions after dividing (by points):\n", s, t);
}
