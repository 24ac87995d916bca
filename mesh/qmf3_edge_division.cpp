#include "mesh/qmf3_edge_division.h"

#include <cmath>
#include <vector>

#include "mesh/qmf3_geometry.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double eps = qmf3_epsilon;
constexpr double slack = 1.01;
constexpr int32_t inconsistent = -10002;

bool is_add(const qmf3_vertex* v) { return (v->type & qmf3_vertex_added_by_sizing) != 0; }

double growth(const qmf3_vertex* v)
{
    double g = v->owner->polygon->gradient;
    return (g - 1.0) / g;
}

double meshsize_of(const qmf3_vertex* v) { return v->owner->polygon->meshsize; }

double size_of(const qmf3_vertex* v, int32_t mode) { return mode == 1 ? v->size : v->point->point->size; }

void set_size(qmf3_vertex* v, int32_t mode, double h)
{
    if (mode == 1)
        v->size = h;
    else
        v->point->point->size = h;
}

// Drops v and its copy on the other side; in mode 2 their records go back to the pools.
void remove_vertex(qmf3_mesher& mesher, qmf3_vertex* v, int32_t mode)
{
    if (mesher_log_level > 2)
        mesher_log("\n Remove vertex: (%d, %d, %d, %f, %f, %f, %f)", v->id, v->point->id, qmf3_log_pointid(v),
                   v->point->u, v->point->v, v->size, qmf3_log_pointsize(v));
    qmf3_vertex* copy = v->link && v->link != v ? v->link : nullptr;
    qmf3_unlink_vertex(v);
    if (copy)
        qmf3_unlink_vertex(copy);
    if (mode != 2)
        return;
    qmf3_free_point(mesher, v->point->point);
    qmf3_free_plane_point(mesher, v->point);
    qmf3_free_vertex(mesher, v);
    if (copy)
        qmf3_free_vertex(mesher, copy);
}

// Links a straight to b, dropping every vertex between them.
void drop_between(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_vertex* b, int32_t mode)
{
    while (a->next != b) {
        qmf3_vertex* x = a->next;
        qmf3_unlink_vertex(x);
        if (mode == 2) {
            // a copy on the other side shares the point; release the point once
            bool shared = x->link && x->link != x;
            if (shared)
                x->link->link = nullptr;
            else {
                qmf3_free_point(mesher, x->point->point);
                qmf3_free_plane_point(mesher, x->point);
            }
            qmf3_free_vertex(mesher, x);
        }
    }
}

void log_add(const qmf3_vertex* v)
{
    if (mesher_log_level > 2)
        mesher_log("\n Add new vertex: (%d, %d, %d, %f, %f, %f, %f)", v->id, v->point->id, qmf3_log_pointid(v),
                   v->point->u, v->point->v, v->size, qmf3_log_pointsize(v));
}

void drop_chain(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2, int32_t mode)
{
    qmf3_vertex *tb = nullptr, *ta = nullptr;
    bool twin = qmf3_twin_chain(v1, v2, &tb, &ta);
    drop_between(mesher, v1, v2, mode);
    if (twin)
        drop_between(mesher, tb, ta, mode);
}

void remove_needless(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2, int32_t mode)
{
    double c = growth(v1), m = meshsize_of(v1);
    qmf3_vertex* a = v1;
    while (a != v2) {
        qmf3_vertex* b = a->next;
        if (!is_add(a) && !is_add(b)) {
            a = b;
            continue;
        }
        double o = qmf3_dist2d(a->point, b->point), t = size_of(a, mode), u = size_of(b, mode);
        if (is_add(b) && u >= m - eps)
            remove_vertex(mesher, b, mode);
        else if (u >= t) {
            if (is_add(b) && (u > slack * (t + c * o) || o < t / 1e6))
                remove_vertex(mesher, b, mode);
            else
                a = b;
        } else if (is_add(a) && (t > slack * (u + c * o) || o < u / 1e6)) {
            qmf3_vertex* before = a->prev;
            remove_vertex(mesher, a, mode);
            a = before;
        } else
            a = b;
    }
}

