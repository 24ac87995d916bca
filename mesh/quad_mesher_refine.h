// The refinement half of a quad mesher run: hand the first mesh to the refinement framework, run
// the actions the parameters ask for and write the result back; and the statistics of the final
// mesh for the log.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_records.h"
#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_refine_mesher_quality.h"

class zqMesher;
class refine_run;
struct t_quality_limits;

// 0; 1 when the user cancelled at a stage boundary; 101 when a cancel test inside the work fired;
// another status of an action; -10005 when memory runs out, -10003 for any other error. The first
// mesh's tables are freed once converted.
int32_t mesher_refine(const quadmesher_input* input, quadmesher_output* first_mesh, quadmesher_output* mesh,
                      const quadmesher_param* parameters);

// Applies the parameter record to the runner and fills the action list; throws 101 on cancel.
void build_refine_actions(const quadmesher_param* parameters, refine_run& runner, zq_dynamic_array<int32_t>& actions);

// Per-facet counts of the finished mesh against limits (big aspect ratio, small angle, big angle).
// 0, or -10005 when memory runs out, -10003 for any other error.
int32_t mesher_final_statistics(const quadmesher_input* input, const quadmesher_output* mesh,
                                const t_quality_limits& limits, t_mesher_quality& quality);
