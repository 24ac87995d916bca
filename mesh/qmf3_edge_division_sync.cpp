// Sizes on edges shared by several polygons are made equal, point by point, so that every polygon
// later gets the same nodes on them.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "mesh/qmf3_edge_division.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_sizing.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr double eps = qmf3_epsilon;
constexpr int32_t inconsistent = -10002;

bool is_add(const qmf3_vertex* v) { return (v->type & qmf3_vertex_added_by_sizing) != 0; }

// Drops a size carrier together with its copy on the other side; the records stay in their pools.
void remove_carrier(qmf3_vertex* v)
{
    if (mesher_log_level > 2)
        mesher_log("\n Remove vertex: (%d, %d, %d, %f, %f, %f, %f)", v->id, v->point->id, qmf3_log_pointid(v),
                   v->point->u, v->point->v, v->size, qmf3_log_pointsize(v));
    qmf3_vertex* copy = v->link && v->link != v ? v->link : nullptr;
    qmf3_unlink_vertex(v);
    if (copy)
        qmf3_unlink_vertex(copy);
}

}  // namespace

namespace {

// Lowers the larger of two ring sizes to the smaller and marks it changed; with flag, its
// polygon is re-examined too. True when a size changed.
bool equalise(qmf3_vertex* a, qmf3_vertex* b)
{
    if (std::fabs(a->size - b->size) <= eps)
        return false;
    qmf3_vertex* larger = a->size > b->size ? a : b;
    double h = std::min(a->size, b->size);
    qmf3_set_ring_size(larger, h);
    qmf3_set_ring_mark(larger, 1);
    larger->owner->polygon->sizechanged = 1;
    return true;
}

// Backward walking along input edge e: the record at v's point whose incoming edge lies on e.
qmf3_vertex* mirror_continuation(int32_t e, qmf3_vertex* v)
{
    if (e < 0 || (v->type & qmf3_vertex_on_input_point))
        return nullptr;
    qmf3_vertex* x = v;
    do {
        if (x->prev->ownerid == e)
            return x;
        x = x->link;
    } while (x && x != v);
    return nullptr;
}

// A copy of the point of from, put after the vertex after on the receiving side.
qmf3_vertex* copy_across(qmf3_mesher& mesher, qmf3_vertex* from, qmf3_vertex* after, qmf3_vertex* start)
{
    qmf3_polygon* polygon = after->owner->polygon;
    qmf3_plane_point* pp = qmf3_new_plane_point(mesher);
    qmf3_to_plane(polygon, from->point->point, pp);
    pp->point = from->point->point;
    qmf3_vertex* copy = qmf3_add_vertex_on_point(mesher, after, pp, from->size);
    bool finer = polygon->meshsize - from->size >= eps;
    if (finer)
        polygon->sizechanged = 1;
    for (qmf3_vertex* x : {copy, copy->link}) {
        if (!x)
            continue;
        x->ownerid = x == copy ? start->ownerid : x->prev->ownerid;
        x->edgesize = x == copy ? start->edgesize : x->prev->edgesize;
        x->marker = finer ? 1 : 0;
    }
    if (mesher_log_level > 2)
        mesher_log("\nAdded new vertex: v = (%d, %d, %f, %f, %f)", copy->id, qmf3_log_pointid(copy),
                   copy->point->u, copy->point->v, copy->size);
    return copy;
}

// Every base vertex of the chain of an entry, in order, from v1 to v2.
std::vector<qmf3_vertex*> entry_chain(const qmf3_edge* entry)
{
    std::vector<qmf3_vertex*> chain{entry->v1};
    qmf3_vertex* a = entry->v1;
    int32_t limit = a->owner->numberofvertices + 1;
    for (int32_t step = 0; a != entry->v2 && step <= limit; ++step) {
        qmf3_vertex* b = a->next;
        chain.push_back(b);
        if (b == entry->v2)
            break;
        qmf3_vertex* on = qmf3_continuation(a, b);
        a = on ? on : b;
    }
    return chain;
}

bool unify_pair(qmf3_mesher& mesher, qmf3_edge* a, qmf3_edge* b)
{
    bool same = a->v1->point->point == b->v1->point->point;
    qmf3_vertex* c1 = a->v1;
    qmf3_vertex* c2 = same ? b->v1 : b->v2;
    qmf3_vertex* end2 = same ? b->v2 : b->v1;
    bool changed = false;
    int64_t limit = 4LL * (a->v1->owner->numberofvertices + b->v1->owner->numberofvertices) + 16;
    for (int64_t step = 0; step < limit; ++step) {
        qmf3_vertex *n1 = nullptr, *n2 = nullptr;
        changed |= qmf3_meshsize_common_edge(mesher, c1, c2, &n1, &n2, same ? 1 : 0) == 1;
        if (n1 == a->v2 || n2 == end2)
            return changed;
        qmf3_vertex* on1 = qmf3_continuation(c1, n1);
        qmf3_vertex* on2 = same ? qmf3_continuation(c2, n2) : mirror_continuation(n2->ownerid, n2);
        c1 = on1 ? on1 : n1;
        c2 = on2 ? on2 : n2;
    }
    return changed;
}

// Makes the side of b carry exactly the points of a's side.
void match_side(const qmf3_edge* a, const qmf3_edge* b)
{
    std::vector<qmf3_vertex*> mine = entry_chain(a);
    std::vector<qmf3_vertex*> theirs = entry_chain(b);
    for (size_t k = 1; k + 1 < theirs.size(); ++k) {
        qmf3_vertex* x = theirs[k];
        bool kept = std::any_of(mine.begin(), mine.end(),
                                [&](const qmf3_vertex* y) { return y->point->point == x->point->point; });
        if (kept)
            continue;
        if (!(x->type & qmf3_vertex_added_by_sizing)) {
            mesher_log("\n Synhronize common edge error: try to remove not ADD vertex");
            throw_mesher_status(inconsistent);
        }
        remove_carrier(x);
    }
}

void unify_group(qmf3_mesher& mesher, qmf3_edge* r, bool& any)
{
    bool changed = false;
    for (qmf3_edge* a = r;;) {
        for (qmf3_edge* b = a->twin; b && b != r; b = b->twin)
            if (b->v1->owner != a->v1->owner) {
                a->marker = 1;
                b->marker = 1;
                changed |= unify_pair(mesher, a, b);
            }
        a = a->twin;
        if (!a || a == r)
            break;
    }
    if (!changed)
        return;
    any = true;
    std::vector<qmf3_vertex*> chain = entry_chain(r);
    qmf3_vertex* from = nullptr;
    for (qmf3_vertex* x : chain) {
        if (x->type & qmf3_vertex_added_by_sizing)
            continue;
        if (from)
            qmf3_check_additional_vertices(mesher, from, x, 0, 1);
        from = x;
    }
    for (qmf3_edge* b = r->twin; b && b != r; b = b->twin)
        if (b->v1->owner != r->v1->owner)
            match_side(r, b);
}

bool has_marked_vertex(qmf3_subregion* s)
{
    qmf3_vertex* v = s->first;
    for (int32_t k = 0; k < s->numberofvertices; ++k, v = v->next)
        if (v->marker == 1)
            return true;
    return false;
}

void lower_towards(qmf3_vertex* e, qmf3_vertex* x, double m, double c)
{
    double sigma = std::min(m, qmf3_dist2d(e->point, x->point) * c + e->size);
    if (sigma < x->size) {
        qmf3_set_ring_size(x, sigma);
        qmf3_set_ring_mark(x, 1);
    }
}

void reexamine(qmf3_mesher& mesher, qmf3_polygon* p)
{
    double m = p->meshsize, c = (p->gradient - 1.0) / p->gradient;
    std::vector<qmf3_vertex*> ring;
    qmf3_vertex* v = p->subregion->first;
    for (int32_t k = 0; k < p->subregion->numberofvertices; ++k, v = v->next)
        ring.push_back(v);
    for (qmf3_vertex* d : ring) {
        if (is_add(d) || d->marker != 1)
            continue;
        qmf3_vertex* last = qmf3_prev_base(d);
        for (qmf3_vertex* f = qmf3_next_base(d); f != last;) {
            qmf3_vertex* h = qmf3_next_base(f);
            qmf3_meshsize_vertex_edge(mesher, d, f, h, 0);
            f = h;
        }
    }
    for (qmf3_vertex* e : ring) {
        if (!is_add(e) || e->marker != 1)
            continue;
        qmf3_vertex* f = qmf3_next_base(e);
        qmf3_vertex* g = qmf3_prev_base(e);
        lower_towards(e, f, m, c);
        lower_towards(e, g, m, c);
        for (qmf3_vertex* a = f; a != g;) {
            qmf3_vertex* t = qmf3_next_base(a);
            if (qmf3_meshsize_vertex_vertex(mesher, e, a) == 1)
                lower_towards(e, a, m, c);
            qmf3_meshsize_vertex_edge(mesher, e, a, t, 0);
            a = t;
        }
    }
}

void check_common_edges(const qmf3_mesher& mesher, const char* when)
{
    if (qmf3_common_edges_check(mesher) != 1) {
        mesher_log("\n ERROR: Incorrect common edges %s 'qmf3_meshsize_common_edges'.\n", when);
        throw_mesher_status(inconsistent);
    }
}

}  // namespace

