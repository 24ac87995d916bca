// The closure templates that the splitter applies to its last small loops.
#include <cmath>

#include "mesh/qmf3_closure.h"
#include "mesh/qmf3_closure_ops.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/quad_mesher_log.h"

namespace {

constexpr double pi = 3.14159265358979323846;

void log_start(const char* name, const qmf3_subregion* loop)
{
    if (mesher_log_level <= 1)
        return;
    mesher_log("\n\n Start '%s()' routine.\n Input: subreg = %d, nvers = %d", name, loop->id, loop->numberofvertices);
    mesher_log("\nsubreg (by points):");
    closure_log_loop(loop);
}

void log_case(const char* text)
{
    if (mesher_log_level > 1)
        mesher_log("%s", text);
}

struct corner_mean {
    double u, v;
    double size_sum;  // sum of the corners' point sizes
};

corner_mean mean_of(const closure_corners& k)
{
    corner_mean m{0.0, 0.0, 0.0};
    for (int32_t i = 0; i < k.n; ++i) {
        m.u += k.c[i]->point->u / k.n;
        m.v += k.c[i]->point->v / k.n;
        m.size_sum += k.c[i]->point->point->size;
    }
    return m;
}

// (2 a + b) / 3: the centroid of a triangle whose side midpoint a lies opposite corner b.
qmf3_plane_point* third_point(qmf3_mesher& mesher, const qmf3_subregion* loop, const qmf3_vertex* a,
                              const qmf3_vertex* b, double size)
{
    return closure_new_point(mesher, loop, (2.0 * a->point->u + b->point->u) / 3.0,
                             (2.0 * a->point->v + b->point->v) / 3.0, size);
}

int32_t distance(const closure_corners& k, int32_t from, int32_t to) { return ((to - from) % k.n + k.n) % k.n; }
bool opposite(const closure_corners& k, int32_t a, int32_t b) { return distance(k, a, b) == 3; }

// ---- six nodes, no double meshsize ----

double mean_point_size(const qmf3_subregion* loop) { return closure_mean_size(loop); }

// Path a-P-b, then the cut from P to the corner opposite in the loop through a.
void three_around(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_plane_point* p, qmf3_vertex* b, qmf3_vertex* far,
                  int32_t type)
{
    closure_path_result path = closure_path(mesher, a, p, b, type);
    closure_cut(mesher, path.at_a, far);
}

void two_point_template(qmf3_mesher& mesher, const closure_corners& k, int32_t x0, double size)
{
    qmf3_vertex* c0 = k.c[x0];
    qmf3_vertex* c1 = k.c[closure_add(k, x0, 1)];
    qmf3_vertex* c3 = k.c[closure_add(k, x0, 3)];
    qmf3_vertex* c4 = k.c[closure_add(k, x0, 4)];
    double m1u = 0.5 * (c0->point->u + c4->point->u), m1v = 0.5 * (c0->point->v + c4->point->v);
    double m2u = 0.5 * (c1->point->u + c3->point->u), m2v = 0.5 * (c1->point->v + c3->point->v);
    const qmf3_subregion* loop = c0->owner;
    qmf3_plane_point* p1 = closure_new_point(mesher, loop, (5 * m1u + m2u) / 6, (5 * m1v + m2v) / 6, size);
    qmf3_plane_point* p2 = closure_new_point(mesher, loop, (5 * m2u + m1u) / 6, (5 * m2v + m1v) / 6, size);
    closure_path_result first = closure_path(mesher, c0, p1, c4, qmf3_vertex_path);
    closure_path_result second = closure_path(mesher, c1, p2, c3, qmf3_vertex_path);
    closure_cut(mesher, second.at_a, first.at_b);
}

// The first pair (x, x + 1) among the candidates, tested in order.
int32_t first_adjacent(const closure_corners& k, const int32_t pairs[6][2])
{
    for (int32_t i = 0; i < 5; ++i)
        if (distance(k, pairs[i][0], pairs[i][1]) == 1)
            return pairs[i][0];
    return pairs[5][0];
}

void three_flat(qmf3_mesher& mesher, const closure_corners& k, int32_t w, int32_t w1, int32_t w2, double size,
                bool double_mesh);

}  // namespace

