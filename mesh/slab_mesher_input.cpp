#include "mesh/slab_mesher_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "floor/floor_geometry.h"
#include "mesh/mesh_import.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/geometry_helpers.h"
#include "model/plane_geometry.h"
#include "model/tolerance_compare.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"
#include "walls/polygon_orientation.h"

mesher_work_lists mesher_lists;

namespace {

constexpr double same_point_distance = 1e-8;
constexpr double boundary_tolerance = 0.01;  // the foundation program's polygon tolerance
constexpr int32_t joint_search_limit = 999;

template <typename T>
T* checked_alloc(int32_t count, const char* name)
{
    T* table = static_cast<T*>(std::calloc(static_cast<size_t>(count > 0 ? count : 1), sizeof(T)));
    if (!table)
        alloc_failure_exit(name);
    return table;
}

double segment_distance(double az, double ax, double bz, double bx, double pz, double px)
{
    const double dz = bz - az, dx = bx - ax;
    const double l2 = dz * dz + dx * dx;
    double t = l2 > 0.0 ? ((pz - az) * dz + (px - ax) * dx) / l2 : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(pz - (az + t * dz), px - (ax + t * dx));
}

// Every foundation point against the slab's boundary: 1 inside, 2 on the boundary, 0 outside.
void classify_points(const fnd_slab& slab, const double* z, const double* x, int32_t* flags)
{
    const int32_t n = slab.point_count;
    std::vector<double> closed;
    for (int32_t i = 0; i <= n; ++i) {
        const fnd_point& p = fnd_points[slab.points[i % n] - 1];
        closed.insert(closed.end(), {p.z, p.x, 1.0, 1.0});
    }
    std::memset(flags, 0, sizeof(int32_t) * static_cast<size_t>(fnd_point_count));
    int32_t status = 0;
    polygon_segment_clip(n + 1, closed.data(), fnd_point_count, z, x, flags, 0, &status);
    for (int32_t k = 0; k < fnd_point_count; ++k) {
        if (flags[k] != 1)
            continue;
        for (int32_t i = 0; i < n; ++i) {
            const double* a = &closed[4 * static_cast<size_t>(i)];
            if (segment_distance(a[0], a[1], a[4], a[5], z[k], x[k]) <= boundary_tolerance) {
                flags[k] = 2;
                break;
            }
        }
    }
}

bool slab_usable(const fnd_slab& slab)
{
    if (slab.point_count < 1 || slab.point_count > fnd_polygon_size)
        return false;
    for (int32_t i = 0; i < slab.point_count; ++i)
        if (slab.points[i] < 1 || slab.points[i] > fnd_point_count)
            return false;
    return true;
}

// Nodes of the used points inside each slab; the newest node first.
std::vector<inner_mesh_point> collect_inner_points()
{
    std::vector<inner_mesh_point> list;
    const int32_t count = fnd_point_count;
    double* coords = checked_alloc<double>(2 * count, "node_coords");
    int32_t* inside = checked_alloc<int32_t>(count, "joint_in_poly");
    for (int32_t i = 0; i < count; ++i) {
        coords[i] = fnd_points[i].z;
        coords[count + i] = fnd_points[i].x;
    }
    for (int32_t s = 0; s < fnd_slab_count; ++s) {
        if (!slab_usable(fnd_slabs[s]))
            continue;
        classify_points(fnd_slabs[s], coords, coords + count, inside);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t kind = fnd_points[i].point_kind;
            if (inside[i] == 1 && kind != 0 && kind != 1)
                list.insert(list.begin(), inner_mesh_point{s, fnd_points[i].x, 0.0, fnd_points[i].z, i + 1});
        }
    }
    std::free(coords);
    std::free(inside);
    return list;
}

const fnd_point& point_of(int32_t number) { return fnd_points[number - 1]; }

int32_t add_foundation_point(int32_t number, int32_t* count)
{
    const fnd_point& p = point_of(number);
    return mesher_add_point(p.x, 0.0, p.z, count);
}

void enter_edge(int32_t from, int32_t to, int32_t* edge_count, int32_t* entry_count)
{
    int32_t same = 0;
    const int32_t edge = mesher_add_edge(from, to, edge_count, &same, quadmesher_no_size);
    if (edge != -1)
        mesher_add_edge_ref(edge, same == 1 ? entry_first_to_second : entry_second_to_first, entry_count);
}

