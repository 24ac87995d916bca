#include "mesh/qmf3_subregions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_stages.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr int32_t inconsistency_status = -10002;

bool same_place(const qmf3_vertex* a, const qmf3_vertex* b)
{
    return a->point == b->point || (a->point->point && a->point->point == b->point->point);
}

bool on_input_point(const qmf3_vertex* v) { return (v->type & qmf3_vertex_on_input_point) != 0; }

// The boundary edge of the subregion that joins the points of a and b, either way round.
qmf3_edge* edge_between(const qmf3_subregion* subregion, const qmf3_vertex* a, const qmf3_vertex* b)
{
    for (qmf3_edge* e = subregion->edges; e; e = e->next)
        if ((same_place(e->v1, a) && same_place(e->v2, b)) || (same_place(e->v1, b) && same_place(e->v2, a)))
            return e;
    return nullptr;
}

void log_ring(const qmf3_subregion* subregion)
{
    const qmf3_vertex* v = subregion->first;
    for (int32_t i = 0; v && i < subregion->numberofvertices; ++i, v = v->next)
        mesher_log("- %d ", v->point->point ? v->point->point->pointid : -1);
}

// Adds copy to the circular chain of copies of vertex.
void join_link(qmf3_vertex* vertex, qmf3_vertex* copy)
{
    if (!vertex->link) {
        vertex->link = copy;
        copy->link = vertex;
        return;
    }
    copy->link = vertex->link;
    vertex->link = copy;
}

// Takes vertex out of its chain of copies; a chain of one is no chain.
void leave_link(qmf3_vertex* vertex)
{
    if (!vertex->link)
        return;
    qmf3_vertex* before = vertex;
    while (before->link != vertex)
        before = before->link;
    before->link = vertex->link;
    if (before->link == before)
        before->link = nullptr;
    vertex->link = nullptr;
}

qmf3_vertex* copy_of(qmf3_mesher& mesher, const qmf3_vertex* source)
{
    qmf3_vertex* copy = qmf3_new_vertex(mesher);
    copy->type = source->type;
    copy->marker = source->marker;
    copy->point = source->point;
    copy->owner = source->owner;
    return copy;
}

void insert_after(qmf3_vertex* at, qmf3_vertex* vertex)
{
    vertex->prev = at;
    vertex->next = at->next;
    at->next->prev = vertex;
    at->next = vertex;
}

bool in_loop_of(const qmf3_vertex* start, const qmf3_vertex* wanted, int32_t limit)
{
    const qmf3_vertex* v = start;
    for (int32_t i = 0; v && i <= limit; ++i) {
        if (v == wanted)
            return true;
        v = v->next;
        if (v == start)
            return false;
    }
    return false;
}

// ---------------------------------------------------------------- tracing the boundary loops

struct wedge_table {
    std::vector<qmf3_vertex*> points;                // one original vertex per point
    std::vector<std::vector<int32_t>> neighbours;    // neighbour points, counter-clockwise
    std::vector<std::vector<qmf3_vertex*>> arrival;  // copy at the point per arriving neighbour
};

int32_t index_of(const wedge_table& table, const qmf3_vertex* v)
{
    for (size_t i = 0; i < table.points.size(); ++i)
        if (same_place(table.points[i], v))
            return static_cast<int32_t>(i);
    return -1;
}

double direction(const qmf3_vertex* from, const qmf3_vertex* to)
{
    return std::atan2(to->point->v - from->point->v, to->point->u - from->point->u);
}

// Every edge is run both ways and each run continues, at its end point, along the next edge
// clockwise from the way back: the loops are the faces on the left of the runs. Each visit of a
// point by a loop is its own copy of the point's vertex; copies of one point are linked.
void trace_loops(qmf3_mesher& mesher, qmf3_subregion* subregion, wedge_table& t)
{
    size_t n = t.points.size();
    t.neighbours.assign(n, {});
    for (qmf3_edge* e = subregion->edges; e; e = e->next) {
        int32_t a = index_of(t, e->v1), b = index_of(t, e->v2);
        if (a < 0 || b < 0 || a == b)
            continue;
        t.neighbours[a].push_back(b);
        t.neighbours[b].push_back(a);
    }
    for (size_t i = 0; i < n; ++i) {
        qmf3_vertex* centre = t.points[i];
        std::sort(t.neighbours[i].begin(), t.neighbours[i].end(), [&](int32_t x, int32_t y) {
            return direction(centre, t.points[x]) < direction(centre, t.points[y]);
        });
        t.arrival.push_back(std::vector<qmf3_vertex*>(t.neighbours[i].size(), nullptr));
        centre->marker = static_cast<int32_t>(t.neighbours[i].size());
    }
    // The copy that stands at point b having arrived from a.
    auto copy_at = [&](int32_t b, int32_t slot) -> qmf3_vertex* {
        qmf3_vertex*& copy = t.arrival[b][slot];
        if (!copy) {
            bool first_use = true;
            for (qmf3_vertex* other : t.arrival[b])
                if (other)
                    first_use = false;
            copy = first_use ? t.points[b] : copy_of(mesher, t.points[b]);
            if (!first_use) {
                ++subregion->numberofvertices;
                join_link(t.points[b], copy);
            }
        }
        return copy;
    };
    auto slot_of = [&](int32_t at, int32_t neighbour) {
        const std::vector<int32_t>& list = t.neighbours[at];
        return static_cast<int32_t>(std::find(list.begin(), list.end(), neighbour) - list.begin());
    };
    for (size_t b = 0; b < n; ++b) {
        for (size_t s = 0; s < t.neighbours[b].size(); ++s) {
            int32_t a = t.neighbours[b][s];
            qmf3_vertex* here = copy_at(static_cast<int32_t>(b), static_cast<int32_t>(s));
            const std::vector<int32_t>& around = t.neighbours[b];
            int32_t c = around[(s + around.size() - 1) % around.size()];
            qmf3_vertex* there = copy_at(c, slot_of(c, static_cast<int32_t>(b)));
            here->next = there;
            there->prev = here;
            (void)a;
        }
    }
}

