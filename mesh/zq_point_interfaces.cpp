#include "mesh/zq_point_interfaces.h"

#include <cmath>
#include <stdexcept>

namespace {
constexpr double pi = 3.141592653589793;
}  // namespace

zqPoint_R2 CSegment_R2_Intf::direction_from(const CPoint_R2_Intf* end) const
{
    if (end == first())
        return second()->point() - first()->point();
    if (end == second())
        return first()->point() - second()->point();
    throw std::invalid_argument("direction_from: not an end of the segment");
}

int32_t CPolyLine_R2_Intf::point_count() const
{
    int32_t n = edge_count();
    if (n < 3)
        return n == 0 ? 0 : n + 1;
    const COrientSegment_R2_Intf* last = edge_at(n - 1);
    const COrientSegment_R2_Intf* first_edge = edge_at(0);
    const CPoint_R2_Intf* end = last->reversed ? last->first() : last->second();
    const CPoint_R2_Intf* start = first_edge->reversed ? first_edge->second() : first_edge->first();
    return end->same(*start) ? n : n + 1;
}

const CPoint_R2_Intf* CPolyLine_R2_Intf::point_at(int32_t index) const
{
    int32_t n = edge_count();
    if (index >= 0 && index < n) {
        const COrientSegment_R2_Intf* edge = edge_at(index);
        return edge->reversed ? edge->second() : edge->first();
    }
    if (index == n && n > 0 && point_count() == n + 1) {
        const COrientSegment_R2_Intf* edge = edge_at(n - 1);
        return edge->reversed ? edge->first() : edge->second();
    }
    return nullptr;
}

int32_t point_in_loop(const zqPoint_R2& point, const CArrayPoint_R2_Intf& loop)
{
    int32_t n = loop.point_count();
    double sum = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        zqPoint_R2 a = loop.point_at(i)->point() - point;
        zqPoint_R2 b = loop.point_at((i + 1) % n)->point() - point;
        if (length(a) < 1e-8)
            return -2;
        double angle = std::atan2(cross(a, b), dot(a, b));
        if (std::fabs(std::fabs(angle) - pi) < 1e-8)
            return -1;
        sum += angle;
    }
    return n > 0 && std::fabs(sum) >= pi ? 1 : 0;
}

bool is_counter_clockwise(const CArrayPoint_R2_Intf& loop)
{
    int32_t n = loop.point_count();
    if (n < 3)
        return false;
    int32_t low = 0;
    for (int32_t i = 1; i < n; ++i) {
        zqPoint_R2 p = loop.point_at(i)->point();
        zqPoint_R2 q = loop.point_at(low)->point();
        if (p.y < q.y || (p.y == q.y && p.x > q.x))
            low = i;
    }
    zqPoint_R2 p = loop.point_at(low)->point();
    zqPoint_R2 next = loop.point_at((low + 1) % n)->point();
    zqPoint_R2 previous = loop.point_at((low + n - 1) % n)->point();
    return cross(next - p, previous - p) > 0.0;
}

double loop_area(const CArrayPoint_R2_Intf& loop)
{
    int32_t n = loop.point_count();
    double sum = 0.0;
    for (int32_t i = 0; i < n; ++i)
        sum += cross(loop.point_at(i)->point(), loop.point_at((i + 1) % n)->point());
    return std::fabs(sum);
}