void add_at(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_vertex* b, double s, double size)
{
    double l = qmf3_dist2d(a->point, b->point);
    double t = s / l;
    qmf3_vertex* v = qmf3_add_size_vertex(mesher, a, a->point->u + t * (b->point->u - a->point->u),
                                          a->point->v + t * (b->point->v - a->point->v), size);
    log_add(v);
}

void complete_segment(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_vertex* b)
{
    double c = growth(a), m = meshsize_of(a);
    double x = a->point->point->size, y = b->point->point->size, l = qmf3_dist2d(a->point, b->point);
    if ((std::fabs(x - m) <= eps && std::fabs(y - m) <= eps) || l <= slack * (x + y))
        return;
    double k = (x + y + c * l) / 2.0;
    if (k <= slack * m) {
        double s1 = (k - x) / c;
        if (s1 >= slack * x && (k - y) / c >= slack * y)
            add_at(mesher, a, b, s1, k);
        return;
    }
    double s1 = (m - x) / c, s2 = (m - y) / c;
    bool first = s1 >= slack * x, second = s2 >= slack * y;
    if (first && second && s1 + s2 + m > slack * l)
        second = false;
    if (second)
        add_at(mesher, a, b, l - s2, m);
    if (first)
        add_at(mesher, a, b, s1, m);  // goes right after a, before the second
}

}  // namespace

bool qmf3_same_point(const qmf3_vertex* a, const qmf3_vertex* b)
{
    if (a->point == b->point)
        return true;
    return a->point && b->point && a->point->point && a->point->point == b->point->point;
}

qmf3_vertex* qmf3_next_base(qmf3_vertex* v)
{
    qmf3_vertex* n = v->next;
    while (n != v && is_add(n))
        n = n->next;
    return n;
}

qmf3_vertex* qmf3_prev_base(qmf3_vertex* v)
{
    qmf3_vertex* p = v->prev;
    while (p != v && is_add(p))
        p = p->prev;
    return p;
}

bool qmf3_twin_chain(qmf3_vertex* a, qmf3_vertex* b, qmf3_vertex** at_b, qmf3_vertex** at_a)
{
    qmf3_vertex* back = a->link ? a->link : a;
    if (back == a)
        return false;  // a point met once has no second side
    qmf3_vertex* forward = a;
    int32_t limit = a->owner ? a->owner->numberofvertices + 1 : 1 << 20;
    for (int32_t step = 0; step <= limit; ++step) {
        if (!qmf3_same_point(forward, back))
            return false;
        // The two sides meet in one record only at the tip of a slit to a lone point or line end.
        if (back == forward && forward != b)
            return false;
        if (forward == b) {
            *at_b = back;
            *at_a = a->link;
            return true;
        }
        forward = forward->next;
        back = back->prev;
    }
    return false;
}

qmf3_vertex* qmf3_continuation(const qmf3_vertex* w, qmf3_vertex* v)
{
    int32_t e = w->ownerid;
    if (e < 0 || (v->type & qmf3_vertex_on_input_point))
        return nullptr;
    qmf3_vertex* x = v;
    do {
        if (x->ownerid == e)
            return x;
        x = x->link;
    } while (x && x != v);
    return nullptr;
}

void qmf3_insert_after(qmf3_vertex* after, qmf3_vertex* v)
{
    v->prev = after;
    v->next = after->next;
    after->next->prev = v;
    after->next = v;
    v->owner = after->owner;
    if (v->owner)
        ++v->owner->numberofvertices;
}

void qmf3_unlink_vertex(qmf3_vertex* v)
{
    v->prev->next = v->next;
    v->next->prev = v->prev;
    if (v->owner) {
        --v->owner->numberofvertices;
        if (v->owner->first == v)
            v->owner->first = v->next;
    }
}

