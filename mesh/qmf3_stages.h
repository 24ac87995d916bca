// The stages of a qmf3 run after input parsing, in the order the driver calls them. Each ends the
// run by throwing a mesher status when it fails.
#pragma once

#include <cstdint>

#include "mesh/qmf3_model.h"

void qmf3_make_single_connected_subregions(qmf3_mesher& mesher, const quadmesher_input* input);
void qmf3_make_common_edges_list(qmf3_mesher& mesher, const quadmesher_input* input);
void qmf3_merge_subregions(qmf3_mesher& mesher);
void qmf3_assign_edge_sizes(qmf3_mesher& mesher, const quadmesher_input* input);
void qmf3_compute_angles(qmf3_mesher& mesher);
void qmf3_meshsize(qmf3_mesher& mesher);
void qmf3_mesher_splitter(qmf3_mesher& mesher);
void qmf3_decomposition_dm(qmf3_mesher& mesher);
void qmf3_prepare_output_data(qmf3_mesher& mesher, quadmesher_output* output);
// 0 when the output is sound, else the fault's code, also stored in the error record.
int32_t qmf3_check_output(const quadmesher_param* param, const quadmesher_input* input,
                          const quadmesher_output* output, quadmesher_error* error);