int32_t qmf3_meshsize_common_edges(qmf3_mesher& mesher)
{
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_meshsize_common_edges()' routine.");
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* p = &mesher.polygons[i];
        p->sizechanged = 0;
        if (!p->subregion)
            continue;
        qmf3_vertex* v = p->subregion->first;
        for (int32_t k = 0; k < p->subregion->numberofvertices; ++k, v = v->next)
            v->marker = 0;
    }
    if (!mesher.commonedges)
        return 0;
    check_common_edges(mesher, "before");
    for (qmf3_edge* e = mesher.commonedges; e; e = e->next)
        e->marker = 0;
    bool any = false;
    for (qmf3_edge* r = mesher.commonedges; r; r = r->next)
        if (!r->marker)
            unify_group(mesher, r, any);
    if (!any)
        return 0;
    bool left = false;
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* p = &mesher.polygons[i];
        if (p->sizechanged == 1 && !(p->subregion && has_marked_vertex(p->subregion)))
            p->sizechanged = 0;
        left |= p->sizechanged == 1;
    }
    if (!left)
        return 0;
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i)
        if (mesher.polygons[i].sizechanged == 1)
            reexamine(mesher, &mesher.polygons[i]);
    check_common_edges(mesher, "after");
    for (int32_t i = 0; mesher_log_level > 1 && i < mesher.numberofpolygons; ++i) {
        const qmf3_subregion* s = mesher.polygons[i].subregion;
        if (!s)
            continue;
        mesher_log("\n Polygon %d after 'qmf3_meshsize_common edges()' (point, size): ", i);
        const qmf3_vertex* v = s->first;
        for (int32_t k = 0; k < s->numberofvertices; ++k, v = v->next)
            mesher_log(" - (%d, %.3f)", qmf3_log_pointid(v), v->size);
    }
    return 1;
}

