// Bringing a finished quad mesh into the foundation model: its points become foundation points
// (existing ones are reused, new ones are kind 4) and its quadrilaterals become slab plates.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_records.h"

class progress_channel;

// Inches within which a mesh point is the same as an existing foundation point.
constexpr double mesh_point_tolerance = 1e-6;

// Number (from 1) of the first foundation point whose Z and X both lie within `tolerance` of the
// given ones (*added = 0); else a new point there of kind 4 labelled from the point prefix
// (*added = 1). -1 when the point table is full.
int32_t find_or_add_mesh_point(double z, double x, int32_t* added, double tolerance);

enum mesh_import_result : int32_t {
    mesh_import_done = 0,          // also after a cancel: what was made so far stays
    mesh_import_too_large = 3,     // the mesh would overfill the point or plate table
    mesh_import_inconsistent = -1, // the mesh names a point, edge or slab it does not hold
};

// Adds the mesh's points and plates (one per element, material and thickness of its slab) and
// marks the mesh built, showing its two steps on `progress` (null: none) and polling Cancel through the progress channel. Nothing is added when the result is not mesh_import_done; an
// inconsistent mesh leaves error_id 2250.
int32_t import_fnd_mesh(const quadmesher_output& mesh, progress_channel* window);
