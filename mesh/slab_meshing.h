// The entry of slab meshing: the foundation slabs through the quad mesher, or the region mesher
// when the quad mesher is switched off and in the frame programs.
#pragma once

#include <cstdint>

class progress_channel;

// Non-zero: the foundation slabs go through the quad mesher. 1 for the life of the program.
extern int32_t quad_mesher_option;

// The window that shows the meshing's steps and bar while it meshes; null when none (the
// meshing then shows nothing and only polls Cancel).
extern progress_channel* slab_mesh_window;

// Meshes the foundation slabs with the quad mesher and imports the mesh: 0 when made or when the
// user cancelled during the import, -1 when the mesher failed (already reported), 3 when the
// mesh would overfill the point or plate table (nothing added).
int32_t mesh_fnd_slabs();

// The frame programs pass the joints of one polygon (boundary, inside, on its edges); the
// foundation program passes 0 and null. 2 when a slab boundary crosses itself (already shown);
// with the quad mesher the result of mesh_fnd_slabs; otherwise the region mesher's result
// (1 done, 3 too many nodes or elements, 4 failure, -99 cancelled).
int32_t mesh_slabs(int32_t boundary_count, const int32_t* boundary, int32_t inner_count, const int32_t* inner,
                   int32_t edge_count, const int32_t* edge_points);