int32_t qmf3_meshsize_common_edge(qmf3_mesher& mesher, qmf3_vertex* curver1, qmf3_vertex* curver2,
                                  qmf3_vertex** next1, qmf3_vertex** next2, int32_t same)
{
    if (!curver1 || !curver2) {
        mesher_log("\n ERROR of input parameters in 'qmf3_meshsize_common_edge()' routine: curver1 = %p, curver2 = "
                   "%p.",
                   static_cast<void*>(curver1), static_cast<void*>(curver2));
        throw_mesher_status(inconsistent);
    }
    if (curver1->point->point != curver2->point->point) {
        mesher_log("\n ERROR of input parameters in 'qmf3_meshsize_common_edge()' routine: curver1->point = %p, "
                   "curver2->point = %p.",
                   static_cast<void*>(curver1->point->point), static_cast<void*>(curver2->point->point));
        throw_mesher_status(inconsistent);
    }
    qmf3_vertex* q = curver1->next;
    qmf3_vertex* r = same ? curver2->next : curver2->prev;
    if (mesher_log_level > 2)
        mesher_log("\n Unify two edges:\nv1 = (%d, %d, %d, %f, %f, %f), nextver1 = (%d, %d, %d, %f, %f, %f),\nv2 = "
                   "(%d, %d, %d, %f, %f, %f), nextver2 = (%d, %d, %d, %f, %f, %f)",
                   curver1->id, curver1->type, qmf3_log_pointid(curver1), curver1->point->u, curver1->point->v,
                   curver1->size, q->id, q->type, qmf3_log_pointid(q), q->point->u, q->point->v, q->size,
                   curver2->id, curver2->type, qmf3_log_pointid(curver2), curver2->point->u, curver2->point->v,
                   curver2->size, r->id, r->type, qmf3_log_pointid(r), r->point->u, r->point->v, r->size);
    int32_t result = equalise(curver1, curver2) ? 1 : 0;
    if (q->point->point == r->point->point) {
        result |= equalise(q, r) ? 1 : 0;
        *next1 = q;
        *next2 = r;
        return result;
    }
    double f = qmf3_dist3d(curver1->point->point, q->point->point);
    double g = qmf3_dist3d(curver2->point->point, r->point->point);
    if (std::fabs(f - g) <= eps) {
        qmf3_point* shared = q->size <= r->size + eps ? q->point->point : r->point->point;
        q->point->point = shared;
        r->point->point = shared;
        result |= equalise(q, r) ? 1 : 0;
        *next1 = q;
        *next2 = r;
        return result;
    }
    if (g > f) {
        qmf3_vertex* copy = same ? copy_across(mesher, q, curver2, curver2) : copy_across(mesher, q, r, r);
        *next1 = q;
        *next2 = copy;
    } else {
        *next1 = copy_across(mesher, r, curver1, curver1);
        *next2 = r;
    }
    return result;
}
