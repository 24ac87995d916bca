#include "mesh/zq_point_interfaces.h"

#include <stdexcept>

#include "mesh/zq_planar_geometry.h"

zqPoint_R2 CSegment_R2_Intf::vector_from(const CPoint_R2_Intf* end) const
{
    // Anything but one of the two ends has no other end to measure to.
    if (end == start_point())
        return end_point()->as_point() - end->as_point();
    if (end == end_point())
        return start_point()->as_point() - end->as_point();
    throw std::invalid_argument("vector_from: not an end of the segment");
}

zqPoint_R2 CSegment_R2_Intf::midpoint_of() const { return midpoint(start_point()->as_point(), end_point()->as_point()); }

bool CSegment_R2_Intf::is_clear_of(const CSegment_R2_Intf& other) const
{
    zqPoint_R2 point;
    int32_t code = segment_intersection_R2(other.start_point()->as_point(), other.end_point()->as_point(),
                                           start_point()->as_point(), end_point()->as_point(), point);
    return code == 1 || code == 4 || code == 5 || code == 7 || code == 8;
}

int32_t CPolyLine_R2_Intf::point_count() const
{
    int32_t m = segment_count();
    if (m == 0)
        return 0;
    if (m <= 2)
        return m + 1;
    return is_closed() ? m : m + 1;
}

const zqPoint_R2* CPolyLine_R2_Intf::point(int32_t index) const
{
    int32_t m = segment_count();
    if (index >= 0 && index < m)
        return &segment_start(index)->as_point();
    if (index == m && m > 0 && !is_closed())
        return &segment_end(m - 1)->as_point();
    return nullptr;
}

const CPoint_R2_Intf* CPolyLine_R2_Intf::segment_start(int32_t index) const
{
    const COrientSegment_R2_Intf* s = segment(index);
    return s->origin_at(s->reversed);
}

const CPoint_R2_Intf* CPolyLine_R2_Intf::segment_end(int32_t index) const
{
    const COrientSegment_R2_Intf* s = segment(index);
    return s->point_at(s->reversed);
}

int32_t CPolyLine_R2_Intf::index_of_start(const CPoint_R2_Intf* p) const
{
    for (int32_t i = 0; i < segment_count(); ++i)
        if (segment_start(i) == p)
            return i;
    return -1;
}

int32_t CPolyLine_R2_Intf::next_index(int32_t index) const { return index + 1 == segment_count() ? 0 : index + 1; }
int32_t CPolyLine_R2_Intf::prev_index(int32_t index) const { return index - 1 < 0 ? segment_count() - 1 : index - 1; }
bool CPolyLine_R2_Intf::is_closed() const { return polyline_is_closed(*this); }
bool CPolyLine_R2_Intf::is_ccw_ring() const { return polyline_is_ccw_ring(*this); }
double CPolyLine_R2_Intf::double_area() const { return polygon_double_area(*this); }

bool CPolyLine_R2_Intf::diagonal_inside(const CPoint_R2_Intf* a, const CPoint_R2_Intf* b) const
{
    return diagonal_inside_polygon(*this, &a->as_point(), &b->as_point());
}

zqPoint_R3 CSegment_R3_Intf::vector_from(const CPoint_R3_Intf* end) const
{
    if (end == first_end())
        return second_end()->as_point() - end->as_point();
    if (end == second_end())
        return first_end()->as_point() - end->as_point();
    throw std::invalid_argument("vector_from: not an end of the segment");
}

zqPoint_R2 add_points_r2(const CPoint_R2_Intf& a, const CPoint_R2_Intf& b) { return a.as_point() + b.as_point(); }
zqPoint_R2 subtract_points_r2(const CPoint_R2_Intf& a, const CPoint_R2_Intf& b) { return a.as_point() - b.as_point(); }
double dot_points_r2(const CPoint_R2_Intf& a, const CPoint_R2_Intf& b) { return dot(a.as_point(), b.as_point()); }
zqPoint_R3 add_points_r3(const CPoint_R3_Intf& a, const CPoint_R3_Intf& b) { return a.as_point() + b.as_point(); }
zqPoint_R3 subtract_points_r3(const CPoint_R3_Intf& a, const CPoint_R3_Intf& b) { return a.as_point() - b.as_point(); }
