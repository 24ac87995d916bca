#include "mesh/qmf3_sizing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "mesh/qmf3_edge_division.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_stages.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double eps = qmf3_epsilon;
constexpr double slack = 1.01;
constexpr double sharp_angle = pi / 4.0;
constexpr int32_t inconsistent = -10002;
constexpr int32_t cancelled = 1;
constexpr int32_t out_of_memory = -10005;

bool is_add(const qmf3_vertex* v) { return (v->type & qmf3_vertex_added_by_sizing) != 0; }

double growth_of(const qmf3_polygon* p) { return (p->gradient - 1.0) / p->gradient; }

std::vector<qmf3_vertex*> ring_vertices(qmf3_subregion* s)
{
    std::vector<qmf3_vertex*> list;
    qmf3_vertex* v = s->first;
    for (int32_t k = 0; v && k < s->numberofvertices; ++k, v = v->next)
        list.push_back(v);
    return list;
}

std::vector<qmf3_vertex*> base_vertices(qmf3_subregion* s)
{
    std::vector<qmf3_vertex*> list = ring_vertices(s);
    list.erase(std::remove_if(list.begin(), list.end(), is_add), list.end());
    return list;
}

int32_t progress_step(int32_t units)
{
    zqProgress_Interface* progress = mesher_progress();
    return progress ? progress->step(units) : 0;
}

[[noreturn]] void terminated(qmf3_mesher& mesher, bool free_lists)
{
    if (free_lists)
        qmf3_meshsize_free(mesher);
    mesher_log("\n Solution was terminated.");
    throw_mesher_status(cancelled);
}

void dump_sizes(const qmf3_mesher& mesher, int32_t i, const char* routine)
{
    if (mesher_log_level < 2 || !mesher.polygons[i].subregion)
        return;
    mesher_log("\n Polygon %d after '%s()' (point, size): ", i, routine);
    for (qmf3_vertex* v : ring_vertices(mesher.polygons[i].subregion))
        mesher_log(" - (%d, %.3f)", qmf3_log_pointid(v), v->size);
}

void lower_point_size(qmf3_point* p, double h) { p->size = p->size <= 0.0 ? h : std::min(p->size, h); }

void lower_edgesize(qmf3_vertex* v, double l) { v->edgesize = v->edgesize <= 0.0 ? l : std::min(v->edgesize, l); }

// Sets the ring of every copy at the point of v to the point's size.
void spread_point_size(qmf3_vertex* v) { qmf3_set_ring_size(v, v->point->point->size); }

qmf3_size_pair* push_pair(qmf3_mesher& mesher, qmf3_polygon* p, int32_t j, qmf3_vertex* v1, qmf3_vertex* v2)
{
    qmf3_size_pair* pair = qmf3_new_size_pair(mesher);
    pair->kind = 1;
    pair->dist = qmf3_dist2d(v1->point, v2->point);
    pair->v1 = v1;
    pair->v2 = v2;
    pair->next = p->pairlists[j];
    p->pairlists[j] = pair;
    return pair;
}

void log_pair(const char* what, const qmf3_size_pair* pair)
{
    if (mesher_log_level <= 2)
        return;
    const qmf3_vertex* a = pair->v1;
    const qmf3_vertex* b = pair->v2;
    mesher_log(what, a->id, a->point->u, a->point->v, a->size, a->angle, b->id, b->point->u, b->point->v, b->size,
               b->angle, pair->dist);
}

