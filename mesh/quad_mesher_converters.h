// The two hand-overs between the quad mesher's plain mesh record and the refinement framework's
// topological mesh, and the list of refinement actions the parameters ask for.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_records.h"
#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_mesher.h"

// Builds the framework mesh from the first-stage mesh; input gives the planes of the polygons and
// the sizes of the input edges. Throws mesher_alloc_failure, or mesher_cancelled_status when the
// user cancels.
void convert_qms3_to_zq(const quadmesher_input* input, const quadmesher_output* mesh, zqMesher& mesher,
                        bool show_progress);

// Writes the framework mesh into mesh (its previous tables are freed).
void convert_zq_to_qms3(zqMesher& mesher, quadmesher_output* mesh, bool show_progress);

// Frees what mesh holds and allocates zero-filled tables; element_counts may be null (no element
// tables). Throws mesher_alloc_failure, leaving mesh empty.
void allocate_geomdata_out(quadmesher_output* mesh, int32_t points, int32_t edges, int32_t polygons,
                           const int32_t* element_counts);

void build_action_list(const quadmesher_param* parameters, zq_dynamic_array<int32_t>& actions);