// The slab's boundary points counter-clockwise about the vertical.
std::vector<int32_t> ordered_boundary(const fnd_slab& slab)
{
    std::vector<int32_t> points(slab.points, slab.points + slab.point_count);
    std::vector<double> xyz;
    for (int32_t number : points)
        xyz.insert(xyz.end(), {point_of(number).x, 0.0, point_of(number).z});
    if (polygon_area(xyz.data(), slab.point_count, 2))
        std::reverse(points.begin(), points.end());
    return points;
}

void build_polygon(int32_t s, quadmesher_polygon& polygon, const std::vector<inner_mesh_point>& inner,
                   int32_t* point_count, int32_t* edge_count, std::vector<int32_t>& node_list)
{
    init_quadmesher_polygon(polygon, s);
    polygon.normal.x = 0.0;
    polygon.normal.y = 1.0;
    polygon.normal.z = 0.0;
    mesher_lists.entries.clear();
    int32_t entry_count = 0;
    const fnd_slab& slab = fnd_slabs[s];
    if (slab_usable(slab)) {
        const std::vector<int32_t> boundary = ordered_boundary(slab);
        const int32_t n = static_cast<int32_t>(boundary.size());
        int32_t first = -1, previous = -1;
        for (int32_t i = 0; i < n; ++i) {
            int32_t listed = 0;
            points_on_segment(3, boundary[i], boundary[(i + 1) % n], fnd_point_count, node_list, &listed);
            for (int32_t k = 0; k < listed - 1; ++k) {
                const int32_t point = add_foundation_point(node_list[k], point_count);
                if (first < 0)
                    first = point;
                else
                    enter_edge(previous, point, edge_count, &entry_count);
                previous = point;
            }
        }
        if (first >= 0)
            enter_edge(previous, first, edge_count, &entry_count);
        for (const inner_mesh_point& node : inner) {
            if (node.slab != s)
                continue;
            const int32_t before = *point_count;
            const int32_t point = mesher_add_point(node.x, node.y, node.z, point_count);
            if (*point_count == before)
                continue;
            int32_t same = 0;
            const int32_t edge = mesher_add_edge(point, point, edge_count, &same, quadmesher_no_size);
            if (edge != -1)
                mesher_add_edge_ref(edge, entry_isolated_point, &entry_count);
        }
    }
    polygon.entry_count = entry_count;
    polygon.entries = checked_alloc<quadmesher_polygon_entry>(entry_count, "polygon entries");
    for (int32_t k = 0; k < entry_count; ++k)
        polygon.entries[k] = mesher_lists.entries[static_cast<size_t>(k)];
    mesher_lists.entries.clear();
}

// The polygon's origin: of the ends of its entered edges, the point nearest the slab's first
// stored boundary point.
void set_origin(quadmesher_polygon& polygon, const quadmesher_input& geometry)
{
    const fnd_slab& slab = fnd_slabs[polygon.index];
    if (!slab_usable(slab))
        return;
    const fnd_point& first = point_of(slab.points[0]);
    double nearest = 1e8;
    for (int32_t k = 0; k < polygon.entry_count; ++k) {
        const quadmesher_edge& edge = geometry.edges[polygon.entries[k].edge];
        for (int32_t end : {edge.first_point, edge.second_point}) {
            const quadmesher_point& p = geometry.points[end];
            const double d = dist_3d(p.x, p.y, p.z, first.x, 0.0, first.z);
            if (d < nearest) {
                nearest = d;
                polygon.origin = p;
            }
        }
    }
}

void scale_to_inches(quadmesher_input& geometry)
{
    const double f = units_factors[0];
    for (int32_t i = 0; i < geometry.point_count; ++i) {
        geometry.points[i].x *= f;
        geometry.points[i].y *= f;
        geometry.points[i].z *= f;
    }
    for (int32_t i = 0; i < geometry.edge_count; ++i)
        if (geometry.edges[i].size != quadmesher_no_size)
            geometry.edges[i].size *= f;
    for (int32_t i = 0; i < geometry.polygon_count; ++i) {
        geometry.polygons[i].origin.x *= f;
        geometry.polygons[i].origin.y *= f;
        geometry.polygons[i].origin.z *= f;
    }
}