// 1 when the loop through start runs a one-sided edge against its side.
bool loop_runs_against_side(const qmf3_subregion* subregion, qmf3_vertex* start)
{
    qmf3_vertex* v = start;
    do {
        qmf3_edge* e = edge_between(subregion, v, v->next);
        if (e && (e->side == 1 || e->side == 2)) {
            bool forward = same_place(e->v1, v);
            if ((e->side == 1) != forward)
                return true;
        }
        v = v->next;
    } while (v != start);
    return false;
}

void drop_loop(qmf3_mesher& mesher, qmf3_subregion* subregion, qmf3_vertex* start)
{
    std::vector<qmf3_vertex*> loop;
    qmf3_vertex* v = start;
    do {
        loop.push_back(v);
        v = v->next;
    } while (v != start);
    for (qmf3_vertex* dropped : loop) {
        for (qmf3_vertex* c = dropped->link; c && c != dropped; c = c->link)
            c->marker = -1;
        leave_link(dropped);
        --subregion->numberofvertices;
        qmf3_free_vertex(mesher, dropped);
    }
}

// Two loops that meet at a point become one: the point is visited twice and the place is kept
// as a connection vertex for the splitter.
void splice_at(qmf3_mesher& mesher, qmf3_vertex* w, qmf3_vertex* copy)
{
    qmf3_polygon* polygon = w->owner->polygon;
    qmf3_vertex* connection = qmf3_new_vertex(mesher);
    connection->type = qmf3_vertex_connection;
    connection->point = w->point;
    connection->prev = w;
    connection->link = copy;
    connection->next = polygon->stickvertexlist;
    polygon->stickvertexlist = connection;
    std::swap(w->next, copy->next);
    w->next->prev = w;
    copy->next->prev = copy;
    w->marker = copy->marker;
    leave_link(copy);
}

void check_ring(const qmf3_subregion* subregion, const quadmesher_input* input)
{
    const qmf3_vertex* v = subregion->first;
    int32_t count = 0;
    do {
        const int32_t pointid = v->point->point ? v->point->point->pointid : -1;
        if (v->ownerid < 0 || v->ownerid >= input->edge_count) {
            mesher_log("\n Error in 'qmf3_make_single_connected_subregions()' routine:\ncurver: type = %d, pointid = "
                       "%d, ownerid = %d.",
                       v->type, pointid, v->ownerid);
            throw_mesher_status(inconsistency_status);
        }
        const quadmesher_edge& edge = input->edges[v->ownerid];
        if (v->type != qmf3_vertex_on_input_point || (edge.first_point != pointid && edge.second_point != pointid)) {
            mesher_log("\n Error in 'qmf3_make_single_connected_subregions()' routine:\ncurver: type = %d, pointid = "
                       "%d, ownerid = %d, edge->ip1 = %d, edge->ip2 = %d.",
                       v->type, pointid, v->ownerid, edge.first_point, edge.second_point);
            throw_mesher_status(inconsistency_status);
        }
        ++count;
        v = v->next;
    } while (v != subregion->first && count <= subregion->numberofvertices);
    if (count != subregion->numberofvertices) {
        mesher_log("\n Error in 'qmf3_make_single_connected_subregions()' routine:\nnvertices = %d, "
                   "cursubreg->numberofvertices = %d.",
                   count, subregion->numberofvertices);
        throw_mesher_status(inconsistency_status);
    }
}

void make_ring(qmf3_mesher& mesher, qmf3_subregion* subregion, const quadmesher_input* input)
{
    wedge_table table;
    for (qmf3_vertex* v = subregion->first; v; v = v->next)
        table.points.push_back(v);
    for (qmf3_vertex* v : table.points) {
        v->marker = 0;
        v->link = nullptr;
        v->owner = subregion;
    }
    if (table.points.size() == 1) {
        qmf3_vertex* only = table.points[0];
        only->next = only->prev = only;
        return;
    }
    trace_loops(mesher, subregion, table);
    // Loops that run a one-sided edge against its side lie outside the polygon.
    std::vector<qmf3_vertex*> starts;
    std::vector<qmf3_vertex*> all;
    for (size_t i = 0; i < table.arrival.size(); ++i)
        for (qmf3_vertex* v : table.arrival[i])
            if (v)
                all.push_back(v);
    std::vector<char> seen;
    for (qmf3_vertex* v : all) {
        bool known = false;
        for (qmf3_vertex* s : starts)
            if (in_loop_of(s, v, subregion->numberofvertices))
                known = true;
        if (!known)
            starts.push_back(v);
    }
    std::vector<qmf3_vertex*> kept;
    for (qmf3_vertex* s : starts) {
        if (loop_runs_against_side(subregion, s))
            drop_loop(mesher, subregion, s);
        else
            kept.push_back(s);
    }
    if (kept.empty()) {
        mesher_log("\n Error in 'qmf3_make_single_connected_subregions()' routine:\nnvertices = %d, "
                   "cursubreg->numberofvertices = %d.",
                   0, subregion->numberofvertices);
        throw_mesher_status(inconsistency_status);
    }
    subregion->first = kept[0];
    // The loops left meet at shared points: splice them into one ring there.
    bool spliced = true;
    while (spliced) {
        spliced = false;
        qmf3_vertex* w = subregion->first;
        do {
            for (qmf3_vertex* c = w->link; c && c != w; c = c->link) {
                if (!in_loop_of(w, c, subregion->numberofvertices)) {
                    splice_at(mesher, w, c);
                    spliced = true;
                    break;
                }
            }
            w = w->next;
        } while (!spliced && w != subregion->first);
    }
    qmf3_vertex* v = subregion->first;
    do {
        qmf3_edge* e = edge_between(subregion, v, v->next);
        if (e) {
            v->ownerid = e->ownerid;
            e->v1 = v;
            e->v2 = v->next;
        }
        v = v->next;
    } while (v != subregion->first);
    check_ring(subregion, input);
}

