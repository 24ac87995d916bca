// Building blocks shared by the closure templates and the double-meshsize decomposition: made
// points, cuts, paths through an interior point, the star, and the corner survey of a loop.
#pragma once

#include <cstdint>

#include "mesh/qmf3_model.h"

constexpr double qmf3_flat_tolerance = 0.17;  // a corner within this of pi counts as straight

// A loop of the mesher: the working pool, state 4, the polygon of `like`.
qmf3_subregion* closure_new_loop(qmf3_mesher& mesher, const qmf3_subregion* like, int32_t convex);
// Walks the ring from first, sets every node's owner and the count; throws when it never closes.
void closure_recount(qmf3_subregion* loop);
// A made point at (u, v) of the loop's plane with the given mesh size.
qmf3_plane_point* closure_new_point(qmf3_mesher& mesher, const qmf3_subregion* loop, double u, double v,
                                    double size);
// The node `steps` places along next (negative: along prev).
qmf3_vertex* closure_step(qmf3_vertex* v, int32_t steps);
// Nodes of one loop from a to b along next, both counted.
int32_t closure_span(const qmf3_vertex* a, const qmf3_vertex* b);
double closure_mean_size(const qmf3_subregion* loop);

// Cut of a's loop along a-b into a new loop; returns the new loop (the ring through b).
qmf3_subregion* closure_cut(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_vertex* b);

struct closure_path_result {
    qmf3_vertex* at_a;  // the node on P in the ring through a
    qmf3_vertex* at_b;  // the node on P in the ring through b
    qmf3_subregion* made;
};
// Path a-P-b: the ring through a keeps a's loop, the ring through b becomes a new loop.
closure_path_result closure_path(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_plane_point* p, qmf3_vertex* b,
                                 int32_t type);

// Joins the point p to the five mid-nodes of a 10-node loop whose first node is a corner.
void closure_star(qmf3_mesher& mesher, qmf3_subregion* loop, qmf3_plane_point* p);

// Corners of a loop from its first node, every `step` nodes, with their angles sorted ascending.
struct closure_corners {
    int32_t n;
    int32_t step;
    qmf3_vertex* c[6];
    double angle[6];
    int32_t order[6];  // corner indices by angle ascending
    int32_t flat;      // corners with a straight angle
};
void closure_survey(const qmf3_subregion* loop, int32_t step, int32_t store_angle, closure_corners& out);
bool closure_is_flat(double angle);
// Index of the corner i places after corner k.
inline int32_t closure_add(const closure_corners& k, int32_t corner, int32_t i)
{
    return ((corner + i) % k.n + k.n) % k.n;
}
// The i-th largest angle's corner index (0: the largest).
inline int32_t closure_largest(const closure_corners& k, int32_t i) { return k.order[k.n - 1 - i]; }
// Moves a loop's first node forward past mid-nodes.
void closure_first_at_corner(qmf3_subregion* loop);
void closure_log_loop(const qmf3_subregion* loop);