// Sharp corner at r: the narrowest sector at r's point that starts with the edge r->next.
void parse_corner(qmf3_vertex* r, double m)
{
    qmf3_vertex* n = r->next;
    qmf3_vertex* best = nullptr;
    double b = 4.0 * pi;
    for (qmf3_vertex* s = n;; s = s->next) {
        if (qmf3_same_point(s->next, r)) {
            double a = qmf3_angle(r->point, n->point, s->point);
            if (a < b) {
                b = a;
                best = s;
            }
        }
        if (s == r)
            break;
    }
    if (!best) {
        mesher_log("\n ERROR in parsing angles.");
        throw_mesher_status(inconsistent);
    }
    if (b - sharp_angle >= eps)
        return;
    qmf3_vertex* s = best;
    qmf3_vertex* o = s->next;
    double e = qmf3_dist2d(r->point, n->point) * std::sin(b);
    double f = qmf3_dist2d(s->point, o->point) * std::sin(b);
    qmf3_vertex* start = e - f > eps ? s : r;
    qmf3_vertex* end = start->next;
    double l = std::min(e, f) / 2.0;
    if (m - l <= eps)
        return;
    lower_edgesize(start, l);
    qmf3_vertex *tb = nullptr, *ta = nullptr;
    if (qmf3_twin_chain(start, end, &tb, &ta))
        lower_edgesize(tb, l);
    lower_point_size(start->point->point, l);
    lower_point_size(end->point->point, l);
    spread_point_size(start);
    spread_point_size(end);
}

void add_edge_pair(qmf3_mesher& mesher, qmf3_polygon* p, int32_t j, qmf3_vertex* r, qmf3_vertex* h, double& d)
{
    double c = growth_of(p);
    qmf3_size_pair* pair = push_pair(mesher, p, j, r, h);
    log_pair("\nAdded vertex-edge pair: v1 = (%d, %f, %f, %f, %f), v2 = (%d, %f, %f, %f, %f), dist = %f", pair);
    d = std::min(d, pair->dist);
    if (h->edgesize > 0.0 && r->size > h->edgesize + c * pair->dist)
        qmf3_set_ring_size(r, h->edgesize + c * pair->dist);
    qmf3_meshsize_vertex_edges(mesher, h);
    if (r->size > h->size + c * pair->dist)
        qmf3_set_ring_size(r, h->size + c * pair->dist);
}

void parse_vertex(qmf3_mesher& mesher, qmf3_polygon* p, int32_t j, qmf3_vertex* r)
{
    qmf3_vertex* s = qmf3_next_base(r);
    qmf3_vertex* prev = qmf3_prev_base(r);
    double d = p->diagonal;
    for (qmf3_vertex* t = s; t != r;) {
        qmf3_vertex* u = qmf3_next_base(t);
        if (t == s || t == prev || qmf3_meshsize_vertex_vertex(mesher, r, t) == 1) {
            qmf3_size_pair* pair = push_pair(mesher, p, j, r, t);
            log_pair("\nAdded vertex-vertex pair: v1 = (%d, %f, %f, %f, %f), v2 = (%d, %f, %f, %f, %f), dist = %f",
                     pair);
            d = std::min(d, pair->dist);
        }
        if (qmf3_vertex* h = qmf3_meshsize_vertex_edge(mesher, r, t, u, 1))
            add_edge_pair(mesher, p, j, r, h, d);
        t = u;
    }
    qmf3_set_ring_size(r, std::min(d / 2.0, r->size));
    r->marker = 1;
}

// The foot of the perpendicular from v on a chain's straight line, at plane (u, v).
struct foot {
    qmf3_plane_point point;
    double delta;
};

// Whether v sees the foot: a temporary vertex stands at the foot while the chord is tested.
bool foot_visible(qmf3_vertex* v, qmf3_vertex* f, qmf3_plane_point* at)
{
    qmf3_vertex temp, twin_temp;
    qmf3_init_vertex(temp);
    qmf3_init_vertex(twin_temp);
    temp.type = qmf3_vertex_on_input_point;
    temp.angle = pi;
    temp.point = at;
    twin_temp = temp;
    qmf3_vertex *tb = nullptr, *ta = nullptr;
    bool twin = qmf3_twin_chain(f, f->next, &tb, &ta);
    qmf3_insert_after(f, &temp);
    if (twin) {
        qmf3_insert_after(tb, &twin_temp);
        temp.link = &twin_temp;
        twin_temp.link = &temp;
    }
    std::vector<std::pair<qmf3_vertex*, int32_t>> saved{{v, v->type}};
    for (qmf3_vertex* x = v->link; x && x != v; x = x->link)
        saved.push_back({x, x->type});
    for (auto& [x, type] : saved)
        x->type = qmf3_vertex_on_input_point;
    bool blocked = qmf3_segment_blocked(v->owner, v, &temp, 1) != 0;
    for (auto& [x, type] : saved)
        x->type = type;
    qmf3_unlink_vertex(&temp);
    if (twin)
        qmf3_unlink_vertex(&twin_temp);
    return !blocked;
}

