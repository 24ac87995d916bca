// With double meshsize the splitter and the templates leave triangles and quadrilaterals whose
// every second node is a mid-node; these become three, four or six quadrilaterals here.
#include "mesh/qmf3_closure.h"
#include "mesh/qmf3_closure_ops.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_stages.h"
#include "mesh/quad_mesher_log.h"

namespace {

constexpr double pi = 3.14159265358979323846;

void three_quads_of_triangle(qmf3_mesher& mesher, qmf3_subregion* loop, double size)
{
    if (mesher_log_level > 1)
        mesher_log("\n Divide subreg onto three quads.");
    qmf3_vertex* m0 = loop->first->next;
    qmf3_vertex* m1 = closure_step(m0, 2);
    qmf3_vertex* m2 = closure_step(m0, -2);
    double u, v;
    qmf3_incentre(m0->point, m1->point, m2->point, &u, &v);
    closure_path_result path = closure_path(mesher, m0, closure_new_point(mesher, loop, u, v, size), m1,
                                            qmf3_vertex_division);
    closure_cut(mesher, path.at_a, m2);
}

void four_quads(qmf3_mesher& mesher, qmf3_subregion* loop)
{
    if (mesher_log_level > 1)
        mesher_log("\n Divide quad into four quads.");
    qmf3_vertex* m0 = loop->first->next;
    closure_cut(mesher, m0, closure_step(m0, 4));
    qmf3_vertex* x = qmf3_split_edge_midpoint(mesher, m0);
    qmf3_vertex* x_copy = x->link;
    closure_cut(mesher, x, closure_step(x, 3));
    closure_cut(mesher, x_copy, closure_step(x_copy, 3));
}

// A triangle of 6 nodes starting at the mid-node x: centroid, path to the next mid-node, cut to the last.
void centroid_three(qmf3_mesher& mesher, qmf3_vertex* x, double size)
{
    qmf3_vertex* far = closure_step(x, 3);
    qmf3_plane_point* p = closure_new_point(mesher, x->owner, (2.0 * x->point->u + far->point->u) / 3.0,
                                            (2.0 * x->point->v + far->point->v) / 3.0, size);
    closure_path_result path = closure_path(mesher, x, p, closure_step(x, 2), qmf3_vertex_division);
    closure_cut(mesher, path.at_a, closure_step(x, -2));
}

void six_quads(qmf3_mesher& mesher, qmf3_vertex* corner, double size)
{
    if (mesher_log_level > 1)
        mesher_log("\n Degenerated quad, divide it into six quads.");
    closure_cut(mesher, corner, closure_step(corner, 4));
    qmf3_vertex* copy = corner->link;
    qmf3_split_edge_midpoint(mesher, corner);
    qmf3_vertex* other = copy->next;
    centroid_three(mesher, corner->next, size);
    centroid_three(mesher, other, size);
}

void decompose(qmf3_mesher& mesher, qmf3_subregion* loop)
{
    closure_first_at_corner(loop);
    double size = closure_mean_size(loop);
    closure_corners k;
    closure_survey(loop, 2, 0, k);
    int32_t w = closure_largest(k, 0);
    if (mesher_log_level > 1) {
        mesher_log("\nsubreg %d, nvers = %d (by points):", loop->id, loop->numberofvertices);
        closure_log_loop(loop);
    }
    if (loop->numberofvertices == 6)
        three_quads_of_triangle(mesher, loop, size);
    else if (k.angle[w] <= pi - qmf3_flat_tolerance)
        four_quads(mesher, loop);
    else
        six_quads(mesher, k.c[w], size);
}

}  // namespace

void qmf3_decomposition_dm(qmf3_mesher& mesher)
{
    if (mesher_log_level > 1)
        mesher_log("\n Start 'qmf3_decomposition_dm()' routine.\n");
    qmf3_pool& pool = mesher.pools[qmf3_pool_working_subregions];
    qmf3_pool_walk_start(pool);
    while (void* item = qmf3_pool_walk(pool)) {
        qmf3_subregion* loop = static_cast<qmf3_subregion*>(item);
        if (loop->numberofvertices == 6 || loop->numberofvertices == 8)
            decompose(mesher, loop);
    }
}
