// Turns boundary sizes into nodes: sizes on edges shared by several polygons are made equal, the
// size carriers on each edge are cleaned up, and every edge is divided into an even number of
// segments so that every ring can be filled with quadrilaterals.
#pragma once

#include <cstdint>

#include "mesh/qmf3_model.h"

constexpr int32_t qmf3_vertex_division_node = 0x220;
constexpr int32_t qmf3_marker_divided = -10;

// Ring navigation shared by sizing and division.
bool qmf3_same_point(const qmf3_vertex* a, const qmf3_vertex* b);
qmf3_vertex* qmf3_next_base(qmf3_vertex* v);
qmf3_vertex* qmf3_prev_base(qmf3_vertex* v);
// The other side of the stretch a..b (a bridge or a joint): first the copy at b, then the copy at
// a. False when the stretch has no second side.
bool qmf3_twin_chain(qmf3_vertex* a, qmf3_vertex* b, qmf3_vertex** at_b, qmf3_vertex** at_a);
// The record at v's point that carries the input edge of w (the edge that ended at v); null when
// the chain ends at v.
qmf3_vertex* qmf3_continuation(const qmf3_vertex* w, qmf3_vertex* v);
void qmf3_insert_after(qmf3_vertex* after, qmf3_vertex* v);
void qmf3_unlink_vertex(qmf3_vertex* v);
// A new ADD vertex at plane (u, v) between a and a->next, with its copy on the stretch's other
// side when there is one. Its new point carries size.
qmf3_vertex* qmf3_add_size_vertex(qmf3_mesher& mesher, qmf3_vertex* a, double u, double v, double size);
// The same on an existing plane point.
qmf3_vertex* qmf3_add_vertex_on_point(qmf3_mesher& mesher, qmf3_vertex* a, qmf3_plane_point* pp, double size);

void qmf3_set_ring_size(qmf3_vertex* v, double h);
void qmf3_set_ring_mark(qmf3_vertex* v, int32_t m);

void qmf3_init_point(qmf3_point& point);
void qmf3_init_plane_point(qmf3_plane_point& point);
void qmf3_init_vertex(qmf3_vertex& vertex);

int32_t qmf3_meshsize_common_edges(qmf3_mesher& mesher);
int32_t qmf3_meshsize_common_edge(qmf3_mesher& mesher, qmf3_vertex* curver1, qmf3_vertex* curver2,
                                  qmf3_vertex** next1, qmf3_vertex** next2, int32_t same);
void qmf3_check_additional_vertices(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2, int32_t addvertices,
                                    int32_t mode);
void qmf3_estimate_divided_edge(qmf3_vertex* v1, qmf3_vertex* v2, int32_t checkparity, double* ne, int32_t* n);
int32_t qmf3_divide_edge(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2, int32_t checkparity, int32_t tag);
void qmf3_meshsize_sizing(qmf3_mesher& mesher);
void qmf3_meshsize_merge_edges(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2, qmf3_vertex* v3,
                               qmf3_vertex* v4);
