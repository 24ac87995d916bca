// Abstract views of points, segments and polylines through which the framework's 2D geometry
// routines serve both the mesher's input model and the framework's own vertices and edges.
#pragma once

#include <cstdint>

#include "mesh/zq_geometry.h"

class CPoint_R2_Intf {
public:
    virtual ~CPoint_R2_Intf() = default;
    virtual zqPoint_R2 point() const = 0;
    virtual void set(double x, double y) = 0;
    virtual bool coincides(const CPoint_R2_Intf& other) const = 0;
    virtual bool same(const CPoint_R2_Intf& other) const = 0;
};

class CArrayPoint_R2_Intf {
public:
    virtual ~CArrayPoint_R2_Intf() = default;
    virtual int32_t point_count() const = 0;
    virtual const CPoint_R2_Intf* point_at(int32_t index) const = 0;  // null: no such point
};

class CSegment_R2_Intf {
public:
    virtual ~CSegment_R2_Intf() = default;
    virtual const CPoint_R2_Intf* first() const = 0;
    virtual const CPoint_R2_Intf* second() const = 0;
    // The vector from the given end (compared by identity) to the other end.
    virtual zqPoint_R2 direction_from(const CPoint_R2_Intf* end) const;
};

class COrientSegment_R2_Intf : public CSegment_R2_Intf {
public:
    int32_t reversed = 0;  // nonzero: run from the second point to the first
};

class CPolyLine_R2_Intf : public CArrayPoint_R2_Intf {
public:
    int32_t point_count() const override;
    const CPoint_R2_Intf* point_at(int32_t index) const override;
    virtual int32_t edge_count() const = 0;
    virtual const COrientSegment_R2_Intf* edge_at(int32_t index) const = 0;
};

// 1 inside, 0 outside, -1 on an edge, -2 at a corner (the loop taken as closed).
int32_t point_in_loop(const zqPoint_R2& point, const CArrayPoint_R2_Intf& loop);
// At the lowest point (largest x among equal lowest y) the turn from previous to next is to the left.
bool is_counter_clockwise(const CArrayPoint_R2_Intf& loop);
// Twice the enclosed area.
double loop_area(const CArrayPoint_R2_Intf& loop);
