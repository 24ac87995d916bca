// Plan geometry of floor layouts: segment crossings, points inside polygons and slab polygons.
#pragma once

#include <cstdint>
#include <vector>

struct floor_plan;

// 1 when segment a-b of the floor's points (rows from 0) crosses segment c-d within 0.01, with
// the crossing in (*x, *z); 0 otherwise or when a point is missing.
int32_t floor_quad_area(const floor_plan* plan, int32_t floor, int32_t a, int32_t b, int32_t c,
                        int32_t d, double* x, double* z);

// Sets marks[i] to 1 for every point (u[i], v[i]) lying inside the closed polygon of
// `vertex_count` vertices, given as (u, v, 1, 1) quadruples. The tolerance is 0.0001, 0.01 in the
// foundation program; points on the boundary within it count as inside. *status is 0.
void polygon_segment_clip(int32_t vertex_count, const double* vertices, int32_t point_count,
                          const double* u, const double* v, int32_t* marks, int32_t flag,
                          int32_t* status);

constexpr int32_t slab_chain_by_corners = 22030;
constexpr int32_t slab_chain_by_edges = 22031;

// A slab polygon in plan with its bounding box.
struct polygon_chain {
    std::vector<double> x;
    std::vector<double> z;
    double min_x, max_x, min_z, max_z;
};

// A new chain of slab `row` of the floor: kind 22030 through its corner points, 22031 along its
// edge segments (each edge's two points). Null when the row is beyond the slab count or the kind
// is neither. Free it with free_polygon_chain.
polygon_chain* get_slabs_copy(const floor_plan* plan, int32_t row, int32_t kind);
void free_polygon_chain(polygon_chain* chain);

// True when the polygons of slab A (a1, or a2 when a1 is null) and slab B overlap: an edge of
// one crosses the other, or one lies inside the other.
bool polygons_overlap4(const polygon_chain* a1, const polygon_chain* a2, const polygon_chain* b1,
                       const polygon_chain* b2);