void sort_by_distance(std::vector<int32_t>& list, int32_t kept, const double* a,
                      void (*position)(int32_t, double*))
{
    auto distance = [&](int32_t number) {
        double p[3];
        position(number, p);
        return std::sqrt((p[0] - a[0]) * (p[0] - a[0]) + (p[1] - a[1]) * (p[1] - a[1]) +
                         (p[2] - a[2]) * (p[2] - a[2]));
    };
    for (int32_t i = 1; i <= kept; ++i) {
        int32_t best = i;
        for (int32_t j = i + 1; j <= kept; ++j)
            if (distance(list[j]) < distance(list[best]))
                best = j;
        std::swap(list[i], list[best]);
    }
}

void fnd_position(int32_t number, double* p)
{
    const double f = units_factors[0];
    p[0] = point_of(number).x * f;
    p[1] = point_of(number).z * f;
    p[2] = 0.0;
}

void joint_position(int32_t number, double* p)
{
    const double f = units_factors[0];
    const joint_record& j = joint_data[number - 1];
    p[0] = j.x * f;
    p[1] = j.y * f;
    p[2] = j.z * f;
}

// Foundation points (not unused ones) lying strictly inside the segment a-b.
int32_t fnd_points_on_segment(int32_t a, int32_t b, int32_t n, std::vector<int32_t>& list)
{
    double pa[3], pb[3];
    fnd_position(a, pa);
    fnd_position(b, pb);
    const double l = dist_2d(pa[0], pa[1], pb[0], pb[1]);
    if (l < mesh_point_tolerance)
        return 0;
    const double ux = (pb[0] - pa[0]) / l, uz = (pb[1] - pa[1]) / l;
    int32_t kept = 0;
    for (int32_t p = n; p >= 1; --p) {
        if (p == a || p == b || point_of(p).point_kind == 0)
            continue;
        double pp[3];
        fnd_position(p, pp);
        const double s = ux * (pp[0] - pa[0]) + uz * (pp[1] - pa[1]);
        if (!(s > 0.0 && s < l) || is_within_tol(s, l, 0.001))
            continue;
        if (std::fabs(signed_dist_to_line(pa[0], pa[1], pb[0], pb[1], pp[0], pp[1])) >
            small_value_threshold + mesh_point_tolerance)
            continue;
        list.push_back(p);
        ++kept;
    }
    return kept;
}

// Joints lying on the segment a-b; -1 after too many.
int32_t joints_on_segment(int32_t a, int32_t b, int32_t n, std::vector<int32_t>& list)
{
    double pa[3], pb[3];
    joint_position(a, pa);
    joint_position(b, pb);
    const double l = dist_3d(pa[0], pa[1], pa[2], pb[0], pb[1], pb[2]);
    if (l < small_value_threshold)
        return 0;
    const double u[3] = {(pb[0] - pa[0]) / l, (pb[1] - pa[1]) / l, (pb[2] - pa[2]) / l};
    int32_t kept = 0;
    for (int32_t p = n; p >= 1; --p) {
        if (p == a || p == b)
            continue;
        double pp[3];
        joint_position(p, pp);
        int32_t inside = 1;
        for (int32_t c = 0; c < 3 && inside; ++c)
            is_between_with_tol(pa[c], pb[c], pp[c], &inside, mesh_point_tolerance);
        if (!inside)
            continue;
        const double s = u[0] * (pp[0] - pa[0]) + u[1] * (pp[1] - pa[1]) + u[2] * (pp[2] - pa[2]);
        const double foot = dist_3d(pp[0], pp[1], pp[2], pa[0] + s * u[0], pa[1] + s * u[1], pa[2] + s * u[2]);
        if (foot > small_value_threshold + mesh_point_tolerance)
            continue;
        if (kept == joint_search_limit) {
            error_id = 1044;
            set_error_entry_text("Member Not Known");
            return -1;
        }
        list.push_back(p);
        ++kept;
    }
    return kept;
}

}  // namespace

void clear_mesher_lists()
{
    mesher_lists.points.clear();
    mesher_lists.edges.clear();
    mesher_lists.entries.clear();
}

