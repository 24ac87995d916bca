// Turning a failed quad mesher run into warning-log messages and the pending error.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_records.h"

// `variant` 3 names slabs of fnd_slabs, others the wall panels as the mesher front end counts
// them. Several messages can apply to one result; error_id ends non-zero (2250 when none of the
// known results applied and nothing was pending).
void mesher_report_error(int32_t variant, int32_t result, const quadmesher_input* geometry,
                         const quadmesher_error* error);