qmf3_vertex* qmf3_add_size_vertex(qmf3_mesher& mesher, qmf3_vertex* a, double u, double v, double size)
{
    qmf3_plane_point* pp = qmf3_new_plane_point(mesher);
    pp->u = u;
    pp->v = v;
    pp->point = qmf3_new_point(mesher);
    qmf3_to_global(a->owner->polygon, pp, pp->point);
    pp->point->size = size;
    return qmf3_add_vertex_on_point(mesher, a, pp, size);
}

qmf3_vertex* qmf3_add_vertex_on_point(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_plane_point* pp, double size)
{
    qmf3_vertex *tb = nullptr, *ta = nullptr;
    bool twin = qmf3_twin_chain(a, a->next, &tb, &ta);
    auto make = [&](qmf3_vertex* after) {
        qmf3_vertex* x = qmf3_new_vertex(mesher);
        x->type = qmf3_vertex_added_by_sizing;
        x->ownerid = after->ownerid;
        x->edgesize = after->edgesize;
        x->marker = 0;
        x->angle = pi;
        x->size = size;
        x->point = pp;
        qmf3_insert_after(after, x);
        return x;
    };
    qmf3_vertex* made = make(a);
    if (twin) {
        qmf3_vertex* copy = make(tb);
        made->link = copy;
        copy->link = made;
    }
    return made;
}

void qmf3_set_ring_size(qmf3_vertex* v, double h)
{
    v->size = h;
    for (qmf3_vertex* x = v->link; x && x != v; x = x->link)
        x->size = h;
}

void qmf3_set_ring_mark(qmf3_vertex* v, int32_t m)
{
    v->marker = m;
    for (qmf3_vertex* x = v->link; x && x != v; x = x->link)
        x->marker = m;
}

void qmf3_init_point(qmf3_point& point)
{
    point = qmf3_point{};
    point.pointid = -1;
    point.inputid = -1;
    point.size = -1.0;
}

void qmf3_init_plane_point(qmf3_plane_point& point)
{
    point = qmf3_plane_point{};
    point.id = -1;
}

void qmf3_init_vertex(qmf3_vertex& vertex)
{
    vertex = qmf3_vertex{};
    vertex.id = -1;
    vertex.type = qmf3_vertex_plain;
    vertex.ownerid = -1;
    vertex.edgesize = -1.0;
    vertex.size = -1.0;
}

void qmf3_check_additional_vertices(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2, int32_t addvertices,
                                    int32_t mode)
{
    if (mesher_log_level > 2)
        mesher_log("\n\n Start 'qmf3_check_additional_vertices()' routine: v1 = %d, v2 = %d, add = %d, mode = %d",
                   v1->id, v2->id, addvertices, mode);
    if (v2 == v1->next && addvertices == 0)
        return;
    double x = size_of(v1, mode), y = size_of(v2, mode);
    double l = qmf3_dist2d(v1->point, v2->point), c = growth(v1);
    if (y > x && x + c * l <= y + eps) {
        set_size(v2, mode, x + c * l);
        drop_chain(mesher, v1, v2, mode);
        return;
    }
    if (x > y && y + c * l <= x + eps) {
        set_size(v1, mode, y + c * l);
        drop_chain(mesher, v1, v2, mode);
        return;
    }
    remove_needless(mesher, v1, v2, mode);
    if (addvertices != 1)
        return;
    for (qmf3_vertex* a = v1; a != v2;) {
        qmf3_vertex* b = a->next;
        complete_segment(mesher, a, b);
        a = b;
    }
}

void qmf3_estimate_divided_edge(qmf3_vertex* v1, qmf3_vertex* v2, int32_t checkparity, double* ne, int32_t* n)
{
    if (mesher_log_level >= 3)
        mesher_log("\n\n Start 'qmf3_estimate_divided_edge()' routine.");
    double sum = 0.0;
    for (qmf3_vertex* a = v1; a != v2; a = a->next) {
        qmf3_vertex* b = a->next;
        double h1 = a->point->point->size, h2 = b->point->point->size;
        double l = qmf3_dist3d(a->point->point, b->point->point);
        sum += std::fabs(h1 - h2) <= eps ? l / h1 : l * std::log(h2 / h1) / (h2 - h1);
    }
    *ne = sum;
    int32_t d = static_cast<int32_t>(sum - eps);
    if (d % 2 != (checkparity + 1) % 2)
        d += 1;
    if (d == 0)
        d = 2;
    *n = d;
}