void qmf3_six_node_closure(qmf3_mesher& mesher, qmf3_subregion* subregion)
{
    log_start("qmf3_six_node_closure", subregion);
    closure_corners k;
    closure_survey(subregion, 1, 0, k);
    corner_mean c = mean_of(k);
    double size = mean_point_size(subregion);
    int32_t w = closure_largest(k, 0);
    double largest = k.angle[w];
    qmf3_vertex* top = k.c[w];
    if (largest > pi + qmf3_flat_tolerance) {
        closure_cut(mesher, top, k.c[closure_add(k, w, 3)]);
        return;
    }
    if (largest < pi - qmf3_flat_tolerance || k.flat == 1) {
        log_case(largest < pi - qmf3_flat_tolerance ? "\n Subregion is convex."
                                                     : "\n Convex six-node loop with ONE 180 interior angle.");
        qmf3_vertex* across = k.c[closure_add(k, w, 3)];
        double meshsize = subregion->polygon ? subregion->polygon->meshsize : 0.0;
        if (qmf3_dist2d(top->point, across->point) < 1.7 * meshsize) {
            closure_cut(mesher, top, across);
            return;
        }
        qmf3_plane_point* p = closure_new_point(mesher, subregion, c.u, c.v, size);
        three_around(mesher, top, p, k.c[closure_add(k, w, 2)], k.c[closure_add(k, w, -2)], qmf3_vertex_path);
        return;
    }
    int32_t w1 = closure_largest(k, 1);
    if (k.flat == 2) {
        log_case("\n Convex six-node loop with TWO 180 interior angles.");
        int32_t d = distance(k, w, w1);
        if (d == 3) {
            closure_cut(mesher, top, k.c[w1]);
        } else if (d == 2 || d == 4) {
            int32_t a = d == 2 ? w : w1;
            int32_t b = closure_add(k, a, 2);
            qmf3_plane_point* p = closure_new_point(mesher, subregion, c.u, c.v, size);
            three_around(mesher, k.c[a], p, k.c[b], k.c[closure_add(k, b, 2)], qmf3_vertex_path);
        } else {
            two_point_template(mesher, k, d == 1 ? w : w1, size);
        }
        return;
    }
    if (k.flat == 3 || k.flat == 4) {
        log_case("\n Convex six-node loop with THREE 180 interior angles.");
        three_flat(mesher, k, w, w1, closure_largest(k, 2), size, false);
    }
}

namespace {

void cut_with_mid(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_vertex* b)
{
    closure_cut(mesher, a, b);
    qmf3_split_edge_midpoint(mesher, a);
}

// Double meshsize: the flat pair (f, f + 1) gets 6-node loops at both ends and an 8-node loop between.
void end_triangles(qmf3_mesher& mesher, const closure_corners& k, int32_t f)
{
    int32_t g = closure_add(k, f, 1);
    qmf3_vertex* vf = k.c[f];
    qmf3_vertex* vg = k.c[g];
    closure_cut(mesher, vg, k.c[closure_add(k, g, 2)]);
    closure_cut(mesher, vf, k.c[closure_add(k, f, -2)]);
    qmf3_split_edge_midpoint(mesher, vg);
    qmf3_split_edge_midpoint(mesher, vf);
}

// Double meshsize: path a-P-b, cut P-d in the loop through a, mid-nodes after P, a and b.
void three_eights(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_plane_point* p, qmf3_vertex* b, qmf3_vertex* d)
{
    closure_path_result path = closure_path(mesher, a, p, b, qmf3_vertex_division);
    closure_cut(mesher, path.at_a, d);
    qmf3_split_edge_midpoint(mesher, path.at_a);
    qmf3_split_edge_midpoint(mesher, a);
    qmf3_split_edge_midpoint(mesher, b);
}

void three_flat(qmf3_mesher& mesher, const closure_corners& k, int32_t w, int32_t w1, int32_t w2, double size,
                bool double_mesh)
{
    int32_t flats[3] = {w, w1, w2};
    bool any_opposite = opposite(k, w, w1) || opposite(k, w, w2) || opposite(k, w1, w2);
    if (any_opposite) {
        const int32_t pairs[6][2] = {{w, w1}, {w, w2}, {w1, w2}, {w1, w}, {w2, w1}, {w2, w}};
        int32_t x0 = first_adjacent(k, pairs);
        if (double_mesh)
            end_triangles(mesher, k, x0);
        else
            two_point_template(mesher, k, x0, size);
        return;
    }
    bool alternate = distance(k, w, w1) % 2 == 0 && distance(k, w, w2) % 2 == 0;
    qmf3_vertex* top = k.c[w];
    if (alternate) {
        qmf3_plane_point* p = third_point(mesher, top->owner, top, k.c[closure_add(k, w, 3)], size);
        if (double_mesh)
            three_eights(mesher, top, p, k.c[closure_add(k, w, 2)], k.c[closure_add(k, w, -2)]);
        else
            three_around(mesher, top, p, k.c[closure_add(k, w, 2)], k.c[closure_add(k, w, -2)], qmf3_vertex_path);
        return;
    }
    // Three in a row: the middle one is the one next to both others.
    int32_t middle = w;
    for (int32_t m : flats) {
        int32_t near = 0;
        for (int32_t o : flats)
            if (o != m && (distance(k, m, o) == 1 || distance(k, o, m) == 1))
                ++near;
        if (near == 2)
            middle = m;
    }
    qmf3_vertex* from = k.c[middle];
    if (double_mesh)
        cut_with_mid(mesher, from, k.c[closure_add(k, middle, 3)]);
    else
        closure_cut(mesher, from, k.c[closure_add(k, middle, 3)]);
}

}  // namespace

