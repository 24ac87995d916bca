#include "floor/floor_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/product_variant.h"
#include "model/floor_tables.h"

namespace {

// Parameters t along a-b and u along c-d of the crossing of the two lines; false when parallel.
bool line_crossing(double ax, double az, double bx, double bz, double cx, double cz, double dx,
                   double dz, double& t, double& u)
{
    const double rx = bx - ax, rz = bz - az, sx = dx - cx, sz = dz - cz;
    const double denominator = rx * sz - rz * sx;
    if (std::fabs(denominator) < 1e-12)
        return false;
    t = ((cx - ax) * sz - (cz - az) * sx) / denominator;
    u = ((cx - ax) * rz - (cz - az) * rx) / denominator;
    return true;
}

double segment_distance(double px, double pz, double ax, double az, double bx, double bz)
{
    const double dx = bx - ax, dz = bz - az;
    const double length2 = dx * dx + dz * dz;
    double t = length2 > 0.0 ? ((px - ax) * dx + (pz - az) * dz) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), pz - (az + t * dz));
}

// Even-odd test with the boundary within `tol` counted as inside.
bool inside_polygon(const double* us, const double* vs, int32_t n, int32_t stride, double u,
                    double v, double tol)
{
    bool inside = false;
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const double ui = us[i * stride], vi = vs[i * stride];
        const double uj = us[j * stride], vj = vs[j * stride];
        if (segment_distance(u, v, ui, vi, uj, vj) <= tol)
            return true;
        if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui)
            inside = !inside;
    }
    return inside;
}

bool chain_inside(const polygon_chain& inner, const polygon_chain& outer)
{
    const int32_t n = static_cast<int32_t>(outer.x.size());
    return !inner.x.empty() &&
           inside_polygon(outer.x.data(), outer.z.data(), n, 1, inner.x[0], inner.z[0], 0.0);
}

bool edges_cross(const polygon_chain& a, const polygon_chain& b)
{
    const size_t na = a.x.size(), nb = b.x.size();
    for (size_t i = 0; i < na; ++i)
        for (size_t j = 0; j < nb; ++j) {
            double t, u;
            const size_t i2 = (i + 1) % na, j2 = (j + 1) % nb;
            if (line_crossing(a.x[i], a.z[i], a.x[i2], a.z[i2], b.x[j], b.z[j], b.x[j2], b.z[j2], t,
                              u) &&
                t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0)
                return true;
        }
    return false;
}

}  // namespace

int32_t floor_quad_area(const floor_plan* plan, int32_t, int32_t a, int32_t b, int32_t c,
                        int32_t d, double* x, double* z)
{
    if (!plan)
        return 0;
    for (int32_t p : {a, b, c, d})
        if (p < 0 || p >= plan->point_count)
            return 0;
    const floor_point &pa = plan->points[a], &pb = plan->points[b];
    const floor_point &pc = plan->points[c], &pd = plan->points[d];
    double t, u;
    if (!line_crossing(pa.x, pa.z, pb.x, pb.z, pc.x, pc.z, pd.x, pd.z, t, u))
        return 0;
    // The tolerance is a length along each segment.
    const double tol = 0.01;
    const double lab = std::hypot(pb.x - pa.x, pb.z - pa.z);
    const double lcd = std::hypot(pd.x - pc.x, pd.z - pc.z);
    if (t * lab < -tol || (t - 1.0) * lab > tol || u * lcd < -tol || (u - 1.0) * lcd > tol)
        return 0;
    if (x)
        *x = pa.x + t * (pb.x - pa.x);
    if (z)
        *z = pa.z + t * (pb.z - pa.z);
    return 1;
}

void polygon_segment_clip(int32_t vertex_count, const double* vertices, int32_t point_count,
                          const double* u, const double* v, int32_t* marks, int32_t,
                          int32_t* status)
{
    if (status)
        *status = 0;
    if (!vertices || !u || !v || !marks || vertex_count < 3)
        return;
    const double tol = product_variant == 3 ? 0.01 : 0.0001;
    for (int32_t i = 0; i < point_count; ++i)
        if (inside_polygon(vertices, vertices + 1, vertex_count, 4, u[i], v[i], tol))
            marks[i] = 1;
}

polygon_chain* get_slabs_copy(const floor_plan* plan, int32_t row, int32_t kind)
{
    if (!plan || row < 0 || row >= plan->slab_count ||
        (kind != slab_chain_by_corners && kind != slab_chain_by_edges))
        return nullptr;
    const floor_slab_edge& slab = plan->slabs[row];
    auto* chain = new polygon_chain{};
    auto add = [&](int32_t point) {
        if (point < 0 || point >= plan->point_count)
            return;
        chain->x.push_back(plan->points[point].x);
        chain->z.push_back(plan->points[point].z);
    };
    const int32_t edges = std::min(slab.vertex_count, floor_slab_edge_points);
    for (int32_t i = 0; i < edges; ++i) {
        add(slab.first_point[i]);
        if (kind == slab_chain_by_edges)
            add(slab.second_point[i]);
    }
    chain->min_x = chain->min_z = chain->max_x = chain->max_z = 0.0;
    if (!chain->x.empty()) {
        auto [min_x, max_x] = std::minmax_element(chain->x.begin(), chain->x.end());
        auto [min_z, max_z] = std::minmax_element(chain->z.begin(), chain->z.end());
        chain->min_x = *min_x;
        chain->max_x = *max_x;
        chain->min_z = *min_z;
        chain->max_z = *max_z;
    }
    return chain;
}

void free_polygon_chain(polygon_chain* chain)
{
    delete chain;
}

bool polygons_overlap4(const polygon_chain* a1, const polygon_chain* a2, const polygon_chain* b1,
                       const polygon_chain* b2)
{
    const polygon_chain* a = a1 ? a1 : a2;
    const polygon_chain* b = b1 ? b1 : b2;
    if (!a || !b || a->x.size() < 3 || b->x.size() < 3)
        return false;
    if (a->max_x < b->min_x || b->max_x < a->min_x || a->max_z < b->min_z || b->max_z < a->min_z)
        return false;
    return edges_cross(*a, *b) || chain_inside(*a, *b) || chain_inside(*b, *a);
}