namespace {

struct node_place {
    double u, v, size;
};

// The n - 1 places along v1..v2 between which the integral of 1/h is ne/n each.
std::vector<node_place> place_nodes(qmf3_vertex* v1, qmf3_vertex* v2, double ne, int32_t n)
{
    std::vector<node_place> nodes;
    if (n < 2)
        return nodes;
    double share = ne / n, h = v1->point->point->size, t = 0.0;
    for (qmf3_vertex* a = v1; a != v2 && static_cast<int32_t>(nodes.size()) < n - 1; a = a->next) {
        qmf3_vertex* b = a->next;
        double h1 = a->point->point->size, h2 = b->point->point->size;
        double l = qmf3_dist2d(a->point, b->point);
        if (l <= 0.0)
            continue;
        double k = (h2 - h1) / l, s = 0.0;
        bool uniform = std::fabs(h1 - h2) <= eps;
        while (static_cast<int32_t>(nodes.size()) < n - 1) {
            double step = uniform ? (share - t) * h1 : h * (std::exp(k * (share - t)) - 1.0) / k;
            if (s + step > l)
                break;
            s += step;
            h = uniform ? h1 : h + k * step;
            double r = s / l;
            nodes.push_back({a->point->u + r * (b->point->u - a->point->u),
                             a->point->v + r * (b->point->v - a->point->v), h});
            t = 0.0;
        }
        t += uniform ? (l - s) / h : std::log(h2 / h) / k;
        h = h2;
    }
    return nodes;
}

qmf3_vertex* new_node(qmf3_mesher& mesher, qmf3_plane_point* pp, int32_t ownerid)
{
    qmf3_vertex* x = qmf3_new_vertex(mesher);
    x->type = qmf3_vertex_division_node;
    x->marker = qmf3_marker_divided;
    x->angle = pi;
    x->ownerid = ownerid;
    x->size = pp->point->size;
    x->point = pp;
    return x;
}

void log_chain(qmf3_vertex* v1, qmf3_vertex* v2, int32_t checkparity)
{
    mesher_log("\n\n Start 'qmf3_divide_edge()' routine.\n Input: checkparity = %d, dividing edge (by points, size, "
               "dist) ",
               checkparity);
    for (qmf3_vertex* a = v1;; a = a->next) {
        double d = a == v2 ? 0.0 : qmf3_dist3d(a->point->point, a->next->point->point);
        mesher_log(" - (%d, %.6f, %.6f)", qmf3_log_pointid(a), qmf3_log_pointsize(a), d);
        if (a == v2)
            break;
    }
}

}  // namespace

int32_t qmf3_divide_edge(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2, int32_t checkparity, int32_t tag)
{
    if (mesher_log_level >= 2)
        log_chain(v1, v2, checkparity);
    double ne = 0.0;
    int32_t n = 0;
    qmf3_estimate_divided_edge(v1, v2, checkparity, &ne, &n);
    if (mesher_log_level >= 2)
        mesher_log("\npolygon = %d, subregid = %d, v1->id = %d, v2->id = %d, par = %d, n = %d, ne = %f",
                   static_cast<int32_t>(v1->owner->polygon - mesher.polygons), v1->owner->id, v1->id, v2->id,
                   checkparity, n, ne);
    qmf3_vertex *tb = nullptr, *ta = nullptr;
    bool twin = qmf3_twin_chain(v1, v2, &tb, &ta);
    std::vector<node_place> places = place_nodes(v1, v2, ne, n);

    // The old carriers go first so that the nodes are linked into a clean stretch.
    drop_between(mesher, v1, v2, 0);
    if (twin)
        drop_between(mesher, tb, ta, 0);
    const qmf3_polygon* polygon = v1->owner->polygon;
    qmf3_vertex* last = v1;
    int32_t made = 0;
    for (const node_place& place : places) {
        qmf3_plane_point* pp = qmf3_new_plane_point(mesher);
        pp->u = place.u;
        pp->v = place.v;
        pp->point = qmf3_new_point(mesher);
        qmf3_to_global(polygon, pp, pp->point);
        pp->point->size = place.size;
        pp->point->tag = tag;
        qmf3_vertex* node = new_node(mesher, pp, v1->ownerid);
        qmf3_insert_after(last, node);
        last = node;
        ++made;
        if (twin) {
            qmf3_vertex* copy = new_node(mesher, pp, tb->ownerid);
            qmf3_insert_after(tb, copy);  // each one goes nearer the far end: reversed order
            node->link = copy;
            copy->link = node;
            ++made;
        }
    }
    v1->marker = qmf3_marker_divided;
    if (twin)
        tb->marker = qmf3_marker_divided;
    return made + (twin ? 2 : 1);
}

