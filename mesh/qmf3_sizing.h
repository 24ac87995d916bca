// Boundary sizing: gives every boundary vertex of every polygon the edge length its quadrilaterals
// should have, limited by the target size, prescribed edge sizes, sharp corners, the local feature
// size and a bounded growth rate, then has every boundary edge divided.
#pragma once

#include <cstdint>

#include "mesh/qmf3_model.h"

void qmf3_meshsize_init(qmf3_mesher& mesher);
void qmf3_meshsize_parse_angles(qmf3_mesher& mesher);
void qmf3_meshsize_parse_polygons(qmf3_mesher& mesher);
int32_t qmf3_meshsize_vertex_vertex(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2);
qmf3_vertex* qmf3_meshsize_vertex_edge(qmf3_mesher& mesher, qmf3_vertex* v, qmf3_vertex* v1, qmf3_vertex* v2,
                                       int32_t mode);
void qmf3_meshsize_vertex_edges(qmf3_mesher& mesher, qmf3_vertex* v);
qmf3_vertex* qmf3_meshsize_propagation(qmf3_mesher& mesher, qmf3_vertex* v);
void qmf3_meshsize_update_vertices(qmf3_mesher& mesher);
void qmf3_meshsize_update_edges(qmf3_mesher& mesher);
qmf3_vertex* qmf3_meshsize_update_edge(qmf3_mesher& mesher, qmf3_vertex* a);
void qmf3_meshsize_check_add_vertices(qmf3_mesher& mesher);
void qmf3_meshsize_update_meshsizes(qmf3_mesher& mesher);
