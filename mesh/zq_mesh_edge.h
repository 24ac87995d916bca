// Facet edges of the refinement mesh: the vertex pair that is an edge's value, the edge itself,
// and an edge taken in one direction.
#pragma once

#include <cstdint>

#include "mesh/zq_list.h"
#include "mesh/zq_point_interfaces.h"

class zqVertex;
class zqEdge;
class zqPolyLine;
struct zqFacet;
struct zqMesherVertex;
struct zqMesherSegment;

class zqVertexSegment : public CSegment_R2_Intf {
public:
    zqVertexSegment() = default;
    zqVertexSegment(const zqVertexSegment&) = default;
    zqVertexSegment& operator=(const zqVertexSegment&) = default;

    const CPoint_R2_Intf* start_point() const override;
    const CPoint_R2_Intf* end_point() const override;

    void set(zqVertex* first, zqVertex* second) { start = first, end = second; }
    zqMesherVertex* start_mesher_vertex() const;
    zqMesherVertex* end_mesher_vertex() const;

    zqVertex* start = nullptr;
    zqVertex* end = nullptr;
};

class zqEdgeOrient : public COrientSegment_R2_Intf {
public:
    zqEdgeOrient() = default;
    zqEdgeOrient(zqEdge* e, int32_t rev) : edge(e) { reversed = rev; }
    zqEdgeOrient(const zqEdgeOrient&) = default;
    zqEdgeOrient& operator=(const zqEdgeOrient&) = default;

    // The edge's own ends; the direction is applied by callers through reversed.
    const CPoint_R2_Intf* start_point() const override;
    const CPoint_R2_Intf* end_point() const override;

    // The cell that runs along the edge in this direction, and the one on the other side.
    zqPolyLine* left_cell() const;
    zqPolyLine* right_cell() const;
    // Traversal start and end vertices.
    zqVertex* origin() const;
    zqVertex* target() const;

    zqEdge* edge = nullptr;
};

class zqEdge : public ListNode<zqVertexSegment>, public CSegment_R2_Intf {
public:
    zqEdge() = default;
    // Leaves the facet-edge set of its spatial segment.
    ~zqEdge() override;

    const CPoint_R2_Intf* start_point() const override { return value.start_point(); }
    const CPoint_R2_Intf* end_point() const override { return value.end_point(); }

    zqVertex* start() const { return value.start; }
    zqVertex* end() const { return value.end; }
    const zqVertexSegment& segment() const { return value; }

    // Binds the edge to the spatial segment joining its two spatial vertices.
    void bind_mesher_segment();
    zqVertex* other_vertex(const zqVertex* v) const;
    zqVertex* origin(int32_t reversed) const { return reversed == 1 ? value.end : value.start; }
    zqVertex* target(int32_t reversed) const { return reversed == 1 ? value.start : value.end; }
    // The spatial segment, which carries the input line (size and source_id); null without one.
    const zqMesherSegment* input_line() const { return mesher_segment; }
    double length() const;
    bool length_is_current() const;
    void set_length(double x);

    uint8_t in_list = 0;
    zqFacet* facet = nullptr;
    zqMesherSegment* mesher_segment = nullptr;
    int32_t source_id = -1;
    // 0 only left_cell, 1 only right_cell, 2 both, 3 not on an input line.
    int32_t boundary_kind = 3;
    zqPolyLine* left_cell = nullptr;
    zqPolyLine* right_cell = nullptr;
    int32_t id = -1;

private:
    void leave_mesher_segment();
};

inline zqPolyLine* zqEdgeOrient::left_cell() const { return reversed == 1 ? edge->right_cell : edge->left_cell; }
inline zqPolyLine* zqEdgeOrient::right_cell() const { return reversed == 1 ? edge->left_cell : edge->right_cell; }
inline zqVertex* zqEdgeOrient::origin() const { return edge->origin(reversed); }
inline zqVertex* zqEdgeOrient::target() const { return edge->target(reversed); }

// The first input line both vertices have an incident edge on, else -1.
int32_t common_source_id(const zqVertex* a, const zqVertex* b);