void qmf3_five_node_closure_dm(qmf3_mesher& mesher, qmf3_subregion* subregion)
{
    log_start("qmf3_five_node_closure_dm", subregion);
    closure_first_at_corner(subregion);
    closure_corners k;
    closure_survey(subregion, 2, 1, k);
    corner_mean mean = mean_of(k);
    double size = mean.size_sum / 10.0;
    int32_t w = closure_largest(k, 0);
    double largest = k.angle[w];
    qmf3_vertex* c[5];
    double angle[5];
    for (int32_t i = 0; i < 5; ++i) {
        c[i] = k.c[closure_add(k, w, i)];
        angle[i] = k.angle[closure_add(k, w, i)];
    }
    if (largest > pi + qmf3_flat_tolerance || largest < pi - qmf3_flat_tolerance || k.flat == 1) {
        log_case("\n Concave or convex five-node loop with ONE 180 interior angle.");
        if (angle[0] <= pi + qmf3_flat_tolerance && angle[2] <= 2.0 * pi / 3.0 && angle[3] <= 2.0 * pi / 3.0) {
            qmf3_vertex* m0 = c[0]->next;
            qmf3_vertex* m2 = c[2]->next;
            qmf3_vertex* m4 = c[4]->next;
            cut_with_mid(mesher, m2, m4);
            closure_cut(mesher, m2, m0);
            qmf3_vertex* m0_copy = m2->next;  // the cut's copy of m0 follows m2
            qmf3_split_edge_midpoint(mesher, m2);
            qmf3_vertex* a = closure_step(m0_copy, 2);
            closure_cut(mesher, a, closure_step(a, 3));
            qmf3_vertex* b = m4->next;
            closure_cut(mesher, b, closure_step(b, 3));
            // Mark the corners of the triangle left around c0 for the decomposition.
            qmf3_vertex* v = c[0];
            for (int32_t i = 0; i < 6; ++i, v = v->next) {
                if (i % 2 == 0)
                    v->type |= qmf3_vertex_mid_node;
                else
                    v->type &= ~qmf3_vertex_mid_node;
            }
        } else {
            qmf3_vertex* x = angle[3] > angle[2] ? c[3] : c[2];
            cut_with_mid(mesher, c[0], x);
        }
        return;
    }
    int32_t w1 = closure_largest(k, 1);
    int32_t w2 = closure_largest(k, 2);
    if (k.flat == 2) {
        log_case("\n Convex five-node loop with TWO 180 interior angles.");
        int32_t d = distance(k, w, w1);
        if (d == 1 || d == 4) {
            int32_t f = d == 1 ? w : w1;
            int32_t g = closure_add(k, f, 1);
            qmf3_vertex* vf = k.c[f];
            qmf3_vertex* vg = k.c[g];
            qmf3_vertex* vg2 = k.c[closure_add(k, g, 2)];
            qmf3_plane_point* p = closure_new_point(mesher, subregion, mean.u, mean.v, size);
            closure_path_result path = closure_path(mesher, vg, p, vg2, qmf3_vertex_division);
            closure_cut(mesher, path.at_a, vf);
            qmf3_split_edge_midpoint(mesher, path.at_a);
            qmf3_split_edge_midpoint(mesher, vg);
            qmf3_split_edge_midpoint(mesher, vg2);
        } else {
            cut_with_mid(mesher, k.c[w], k.c[w1]);
        }
        return;
    }
    if (k.flat == 3) {
        int32_t a = w1, b = w;
        if (distance(k, w2, w1) == 3)
            a = w2, b = w1;
        else if (distance(k, w2, w) == 3)
            a = w2, b = w;
        cut_with_mid(mesher, k.c[a], k.c[b]);
    }
}

