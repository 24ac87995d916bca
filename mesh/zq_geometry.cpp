#include "mesh/zq_geometry.h"

#include <cmath>

namespace {
constexpr double coincide_tolerance = 1e-8;
}  // namespace

double zqPoint_R2::length(const zqPoint_R2& p) { return std::sqrt(p.x * p.x + p.y * p.y); }

bool zqPoint_R2::coincides(const CPoint_R2_Intf& other) const
{
    return length(subtract(*this, other.as_point())) < coincide_tolerance;
}

double zqPoint_R3::length(const zqPoint_R3& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }

bool zqPoint_R3::coincides(const CPoint_R3_Intf& other) const
{
    return length(subtract(as_point(), other.as_point())) < coincide_tolerance;
}

void frame_from_direction(const zqPoint_R3& n, zqPoint_R3& u, zqPoint_R3& v, zqPoint_R3& w)
{
    w = n;
    v = cross(w, zqPoint_R3{1.0, 0.0, 0.0});
    // The threshold is on the unnormalised product, so it scales with |n|.
    if (length(v) < 1e-8)
        v = cross(w, zqPoint_R3{0.0, 0.0, 1.0});
    u = cross(v, w);
    u = u / length(u);
    v = v / length(v);
    w = w / length(w);
}

void zq_matrix_3::set_rows(const zqPoint_R3& r1, const zqPoint_R3& r2, const zqPoint_R3& r3)
{
    const zqPoint_R3* rows[3] = {&r1, &r2, &r3};
    for (int k = 0; k < 3; ++k) {
        m[k][0] = rows[k]->x;
        m[k][1] = rows[k]->y;
        m[k][2] = rows[k]->z;
    }
}

void zq_matrix_3::set_from_direction(const zqPoint_R3& n)
{
    zqPoint_R3 u, v, w;
    frame_from_direction(n, u, v, w);
    set_rows(u, v, w);
}

zqPoint_R3 zq_matrix_3::apply(const zq_matrix_3& matrix, const zqPoint_R3& p)
{
    return {dot(matrix.row(0), p), dot(matrix.row(1), p), dot(matrix.row(2), p)};
}

void zqCoordinateSystem_R3::set(const zqPoint_R3& origin_, const zqPoint_R3& a1, const zqPoint_R3& a2,
                                const zqPoint_R3& a3)
{
    origin = origin_;
    axis_1 = a1;
    axis_2 = a2;
    axis_3 = a3;
}

zqPoint_R3 zqCoordinateSystem_R3::to_local(const zqPoint_R3& p) const
{
    zqPoint_R3 d = p - origin;
    return {dot(d, axis_1), dot(d, axis_2), dot(d, axis_3)};
}

zqPoint_R3 zqCoordinateSystem_R3::to_global(const zqPoint_R3& q) const
{
    return origin + axis_1 * q.x + axis_2 * q.y + axis_3 * q.z;
}

void throw_point_index_error() { throw std::out_of_range("invalid vector<T> subscript"); }

const zqPoint_R2* Array_Point_R2::point(int32_t index) const
{
    if (index < 0 || index >= count())
        throw_point_index_error();
    return &elements[static_cast<size_t>(index)];
}

const zqPoint_R2* Array_Ptr_Point_R2::point(int32_t index) const
{
    if (index < 0 || index >= count())
        throw_point_index_error();
    return elements[static_cast<size_t>(index)];
}

const zqPoint_R3* Array_Point_R3::point(int32_t index) const
{
    if (index < 0 || index >= count())
        throw_point_index_error();
    return &elements[static_cast<size_t>(index)];
}