namespace {

// Base vertices (neither size carriers nor division nodes) of a common-edge entry's chain, in
// order from v1 to v2, following the chain across joints.
std::vector<qmf3_vertex*> entry_corners(const qmf3_edge* entry)
{
    std::vector<qmf3_vertex*> corners{entry->v1};
    qmf3_vertex* a = entry->v1;
    int32_t limit = a->owner->numberofvertices + 1;
    for (int32_t step = 0; a != entry->v2 && step <= limit; ++step) {
        qmf3_vertex* b = a->next;
        if (b->type & (qmf3_vertex_added_by_sizing | 0x20)) {
            a = b;
            continue;
        }
        corners.push_back(b);
        if (b == entry->v2)
            break;
        qmf3_vertex* on = qmf3_continuation(a, b);
        a = on ? on : b;
    }
    return corners;
}

qmf3_vertex* corner_at(const std::vector<qmf3_vertex*>& corners, const qmf3_vertex* at)
{
    for (qmf3_vertex* x : corners)
        if (qmf3_same_point(x, at) || x->point->point == at->point->point)
            return x;
    return nullptr;
}

void divide_entry(qmf3_mesher& mesher, const qmf3_edge* entry)
{
    qmf3_vertex* a = entry->v1;
    int32_t limit = a->owner->numberofvertices + 1;
    for (int32_t step = 0; step <= limit; ++step) {
        qmf3_vertex* b = qmf3_next_base(a);
        if (a->marker != qmf3_marker_divided) {
            qmf3_check_additional_vertices(mesher, a, b, 1, 2);
            qmf3_divide_edge(mesher, a, b, 1, -1);
        }
        if (b == entry->v2)
            return;
        qmf3_vertex* on = qmf3_continuation(a, b);
        if (!on)
            return;
        a = on;
    }
}

void copy_entry(qmf3_mesher& mesher, const qmf3_edge* from, const qmf3_edge* to)
{
    std::vector<qmf3_vertex*> mine = entry_corners(from), theirs = entry_corners(to);
    bool same = from->v1->point->point == to->v1->point->point;
    for (size_t i = 0; i + 1 < mine.size(); ++i) {
        qmf3_vertex* v3 = corner_at(theirs, same ? mine[i] : mine[i + 1]);
        qmf3_vertex* v4 = corner_at(theirs, same ? mine[i + 1] : mine[i]);
        if (!v3 || !v4) {
            mesher_log("\n Incorect input in 'qmf3_meshsize_merge_edges()' routine.");
            throw_mesher_status(inconsistent);
        }
        if (v3->marker != qmf3_marker_divided)
            qmf3_meshsize_merge_edges(mesher, mine[i], mine[i + 1], v3, v4);
    }
}

void divide_remaining(qmf3_mesher& mesher, qmf3_subregion* s)
{
    qmf3_vertex* start = s->first;
    if (start->type & qmf3_vertex_added_by_sizing)
        start = qmf3_next_base(start);
    qmf3_vertex* a = start;
    do {
        qmf3_vertex* b = qmf3_next_base(a);
        if (a->marker != qmf3_marker_divided) {
            qmf3_check_additional_vertices(mesher, a, b, 1, 2);
            qmf3_divide_edge(mesher, a, b, 1, -1);
        }
        a = b;
    } while (a != start);
}

void dump_before_sizing(const qmf3_mesher& mesher)
{
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        const qmf3_subregion* s = mesher.polygons[i].subregion;
        if (!s)
            continue;
        mesher_log("\n Polygon %d before sizing (point, size): ", i);
        const qmf3_vertex* v = s->first;
        for (int32_t k = 0; k < s->numberofvertices; ++k, v = v->next)
            mesher_log(" -(%d, %.3f)", qmf3_log_pointid(v), qmf3_log_pointsize(v));
    }
}

}  // namespace

