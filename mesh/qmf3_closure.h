// Closing the small loops the splitter leaves: fixed templates of cuts, mid-nodes and interior
// points that turn loops of 6 (or, with double meshsize, 8, 10 and 12) nodes into quadrilaterals.
#pragma once

#include <cstdint>

#include "mesh/qmf3_model.h"

// Bit of qmf3_vertex::type on a mid-node of a double-meshsize loop, and the types of made nodes.
constexpr int32_t qmf3_vertex_mid_node = 0x200;
constexpr int32_t qmf3_vertex_division = 0x20;
constexpr int32_t qmf3_vertex_path = 0x80;

// Cuts S along a-b: S keeps the ring a -> b' -> ... and T takes the ring b -> a' -> ...
void divide_subregion(qmf3_mesher& mesher, qmf3_subregion* s, qmf3_subregion* t, qmf3_vertex* a, qmf3_vertex* b);
// Puts a mid-node on the edge leaving a and on its copy across the cut that a just began.
qmf3_vertex* qmf3_split_edge_midpoint(qmf3_mesher& mesher, qmf3_vertex* a);
// The next (previous) node, or the next but one with double meshsize.
qmf3_vertex* qmf3_next_node(qmf3_vertex* v);
qmf3_vertex* qmf3_prev_node(qmf3_vertex* v);

void qmf3_six_node_closure(qmf3_mesher& mesher, qmf3_subregion* subregion);
void qmf3_five_node_closure_dm(qmf3_mesher& mesher, qmf3_subregion* subregion);
void qmf3_six_node_closure_dm(qmf3_mesher& mesher, qmf3_subregion* subregion);
