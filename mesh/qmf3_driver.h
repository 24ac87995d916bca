// The qmf3 quadrilateral mesher: parses the input, makes every polygon one ring, sizes and
// divides its boundary, splits it into quadrilaterals and writes them into the output record.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_records.h"

constexpr int32_t qmf3_status_cancelled = 1;
constexpr int32_t qmf3_status_inconsistent = -10002;
constexpr int32_t qmf3_status_null_argument = -10004;
constexpr int32_t qmf3_status_out_of_memory = -10005;

// 0 on success, 1 when cancelled, a negative status on failure, or the output check's code
// (> 0). A status thrown by a stage is also left in error->err_code.
int32_t qmf3_quadmesher(const quadmesher_param* param, const quadmesher_input* input, quadmesher_output* output,
                        quadmesher_error* error);
