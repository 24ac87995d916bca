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
#include "mesh/zq_point_interfaces.h"

// An allocation that failed, with the text the mesher reports.
class mesher_alloc_failure : public std::bad_alloc {
public:
    explicit mesher_alloc_failure(const char* text) : text_(text) {}
    const char* what() const noexcept override { return text_; }

private:
    const char* text_;
};

struct zqFacet;
class zqFacetVertex;
class zqEdge;
struct zqCell;

struct zqVertex {
    zqPoint_R3 position;
    int32_t state = 0;  // 0 free, 1 on an input edge, 2 fixed by its kind
    double size = 0.0;
    int32_t kind = 0;
    int32_t index = -1;                     // position written by the back conversion
    zqFacetVertex* facet_vertex = nullptr;  // while one facet is being built
};

struct zqSegment {
    zqVertex* ends[2] = {nullptr, nullptr};
    double size = 0.0;
    int32_t line = -1;  // input edge it lies on
    int32_t index = -1;
    zqEdge* facet_edge = nullptr;  // while one facet is being built
};

class zqFacetVertex : public CPoint_R2_Intf {
public:
    const zqPoint_R2& as_point() const override { return plane_point; }
    void set(double x, double y) override { plane_point = {x, y}; }
    bool coincides(const CPoint_R2_Intf& other) const override { return plane_point.coincides(other); }

    zqVertex* vertex = nullptr;
    zqPoint_R2 plane_point;
};

class zqEdge : public CSegment_R2_Intf {
public:
    const CPoint_R2_Intf* start_point() const override { return ends[0]; }
    const CPoint_R2_Intf* end_point() const override { return ends[1]; }

    zqSegment* segment = nullptr;
    zqFacetVertex* ends[2] = {nullptr, nullptr};
    int32_t side_value = 0;
    zqCell* left = nullptr;
    zqCell* right = nullptr;
    int32_t side_class = -1;  // 0 left cell only, 1 right only, 2 both, 3 not on an input edge
};

class zqEdgeOrient : public COrientSegment_R2_Intf {
public:
    const CPoint_R2_Intf* start_point() const override { return edge->start_point(); }
    const CPoint_R2_Intf* end_point() const override { return edge->end_point(); }
    zqEdge* edge = nullptr;
};

struct zqCell {
    zqEdgeOrient sides[4];
    int32_t side_count = 0;
    int32_t number = -1;
};

struct zqFacet {
    int32_t polygon = -1;
    zqPoint_R3 normal;
    zqPoint_R3 origin;
    zq_matrix_3 frame;
    std::vector<zqFacetVertex*> vertices;
    std::vector<zqEdge*> edges;
    std::vector<zqCell*> cells;
};

template <typename T>
class zq_object_pool {
public:
    void set_size(int32_t n) { size = n; }
    void set_growth(int32_t n) { growth = n; }
    T* take()
    {
        storage.emplace_back();
        return &storage.back();
    }
    void reset() { storage.clear(); }

    int32_t size = 0;
    int32_t growth = 0;

private:
    std::deque<T> storage;
};

enum zqMesherAction_Type : int32_t {
    action_empty = 0,
    action_smooth = 1,
    action_subdivision = 2,
    action_clean_up = 3,
    action_statistic = 4,
    action_valuation = 5,
    action_subdivision_if = 6,
    action_choice = 7,
    action_exit = 8,
};
// The name the mesher logs; "" for an unknown code.
const char* mesher_action_name(int32_t action);

class zqMesher {
public:
    void reset();
    zqVertex* new_vertex() { return vertex_pool.take(); }
    zqFacetVertex* new_facet_vertex() { return facet_vertex_pool.take(); }
    zqSegment* new_segment() { return segment_pool.take(); }
    zqEdge* new_edge() { return edge_pool.take(); }
    zqCell* new_cell() { return cell_pool.take(); }
    void add_vertex(zqVertex* vertex) { vertices.push_back(vertex); }
    void add_segment(zqSegment* segment) { segments.push_back(segment); }
    zqFacet* add_facet(int32_t polygon, const zqPoint_R3& normal, const zqPoint_R3& origin);
    void set_parameters(const quadmesher_param* param) { parameters = param; }
    // Runs the actions in order; 0, or the status of a failed action.
    int32_t run_actions(const zq_dynamic_array<int32_t>& actions);

    zq_object_pool<zqVertex> vertex_pool;
    zq_object_pool<zqFacetVertex> facet_vertex_pool;
    zq_object_pool<zqSegment> segment_pool;
    zq_object_pool<zqEdge> edge_pool;
    zq_object_pool<zqCell> cell_pool;
    std::vector<zqVertex*> vertices;
    std::vector<zqSegment*> segments;
    std::vector<std::unique_ptr<zqFacet>> facets;
    const quadmesher_param* parameters = nullptr;
};
