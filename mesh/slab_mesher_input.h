// Describing the foundation slabs to the quad mesher: points, edges and one polygon per slab,
// with the points on slab edges and the used points inside slabs kept as mesh nodes. The
// wall-panel front end shares the work lists and helpers.
#pragma once

#include <cstdint>
#include <vector>

#include "mesh/quad_mesher_records.h"

// A point that must become a node inside a slab.
struct inner_mesh_point {
    int32_t slab;   // row from 0
    double x, y, z; // X, 0, Z of the foundation point
    int32_t point;  // foundation point from 1
};

// The front end's work lists; valid only while one input is being built.
struct mesher_work_lists {
    std::vector<quadmesher_point> points;
    std::vector<quadmesher_edge> edges;
    std::vector<quadmesher_polygon_entry> entries;  // of the polygon being built
};
extern mesher_work_lists mesher_lists;

// Empties the work lists.
void clear_mesher_lists();

// Index of the listed point within 1e-8 of (x, y, z), or a new point appended at index *count
// (which then grows).
int32_t mesher_add_point(double x, double y, double z, int32_t* count);

// Index of the edge between a and b (*same_direction 1 when listed a to b, 0 when b to a), or a
// new edge a to b with `size`. For a == b: -1 when a listed edge ends at a, else a new edge a to a.
int32_t mesher_add_edge(int32_t a, int32_t b, int32_t* count, int32_t* same_direction, double size);

// An entry of the polygon being built; an edge already entered only takes a new kind 1 or 2.
void mesher_add_edge_ref(int32_t edge, int32_t kind, int32_t* count);

// Points the nodes of `slab` in `list` at the foundation points at their positions, adding a
// point of kind 4 where there is none; returns the number added.
int32_t add_inner_mesh_points(int32_t slab, std::vector<inner_mesh_point>& list);

// Points from a to b (numbered from 1): a, the points lying on the segment in order of distance
// from a, and b. Variant 3 searches the used foundation points, others the joints. A joint search
// that finds more than 999 interior joints sets error_id 1044 and returns with *count unchanged.
void points_on_segment(int32_t variant, int32_t a, int32_t b, int32_t n, std::vector<int32_t>& list,
                       int32_t* count);

// Fills `geometry` from the foundation slabs (inches, y vertical) and returns 1. Free its tables
// with free_slab_mesher_input.
int32_t build_slab_mesher_input(quadmesher_input& geometry);

void free_slab_mesher_input(quadmesher_input& geometry);
