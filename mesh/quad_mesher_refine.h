// The refinement half of a quad mesher run: hand the first mesh to the refinement framework, run
// the actions the parameters ask for and write the result back.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_records.h"

// 0, 1 when the user cancelled, or the refinement's status; -10005 when memory runs out. The
// first mesh's tables are freed once converted.
int32_t mesher_refine(const quadmesher_input* input, quadmesher_output* first_mesh, quadmesher_output* mesh,
                      const quadmesher_param* parameters);