template <typename F>
void for_each_boundary(qmf3_mesher& mesher, const qmf3_polygon* polygon, F f)
{
    std::vector<qmf3_subregion*> list;
    qmf3_pool& pool = mesher.pools[qmf3_pool_boundary_subregions];
    qmf3_pool_walk_start(pool);
    while (qmf3_subregion* s = qmf3_pool_walk_owned(pool, polygon))
        list.push_back(s);
    for (qmf3_subregion* s : list)
        f(s);
}

template <typename F>
void for_each_ring_vertex(qmf3_subregion* subregion, F f)
{
    qmf3_vertex* v = subregion->first;
    for (int32_t i = 0; v && i < subregion->numberofvertices; ++i) {
        qmf3_vertex* next = v->next;
        f(v);
        v = next;
    }
}

// ---------------------------------------------------------------- common edges

void list_common_edge(qmf3_mesher& mesher, const quadmesher_input* input, int32_t edge, int32_t sharing)
{
    const quadmesher_edge& source = input->edges[edge];
    if (mesher_log_level >= 2)
        mesher_log("\n edge: id = %d, p1 = %d, p2 = %d is common for %d polygons:", edge, source.first_point,
                   source.second_point, sharing);
    qmf3_edge* first_entry = nullptr;
    qmf3_edge* last_entry = nullptr;
    int32_t answered = 0;
    for (int32_t i = 0; i < mesher.numberofpolygons && answered < sharing; ++i) {
        bool found = false;
        for_each_boundary(mesher, &mesher.polygons[i], [&](qmf3_subregion* s) {
            for_each_ring_vertex(s, [&](qmf3_vertex* v) {
                if (v->ownerid != edge || !v->next->point->point)
                    return;
                int32_t a = v->point->point->pointid, b = v->next->point->point->pointid;
                bool closes = (a == source.first_point && b == source.second_point) ||
                              (a == source.second_point && b == source.first_point);
                if (!closes)
                    return;
                qmf3_edge* entry = qmf3_new_edge(mesher);
                entry->v1 = v;
                entry->v2 = v->next;
                entry->ownerid = edge;
                entry->size = source.size;
                entry->next = mesher.commonedges;
                mesher.commonedges = entry;
                v->comedge = entry;
                if (!last_entry)
                    last_entry = entry;
                first_entry = entry;
                found = true;
                if (mesher_log_level >= 2)
                    mesher_log(" %d,", i);
            });
        });
        if (found)
            ++answered;
    }
    if (first_entry)
        last_entry->twin = first_entry;  // entries were pushed at the head: next runs them in a chain
    for (qmf3_edge* e = first_entry; e && e != last_entry; e = e->next)
        e->twin = e->next;
}

int32_t point_of(const qmf3_vertex* v) { return v->point->point ? v->point->point->pointid : -1; }

void check_twins(const qmf3_mesher& mesher, const std::vector<int32_t>& sharing)
{
    bool faulty = false;
    for (qmf3_edge* e = mesher.commonedges; e; e = e->next) {
        if (e->marker)
            continue;
        std::vector<const qmf3_polygon*> polygons;
        qmf3_edge* t = e;
        do {
            t->marker = 1;
            int32_t a1 = point_of(e->v1), a2 = point_of(e->v2), b1 = point_of(t->v1), b2 = point_of(t->v2);
            bool same = t->ownerid == e->ownerid && ((a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1));
            if (!same) {
                mesher_log("\n Error of common edges list: \n seg1: ownerid = %d, ip1 = %d, ip2 = %d\n seg2: ownerid "
                           "= %d, ip1 = %d, ip2 = %d",
                           e->ownerid, a1, a2, t->ownerid, b1, b2);
                faulty = true;
            }
            const qmf3_polygon* p = t->v1->owner->polygon;
            if (std::find(polygons.begin(), polygons.end(), p) == polygons.end())
                polygons.push_back(p);
            t = t->twin;
        } while (t && t != e);
        int32_t found = static_cast<int32_t>(polygons.size());
        if (found != sharing[static_cast<size_t>(e->ownerid)]) {
            mesher_log("\n Error of common edges list: \n for edge->ownerid = %d number of sheared polygons = %d, but "
                       "number of founded twins = %d",
                       e->ownerid, sharing[static_cast<size_t>(e->ownerid)], found);
            faulty = true;
        }
    }
    for (qmf3_edge* e = mesher.commonedges; e; e = e->next)
        e->marker = 0;
    if (faulty)
        throw_mesher_status(inconsistency_status);
}

}  // namespace