void qmf3_meshsize_sizing(qmf3_mesher& mesher)
{
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_meshsize_sizing()' routine.\n");
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_subregion* s = mesher.polygons[i].subregion;
        if (!s)
            continue;
        qmf3_vertex* v = s->first;
        for (int32_t k = 0; k < s->numberofvertices; ++k, v = v->next)
            v->marker = 0;
    }
    if (mesher_log_level > 1)
        dump_before_sizing(mesher);
    for (qmf3_edge* e = mesher.commonedges; e; e = e->next)
        e->marker = 0;
    for (qmf3_edge* r = mesher.commonedges; r; r = r->next) {
        if (r->marker)
            continue;
        qmf3_edge* b = r;
        do {
            b->marker = 1;
            b = b->twin;
        } while (b && b != r);
        divide_entry(mesher, r);
        for (b = r->twin; b && b != r; b = b->twin)
            if (b->v1->owner != r->v1->owner && b->v1->marker != qmf3_marker_divided)
                copy_entry(mesher, r, b);
    }
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i)
        if (mesher.polygons[i].subregion)
            divide_remaining(mesher, mesher.polygons[i].subregion);
}

void qmf3_meshsize_merge_edges(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2, qmf3_vertex* v3,
                               qmf3_vertex* v4)
{
    if (mesher_log_level > 2)
        mesher_log("\n\n Start 'qmf3_meshsize_merge_edges()' routine: v1 = %d, v2 = %d, v3 = %d, v4 = %d", v1->id,
                   v2->id, v3->id, v4->id);
    const qmf3_point* p1 = v1->point->point;
    const qmf3_point* p2 = v2->point->point;
    bool same = v3->point->point == p1 && v4->point->point == p2;
    bool opposite = v3->point->point == p2 && v4->point->point == p1;
    if (!same && !opposite) {
        mesher_log("\n Incorect input in 'qmf3_meshsize_merge_edges()' routine.");
        throw_mesher_status(inconsistent);
    }
    qmf3_vertex *tb = nullptr, *ta = nullptr;
    bool twin = qmf3_twin_chain(v3, v4, &tb, &ta);
    drop_between(mesher, v3, v4, 0);
    if (twin)
        drop_between(mesher, tb, ta, 0);
    const qmf3_polygon* polygon = v3->owner->polygon;
    qmf3_vertex* last = v3;
    for (qmf3_vertex* node = v1->next; node != v2; node = node->next) {
        qmf3_plane_point* pp = qmf3_new_plane_point(mesher);
        qmf3_to_plane(polygon, node->point->point, pp);
        pp->point = node->point->point;
        qmf3_vertex* x = new_node(mesher, pp, v3->ownerid);
        qmf3_insert_after(same ? last : v3, x);
        last = x;
        if (twin) {
            qmf3_vertex* copy = new_node(mesher, pp, tb->ownerid);
            // the other side runs the other way
            qmf3_insert_after(same ? tb : ta->prev, copy);
            x->link = copy;
            copy->link = x;
        }
    }
    v3->marker = qmf3_marker_divided;
    if (twin)
        tb->marker = qmf3_marker_divided;
}