void qmf3_six_node_closure_dm(qmf3_mesher& mesher, qmf3_subregion* subregion)
{
    log_start("qmf3_six_node_closure_dm", subregion);
    closure_first_at_corner(subregion);
    closure_corners k;
    closure_survey(subregion, 2, 0, k);
    corner_mean mean = mean_of(k);
    double size = mean.size_sum / 12.0;
    int32_t w = closure_largest(k, 0);
    double largest = k.angle[w];
    qmf3_vertex* top = k.c[w];
    if (largest > pi + qmf3_flat_tolerance || largest < pi - qmf3_flat_tolerance || k.flat == 1) {
        log_case(largest > pi + qmf3_flat_tolerance   ? "\n Subregion is concave."
                 : largest < pi - qmf3_flat_tolerance ? "\n Subregion is convex."
                                                      : "\n Convex six-node loop with ONE 180 interior angle.");
        cut_with_mid(mesher, top, k.c[closure_add(k, w, 3)]);
        return;
    }
    int32_t w1 = closure_largest(k, 1);
    int32_t w2 = closure_largest(k, 2);
    if (k.flat == 2) {
        log_case("\n Convex six-node loop with TWO 180 interior angles.");
        int32_t d = distance(k, w, w1);
        if (d == 3) {
            cut_with_mid(mesher, top, k.c[w1]);
        } else if (d == 1 || d == 5) {
            end_triangles(mesher, k, d == 1 ? w : w1);
        } else {
            int32_t a = d == 2 ? w : w1;
            int32_t b = closure_add(k, a, 2);
            int32_t c1 = closure_add(k, a, 1);
            int32_t dd = closure_add(k, b, 2);
            qmf3_vertex* b1 = k.c[closure_add(k, b, 1)];
            qmf3_vertex* vd = k.c[dd];
            bool star = k.angle[dd] < 2.0 * pi / 3.0 && b1->ownerid >= 0 && vd->ownerid >= 0;
            if (!star && k.angle[c1] > pi / 3.0) {
                qmf3_plane_point* p = closure_new_point(mesher, subregion, mean.u, mean.v, size);
                three_eights(mesher, k.c[a], p, k.c[b], vd);
                return;
            }
            cut_with_mid(mesher, k.c[a], k.c[b]);
            qmf3_subregion* rest = k.c[a]->owner;
            closure_corners five;
            closure_survey(rest, 2, 0, five);
            corner_mean centre = mean_of(five);
            closure_star(mesher, rest, closure_new_point(mesher, rest, centre.u, centre.v, size));
        }
        return;
    }
    if (k.flat == 3) {
        log_case("\n Convex six-node loop with THREE 180 interior angles.");
        three_flat(mesher, k, w, w1, w2, size, true);
        return;
    }
    if (k.flat == 4) {
        int32_t w3 = closure_largest(k, 3);
        const int32_t pairs[6][2] = {{w3, w2}, {w3, w1}, {w3, w}, {w2, w1}, {w2, w}, {w1, w}};
        int32_t chosen = 5;  // (W', W) when no earlier pair is opposite
        for (int32_t i = 4; i >= 0; --i)
            if (opposite(k, pairs[i][0], pairs[i][1]))
                chosen = i;
        cut_with_mid(mesher, k.c[pairs[chosen][0]], k.c[pairs[chosen][1]]);
    }
}
