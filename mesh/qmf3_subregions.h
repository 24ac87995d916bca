// Turns each polygon's boundary groups into one single-connected counter-clockwise ring: rings
// are traced, edges shared between polygons are listed, and holes are bridged to their outline.
#pragma once

#include <cstdint>

#include "mesh/qmf3_model.h"

// Fills close with the nearest place between its outer ring (vertices from..to, to excluded;
// the whole ring when both are null or equal) and its hole ring. close.dist is the bound to beat.
void qmf3_two_subreg_mindist(qmf3_close_subregions& close, qmf3_vertex* from, qmf3_vertex* to);
// Distance from vertex to the nearest visible part of its ring other than its own edges.
double qmf3_vertex_lfs(qmf3_vertex* vertex, qmf3_plane_point* close_point);
// Joins the ring of q (a hole) into the ring of p by a bridge p->q ... q'->p'.
void qmf3_merge_two_subregions(qmf3_mesher& mesher, qmf3_vertex* p, qmf3_vertex* q);
// v was put between v1 and v2 on a shared edge: puts the same point on every twin of that edge.
void qmf3_update_common_edges(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2, qmf3_vertex* v);
// The vertices on input points that bound the input edge under vertex; both null without one.
void qmf3_get_fixed_edge(qmf3_vertex* vertex, qmf3_vertex** first, qmf3_vertex** next);
