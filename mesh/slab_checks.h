// The checks that prepare the foundation slabs for meshing.
#pragma once

#include <cstdint>

// Marks every point: 1 on a slab boundary, 2 a beam end or a vertically restrained support, 0
// otherwise; checks the point references of beams (2226), pedestals (2228) and supports (2230).
void mark_point_usage();

// Reports points of a slab that lie too close to each other or to its boundary (warning log and
// error_id 2194). With the quad mesher, restrained supports and beam ends near a slab point or
// slab edge are moved onto it; otherwise those too are reported.
void check_slab_point_spacing();

// The distance below which points are merged by moving them: the larger of the merge tolerance
// and one inch, in the current length unit.
double slab_snap_distance();

// The mesh size in the current length unit, as the last spacing check computed it; the region
// mesher uses it too.
extern double slab_mesh_size_length;