void qmf3_make_single_connected_subregions(qmf3_mesher& mesher, const quadmesher_input* input)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_make_single_connected_subregions()' routine.\n");
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i)
        for_each_boundary(mesher, &mesher.polygons[i], [&](qmf3_subregion* s) { make_ring(mesher, s, input); });
}

void qmf3_make_common_edges_list(qmf3_mesher& mesher, const quadmesher_input* input)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_make_common_edges_list()' routine.\n");
    mesher.commonedges = nullptr;
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i)
        for_each_boundary(mesher, &mesher.polygons[i],
                          [&](qmf3_subregion* s) { for_each_ring_vertex(s, [](qmf3_vertex* v) { v->comedge = nullptr; }); });
    if (mesher.numberofpolygons <= 1) {
        if (mesher_log_level >= 2)
            mesher_log("\nThere is no one common edge.");
        return;
    }
    std::vector<int32_t> sharing(static_cast<size_t>(std::max(input->edge_count, 1)), 0);
    std::vector<int32_t> last_polygon(sharing.size(), -1);
    for (int32_t i = 0; i < input->polygon_count; ++i) {
        const quadmesher_polygon& polygon = input->polygons[i];
        for (int32_t k = 0; k < polygon.entry_count; ++k) {
            int32_t e = polygon.entries[k].edge;
            if (e < 0 || e >= input->edge_count || last_polygon[static_cast<size_t>(e)] == i)
                continue;
            last_polygon[static_cast<size_t>(e)] = i;
            ++sharing[static_cast<size_t>(e)];
        }
    }
    for (int32_t e = 0; e < input->edge_count; ++e)
        if (sharing[static_cast<size_t>(e)] > 1)
            list_common_edge(mesher, input, e, sharing[static_cast<size_t>(e)]);
    check_twins(mesher, sharing);
}

// ---------------------------------------------------------------- joining holes

namespace {

struct place_search {
    qmf3_close_subregions& close;
    qmf3_plane_point foot{};
    bool has_foot = false;

    void offer(double dist, qmf3_vertex* ov1, qmf3_vertex* ov2, qmf3_vertex* cv1, qmf3_vertex* cv2,
               const double* at = nullptr)
    {
        if (close.dist - dist < qmf3_epsilon)
            return;
        close.dist = dist;
        close.ov1 = ov1;
        close.ov2 = ov2;
        close.cv1 = cv1;
        close.cv2 = cv2;
        has_foot = at != nullptr;
        if (at) {
            foot.u = at[0];
            foot.v = at[1];
        }
    }
};

// Among the copies of vertex, the one whose interior angle holds target.
qmf3_vertex* copy_facing(qmf3_vertex* vertex, const qmf3_plane_point* target)
{
    if (!vertex->link)
        return vertex;
    qmf3_vertex* c = vertex;
    do {
        if (c->next != c && qmf3_in_cone(c->point, c->prev->point, c->next->point, target) == 1)
            return c;
        c = c->link;
    } while (c && c != vertex);
    return vertex;
}

void search_pair(place_search& s, qmf3_vertex* f, qmf3_vertex* m)
{
    double foot[2], d;
    s.offer(qmf3_dist2d(f->point, m->point), f, nullptr, m, nullptr);
    qmf3_vertex* e = f->next;
    if (e && e != f && qmf3_orientation(f->point, e->point, m->point) == -1) {
        int32_t r = qmf3_project_to_segment(m->point, f->point, e->point, foot, &d);
        if (r == 0)
            s.offer(d, f, e, m, nullptr, foot);
        else
            s.offer(d, r == 1 ? f : e, nullptr, m, nullptr);
    }
    qmf3_vertex* w = m->next;
    if (w && w != m && qmf3_orientation(m->point, w->point, f->point) == -1) {
        int32_t r = qmf3_project_to_segment(f->point, m->point, w->point, foot, &d);
        if (r == 0)
            s.offer(d, f, nullptr, m, w, foot);
        else
            s.offer(d, f, nullptr, r == 1 ? m : w, nullptr);
    }
}

int32_t id_or_none(const qmf3_vertex* v) { return v ? point_of(v) : -1; }

}  // namespace

void qmf3_two_subreg_mindist(qmf3_close_subregions& close, qmf3_vertex* from, qmf3_vertex* to)
{
    if (mesher_log_level >= 3)
        mesher_log("\n Start 'qmf3_two_subreg_mindist()' routine.\n Input: polygon = %d, outer subreg id = %d, inner "
                   "subreg id = %d, dist = %f, ver1->point = %d, ver2->point = %d",
                   close.outer->polygon && close.outer->polygon->input ? close.outer->polygon->input->index : -1,
                   close.outer->id, close.inner->id, close.dist, id_or_none(from), id_or_none(to));
    if (!from || from == to) {
        from = close.outer->first;
        to = nullptr;
    }
    place_search s{close};
    qmf3_vertex* f = from;
    for (int32_t i = 0; i < close.outer->numberofvertices; ++i) {
        qmf3_vertex* m = close.inner->first;
        for (int32_t j = 0; j < close.inner->numberofvertices; ++j, m = m->next)
            search_pair(s, f, m);
        f = f->next;
        if (f == to || f == from)
            break;
    }
    if (close.ov1 && !close.ov2) {
        qmf3_plane_point* target = s.has_foot ? &s.foot : close.cv1->point;
        close.ov1 = copy_facing(close.ov1, target);
    }
    if (close.cv1 && !close.cv2) {
        qmf3_plane_point* target = s.has_foot ? &s.foot : close.ov1->point;
        close.cv1 = copy_facing(close.cv1, target);
    }
    if (mesher_log_level >= 3)
        mesher_log("\n Close points have been found: closesubregs->ov1 = %d, closesubregs->ov2 = %d, "
                   "closesubregs->cv1 = %d, closesubregs->cv2 = %d, mindist = %f",
                   id_or_none(close.ov1), id_or_none(close.ov2), id_or_none(close.cv1), id_or_none(close.cv2),
                   close.dist);
}

