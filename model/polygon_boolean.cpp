#include "model/polygon_boolean.h"

#include "model/polygon_engine.h"
#include "units/unit_factors.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

polygon_record* working_polygon_a = nullptr;
polygon_record* working_polygon_b = nullptr;
polygon_record* boolean_result_1 = nullptr;
polygon_record* boolean_result_2 = nullptr;
polygon_record* boolean_result_3 = nullptr;
polygon_record* inner_polygon_copy = nullptr;

// The operation works on copies of the two rings cut at every point where they meet, so that
// shared stretches of outline become identical edges in both; each cut edge then lies inside,
// outside or on the other outline, and the result rings are chained from the edges a result keeps.
// Touching and collinear edges, which defeat a plain crossing walk, need no special handling.

namespace {

struct plan_point {
    double x;
    double z;
};
using ring_points = std::vector<plan_point>;

// Engine tolerances in model length units.
struct tolerances {
    double tiny;
    double small;
    double area;
};

tolerances current_tolerances()
{
    set_polygon_tolerances();
    return {poly_tol_tiny, poly_tol_small, poly_tol_area};
}

double distance(plan_point a, plan_point b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

double cross(plan_point o, plan_point a, plan_point b)
{
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

double signed_area(const ring_points& ring)
{
    double sum = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const plan_point& p = ring[i];
        const plan_point& q = ring[(i + 1) % ring.size()];
        sum += p.x * q.z - q.x * p.z;
    }
    return sum / 2.0;
}

ring_points ring_of(const polygon_record* polygon)
{
    ring_points ring;
    if (!polygon || !polygon->ring)
        return ring;
    const polygon_vertex* v = polygon->ring;
    do {
        ring.push_back({v->x, v->z});
        v = v->next;
    } while (v && v != polygon->ring && ring.size() < 1000000);
    return ring;
}

// Distance of p from the segment a-b.
double distance_to_segment(plan_point p, plan_point a, plan_point b)
{
    const double dx = b.x - a.x;
    const double dz = b.z - a.z;
    const double length2 = dx * dx + dz * dz;
    if (length2 <= 0.0)
        return distance(p, a);
    double t = ((p.x - a.x) * dx + (p.z - a.z) * dz) / length2;
    t = std::clamp(t, 0.0, 1.0);
    return distance(p, {a.x + t * dx, a.z + t * dz});
}

// Drops repeated points and points that lie on the line of their neighbours.
void clean_ring(ring_points& ring, double small)
{
    bool changed = true;
    while (changed && ring.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < ring.size() && ring.size() >= 3; ++i) {
            const plan_point& p = ring[(i + ring.size() - 1) % ring.size()];
            const plan_point& v = ring[i];
            const plan_point& n = ring[(i + 1) % ring.size()];
            const double chord = distance(p, n);
            const bool repeated = distance(v, n) < small;
            const bool straight = chord >= small && std::fabs(cross(p, v, n)) / chord < small &&
                                  (v.x - p.x) * (n.x - v.x) + (v.z - p.z) * (n.z - v.z) > 0.0;
            if (repeated || straight) {
                ring.erase(ring.begin() + (std::ptrdiff_t)i);
                changed = true;
            }
        }
    }
    if (ring.size() < 3)
        ring.clear();
}

struct cut {
    double t;
    plan_point p;
};

// Adds to each edge of `ring` the points of `other` that lie on it and the points where the edges
// of both cross inside both.
void collect_cuts(const ring_points& ring, const ring_points& other, double small,
                  std::vector<std::vector<cut>>& cuts)
{
    const size_t n = ring.size();
    const size_t m = other.size();
    for (size_t i = 0; i < n; ++i) {
        const plan_point a0 = ring[i];
        const plan_point a1 = ring[(i + 1) % n];
        const double la = distance(a0, a1);
        for (size_t j = 0; j < m; ++j) {
            const plan_point b0 = other[j];
            const plan_point b1 = other[(j + 1) % m];
            if (distance_to_segment(b0, a0, a1) < small && distance(b0, a0) >= small &&
                distance(b0, a1) >= small) {
                const double t = ((b0.x - a0.x) * (a1.x - a0.x) + (b0.z - a0.z) * (a1.z - a0.z)) /
                                 (la * la);
                cuts[i].push_back({t, b0});
            }
            const double lb = distance(b0, b1);
            const double d = (a1.x - a0.x) * (b1.z - b0.z) - (a1.z - a0.z) * (b1.x - b0.x);
            if (std::fabs(d) <= 1e-12 * la * lb)
                continue;
            const double t = ((b0.x - a0.x) * (b1.z - b0.z) - (b0.z - a0.z) * (b1.x - b0.x)) / d;
            const double u = ((b0.x - a0.x) * (a1.z - a0.z) - (b0.z - a0.z) * (a1.x - a0.x)) / d;
            if (t * la > small && (1.0 - t) * la > small && u * lb > small && (1.0 - u) * lb > small)
                cuts[i].push_back({t, {a0.x + t * (a1.x - a0.x), a0.z + t * (a1.z - a0.z)}});
        }
    }
}

ring_points cut_ring(const ring_points& ring, std::vector<std::vector<cut>>& cuts, double small)
{
    ring_points out;
    for (size_t i = 0; i < ring.size(); ++i) {
        const plan_point end = ring[(i + 1) % ring.size()];
        out.push_back(ring[i]);
        std::sort(cuts[i].begin(), cuts[i].end(), [](const cut& a, const cut& b) { return a.t < b.t; });
        for (const cut& c : cuts[i])
            if (distance(c.p, out.back()) >= small && distance(c.p, end) >= small)
                out.push_back(c.p);
    }
    return out;
}

bool inside_ring(const ring_points& ring, plan_point p)
{
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const plan_point& a = ring[i];
        const plan_point& b = ring[j];
        if ((a.z > p.z) != (b.z > p.z) && p.x < (b.x - a.x) * (p.z - a.z) / (b.z - a.z) + a.x)
            inside = !inside;
    }
    return inside;
}