qmf3_vertex* insert_foot(qmf3_mesher& mesher, qmf3_vertex* v, qmf3_vertex* f, const qmf3_plane_point& at, double u)
{
    qmf3_vertex* made = qmf3_add_size_vertex(mesher, f, at.u, at.v, u);
    made->marker = 0;
    if (made->link)
        made->link->marker = 0;
    if (mesher_log_level > 2)
        mesher_log("\n Add vertex in 'qmf3_meshsize_vertex_edge()' routine: (%d, %d, %f, %f, %f, %f)", made->id,
                   qmf3_log_pointid(made), at.u, at.v, u, made->angle);
    (void)v;
    return made;
}

}  // namespace

void qmf3_meshsize_init(qmf3_mesher& mesher)
{
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_meshsize_init()' routine.");
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* p = &mesher.polygons[i];
        if (!p->subregion)
            continue;
        std::vector<qmf3_vertex*> ring = ring_vertices(p->subregion);
        for (qmf3_vertex* v : ring) {
            qmf3_point* a = v->point->point;
            qmf3_point* b = v->next->point->point;
            lower_point_size(a, p->meshsize);
            lower_point_size(b, p->meshsize);
            if (v->edgesize > 0.0) {
                a->size = std::min(a->size, v->edgesize);
                b->size = std::min(b->size, v->edgesize);
            }
        }
        for (qmf3_vertex* v : ring)
            v->size = v->point->point->size;
        int32_t count = p->subregion->numberofvertices;
        p->pairlists = static_cast<qmf3_size_pair**>(std::calloc(static_cast<size_t>(std::max(count, 1)),
                                                                  sizeof(qmf3_size_pair*)));
        if (!p->pairlists) {
            mesher_log("\n Error:  Can't allocate memory of size = %d.", 4 * count);
            throw_mesher_status(out_of_memory);
        }
        p->npairlists = count;
    }
}

void qmf3_meshsize_parse_angles(qmf3_mesher& mesher)
{
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_meshsize_parse_angles()' routine.");
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* p = &mesher.polygons[i];
        if (!p->subregion)
            continue;
        for (qmf3_vertex* r : ring_vertices(p->subregion))
            parse_corner(r, p->meshsize);
        dump_sizes(mesher, i, "qmf3_meshsize_parse_angles");
    }
}

void qmf3_meshsize_parse_polygons(qmf3_mesher& mesher)
{
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_meshsize_parse_polygons()' routine.");
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* p = &mesher.polygons[i];
        if (!p->subregion)
            continue;
        std::vector<qmf3_vertex*> bases = base_vertices(p->subregion);
        for (size_t j = 0; j < bases.size() && static_cast<int32_t>(j) < p->npairlists; ++j) {
            parse_vertex(mesher, p, static_cast<int32_t>(j), bases[j]);
            if (progress_step(1))
                terminated(mesher, true);
        }
        p->sizechanged = 1;
        dump_sizes(mesher, i, "qmf3_meshsize_parse_polygons");
    }
}

int32_t qmf3_meshsize_vertex_vertex(qmf3_mesher&, qmf3_vertex* v1, qmf3_vertex* v2)
{
    if (qmf3_same_point(v1, v2))
        return 0;
    qmf3_vertex* n = qmf3_next_base(v2);
    qmf3_vertex* p = qmf3_prev_base(v2);
    if (qmf3_same_point(v1, n) || qmf3_same_point(v1, p))
        return 1;
    qmf3_subregion* s = v1->owner;
    if (!is_add(v1) && !is_add(v2))
        for (qmf3_edge* e = s->edges; e; e = e->next) {
            if (!e->v1 || !e->v2)
                continue;
            if ((qmf3_same_point(e->v1, v1) && qmf3_same_point(e->v2, v2)) ||
                (qmf3_same_point(e->v1, v2) && qmf3_same_point(e->v2, v1)))
                return 1;
        }
    if (s->convex == 1)
        return 1;
    double a1 = qmf3_angle(v1->point, v1->next->point, v2->point);
    if (a1 <= eps || a1 >= v1->angle - eps)
        return 0;
    double a2 = qmf3_angle(v2->point, v2->next->point, v1->point);
    if (a2 <= eps || a2 >= v2->angle - eps)
        return 0;
    int32_t t1 = v1->type, t2 = v2->type;
    v1->type = qmf3_vertex_on_input_point;
    v2->type = qmf3_vertex_on_input_point;
    int32_t blocked = qmf3_segment_blocked(s, v1, v2, 1);
    v1->type = t1;
    v2->type = t2;
    return blocked ? 0 : 1;
}

