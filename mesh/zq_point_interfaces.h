// Segments and polylines as the planar routines see them: facet edges, oriented edges, cells,
// contours and input polygons all implement these. Point identity is object identity.
#pragma once

#include <cstdint>

#include "mesh/zq_geometry.h"

class CSegment_R2_Intf {
public:
    virtual ~CSegment_R2_Intf() = default;
    virtual const CPoint_R2_Intf* start_point() const = 0;  // null when missing
    virtual const CPoint_R2_Intf* end_point() const = 0;
    // The vector from the given end to the other one; end must be one of the two ends.
    virtual zqPoint_R2 vector_from(const CPoint_R2_Intf* end) const;

    // end_point when flag is 1, else start_point: the traversal start for a reversed flag.
    const CPoint_R2_Intf* origin_at(int32_t flag) const { return flag == 1 ? end_point() : start_point(); }
    // The traversal end for a reversed flag.
    const CPoint_R2_Intf* point_at(int32_t flag) const { return flag == 1 ? start_point() : end_point(); }
    zqPoint_R2 midpoint_of() const;
    // Neither crossing at interior points of both nor overlapping; meeting at an end is clear.
    bool is_clear_of(const CSegment_R2_Intf& other) const;
};

// An implementation keeps the traversal direction in `reversed`; start_point and end_point stay
// those of the underlying segment.
class COrientSegment_R2_Intf : public CSegment_R2_Intf {
public:
    int32_t reversed = 0;  // 1: traversed from end_point to start_point
};

class CPolyLine_R2_Intf : public CArrayPoint_R2_Intf {
public:
    int32_t point_count() const override;
    // Traversal starts of the segments, then the last traversal end of an open polyline.
    const zqPoint_R2* point(int32_t index) const override;
    virtual int32_t segment_count() const = 0;
    virtual const COrientSegment_R2_Intf* segment(int32_t index) const = 0;

    const CPoint_R2_Intf* segment_start(int32_t index) const;
    const CPoint_R2_Intf* segment_end(int32_t index) const;
    int32_t index_of_start(const CPoint_R2_Intf* p) const;
    int32_t next_index(int32_t index) const;
    int32_t prev_index(int32_t index) const;
    bool is_closed() const;
    bool is_ccw_ring() const;
    double double_area() const;
    bool diagonal_inside(const CPoint_R2_Intf* a, const CPoint_R2_Intf* b) const;
};

class CSegment_R3_Intf {
public:
    virtual ~CSegment_R3_Intf() = default;
    virtual const CPoint_R3_Intf* first_end() const = 0;
    virtual const CPoint_R3_Intf* second_end() const = 0;
    virtual zqPoint_R3 vector_from(const CPoint_R3_Intf* end) const;
};

// Two spatial ends, not owned.
class zqSegment_R3 : public CSegment_R3_Intf {
public:
    zqSegment_R3() = default;
    zqSegment_R3(const CPoint_R3_Intf* first, const CPoint_R3_Intf* second) : first_(first), second_(second) {}
    zqSegment_R3(const zqSegment_R3&) = default;
    zqSegment_R3& operator=(const zqSegment_R3&) = default;

    const CPoint_R3_Intf* first_end() const override { return first_; }
    const CPoint_R3_Intf* second_end() const override { return second_; }
    const zqPoint_R3& first_point() const { return first_->as_point(); }
    const zqPoint_R3& second_point() const { return second_->as_point(); }

    const CPoint_R3_Intf* first_ = nullptr;
    const CPoint_R3_Intf* second_ = nullptr;
};

zqPoint_R2 add_points_r2(const CPoint_R2_Intf& a, const CPoint_R2_Intf& b);
zqPoint_R2 subtract_points_r2(const CPoint_R2_Intf& a, const CPoint_R2_Intf& b);
double dot_points_r2(const CPoint_R2_Intf& a, const CPoint_R2_Intf& b);
zqPoint_R3 add_points_r3(const CPoint_R3_Intf& a, const CPoint_R3_Intf& b);
zqPoint_R3 subtract_points_r3(const CPoint_R3_Intf& a, const CPoint_R3_Intf& b);
