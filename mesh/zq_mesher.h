// The refinement framework's topological mesh: vertices and segments shared by the whole model,
// and per facet its own vertices, edges and quadrilateral cells. Objects come from pools that
// keep their addresses for the life of the mesher.
#pragma once

#include <cstdint>
#include <new>

#include "mesh/quad_mesher_records.h"
#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_geometry.h"
#include "mesh/zq_memory_manager.h"
#include "mesh/zq_mesh_edge.h"
#include "mesh/zq_mesh_vertex.h"
#include "mesh/zq_mesher_segment.h"
#include "mesh/zq_mesher_vertex.h"
#include "mesh/zq_point_interfaces.h"
#include "mesh/zq_polyline.h"
#include "mesh/zq_facet.h"
#include "mesh/zq_containers.h"
#include "mesh/zq_refine_params.h"
#include "mesh/zq_refine_mesher_quality.h"

// An allocation that failed, with the text the mesher reports.
class mesher_alloc_failure : public std::bad_alloc {
public:
    explicit mesher_alloc_failure(const char* text) : text_(text) {}
    const char* what() const noexcept override { return text_; }

private:
    const char* text_;
};

class qmsInput_Object;

class zqMesher {
public:
    explicit zqMesher(const qmsInput_Object* input_model = nullptr) { construct(input_model); }
    virtual ~zqMesher() { destroy(); }
    zqMesher(const zqMesher&) = delete;
    zqMesher& operator=(const zqMesher&) = delete;

    // Deletes every facet, segment and vertex; pools whose blocks are all free give their memory back.
    void clear();
    zqFacet* new_facet(int32_t id, const zqPoint_R3& normal, const zqPoint_R3& plane_point);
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
    // Sum of the facets' cell counts.
    int32_t cell_count() const;
    // Removes the spatial vertex with its facet vertices, the segment with its facet edges, or
    // the cell (which must have an edge) from its facet; each is deleted.
    void delete_mesher_vertex(zqMesherVertex* vertex);
    void delete_mesher_segment(zqMesherSegment* segment);
    void delete_cell(zqPolyLine* cell);
    // Most blocks the conversion reserves up front, by pool.
    static constexpr int32_t vertex_reserve_cap() { return 744; }
    static constexpr int32_t edge_reserve_cap() { return 1424; }
    static constexpr int32_t segment_reserve_cap() { return 1260; }

    const qmsInput_Object* input = nullptr;  // not owned
    quadmesher_output output{};
    t_mesher_quality quality;  // per facet, from the last statistics run
    t_facet_quality totals;
    ArrayPtrFacet facets;  // owned
    zqListMesherVertex vertices;
    zqListMesherSegment segments;

private:
    // The entity pools live while some mesher holds the memory manager.
    void construct(const qmsInput_Object* input_model);
    void destroy();
};