qmf3_vertex* qmf3_meshsize_vertex_edge(qmf3_mesher& mesher, qmf3_vertex* v, qmf3_vertex* v1, qmf3_vertex* v2,
                                       int32_t mode)
{
    if (qmf3_same_point(v, v1) || qmf3_same_point(v, v2) || qmf3_same_point(v1, v2) || is_add(v1) || is_add(v2))
        return nullptr;
    if (qmf3_orientation(v1->point, v2->point, v->point) != -1)
        return nullptr;
    foot F{};
    double at[2];
    if (qmf3_project_to_segment(v->point, v1->point, v2->point, at, &F.delta) != 0)
        return nullptr;
    qmf3_init_plane_point(F.point);
    F.point.u = at[0];
    F.point.v = at[1];
    double delta = F.delta, along = qmf3_dist2d(v1->point, &F.point);
    qmf3_vertex* f = v1;
    while (f->next != v2 && qmf3_dist2d(v1->point, f->next->point) < along - eps)
        f = f->next;
    const qmf3_polygon* p = v->owner->polygon;
    double c = growth_of(p);
    double l = p->meshsize;
    if (v1->edgesize > 0.0 && v1->edgesize <= l)
        l = v1->edgesize;
    if (mode == 3)
        l = std::min({l, qmf3_dist2d(&F.point, f->point) * c + f->size,
                      qmf3_dist2d(&F.point, f->next->point) * c + f->next->size});
    double u = std::min(l, v->size + c * delta);
    if (mode == 1 || mode == 2)
        u = std::min(u, delta / 2.0);
    double w = std::min(delta / 2.0, u + c * delta);
    bool add = is_add(v);
    if (!add && mode == 0 && l - u <= eps)
        return nullptr;
    if (add && (mode == 1 || mode == 2) && l - u <= eps && w - v->size >= eps)
        return nullptr;
    if (add && (mode == 3 || mode == 0) && l - slack * u <= eps)
        return nullptr;
    double sector = qmf3_angle(v->point, qmf3_next_base(v)->point, &F.point);
    if (sector <= eps || sector >= v->angle - eps)
        return nullptr;
    if (!foot_visible(v, f, &F.point))
        return nullptr;
    if ((mode == 1 || mode == 2) && v->size - w >= eps)
        qmf3_set_ring_size(v, w);
    if (mode == 2 || ((add || mode == 0) && l - slack * u <= eps))
        return nullptr;
    double length = qmf3_dist2d(v1->point, v2->point);
    if (along <= length / 1e6 || length - along <= length / 1e6)
        return nullptr;
    return insert_foot(mesher, v, f, F.point, u);
}

void qmf3_meshsize_vertex_edges(qmf3_mesher& mesher, qmf3_vertex* v)
{
    qmf3_vertex* copies[2] = {v, v->link && v->link != v ? v->link : nullptr};
    for (qmf3_vertex* x : copies) {
        if (!x)
            continue;
        qmf3_vertex* r = qmf3_next_base(x);
        qmf3_vertex* s = qmf3_prev_base(x);
        for (qmf3_vertex* t = r; t != s;) {
            qmf3_vertex* u = qmf3_next_base(t);
            bool touches = qmf3_same_point(t, r) || qmf3_same_point(t, s) || qmf3_same_point(u, r) ||
                           qmf3_same_point(u, s);
            if (!touches)
                qmf3_meshsize_vertex_edge(mesher, x, t, u, 2);
            t = u;
        }
    }
}

