// The quad mesher's examination of its input before meshing: tolerances, the point and edge
// tables, each polygon by itself and every pair of polygons. Findings become check records; the
// entry copies the first one of the failing kind into the error record.
#pragma once

#include <cstdint>
#include <vector>

#include "mesh/qmf3_input_check.h"
#include "mesh/quad_mesher_check_records.h"
#include "mesh/quad_mesher_input_model.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/quad_mesher_records.h"

// The whole check; result.status is also returned (0 accepted, 1 cancelled, or a negative code).
int32_t check_input_data(const quadmesher_input* input, const quadmesher_param* parameters,
                         qms_check_input_data& result);

void check_points(const quadmesher_input* input, qms_check_input_data& result);
void check_edges(const quadmesher_input* input, qms_check_input_data& result, qms_check_progress& progress);
// 0, or -30 with the polygon's findings in record.
int32_t check_polygon(qmsInput_Object& model, int32_t polygon, zq_qms_check_polygon& record,
                      std::vector<char>& edge_used, int32_t& used_count, qms_check_progress& progress);
