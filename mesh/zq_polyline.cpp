#include "mesh/zq_polyline.h"

#include <cmath>
#include <stdexcept>

#include "mesh/zq_mesh_vertex.h"
#include "mesh/zq_planar_geometry.h"

void throw_entity_index_error() { throw std::out_of_range("invalid vector<T> subscript"); }

bool t_quality_limits::equals(const t_quality_limits& other) const
{
    return std::fabs(x - other.x) < 1e-8 && std::fabs(y - other.y) < 1e-8 && std::fabs(z - other.z) < 1e-8;
}

bool t_quality_limits::accepts(double a0, double a1, double a2, double a3, double l0, double l1, double l2,
                               double l3) const
{
    double amin, amax, lmin, lmax;
    min_max_of_four(a0, a1, a2, a3, amin, amax);
    min_max_of_four(l0, l1, l2, l3, lmin, lmax);
    if (std::fabs(lmin) < 1e-8)
        return false;
    return z - amax >= 0.0 && amin - y >= 0.0 && x - lmax / lmin >= 0.0;
}

const COrientSegment_R2_Intf* zqArrayEdgeOrient::segment(int32_t index) const
{
    if (index < 0 || index >= count())
        throw_entity_index_error();
    return &elements[static_cast<size_t>(index)];
}

void zqArrayEdgeOrient::copy_range(zqArrayEdgeOrient& out, int32_t a, int32_t b) const
{
    out.clear();
    int32_t n = count();
    if (n == 0)
        return;
    if (a < 0 || a >= n || b < 0 || b >= n)
        throw_entity_index_error();
    for (int32_t i = a;; i = (i + 1) % n) {
        out.insert(out.count(), elements[static_cast<size_t>(i)]);
        if (i == b)
            break;
    }
}

const zqEdgeOrient& zqPolyLine::edge_at(int32_t i) const
{
    if (i < 0 || i >= value.count())
        throw_entity_index_error();
    return value.elements[static_cast<size_t>(i)];
}

int32_t zqPolyLine::insert_both(int32_t i, zqEdge* edge, int32_t reversed)
{
    invalidate();
    int32_t at = value.insert(i, zqEdgeOrient(edge, reversed));
    if (at >= 0)
        angles.insert(at, angle_fill);
    return at;
}

int32_t zqPolyLine::append(const zqEdgeOrient& orient) { return insert_both(value.count(), orient.edge, orient.reversed); }

int32_t zqPolyLine::insert_edge_at(int32_t i, zqEdge* edge, int32_t reversed) { return insert_both(i, edge, reversed); }

int32_t zqPolyLine::insert_edge_after(int32_t i, zqEdge* edge, int32_t reversed)
{
    return insert_both(i + 1, edge, reversed);
}

int32_t zqPolyLine::insert_edge_at_previous(int32_t i, zqEdge* edge, int32_t reversed)
{
    return insert_both(i - 1, edge, reversed);
}

bool zqPolyLine::remove_at(int32_t i)
{
    invalidate();
    if (i < 0)
        return false;
    if (!value.remove(i))
        return false;
    if (i < angles.count())
        angles.remove(i);
    return true;
}

int32_t zqPolyLine::index_of_edge(const zqEdge* edge) const
{
    for (int32_t i = 0; i < value.count(); ++i)
        if (value.elements[static_cast<size_t>(i)].edge == edge)
            return i;
    return -1;
}

int32_t zqPolyLine::remove_edge(const zqEdge* edge)
{
    invalidate();
    int32_t i = index_of_edge(edge);
    if (i < 0 || !remove_at(i))
        return -1;
    return i;
}

void zqPolyLine::clear()
{
    invalidate();
    value.clear();
    angles.clear();
}