enum edge_place { edge_inside, edge_outside, edge_same, edge_opposite };

struct edge {
    plan_point from;
    plan_point to;
    edge_place place;
};

// The cut edges of `ring`, each placed against the cut ring `other` and its region.
std::vector<edge> place_edges(const ring_points& ring, const ring_points& other, double small)
{
    std::vector<edge> edges;
    for (size_t i = 0; i < ring.size(); ++i) {
        edge e{ring[i], ring[(i + 1) % ring.size()], edge_outside};
        bool shared = false;
        for (size_t j = 0; j < other.size() && !shared; ++j) {
            const plan_point b0 = other[j];
            const plan_point b1 = other[(j + 1) % other.size()];
            if (distance(e.from, b0) < small && distance(e.to, b1) < small) {
                e.place = edge_same;
                shared = true;
            } else if (distance(e.from, b1) < small && distance(e.to, b0) < small) {
                e.place = edge_opposite;
                shared = true;
            }
        }
        if (!shared) {
            const plan_point mid{(e.from.x + e.to.x) / 2, (e.from.z + e.to.z) / 2};
            e.place = inside_ring(other, mid) ? edge_inside : edge_outside;
        }
        edges.push_back(e);
    }
    return edges;
}

void take_edges(const std::vector<edge>& from, edge_place place, bool reversed, std::vector<edge>& out)
{
    for (const edge& e : from)
        if (e.place == place)
            out.push_back(reversed ? edge{e.to, e.from, place} : e);
}

// Turn at `at` of the path from-at-to, negative to the right; a reversal counts as the widest
// left turn.
double turn_angle(plan_point from, plan_point at, plan_point to)
{
    const double ax = at.x - from.x, az = at.z - from.z, bx = to.x - at.x, bz = to.z - at.z;
    const double crs = ax * bz - az * bx;
    const double dot = ax * bx + az * bz;
    if (crs == 0.0 && dot < 0.0)
        return std::numbers::pi;
    return std::atan2(crs, dot);
}

