// Facet vertices of the refinement mesh: one per spatial vertex and facet, caching the spatial
// point in the facet's plane and knowing its incident edges counter-clockwise.
#pragma once

#include <cstdint>

#include "mesh/zq_geometry.h"
#include "mesh/zq_list.h"
#include "mesh/zq_mesh_edge.h"
#include "mesh/zq_object_base.h"

class zqListVertex_Intf;

// The incident edges of a vertex, kept counter-clockwise from edge 0.
class PtrEdgeInVertex : public zq_dynamic_array<zqEdge*> {
public:
    PtrEdgeInVertex() : zq_dynamic_array<zqEdge*>(5) {}
    PtrEdgeInVertex(const PtrEdgeInVertex&) = default;
    PtrEdgeInVertex& operator=(const PtrEdgeInVertex&) = default;

    // Index of the edge; an edge already present keeps its place.
    int32_t insert_sorted(zqEdge* edge);
    // The other end of edge i, or null when vertex is neither end.
    zqVertex* neighbour(int32_t i) const;

    zqVertex* vertex = nullptr;
};

// Bookkeeping of the smoothing lists; the smoothing code owns its meaning.
struct zqSmoothLink {
    zqVertex* vertex = nullptr;
    void* smooth_list = nullptr;
    void* node = nullptr;
    int32_t state = 1;
    void* data = nullptr;
};

class zqVertex : public ListNode<zqMesherVertex*>, public CPoint_R2_Intf {
public:
    zqVertex();

    // Local coordinates, taken from the spatial point on first use.
    const zqPoint_R2& as_point() const override;
    // Moves the vertex in its plane; the spatial point follows.
    void set(double x, double y) override;
    bool coincides(const CPoint_R2_Intf& other) const override { return as_point().coincides(other); }

    zqMesherVertex* mesher_vertex() const { return value; }
    void global_point(zqPoint_R3& out) const;
    bool is_hard() const;
    bool has_hard_edge() const;
    bool has_hard_neighbour() const;
    zqEdge* edge_to(const zqVertex* other) const;
    // Incident edge i taken away from, or towards, this vertex.
    zqEdgeOrient edge_out(int32_t i) const;
    zqEdgeOrient edge_in(int32_t i) const;
    bool find_first_feature_edge(int32_t& index, int32_t& side) const;
    int32_t next_feature_edge(int32_t i) const;
    int32_t prev_feature_edge(int32_t i) const;
    // The cells around the vertex, counter-clockwise, each once.
    void collect_cells(zq_dynamic_array<zqPolyLine*>& out, bool clear) const;
    // The other vertices of the cells around the vertex, in ring order.
    void collect_ring_vertices(zqListVertex_Intf& out, bool clear) const;
    void invalidate_cells() const;

    uint8_t in_list = 0;
    zqFacet* facet = nullptr;
    mutable uint8_t local_valid = 0;
    mutable zqPoint_R2 local_point;
    PtrEdgeInVertex edges;
    zqSmoothLink smooth_link;
    zqClass_Extend extension;
    int32_t id = -1;

private:
    bool is_feature_edge(int32_t i) const;
};

// The cell on the left of incident edge i taken away from v.
zqPolyLine* cell_left_of_out_edge(const zqVertex& v, int32_t i);