qmf3_vertex* qmf3_meshsize_propagation(qmf3_mesher& mesher, qmf3_vertex* v)
{
    qmf3_vertex* q = qmf3_next_base(v);
    qmf3_vertex* r = qmf3_prev_base(v);
    qmf3_vertex* s = q;
    while (s != r) {
        qmf3_vertex* t = qmf3_next_base(s);
        bool own = (qmf3_same_point(s, q) && qmf3_same_point(t, r)) || (qmf3_same_point(s, r) && qmf3_same_point(t, q));
        if (!own)
            qmf3_meshsize_vertex_edge(mesher, v, s, t, 3);
        s = t;
    }
    return s;
}

void qmf3_meshsize_update_vertices(qmf3_mesher& mesher)
{
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_meshsize_update_vertices()' routine.");
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* p = &mesher.polygons[i];
        if (p->sizechanged != 1 || !p->pairlists)
            continue;
        double c = growth_of(p);
        for (bool changed = true; changed;) {
            changed = false;
            for (int32_t j = 0; j < p->npairlists; ++j) {
                qmf3_size_pair* head = p->pairlists[j];
                if (!head || head->v1->marker == 0)
                    continue;
                qmf3_vertex* v1 = head->v1;
                for (qmf3_size_pair* pair = head; pair; pair = pair->next) {
                    double limit = v1->size + c * pair->dist;
                    if (pair->v2->size - limit > eps) {
                        qmf3_set_ring_size(pair->v2, limit);
                        qmf3_set_ring_mark(pair->v2, 1);
                        if (!is_add(pair->v2))
                            changed = true;
                    }
                }
                v1->marker = 0;
            }
        }
        dump_sizes(mesher, i, "qmf3_meshsize_update_vertices");
    }
}

void qmf3_meshsize_check_add_vertices(qmf3_mesher& mesher)
{
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* p = &mesher.polygons[i];
        if (p->sizechanged != 1 || !p->subregion)
            continue;
        for (qmf3_vertex* r : base_vertices(p->subregion))
            qmf3_check_additional_vertices(mesher, r, qmf3_next_base(r), 0, 1);
    }
}

namespace {

struct placement {
    bool valid;
    double x, size;
};

placement place_between(double h1, double h2, double l, double m, double c, double e)
{
    placement tries[3] = {};
    double o = (h1 + h2 + c * l) / 2.0;
    if (m - o >= eps) {
        tries[0] = {true, (h2 - h1) / (2.0 * c) + l / 2.0, o};
        if (e > 0.0)
            tries[0] = {true, std::min(tries[0].x, 2.0 * e), std::min(o, e)};
    }
    if (m - h1 >= eps) {
        tries[1] = {true, (m - h1) / c, m};
        if (e > 0.0)
            tries[1] = {true, std::min(tries[1].x, 2.0 * e), std::min(m, e)};
    }
    if (m - h2 >= eps) {
        double x = l - (m - h2) / c;
        if (e > 0.0 && x >= 2.0 * e)
            x = 2.0 * e;
        tries[2] = {true, x, e > 0.0 ? std::min(m, e) : m};
    }
    for (const placement& t : tries)
        if (t.valid && t.size + h1 <= slack * t.x && t.size + h2 <= slack * (l - t.x))
            return t;
    return {false, 0.0, 0.0};
}

}  // namespace

qmf3_vertex* qmf3_meshsize_update_edge(qmf3_mesher& mesher, qmf3_vertex* a)
{
    qmf3_vertex* b = a->next;
    double h1 = a->size, h2 = b->size, l = qmf3_dist2d(a->point, b->point);
    const qmf3_polygon* p = a->owner->polygon;
    double m = p->meshsize, c = growth_of(p);
    if (qmf3_same_point(a, b) || (std::fabs(h1 - m) <= eps && std::fabs(h2 - m) <= eps))
        return b;
    if (slack * h2 >= h1 + c * l) {
        qmf3_set_ring_size(b, h1 + c * l);
        return b;
    }
    if (slack * h1 >= h2 + c * l) {
        qmf3_set_ring_size(a, h2 + c * l);
        return b;
    }
    if (l <= slack * (h1 + h2))
        return b;
    placement t = place_between(h1, h2, l, m, c, a->edgesize);
    if (!t.valid)
        return b;
    double r = t.x / l;
    qmf3_vertex* made = qmf3_add_size_vertex(mesher, a, a->point->u + r * (b->point->u - a->point->u),
                                             a->point->v + r * (b->point->v - a->point->v), t.size);
    if (mesher_log_level > 2)
        mesher_log("\nAdded new vertex: (%d, %d, %f, %f, %f)", made->id, qmf3_log_pointid(made), made->point->u,
                   made->point->v, t.size);
    qmf3_meshsize_vertex_edges(mesher, made);
    return a;
}

