// Small polylines over plain points for the geometry tests: each segment may be stored reversed,
// as the mesh's oriented edges are.
#pragma once

#include <vector>

#include "mesh/zq_point_interfaces.h"

class test_segment : public COrientSegment_R2_Intf {
public:
    const CPoint_R2_Intf* start_point() const override { return start; }
    const CPoint_R2_Intf* end_point() const override { return end; }
    const CPoint_R2_Intf* start = nullptr;
    const CPoint_R2_Intf* end = nullptr;
};

class test_polyline : public CPolyLine_R2_Intf {
public:
    // Runs through the points in order, back to the first when closed; every other segment is
    // stored the other way round with its reversed flag set.
    test_polyline(std::vector<zqPoint_R2> corners, bool closed) : points(std::move(corners))
    {
        size_t n = points.size();
        size_t m = closed ? n : n - 1;
        for (size_t i = 0; i < m; ++i) {
            test_segment s;
            const zqPoint_R2* from = &points[i];
            const zqPoint_R2* to = &points[(i + 1) % n];
            s.reversed = static_cast<int32_t>(i % 2);
            s.start = s.reversed ? to : from;
            s.end = s.reversed ? from : to;
            segments.push_back(s);
        }
    }
    int32_t segment_count() const override { return static_cast<int32_t>(segments.size()); }
    const COrientSegment_R2_Intf* segment(int32_t index) const override { return &segments.at(static_cast<size_t>(index)); }

    std::vector<zqPoint_R2> points;
    std::vector<test_segment> segments;
};