// Chains edges into closed rings. Where several edges leave one point, the sharpest right turn is
// taken, which keeps clockwise patches that touch at a corner apart.
std::vector<ring_points> chain_edges(const std::vector<edge>& edges, double small)
{
    std::vector<ring_points> rings;
    std::vector<char> used(edges.size(), 0);
    for (size_t start = 0; start < edges.size(); ++start) {
        if (used[start])
            continue;
        ring_points ring{edges[start].from};
        size_t current = start;
        used[current] = 1;
        bool closed = false;
        for (size_t steps = 0; steps <= edges.size(); ++steps) {
            const edge& e = edges[current];
            if (distance(e.to, edges[start].from) < small) {
                closed = true;
                break;
            }
            ring.push_back(e.to);
            size_t best = edges.size();
            double best_turn = 10.0;
            for (size_t k = 0; k < edges.size(); ++k) {
                if (used[k] || distance(edges[k].from, e.to) >= small)
                    continue;
                const double turn = turn_angle(e.from, e.to, edges[k].to);
                if (turn < best_turn) {
                    best_turn = turn;
                    best = k;
                }
            }
            if (best == edges.size())
                break;
            current = best;
            used[current] = 1;
        }
        if (closed)
            rings.push_back(ring);
    }
    return rings;
}

polygon_record* polygon_from_ring(const ring_points& ring, const char* what)
{
    polygon_record* polygon = new_polygon(what);
    polygon_vertex* first = nullptr;
    polygon_vertex* last = nullptr;
    polygon->min_x = polygon->min_z = 1e300;
    polygon->max_x = polygon->max_z = -1e300;
    for (const plan_point& p : ring) {
        polygon_vertex* v = new_polygon_vertex(p.x, p.z, what);
        if (!first)
            first = v;
        else {
            last->next = v;
            v->previous = last;
        }
        last = v;
        polygon->min_x = std::min(polygon->min_x, p.x);
        polygon->max_x = std::max(polygon->max_x, p.x);
        polygon->min_z = std::min(polygon->min_z, p.z);
        polygon->max_z = std::max(polygon->max_z, p.z);
    }
    if (first) {
        last->next = first;
        first->previous = last;
    }
    polygon->ring = first;
    return polygon;
}

// A result list of the rings that keep a measurable area after cleaning.
polygon_record* result_list(std::vector<ring_points>& rings, const tolerances& tol)
{
    polygon_record* head = nullptr;
    polygon_record* tail = nullptr;
    for (ring_points& ring : rings) {
        clean_ring(ring, tol.small);
        if (ring.size() < 3 || std::fabs(signed_area(ring)) < tol.area)
            continue;
        polygon_record* polygon = polygon_from_ring(ring, "area node");
        if (!head)
            head = polygon;
        else {
            tail->forward = polygon;
            polygon->backward = tail;
        }
        tail = polygon;
    }
    return head;
}

// Builds one result list; returns 0, or the code of a result that came out empty.
int32_t build_result(std::vector<edge>& edges, int32_t empty_code, const tolerances& tol,
                     polygon_record** out)
{
    std::vector<ring_points> rings = chain_edges(edges, tol.small);
    *out = result_list(rings, tol);
    if (!*out)
        return empty_code;
    clean_result_polygons(out);
    return *out ? 0 : boolean_no_overlap;
}

void keep_inner_copy(const ring_points& ring)
{
    free_polygon(inner_polygon_copy);
    inner_polygon_copy = polygon_from_ring(ring, "copynodes");
}

bool boxes_apart(const polygon_record* a, const polygon_record* b, double t)
{
    return b->min_x - t > a->max_x || b->max_x + t < a->min_x || b->min_z - t > a->max_z ||
           b->max_z + t < a->min_z;
}

struct edge_counts {
    int32_t inside = 0, outside = 0, same = 0, opposite = 0;
};

edge_counts count_places(const std::vector<edge>& edges)
{
    edge_counts c;
    for (const edge& e : edges) {
        c.inside += e.place == edge_inside;
        c.outside += e.place == edge_outside;
        c.same += e.place == edge_same;
        c.opposite += e.place == edge_opposite;
    }
    return c;
}

}  // namespace

