// The refinement framework's topological mesh: vertices and segments shared by the whole model,
// and per facet its own vertices, edges and quadrilateral cells. Objects come from pools that
// keep their addresses for the life of the mesher.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <vector>

#include "mesh/quad_mesher_records.h"
#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_geometry.h"
#include "mesh/zq_memory_manager.h"
#include "mesh/zq_mesh_edge.h"
#include "mesh/zq_mesh_vertex.h"
#include "mesh/zq_point_interfaces.h"
#include "mesh/zq_polyline.h"
#include "mesh/zq_facet.h"
#include "mesh/zq_refine_params.h"

// An allocation that failed, with the text the mesher reports.
class mesher_alloc_failure : public std::bad_alloc {
public:
    explicit mesher_alloc_failure(const char* text) : text_(text) {}
    const char* what() const noexcept override { return text_; }

private:
    const char* text_;
};

struct zqMesherSegment;

// Spatial vertex shared by the facets that meet at it.
struct zqMesherVertex {
    const zqPoint_R3& as_point() const { return position; }
    // Takes its point from the given facet vertex.
    void set_point_source(const zqVertex* source);
    bool is_hard() const { return state != 0; }
    zqVertex* facet_vertex_on(const zqFacet* facet) const;
    zqMesherSegment* segment_to(const zqMesherVertex* other) const;

    zqPoint_R3 position;
    int32_t state = 0;  // 0 free, 1 on an input edge, 2 fixed by its kind
    double size = 0.0;
    int32_t kind = 0;
    int32_t index = -1;                // position written by the back conversion
    zqVertex* facet_vertex = nullptr;  // while one facet is being built
    std::vector<zqMesherSegment*> segments;
};

struct zqMesherSegment {
    bool is_hard() const { return facet_edges.size() >= 2 || source_id >= 0; }
    double length() const;
    void set_length(double x) { cached_length = x, length_dirty = false; }
    void add_facet_edge(zqEdge* edge);
    void remove_facet_edge(zqEdge* edge);

    zqMesherVertex* ends[2] = {nullptr, nullptr};
    double size = 0.0;
    int32_t source_id = -1;  // input edge it lies on
    int32_t index = -1;
    double cached_length = 0.0;
    bool length_dirty = true;
    zqEdge* facet_edge = nullptr;  // while one facet is being built
    std::vector<zqEdge*> facet_edges;
};


class zqMesher {
public:
    void reset();
    // The entity pools live while some mesher holds the memory manager.
    zqMesher() { mesher_memory->acquire(); }
    ~zqMesher()
    {
        reset();
        mesher_memory->release();
    }
    zqMesher(const zqMesher&) = delete;
    zqMesher& operator=(const zqMesher&) = delete;
    // Spatial vertices and segments come from the memory manager; reset hands them back.
    zqMesherVertex* new_vertex() { return mesher_memory->create_mesher_vertex(zqPoint_R3()); }
    zqMesherSegment* new_segment() { return mesher_memory->create_mesher_segment(zqSegment_R3()); }
    // Pool sizing of the memory manager for the entities about to be made.
    void reserve_vertices(int32_t n) { mesher_memory->reserve_vertices(n); }
    void set_vertex_chunk(int32_t n) { mesher_memory->set_vertex_chunk(n); }
    void reserve_edges(int32_t n) { mesher_memory->reserve_edges(n); }
    void set_edge_chunk(int32_t n) { mesher_memory->set_edge_chunk(n); }
    void reserve_polylines(int32_t n) { mesher_memory->reserve_polylines(n); }
    void set_polyline_chunk(int32_t n) { mesher_memory->set_polyline_chunk(n); }
    void reserve_mesher_vertices(int32_t n) { mesher_memory->reserve_mesher_vertices(n); }
    void set_mesher_vertex_chunk(int32_t n) { mesher_memory->set_mesher_vertex_chunk(n); }
    void reserve_mesher_segments(int32_t n) { mesher_memory->reserve_mesher_segments(n); }
    void set_mesher_segment_chunk(int32_t n) { mesher_memory->set_mesher_segment_chunk(n); }
    void add_vertex(zqMesherVertex* vertex) { vertices.push_back(vertex); }
    void add_segment(zqMesherSegment* segment) { segments.push_back(segment); }
    zqFacet* add_facet(int32_t polygon, const zqPoint_R3& normal, const zqPoint_R3& origin);
    void set_parameters(const quadmesher_param* param) { parameters = param; }
    // Runs the actions in order; 0, or the status of a failed action.
    int32_t run_actions(const zq_dynamic_array<int32_t>& actions);

    std::vector<zqMesherVertex*> vertices;
    std::vector<zqMesherSegment*> segments;
    std::vector<std::unique_ptr<zqFacet>> facets;
    const quadmesher_param* parameters = nullptr;
};