void qmf3_meshsize_update_edges(qmf3_mesher& mesher)
{
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_meshsize_update_edges()' routine.");
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* p = &mesher.polygons[i];
        if (p->sizechanged != 1 || !p->subregion)
            continue;
        qmf3_vertex* first = p->subregion->first;
        bool left = false;
        // Each step either moves on or halves a gap; a runaway walk means broken sizes.
        int64_t limit = 1000000 + 1000LL * p->subregion->numberofvertices;
        for (qmf3_vertex* a = first;;) {
            qmf3_vertex* b = qmf3_meshsize_update_edge(mesher, a);
            if (b == first && left)
                break;
            if (b != first)
                left = true;
            a = b;
            if (--limit < 0) {
                mesher_log("\n ERROR of 'qmf3_meshsize_update_edges()' routine: the walk does not end.");
                throw_mesher_status(inconsistent);
            }
        }
        for (qmf3_vertex* v : ring_vertices(p->subregion))
            if (is_add(v))
                qmf3_meshsize_propagation(mesher, v);
        dump_sizes(mesher, i, "qmf3_meshsize_update_edges");
    }
}

void qmf3_meshsize_update_meshsizes(qmf3_mesher& mesher)
{
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* p = &mesher.polygons[i];
        if (!p->subregion)
            continue;
        for (qmf3_vertex* v : ring_vertices(p->subregion))
            v->point->point->size = std::min(v->point->point->size, v->size);
    }
}

void qmf3_meshsize(qmf3_mesher& mesher)
{
    if (mesher_log_level > 1)
        mesher_log("\n\n Start 'qmf3_meshsize()' routine.");
    int32_t units = 10;
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i)
        if (mesher.polygons[i].subregion)
            units += mesher.polygons[i].subregion->numberofvertices;
    if (zqProgress_Interface* progress = mesher_progress())
        if (progress->begin_stage(units))
            terminated(mesher, false);
    qmf3_meshsize_init(mesher);
    qmf3_meshsize_parse_angles(mesher);
    qmf3_meshsize_parse_polygons(mesher);
    qmf3_meshsize_update_vertices(mesher);
    qmf3_meshsize_check_add_vertices(mesher);
    qmf3_meshsize_update_edges(mesher);
    qmf3_meshsize_check_add_vertices(mesher);
    while (qmf3_meshsize_common_edges(mesher) == 1) {
        qmf3_meshsize_update_vertices(mesher);
        qmf3_meshsize_check_add_vertices(mesher);
        if (progress_step(0))
            terminated(mesher, true);
    }
    qmf3_meshsize_update_meshsizes(mesher);
    qmf3_meshsize_sizing(mesher);
    qmf3_meshsize_free(mesher);
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_subregion* s = mesher.polygons[i].subregion;
        if (!s)
            continue;
        int32_t result = qmf3_check_subregion(s);
        if (result < 0) {
            mesher_log("\n ERROR of 'qmf3_meshsize()' routine: index of subreg = %d, nret = %d", i, result);
            throw_mesher_status(inconsistent);
        }
    }
    if (mesher_log_level >= 1) {
        mesher_log("\n\n Number of vertices after boundary sizing:");
        for (int32_t i = 0; i < mesher.numberofpolygons; ++i)
            if (mesher.polygons[i].subregion)
                mesher_log("\n   id = %d \tnvertices = %d", i, mesher.polygons[i].subregion->numberofvertices);
    }
}
