// Polylines of oriented facet edges: cells (closed, normally quadrilaterals) with their cached
// corner angles and quality evaluation, and the open contours and chains.
#pragma once

#include <cstdint>

#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_list.h"
#include "mesh/zq_mesh_edge.h"
#include "mesh/zq_point_interfaces.h"

// Largest aspect ratio (x), smallest and largest corner angle in degrees (y, z).
struct t_quality_limits {
    double x = 3.0;
    double y = 40.0;
    double z = 150.0;

    bool equals(const t_quality_limits& other) const;
    bool accepts(double a0, double a1, double a2, double a3, double l0, double l1, double l2, double l3) const;
};

struct t_valuation_cell {
    uint8_t good = 1;
    int32_t shape_class = 0;
    uint8_t small_angle = 0;
    uint8_t big_angle = 0;
    uint8_t big_ratio = 0;
    double score = 1.0;
};

class zqArrayEdgeOrient : public zq_dynamic_array<zqEdgeOrient>, public CPolyLine_R2_Intf {
public:
    zqArrayEdgeOrient() : zq_dynamic_array<zqEdgeOrient>(6) {}
    zqArrayEdgeOrient(const zqArrayEdgeOrient&) = default;
    zqArrayEdgeOrient& operator=(const zqArrayEdgeOrient&) = default;

    int32_t segment_count() const override { return count(); }
    const COrientSegment_R2_Intf* segment(int32_t index) const override;

    // Elements a to b inclusive, stepping cyclically, into out.
    void copy_range(zqArrayEdgeOrient& out, int32_t a, int32_t b) const;
};

// Index errors of the entity accessors.
[[noreturn]] void throw_entity_index_error();

class zqPolyLine : public ListNode<zqArrayEdgeOrient>, public CPolyLine_R2_Intf {
public:
    zqPolyLine() : angles(6) {}

    int32_t segment_count() const override { return value.segment_count(); }
    const COrientSegment_R2_Intf* segment(int32_t index) const override { return value.segment(index); }

    zqArrayEdgeOrient& edges() { return value; }
    const zqArrayEdgeOrient& edges() const { return value; }
    const zqEdgeOrient& edge_at(int32_t i) const;

    int32_t append(const zqEdgeOrient& orient);
    int32_t append_edge(zqEdge* edge, int32_t reversed) { return append(zqEdgeOrient(edge, reversed)); }
    int32_t insert_edge_at(int32_t i, zqEdge* edge, int32_t reversed);
    int32_t insert_edge_after(int32_t i, zqEdge* edge, int32_t reversed);
    int32_t insert_edge_at_previous(int32_t i, zqEdge* edge, int32_t reversed);
    bool remove_at(int32_t i);
    int32_t index_of_edge(const zqEdge* edge) const;
    int32_t remove_edge(const zqEdge* edge);
    void clear();
    void copy_range(zqArrayEdgeOrient& out, int32_t a, int32_t b) const { value.copy_range(out, a, b); }
    // The vertices met from edge i's traversal start on, each once for a closed ring.
    void collect_vertices_from(zq_dynamic_array<zqVertex*>& out, int32_t i) const;

    void set_angles(const zq_dynamic_array<double>& values);
    void compute_angles();
    const zq_dynamic_array<double>& get_angles();
    double angle(int32_t i);
    int32_t shape_class();
    bool is_convex() { return shape_class() == 0; }
    t_valuation_cell quality(const t_quality_limits& limits);
    void evaluate_quality(const t_quality_limits& limits);
    void set_quality(const t_quality_limits& limits, const t_valuation_cell& record);
    void invalidate() { angles_valid = 0, quality_valid = 0; }

    uint8_t in_list = 0;
    uint8_t angles_valid = 0;
    zq_dynamic_array<double> angles;
    double angle_fill = 0.0;
    uint8_t quality_valid = 0;
    t_quality_limits quality_limits;
    t_valuation_cell quality_record;
    int32_t source_id = -1;
    int32_t id = -1;

private:
    int32_t insert_both(int32_t i, zqEdge* edge, int32_t reversed);
    void refresh_angles();
};
