// The one entry of the quad mesher for every front end: input check, first mesh, refinement.
#pragma once

#include <cstdint>

#include "mesh/mesh_import.h"
#include "mesh/quad_mesher_records.h"

constexpr int32_t quadmesher_cancelled = 1;
constexpr int32_t quadmesher_check_exception = -10001;
constexpr int32_t quadmesher_mesh_exception = -10002;
constexpr int32_t quadmesher_refine_exception = -10003;

// 0 with the refined mesh in `mesh`; 1 when cancelled during refinement; -10001, -10002 or
// -10003 when a fault escaped the input check, the first mesh or the refinement; otherwise the
// failing stage's own code, with its details in `error`. The stages show on `window` (null:
// none); `cancel_poll` answers non-zero once the user has cancelled. Summaries go to the
// parameters' log stream.
int32_t quadmesher_run(const quadmesher_param* param, const quadmesher_input* geometry, quadmesher_output* mesh,
                       progress_channel* window, int32_t (*cancel_poll)(), quadmesher_error* error);
