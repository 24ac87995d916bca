// First stage of the qmf3 mesher: the caller's points, edges and polygons become the core's
// points, polygons with their plane frames, and one boundary subregion per connected group of
// each polygon's edges (the outline and every hole).
#pragma once

#include <cstdint>

#include "mesh/qmf3_model.h"

// Throws -10005 when memory runs out and -10002 for an edge that does not fit its polygon.
void qmf3_parse_input(qmf3_mesher& mesher, const quadmesher_param* param, const quadmesher_input* input,
                      quadmesher_output* output);

void qmf3_polygon_init(qmf3_polygon* polygon, const qmf3_mesher& mesher, const quadmesher_input* input,
                       quadmesher_output* output, int32_t index);

// Plane axes e1, e2 and the unit normal as the rows of the global-to-plane matrix.
void qmf3_compute_transition_matrix(qmf3_polygon* polygon);

qmf3_point* qmf3_point_by_id(qmf3_mesher& mesher, int32_t pointid);
// The first vertex, in creation order, on that point in a subregion of the polygon.
qmf3_vertex* qmf3_vertex_by_id(qmf3_mesher& mesher, int32_t pointid, const qmf3_polygon* polygon);
