// The quad mesher's object model of its input: every polygon of the geometry record becomes a
// facet with its own plane frame, points (with 2D coordinates in that frame), edges, closed loops
// and isolated points. The model lives for one run of the input check.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_records.h"
#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_geometry.h"
#include "mesh/zq_planar_geometry.h"
#include "mesh/zq_point_interfaces.h"

class qmsFacet;
class qmsInput_Object;
class zq_qms_check_arr_place_polygons;
struct qms_check_progress;

class qmsArr_Ind_Edge_On_Facet : public zq_dynamic_array<int> {
public:
    using zq_dynamic_array<int>::zq_dynamic_array;
};

class qmsArr_Ind_Point_On_Facet : public zq_dynamic_array<int> {
public:
    using zq_dynamic_array<int>::zq_dynamic_array;
};

class qmsPoint_On_Facet : public CPoint_R2_Intf {
public:
    const zqPoint_R2& as_point() const override { return plane_point; }
    void set(double x, double y) override { plane_point = {x, y}; }
    bool coincides(const CPoint_R2_Intf& other) const override;
    // Adds a facet edge meeting here, keeping the list counter-clockwise from its first edge;
    // returns the edge's position in the list.
    int32_t add_edge(int32_t local_edge);

    int32_t number = -1;   // input point number
    int32_t partner = -1;  // same input point in the other facet of a placement check
    qmsFacet* facet = nullptr;
    zqPoint_R2 plane_point;
    zqPoint_R3 model_point;
    zqPoint_R3 check_point;  // x along the intersection line, y across it in the facet's plane
    qmsArr_Ind_Edge_On_Facet edges;
};

class qmsEdge_On_Facet : public CSegment_R2_Intf {
public:
    const CPoint_R2_Intf* start_point() const override;
    const CPoint_R2_Intf* end_point() const override;
    const qmsPoint_On_Facet& first_on_facet() const;
    const qmsPoint_On_Facet& second_on_facet() const;

    int32_t number = -1;  // position of its entry in the polygon's entry list
    int32_t kind = 0;     // entry kind: 1 first to second, 2 second to first, 3 inside the region
    qmsFacet* facet = nullptr;
    int32_t first_point = -1;
    int32_t second_point = -1;
    int32_t forward_loop = -1;   // loop that runs it first to second
    int32_t backward_loop = -1;  // loop that runs it second to first
    int32_t partner = -1;
};

class qmsEdge_On_Facet_Orient : public COrientSegment_R2_Intf {
public:
    const CPoint_R2_Intf* start_point() const override;
    const CPoint_R2_Intf* end_point() const override;
    // The local point the loop leaves from and arrives at along this edge.
    int32_t start_index() const;
    int32_t end_index() const;

    qmsFacet* facet = nullptr;
    int32_t edge = -1;
};

class qmsPolyline : public CPolyLine_R2_Intf {
public:
    int32_t segment_count() const override { return edges.count(); }
    const COrientSegment_R2_Intf* segment(int32_t index) const override { return &edges.at(index); }

    zq_dynamic_array<qmsEdge_On_Facet_Orient> edges;
    qmsFacet* facet = nullptr;
    int32_t kind = 0;  // 1 built from the facet's edges
};

class qmsArr_Point_On_Facet : public zq_dynamic_array<qmsPoint_On_Facet> {
public:
    using zq_dynamic_array<qmsPoint_On_Facet>::zq_dynamic_array;
    // Appends input point number as a point of the facet; returns its local number.
    int32_t add_input_point(int32_t input_number, qmsFacet* facet);
    qmsPoint_On_Facet scratch;
};

class qmsArr_Edge_On_Facet : public zq_dynamic_array<qmsEdge_On_Facet> {
public:
    using zq_dynamic_array<qmsEdge_On_Facet>::zq_dynamic_array;
    qmsEdge_On_Facet scratch;
};

class qmsArr_Polyline : public zq_dynamic_array<qmsPolyline> {
public:
    using zq_dynamic_array<qmsPolyline>::zq_dynamic_array;
    qmsPolyline scratch;
};

class qmsArr_Facet : public zq_dynamic_array<qmsFacet*> {
public:
    using zq_dynamic_array<qmsFacet*>::zq_dynamic_array;
};

class qmsFacet {
public:
    qmsFacet();
    virtual ~qmsFacet() = default;
    qmsFacet(const qmsFacet&) = delete;
    qmsFacet& operator=(const qmsFacet&) = delete;

    // Builds the facet from polygon number of the input record.
    void load(int32_t polygon, const quadmesher_input* record);
    zqPoint_R2 to_plane(const zqPoint_R3& model_point) const;
    const qmsPolyline* get_outer_loop() const;
    void clear();

    qmsInput_Object* owner = nullptr;
    const quadmesher_input* input = nullptr;
    int32_t number = -1;
    zqPoint_R3 normal{0.0, 0.0, 1.0};
    zqPoint_R3 origin;
    zq_matrix_3 frame;
    qmsArr_Point_On_Facet points{100};
    qmsArr_Edge_On_Facet edges{400};
    qmsArr_Polyline loops{40};
    qmsArr_Ind_Point_On_Facet isolated_points{30};
    int32_t point_hint = 100;
    int32_t edge_hint = 400;
    int32_t loop_hint = 40;
    int32_t isolated_hint = 30;
    int32_t outer_loop = -1;
};

// A place where a facet meets the intersection line of a placement check.
struct zqCheckCriticalPoint {
    double position = 0.0;  // abscissa along the line
    zqPoint_R3 point;
    int32_t kind = 1;          // 0 start of an edge on the line, 1 a point on it, 2 an edge crossing it
    int32_t point_number = -1;
    int32_t edge_number = -1;
    int32_t outside_after = -1;   // 1 outside, 0 inside, -1 undecided
    int32_t outside_before = -1;
};

class zqCheckArrayCriticalPoint {
public:
    virtual ~zqCheckArrayCriticalPoint() = default;
    zq_dynamic_array<zqCheckCriticalPoint> points{10};
};

class qmsInput_Object {
public:
    qmsInput_Object(const quadmesher_input* input, const quadmesher_param* parameters);
    virtual ~qmsInput_Object();
    qmsInput_Object(const qmsInput_Object&) = delete;
    qmsInput_Object& operator=(const qmsInput_Object&) = delete;

    qmsFacet* add_facet(int32_t polygon);
    // Every pair of facets may meet only at shared points and along shared edges; false after
    // appending the failing pair's record.
    bool check_placement(zq_qms_check_arr_place_polygons& placement_checks, qms_check_progress& progress);

    const quadmesher_input* input;
    const quadmesher_param* parameters;
    qmsArr_Facet facets;
    qmsPolyline reversed_loop;
    qmsPolyline reversed_hole;
    qmsFacet* facet_a = nullptr;
    qmsFacet* facet_b = nullptr;
    int32_t relation = 0;
    zqPoint_R3 line_point;
    zqPoint_R3 line_direction;
    zqCoordinateSystem_R3 frame_a;
    zqCoordinateSystem_R3 frame_b;
    bool shares_elements = false;
    zq_dynamic_array<int> shared_points_a{20};
    zq_dynamic_array<int> shared_points_b{20};
    zq_dynamic_array<int> shared_edges_a{20};
    zq_dynamic_array<int> shared_edges_b{20};
    zqCheckArrayCriticalPoint critical_a;
    zqCheckArrayCriticalPoint critical_b;
};
