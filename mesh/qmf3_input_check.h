// The first stage of every mesher run: the input checks run, and their first finding becomes the
// caller's error record, which the front-end turns into a message.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_check_records.h"
#include "mesh/quad_mesher_records.h"

// 0 when the check ran (its verdict is in error->err_code, 0 = sound), 1 when the user cancelled,
// or the status of a failure of the check itself (-10001, or an integer status thrown inside).
int32_t mesher_check_input(const quadmesher_input* input, const quadmesher_param* parameters,
                           quadmesher_error* error);

// Resets every detail of error and copies the first record of the failing kind into it.
void mesher_check_fill_error(const qms_check_input_data& checks, quadmesher_error& error);