bool clean_result_polygons(polygon_record** head)
{
    const tolerances tol = current_tolerances();
    const double f = length_unit_factor > 0.0 ? length_unit_factor : 12.0;
    const double shortest = 0.2 / f;
    bool removed = false;
    polygon_record* polygon = *head;
    while (polygon) {
        polygon_record* next = polygon->forward;
        polygon_vertex* v = polygon->ring;
        for (int32_t steps = 0; v && steps < 10000 && polygon_vertex_count(polygon) > 3; ++steps) {
            if (std::hypot(v->next->x - v->x, v->next->z - v->z) < shortest) {
                polygon_vertex* drop = v->next;
                polygon_drop_vertex(polygon, drop);
                removed = true;
                continue;
            }
            v = v->next;
            if (v == polygon->ring)
                break;
        }
        if (std::fabs(signed_area(ring_of(polygon))) < tol.area) {
            if (polygon->backward)
                polygon->backward->forward = next;
            else
                *head = next;
            if (next)
                next->backward = polygon->backward;
            free_polygon(polygon);
            removed = true;
        }
        polygon = next;
    }
    return removed;
}

static int32_t discard_results(int32_t code)
{
    free_polygon_list(boolean_result_1);
    free_polygon_list(boolean_result_2);
    free_polygon_list(boolean_result_3);
    boolean_result_1 = boolean_result_2 = boolean_result_3 = nullptr;
    return code;
}

int32_t polygon_boolean(int32_t mode)
{
    const tolerances tol = current_tolerances();
    boolean_result_1 = boolean_result_2 = boolean_result_3 = nullptr;
    if (!working_polygon_a || !working_polygon_b ||
        boxes_apart(working_polygon_a, working_polygon_b, tol.tiny))
        return boolean_no_overlap;
    ring_points a = ring_of(working_polygon_a);
    ring_points b = ring_of(working_polygon_b);
    clean_ring(a, tol.small);
    clean_ring(b, tol.small);
    if (a.size() < 3 || b.size() < 3 || std::fabs(signed_area(a)) < tol.area ||
        std::fabs(signed_area(b)) < tol.area)
        return boolean_no_overlap;
    // Clockwise is the engine's orientation; a ring given the other way round is turned.
    if (signed_area(a) > 0.0)
        std::reverse(a.begin(), a.end());
    if (signed_area(b) > 0.0)
        std::reverse(b.begin(), b.end());

    std::vector<std::vector<cut>> cuts_a(a.size()), cuts_b(b.size());
    collect_cuts(a, b, tol.small, cuts_a);
    collect_cuts(b, a, tol.small, cuts_b);
    const ring_points cut_a = cut_ring(a, cuts_a, tol.small);
    const ring_points cut_b = cut_ring(b, cuts_b, tol.small);
    const std::vector<edge> edges_a = place_edges(cut_a, cut_b, tol.small);
    const std::vector<edge> edges_b = place_edges(cut_b, cut_a, tol.small);
    const edge_counts ca = count_places(edges_a);
    const edge_counts cb = count_places(edges_b);

    const bool a_within_b = ca.outside == 0 && ca.opposite == 0;
    const bool b_within_a = cb.outside == 0 && cb.opposite == 0;
    if (a_within_b && b_within_a) {
        keep_inner_copy(b);
        return boolean_identical;
    }
    if (a_within_b)
        return boolean_a_inside_b;
    if (b_within_a) {
        keep_inner_copy(b);
        return boolean_b_inside_a;
    }
    if (ca.inside == 0 && cb.inside == 0 && ca.same == 0)
        return boolean_no_overlap;

    if (mode <= 1) {
        std::vector<edge> edges;
        take_edges(edges_b, edge_outside, false, edges);
        take_edges(edges_a, edge_inside, true, edges);
        take_edges(edges_b, edge_opposite, false, edges);
        const int32_t code = build_result(edges, boolean_result_1_empty, tol, &boolean_result_1);
        if (code != 0)
            return discard_results(code);
    }
    if (mode >= 1) {
        std::vector<edge> edges;
        take_edges(edges_a, edge_inside, false, edges);
        take_edges(edges_b, edge_inside, false, edges);
        take_edges(edges_a, edge_same, false, edges);
        const int32_t code = build_result(edges, boolean_no_overlap, tol, &boolean_result_2);
        if (code != 0)
            return discard_results(code);
    }
    if (mode == 1) {
        std::vector<edge> edges;
        take_edges(edges_a, edge_outside, false, edges);
        take_edges(edges_b, edge_inside, true, edges);
        take_edges(edges_a, edge_opposite, false, edges);
        const int32_t code = build_result(edges, boolean_result_3_empty, tol, &boolean_result_3);
        if (code != 0)
            return discard_results(code);
    }
    return boolean_built;
}