void zqPolyLine::collect_vertices_from(zq_dynamic_array<zqVertex*>& out, int32_t i) const
{
    out.clear();
    int32_t m = value.count();
    if (m == 0 || i == -1)
        return;
    out.insert(0, edge_at(i).origin());
    for (int32_t c = 0; c < m; ++c) {
        const zqEdgeOrient& e = edge_at((i + c) % m);
        if (e.origin() != out.back())
            out.insert(out.count(), e.origin());
        if (c == m - 1 && e.target() == out.at(0))
            break;
        out.insert(out.count(), e.target());
    }
}

void zqPolyLine::set_angles(const zq_dynamic_array<double>& values)
{
    size_t m = static_cast<size_t>(value.count());
    if (values.elements.size() < m)
        throw_entity_index_error();
    angles.elements.assign(values.elements.begin(), values.elements.begin() + static_cast<std::ptrdiff_t>(m));
    angles_valid = 1;
}

void zqPolyLine::compute_angles()
{
    int32_t m = value.count();
    angles.elements.resize(static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i) {
        const zqEdgeOrient& e = edge_at(i);
        const zqEdgeOrient& previous = edge_at((i + m - 1) % m);
        const zqPoint_R2& corner = e.origin()->as_point();
        zqPoint_R2 outgoing = e.target()->as_point() - corner;
        zqPoint_R2 incoming = previous.origin()->as_point() - corner;
        angles.elements[static_cast<size_t>(i)] = angle_between_degrees(outgoing, incoming);
    }
}

// Only cells in a facet's list keep their angles between calls.
void zqPolyLine::refresh_angles()
{
    if (in_list && angles_valid)
        return;
    compute_angles();
    if (in_list)
        angles_valid = 1;
}

const zq_dynamic_array<double>& zqPolyLine::get_angles()
{
    refresh_angles();
    return angles;
}

double zqPolyLine::angle(int32_t i)
{
    refresh_angles();
    if (i < 0 || i >= angles.count())
        throw_entity_index_error();
    return angles.elements[static_cast<size_t>(i)];
}

int32_t zqPolyLine::shape_class()
{
    refresh_angles();
    if (angles.count() < 4)
        throw_entity_index_error();
    const std::vector<double>& a = angles.elements;
    return classify_quad_angles(a[0], a[1], a[2], a[3]);
}

t_valuation_cell zqPolyLine::quality(const t_quality_limits& limits)
{
    if (!quality_valid || !limits.equals(quality_limits))
        evaluate_quality(limits);
    return quality_record;
}

void zqPolyLine::evaluate_quality(const t_quality_limits& limits)
{
    if (value.count() < 4)
        throw_entity_index_error();
    quality_limits = limits;
    if (!angles_valid) {
        compute_angles();
        angles_valid = 1;
    }
    double a[4], l[4];
    for (int32_t i = 0; i < 4; ++i) {
        a[i] = angles.elements[static_cast<size_t>(i)];
        l[i] = edge_at(i).edge->length();
    }
    double amin, amax, lmin, lmax;
    min_max_of_four(a[0], a[1], a[2], a[3], amin, amax);
    min_max_of_four(l[0], l[1], l[2], l[3], lmin, lmax);
    double low = amin - limits.y;
    double high = limits.z - amax;
    double ratio = std::fabs(lmin) < 1e-8 ? -10000.0 : limits.x - lmax / lmin;
    t_valuation_cell& q = quality_record;
    q.shape_class = classify_quad_angles(a[0], a[1], a[2], a[3]);
    q.good = low >= 0.0 && high >= 0.0 && ratio >= 0.0;
    q.small_angle = !q.good && low < 0.0;
    q.big_angle = !q.good && high < 0.0;
    q.big_ratio = !q.good && ratio < 0.0;
    double base = q.shape_class == 0 ? 10.0 : 5.0;
    q.score = base + low / limits.y + high / limits.z - ratio * 0.1 / limits.x;
    quality_valid = 1;
}

void zqPolyLine::set_quality(const t_quality_limits& limits, const t_valuation_cell& record)
{
    quality_limits = limits;
    quality_record = record;
    quality_valid = 1;
}