double qmf3_vertex_lfs(qmf3_vertex* vertex, qmf3_plane_point* close_point)
{
    qmf3_subregion* ring = vertex->owner;
    if (mesher_log_level >= 3)
        mesher_log("\n\n Start 'qmf3_vertex_lfs()' routine.\n Input: v = %d, subreg = %d", point_of(vertex), ring->id);
    double best = ring->polygon ? ring->polygon->diagonal : 1e300;
    const qmf3_plane_point* nearest = nullptr;
    auto consider = [&](double d, const qmf3_plane_point* p) {
        if (d < best) {
            best = d;
            nearest = p;
        }
    };
    qmf3_vertex* c = vertex;
    do {
        consider(qmf3_dist2d(c->point, c->next->point), c->next->point);
        consider(qmf3_dist2d(c->point, c->prev->point), c->prev->point);
        c = c->link;
    } while (c && c != vertex);

    qmf3_plane_point foot_point{};
    qmf3_vertex probe{};
    qmf3_vertex* h = ring->first;
    for (int32_t i = 0; i < ring->numberofvertices; ++i, h = h->next) {
        qmf3_vertex* g = h->next;
        if ((h->type & qmf3_vertex_added_by_sizing) || same_place(h, vertex) || same_place(g, vertex))
            continue;
        if (qmf3_orientation(h->point, g->point, vertex->point) != -1)
            continue;
        if (qmf3_orientation(vertex->point, vertex->next->point, h->point) == -1 &&
            !qmf3_segment_blocked(ring, vertex, h, 1))
            consider(qmf3_dist2d(vertex->point, h->point), h->point);
        double foot[2], d;
        if (qmf3_project_to_segment(vertex->point, h->point, g->point, foot, &d) != 0)
            continue;
        foot_point.u = foot[0];
        foot_point.v = foot[1];
        foot_point.point = nullptr;
        if (qmf3_orientation(vertex->point, vertex->next->point, &foot_point) != -1)
            continue;
        // A stand-in vertex at the foot, spliced in only while the chord test runs.
        probe = qmf3_vertex{};
        probe.type = qmf3_vertex_inserted_on_edge;
        probe.point = &foot_point;
        probe.owner = ring;
        insert_after(h, &probe);
        ++ring->numberofvertices;
        bool blocked = qmf3_segment_blocked(ring, vertex, &probe, 1) != 0;
        h->next = g;
        g->prev = h;
        --ring->numberofvertices;
        if (!blocked && d < best) {
            best = d;
            nearest = nullptr;
            if (close_point)
                *close_point = foot_point;
        }
    }
    if (close_point && nearest)
        *close_point = *nearest;
    if (mesher_log_level >= 3)
        mesher_log("\n lfs = %f, close point = (%d, %.2f, %.2f, %.2f)", best,
                   close_point && close_point->point ? close_point->point->pointid : -1,
                   close_point ? close_point->u : 0.0, close_point ? close_point->v : 0.0, 0.0);
    return best;
}

void qmf3_get_fixed_edge(qmf3_vertex* vertex, qmf3_vertex** first, qmf3_vertex** next)
{
    *first = *next = nullptr;
    if (vertex->ownerid < 0)
        return;
    int32_t limit = vertex->owner->numberofvertices + 1;
    qmf3_vertex* v1 = vertex;
    for (int32_t i = 0; !on_input_point(v1) && i < limit; ++i)
        v1 = v1->prev;
    if (v1->ownerid != vertex->ownerid) {
        qmf3_vertex* c = v1->link;
        while (c && c != v1 && c->ownerid != vertex->ownerid)
            c = c->link;
        if (c && c->ownerid == vertex->ownerid)
            v1 = c;
    }
    qmf3_vertex* v2 = v1->next;
    for (int32_t i = 0; !on_input_point(v2) && i < limit; ++i)
        v2 = v2->next;
    if (v1->ownerid != vertex->ownerid || v2->prev->ownerid != vertex->ownerid) {
        mesher_log("\n ERROR in getting fixed edge.\n v = (%d, %d, %d, %d, %f, %f, %f), v1 = (%d, %d, %d, %d, %f, %f, "
                   "%f), v2 = (%d, %d, %d, %d, %f, %f, %f)",
                   vertex->id, vertex->type, vertex->ownerid, point_of(vertex), vertex->point->u, vertex->point->v,
                   vertex->edgesize, v1->id, v1->type, v1->ownerid, point_of(v1), v1->point->u, v1->point->v,
                   v1->edgesize, v2->id, v2->type, v2->ownerid, point_of(v2), v2->point->u, v2->point->v, v2->edgesize);
        throw_mesher_status(inconsistency_status);
    }
    *first = v1;
    *next = v2;
}

