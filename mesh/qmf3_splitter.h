// The splitter: cuts every sized polygon ring into small even subregions along chosen lines, then
// closes the six-node ones with templates. Each failure throws the mesher's inconsistency status.
#pragma once

#include <cstdint>

#include "mesh/qmf3_model.h"

// Bits of qmf3_vertex::type used while splitting.
constexpr int32_t qmf3_vertex_free_node = 0x200;  // a division node no splitting line ends at yet
constexpr int32_t qmf3_vertex_node = 0x20;        // a division node

// Largest node count (halved with double mesh size) a leaf may keep.
int32_t qmf3_split_limit();
// Node count compared against the limit.
int32_t qmf3_split_count(const qmf3_subregion* subregion);

qmf3_tree_element* qmf3_next_leaf_to_split(qmf3_tree_element* leaf);
qmf3_subregion* qmf3_stick_vertices(qmf3_mesher& mesher, qmf3_polygon* polygon, qmf3_subregion* added,
                                    qmf3_vertex** v1, qmf3_vertex** v2);
void qmf3_find_splitter_line(qmf3_mesher& mesher, qmf3_subregion* subregion, qmf3_vertex** v1, qmf3_vertex** v2);
void qmf3_compute_visible_vertices(qmf3_vertex* v);
double qmf3_structuring_index(const qmf3_vertex* v, double angle);
double qmf3_node_placement_error(qmf3_mesher& mesher, qmf3_vertex* v1, qmf3_vertex* v2);
int32_t qmf3_check_splitter(const qmf3_vertex* v1, const qmf3_vertex* v2);
double qmf3_angle_deviation(double a);
void qmf3_divide_subregion_new(qmf3_mesher& mesher, qmf3_subregion* subregion, qmf3_subregion* added,
                               qmf3_vertex* v1, qmf3_vertex* v2);

// Ring helpers shared by the splitter's files.
int32_t qmf3_ring_count(const qmf3_vertex* first);
// Vertices from a to b along next, both counted; 0 when b is not met within limit steps.
int32_t qmf3_chain_count(const qmf3_vertex* a, const qmf3_vertex* b, int32_t limit);
void qmf3_update_angle(qmf3_vertex* v);