int32_t mesher_add_point(double x, double y, double z, int32_t* count)
{
    for (const quadmesher_point& p : mesher_lists.points)
        if (dist_3d(p.x, p.y, p.z, x, y, z) < same_point_distance)
            return p.index;
    quadmesher_point point;
    init_quadmesher_point(point, *count, x, y, z);
    mesher_lists.points.push_back(point);
    return (*count)++;
}

int32_t mesher_add_edge(int32_t a, int32_t b, int32_t* count, int32_t* same_direction, double size)
{
    *same_direction = 1;
    for (const quadmesher_edge& e : mesher_lists.edges) {
        if (a == b) {
            if (e.first_point == a || e.second_point == a)
                return -1;
            continue;
        }
        if (e.first_point == a && e.second_point == b)
            return e.index;
        if (e.first_point == b && e.second_point == a) {
            *same_direction = 0;
            return e.index;
        }
    }
    quadmesher_edge edge;
    init_quadmesher_edge(edge, *count, a, b);
    edge.size = size;
    mesher_lists.edges.push_back(edge);
    return (*count)++;
}

void mesher_add_edge_ref(int32_t edge, int32_t kind, int32_t* count)
{
    for (quadmesher_polygon_entry& entry : mesher_lists.entries)
        if (entry.edge == edge) {
            if (kind == entry_first_to_second || kind == entry_second_to_first)
                entry.kind = kind;
            return;
        }
    mesher_lists.entries.push_back(quadmesher_polygon_entry{*count, edge, kind});
    ++*count;
}

int32_t add_inner_mesh_points(int32_t slab, std::vector<inner_mesh_point>& list)
{
    int32_t added_count = 0;
    const double f = units_factors[0];
    for (inner_mesh_point& node : list) {
        if (node.slab != slab)
            continue;
        int32_t added = 0;
        const int32_t point = find_or_add_mesh_point(node.z, node.x, &added, mesh_point_tolerance / f);
        if (point > 0)
            node.point = point;
        added_count += added;
    }
    return added_count;
}

void points_on_segment(int32_t variant, int32_t a, int32_t b, int32_t n, std::vector<int32_t>& list,
                       int32_t* count)
{
    std::vector<int32_t> found{a};
    const int32_t kept = variant == 3 ? fnd_points_on_segment(a, b, n, found) : joints_on_segment(a, b, n, found);
    if (kept < 0)
        return;
    double pa[3];
    (variant == 3 ? fnd_position : joint_position)(a, pa);
    sort_by_distance(found, kept, pa, variant == 3 ? fnd_position : joint_position);
    found.push_back(b);
    list = found;
    *count = kept + 2;
}

int32_t build_slab_mesher_input(quadmesher_input& geometry)
{
    clear_mesher_lists();
    init_quadmesher_input(geometry);
    try {
        geometry.polygons = checked_alloc<quadmesher_polygon>(fnd_slab_count, "polygon_list");
        geometry.polygon_count = fnd_slab_count;
        std::vector<int32_t> node_list;
        node_list.reserve(1000);
        std::vector<inner_mesh_point> inner = collect_inner_points();
        for (int32_t s = 0; s < fnd_slab_count; ++s)
            add_inner_mesh_points(s, inner);
        int32_t point_count = 0, edge_count = 0;
        for (int32_t s = 0; s < fnd_slab_count; ++s)
            build_polygon(s, geometry.polygons[s], inner, &point_count, &edge_count, node_list);
        geometry.point_count = point_count;
        geometry.points = checked_alloc<quadmesher_point>(point_count, "mesher points");
        std::copy(mesher_lists.points.begin(), mesher_lists.points.end(), geometry.points);
        geometry.edge_count = edge_count;
        geometry.edges = checked_alloc<quadmesher_edge>(edge_count, "mesher edges");
        std::copy(mesher_lists.edges.begin(), mesher_lists.edges.end(), geometry.edges);
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("mesher work lists");
    }
    clear_mesher_lists();
    for (int32_t s = 0; s < geometry.polygon_count; ++s)
        set_origin(geometry.polygons[s], geometry);
    scale_to_inches(geometry);
    return 1;
}

void free_slab_mesher_input(quadmesher_input& geometry)
{
    for (int32_t s = 0; s < geometry.polygon_count; ++s)
        std::free(geometry.polygons[s].entries);
    std::free(geometry.polygons);
    std::free(geometry.points);
    std::free(geometry.edges);
    init_quadmesher_input(geometry);
}