namespace {

// A new vertex of type 4 on point between a and a->next, carrying a's input edge.
qmf3_vertex* put_between(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_plane_point* point)
{
    qmf3_vertex* v = qmf3_new_vertex(mesher);
    v->type = qmf3_vertex_inserted_on_edge;
    v->ownerid = a->ownerid;
    v->point = point;
    v->owner = a->owner;
    insert_after(a, v);
    ++a->owner->numberofvertices;
    return v;
}

// The ring vertex that runs from b's point to a's point, when the edge a->b is run both ways.
qmf3_vertex* opposite_run(qmf3_vertex* a, qmf3_vertex* b)
{
    qmf3_vertex* x = a->owner->first;
    for (int32_t i = 0; i < a->owner->numberofvertices; ++i, x = x->next)
        if (x != a && same_place(x, b) && same_place(x->next, a))
            return x;
    return nullptr;
}

// Puts point on the edge a->a.next and, on a line run both ways, on its other run as a linked copy.
qmf3_vertex* split_edge(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_plane_point* point, qmf3_vertex** second)
{
    qmf3_vertex* b = a->next;
    qmf3_vertex* other = opposite_run(a, b);
    qmf3_vertex* v = put_between(mesher, a, point);
    *second = nullptr;
    if (other) {
        *second = put_between(mesher, other, point);
        join_link(v, *second);
    }
    return v;
}

}  // namespace

void qmf3_update_common_edges(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2, qmf3_vertex* v)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_update_common_edges()' routine.\n Input: v1 = (%d, %.2f, %.2f, %.2f), v2 = (%d, "
                   "%.2f, %.2f, %.2f), v = (%d, %.2f, %.2f, %.2f)",
                   point_of(v1), v1->point->u, v1->point->v, 0.0, point_of(v2), v2->point->u, v2->point->v, 0.0,
                   point_of(v), v->point->u, v->point->v, 0.0);
    qmf3_edge* comedge = v1->comedge;
    if (!comedge || comedge->v1 != v1 || comedge->v2 != v2) {
        mesher_log("\n Error input in 'qmf3_update_common_edges()' routine:\ncomedge = %p, comedge->v1 = %p, v1 = %p, "
                   "comedge->v2 = %p, v2 = %p.",
                   static_cast<void*>(comedge), comedge ? static_cast<void*>(comedge->v1) : nullptr,
                   static_cast<void*>(v1), comedge ? static_cast<void*>(comedge->v2) : nullptr, static_cast<void*>(v2));
        throw_mesher_status(inconsistency_status);
    }
    std::vector<qmf3_subregion*> done{v1->owner};
    for (qmf3_edge* twin = comedge->twin; twin && twin != comedge; twin = twin->twin) {
        qmf3_subregion* ring = twin->v1->owner;
        if (std::find(done.begin(), done.end(), ring) != done.end())
            continue;
        done.push_back(ring);
        qmf3_vertex* start = twin->v1;
        qmf3_vertex* end = twin->v2;
        int32_t a1 = point_of(v1), a2 = point_of(v2), b1 = point_of(start), b2 = point_of(end);
        if (!((a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1))) {
            mesher_log("\n Error in 'qmf3_update_common_edges()' routine: vertices do not fit\nvprev = %d, vnext = %d, "
                       "newvprev = %d, newvnext = %d.",
                       a1, a2, b1, b2);
            throw_mesher_status(inconsistency_status);
        }
        qmf3_plane_point* point = qmf3_new_plane_point(mesher);
        point->point = v->point->point;
        qmf3_to_plane(ring->polygon, v->point->point, point);
        // The stretch of the twin's run into which the new point falls.
        qmf3_vertex* a = start;
        double along = qmf3_dist2d(start->point, point);
        while (a->next != end && qmf3_dist2d(start->point, a->next->point) < along)
            a = a->next;
        qmf3_vertex* second = nullptr;
        qmf3_vertex* made = split_edge(mesher, a, point, &second);
        made->edgesize = start->edgesize;
        if (second)
            second->edgesize = start->edgesize;
        if (mesher_log_level >= 2) {
            mesher_log("\nsubreg %d after updating common edge (by points) ", ring->id);
            log_ring(ring);
        }
    }
}

void qmf3_merge_two_subregions(qmf3_mesher& mesher, qmf3_vertex* p, qmf3_vertex* q)
{
    qmf3_subregion* outer = p->owner;
    qmf3_subregion* hole = q->owner;
    qmf3_vertex* after = p->next;
    qmf3_vertex* p_copy = copy_of(mesher, p);
    p_copy->owner = outer;
    p_copy->ownerid = p->ownerid;
    p_copy->edgesize = p->edgesize;
    p_copy->comedge = p->comedge;
    if (p_copy->comedge)
        p_copy->comedge->v1 = p_copy;
    p->comedge = nullptr;
    p->ownerid = -1;
    p->edgesize = -1.0;
    join_link(p, p_copy);
    int32_t joined = hole->numberofvertices;
    if (q->next == q) {
        q->ownerid = -1;
        p->next = q;
        q->prev = p;
        q->next = p_copy;
        p_copy->prev = q;
    } else {
        qmf3_vertex* q_copy = copy_of(mesher, q);
        q_copy->owner = outer;
        if (on_input_point(q)) {
            qmf3_vertex* x = q->prev;
            for (int32_t i = 0; !on_input_point(x) && i < joined; ++i)
                x = x->prev;
            if (x->comedge && x->comedge->v2 == q)
                x->comedge->v2 = q_copy;
        }
        join_link(q, q_copy);
        qmf3_vertex* last = q->prev;
        p->next = q;
        q->prev = p;
        last->next = q_copy;
        q_copy->prev = last;
        q_copy->next = p_copy;
        p_copy->prev = q_copy;
    }
    p_copy->next = after;
    after->prev = p_copy;
    qmf3_vertex* v = q;
    for (int32_t i = 0; i < joined + 1; ++i, v = v->next)
        v->owner = outer;
    p_copy->owner = outer;
    outer->numberofvertices += joined == 1 ? 2 : joined + 2;
    hole->numberofvertices = 0;
    hole->first = nullptr;
}

