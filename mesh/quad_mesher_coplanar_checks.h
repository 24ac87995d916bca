// Two facets in one plane: their loops are compared in the plane of the first facet.
#pragma once

#include <cstdint>
#include <vector>

#include "mesh/quad_mesher_check_records.h"
#include "mesh/quad_mesher_input_model.h"

// 0 when the facets of the pair under check (relation 1 or 2) are apart, touch, or one lies in a
// hole of the other; otherwise the placement code (-81, -83, -84) with details in record.
int32_t compare_coplanar(qmsInput_Object& model, zq_qms_check_place_polygons& record);

// A loop's corners and edges in the plane of another facet, optionally run backwards.
class plane_loop : public CArrayPoint_R2_Intf {
public:
    class corner : public CPoint_R2_Intf {
    public:
        const zqPoint_R2& as_point() const override { return at; }
        void set(double x, double y) override { at = {x, y}; }
        bool coincides(const CPoint_R2_Intf& other) const override { return points_coincide_r2(at, other.as_point()); }
        zqPoint_R2 at;
        int32_t number = -1;  // input point
    };

    plane_loop(const qmsFacet& facet, const qmsPolyline& loop, const qmsFacet& plane, bool reversed);
    int32_t point_count() const override { return static_cast<int32_t>(corners.size()); }
    const zqPoint_R2* point(int32_t index) const override;
    int32_t size() const { return static_cast<int32_t>(corners.size()); }
    const corner& at(int32_t k) const { return corners[static_cast<size_t>((k % size() + size()) % size())]; }

    std::vector<corner> corners;
    std::vector<int32_t> edges;  // input edge from corner k to corner k + 1
};

// Compares two loops: 1 the same loop; 10/11 L inside M (with/without shared edges);
// 20/21 M inside L; 30/31 apart; or a negative placement code.
int32_t compare_loops(const plane_loop& L, const plane_loop& M, double tz, zq_qms_check_place_polygons& record);