// ---------------------------------------------------------------- the merging stage

namespace {

struct hole_places {
    std::vector<qmf3_close_subregions> places;
    std::vector<int32_t> waiting;  // indices into places, nearest first
};

void log_place(const char* text, const qmf3_close_subregions& c, int32_t polygon)
{
    if (mesher_log_level < 2)
        return;
    if (polygon >= 0)
        mesher_log(text, polygon, c.outer->id, c.inner->id, c.dist, id_or_none(c.ov1), id_or_none(c.ov2),
                   id_or_none(c.cv1), id_or_none(c.cv2));
    else
        mesher_log(text, c.outer->id, c.inner->id, c.dist, id_or_none(c.ov1), id_or_none(c.ov2), id_or_none(c.cv1),
                   id_or_none(c.cv2));
}

void search_whole_ring(qmf3_close_subregions& c)
{
    c.ov1 = c.ov2 = c.cv1 = c.cv2 = nullptr;
    c.dist = c.outer->polygon->diagonal + 1.0;
    qmf3_two_subreg_mindist(c, nullptr, nullptr);
}

void sort_waiting(hole_places& holes)
{
    std::vector<double> keys;
    for (int32_t i : holes.waiting)
        keys.push_back(holes.places[static_cast<size_t>(i)].dist);
    qmf3_sort_by_distance(static_cast<int32_t>(keys.size()), keys.data(), holes.waiting.data());
}

// Where the bridge of a hole starts and ends; a new vertex is put on an edge when neither end of
// that edge is close enough to serve.
void choose_connection(qmf3_mesher& mesher, qmf3_close_subregions& c, qmf3_vertex** p, qmf3_vertex** q)
{
    *p = c.ov1;
    *q = c.cv1;
    if (!c.ov2 && !c.cv2)
        return;
    bool on_outer = c.ov2 != nullptr;
    qmf3_vertex* a = on_outer ? c.ov1 : c.cv1;
    qmf3_vertex* b = on_outer ? c.ov2 : c.cv2;
    qmf3_vertex* across = on_outer ? c.cv1 : c.ov1;
    double foot[2], gap;
    qmf3_project_to_segment(across->point, a->point, b->point, foot, &gap);
    qmf3_plane_point at{};
    at.u = foot[0];
    at.v = foot[1];
    double u = qmf3_dist2d(a->point, &at);
    double d = qmf3_dist2d(a->point, b->point) - u;
    const qmf3_polygon* polygon = c.outer->polygon;
    auto close_enough = [&](qmf3_vertex* end, double s) {
        return gap / std::sqrt(3.0) - s >= qmf3_epsilon && polygon->meshsize - s >= qmf3_epsilon &&
               qmf3_vertex_lfs(end, nullptr) / polygon->gradient - s >= qmf3_epsilon;
    };
    qmf3_vertex* chosen = nullptr;
    if (u <= qmf3_epsilon)
        chosen = a;
    else if (d <= qmf3_epsilon)
        chosen = b;
    else if (u <= d && close_enough(a, u))
        chosen = a;
    else if (d <= u && close_enough(b, d))
        chosen = b;
    if (!chosen) {
        qmf3_point* point = qmf3_new_point(mesher);
        point->size = -1.0;
        point->inputid = -1;
        qmf3_plane_point* plane = qmf3_new_plane_point(mesher);
        plane->u = at.u;
        plane->v = at.v;
        plane->point = point;
        qmf3_to_global(a->owner->polygon, plane, point);
        qmf3_vertex* second = nullptr;
        chosen = split_edge(mesher, a, plane, &second);
        qmf3_vertex *first_fixed, *next_fixed;
        qmf3_get_fixed_edge(chosen, &first_fixed, &next_fixed);
        if (first_fixed && first_fixed->comedge)
            qmf3_update_common_edges(mesher, first_fixed, next_fixed, chosen);
    }
    if (on_outer)
        *p = chosen;
    else
        *q = chosen;
}

void join_hole(qmf3_mesher& mesher, hole_places& holes, int32_t index)
{
    qmf3_close_subregions& c = holes.places[static_cast<size_t>(index)];
    qmf3_subregion* outer = c.outer;
    qmf3_subregion* hole = c.inner;
    qmf3_vertex *p, *q;
    choose_connection(mesher, c, &p, &q);
    if (mesher_log_level >= 2)
        mesher_log("\n Merge two subreg by points:\nsubreg1 = %d, connv1 = (%d, %.2f, %.2f, %.2f), subreg2 = %d, "
                   "connv2 = (%d, %.2f, %.2f, %.2f)",
                   outer->id, point_of(p), p->point->u, p->point->v, 0.0, hole->id, point_of(q), q->point->u,
                   q->point->v, 0.0);
    qmf3_merge_two_subregions(mesher, p, q);
    if (mesher_log_level >= 2) {
        mesher_log("\nsubreg %d after merging (by points) ", outer->id);
        log_ring(outer);
    }
    // Rings changed here and, through shared edges, in other polygons: search the waiting holes
    // again over their whole outline.
    for (int32_t w : holes.waiting) {
        qmf3_close_subregions& other = holes.places[static_cast<size_t>(w)];
        search_whole_ring(other);
        log_place("\n Recomputed mindist between outer subreg %d and inner subreg %d: dist = %f, ov1 = %d, ov2 = %d, "
                  "cv1 = %d, cv2 = %d",
                  other, -1);
    }
    sort_waiting(holes);
}

qmf3_subregion* pick_outer(qmf3_mesher& mesher, qmf3_polygon* polygon, std::vector<qmf3_subregion*>& inner)
{
    qmf3_subregion* outer = nullptr;
    double widest = -1.0;
    std::vector<qmf3_subregion*> all;
    for_each_boundary(mesher, polygon, [&](qmf3_subregion* s) {
        all.push_back(s);
        double d = qmf3_enclosing_diameter(s);
        if (d > widest) {
            widest = d;
            outer = s;
        }
    });
    for (qmf3_subregion* s : all)
        if (s != outer)
            inner.push_back(s);
    return outer;
}

void make_working_subregion(qmf3_mesher& mesher, qmf3_polygon* polygon)
{
    qmf3_subregion* source = polygon->subregion;
    if (!source)
        return;
    qmf3_subregion* working = qmf3_new_subregion(mesher, qmf3_pool_working_subregions);
    int32_t id = working->id;
    *working = *source;
    working->id = id;
    working->state = 0;
    for_each_ring_vertex(working, [&](qmf3_vertex* v) { v->owner = working; });
    polygon->subregion = working;
}

}  // namespace

void qmf3_merge_subregions(qmf3_mesher& mesher)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_merge_subregions()' routine.\n");
    if (qmf3_common_edges_check(mesher) < 0) {
        mesher_log("\n ERROR: Incorrect common edges before mergings.\n");
        throw_mesher_status(inconsistency_status);
    }
    hole_places holes;
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* polygon = &mesher.polygons[i];
        std::vector<qmf3_subregion*> inner;
        polygon->subregion = pick_outer(mesher, polygon, inner);
        if (mesher_log_level >= 2) {
            mesher_log("\n Polygon %d has the following %d subregions before merging", i,
                       static_cast<int32_t>(inner.size()) + (polygon->subregion ? 1 : 0));
            auto show = [](qmf3_subregion* s) {
                mesher_log("\nsubreg %d (by points) ", s->id);
                log_ring(s);
            };
            if (polygon->subregion)
                show(polygon->subregion);
            for (qmf3_subregion* s : inner)
                show(s);
        }
        for (qmf3_subregion* s : inner) {
            qmf3_close_subregions c{};
            c.outer = polygon->subregion;
            c.inner = s;
            c.dist = polygon->diagonal;
            qmf3_two_subreg_mindist(c, nullptr, nullptr);
            log_place("\n Polygon %d: mindist between outer subreg %d and inner subreg %d: dist = %f, ov1 = %d, ov2 = "
                      "%d, cv1 = %d, cv2 = %d",
                      c, i);
            if (!c.ov1 || !c.cv1)
                search_whole_ring(c);  // nothing beat the diagonal: take the nearest place anyway
            holes.waiting.push_back(static_cast<int32_t>(holes.places.size()));
            holes.places.push_back(c);
        }
    }
    sort_waiting(holes);
    while (!holes.waiting.empty()) {
        int32_t next = holes.waiting.front();
        holes.waiting.erase(holes.waiting.begin());
        join_hole(mesher, holes, next);
    }
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i)
        make_working_subregion(mesher, &mesher.polygons[i]);
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        const qmf3_subregion* s = mesher.polygons[i].subregion;
        if (s && qmf3_check_subregion(s) < 0) {
            mesher_log("\n ERROR: Incorrect single-connected subregion after mergings.\n polygon = %d", i);
            throw_mesher_status(inconsistency_status);
        }
    }
    if (qmf3_common_edges_check(mesher) < 0) {
        mesher_log("\n ERROR: Incorrect common edges after mergings.\n");
        throw_mesher_status(inconsistency_status);
    }
    if (mesher_log_level >= 2)
        for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
            mesher_log("\n polygon %d is presented by following single-connected subregion:\n", i);
            if (mesher.polygons[i].subregion)
                log_ring(mesher.polygons[i].subregion);
        }
}

void qmf3_assign_edge_sizes(qmf3_mesher& mesher, const quadmesher_input* input)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_assign_edge_sizes()' routine.");
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_polygon* polygon = &mesher.polygons[i];
        if (!polygon->subregion)
            continue;
        for_each_ring_vertex(polygon->subregion, [&](qmf3_vertex* v) {
            double size = v->ownerid >= 0 && v->ownerid < input->edge_count ? input->edges[v->ownerid].size : -1.0;
            v->edgesize = size > 0.0 && size < polygon->meshsize ? size : -1.0;
        });
    }
}

void qmf3_compute_angles(qmf3_mesher& mesher)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_compute_angles()' routine.");
    constexpr double pi = 3.14159265358979323846;
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        qmf3_subregion* s = mesher.polygons[i].subregion;
        if (!s)
            continue;
        double largest = 0.0;
        for_each_ring_vertex(s, [&](qmf3_vertex* v) {
            v->angle = qmf3_angle(v->point, v->next->point, v->prev->point);
            largest = std::max(largest, v->angle);
        });
        s->convex = largest <= pi ? 1 : 0;
    }
}
