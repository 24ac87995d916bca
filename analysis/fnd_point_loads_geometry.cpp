#include "analysis/fnd_point_loads_geometry.h"

#include "analysis/fnd_member_axes.h"
#include "core/error_state.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/polygon_engine.h"
#include "units/unit_factors.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstring>

namespace {

constexpr double small = 1e-8;

bool valid_point(int32_t number)
{
    return number >= 1 && number <= fnd_point_count;
}

double dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Plate label without its blank padding, for the error text.
void trimmed_label(const char* label, char* out, size_t size)
{
    size_t n = strnlen(label, label_size);
    while (n > 0 && label[n - 1] == ' ')
        --n;
    size_t start = 0;
    while (start < n && label[start] == ' ')
        ++start;
    const size_t length = n - start < size - 1 ? n - start : size - 1;
    std::memcpy(out, label + start, length);
    out[length] = '\0';
}

struct bilinear_map {
    double a0, a_xi, a_eta, a_xieta;
};

bilinear_map map_of(const double u[4])
{
    return {(u[0] + u[1] + u[2] + u[3]) / 4.0, (u[0] - u[1] - u[2] + u[3]) / 4.0,
            (u[0] + u[1] - u[2] - u[3]) / 4.0, (u[0] - u[1] + u[2] - u[3]) / 4.0};
}

double at(const bilinear_map& m, double xi, double eta)
{
    return m.a0 + m.a_xi * xi + m.a_eta * eta + m.a_xieta * xi * eta;
}

// Natural coordinates of the offset (du, dv) when both maps are bilinear in full: eta from the
// quadratic, xi back from the u map; the first root that lands inside and maps back wins.
void solve_general(const bilinear_map& a, const bilinear_map& b, double du, double dv, double up,
                   double vp, double* xi, double* eta)
{
    const double qa = b.a_xieta * a.a_eta - a.a_xieta * b.a_eta;
    const double qb = b.a_xi * a.a_eta + dv * a.a_xieta - du * b.a_xieta - a.a_xi * b.a_eta;
    const double qc = dv * a.a_xi - du * b.a_xi;
    double roots[2];
    const int32_t count = solve_quadratic(qa, qb, qc, roots);
    *xi = *eta = 0.0;
    if (count == 0)
        return;
    double last_xi = 0.0;
    for (int32_t r = 0; r < count; ++r) {
        const double e = roots[r];
        const double denominator = a.a_xieta * e + a.a_xi;
        if (std::fabs(denominator) > small)
            last_xi = (du - a.a_eta * e) / denominator;
        if (std::fabs(e) <= 1.001 && std::fabs(last_xi) <= 1.001 &&
            std::fabs(at(a, last_xi, e) - up) <= 0.01 && std::fabs(at(b, last_xi, e) - vp) <= 0.01) {
            *xi = last_xi;
            *eta = e;
            return;
        }
    }
    *xi = last_xi;
    *eta = 0.0;
}

double clamp_unit(double t)
{
    return t < -1.0 ? -1.0 : (t > 1.0 ? 1.0 : t);
}

}  // namespace

plate_load_corners plate_corners_for_loads(int32_t plate)
{
    plate_load_corners c{};
    if (!fnd_plate_data || plate < 0 || plate >= fnd_plate_count)
        return c;
    const int32_t* k = fnd_plate_data[plate].corners;
    const int32_t i = k[0], j = k[1], kk = k[2];
    const int32_t l = k[3] == 0 ? kk : k[3];
    c.usable = j != i && j != kk && j != l && i != kk;
    c.triangle = l == kk || l == i;
    if (c.triangle) {
        c.points[0] = i;
        c.points[1] = i;
        c.points[2] = kk;
        c.points[3] = j;
    } else {
        c.points[0] = j;
        c.points[1] = i;
        c.points[2] = l;
        c.points[3] = kk;
    }
    return c;
}

void make_plate_polygon(int32_t n, const int32_t* points, polygon_record* polygon)
{
    polygon->forward = polygon->backward = nullptr;
    // Polygons run in plan (z, x).
    std::vector<double> zs(static_cast<size_t>(std::max(n, 0))), xs(zs.size());
    for (int32_t k = 0; k < n; ++k) {
        zs[static_cast<size_t>(k)] = fnd_points[points[k] - 1].z;
        xs[static_cast<size_t>(k)] = fnd_points[points[k] - 1].x;
    }
    set_polygon_ring(polygon, zs.data(), xs.data(), n, "polygon pointers");
}

void plate_point_load_shares(int32_t plate, int32_t triangle, double x, double z,
                             const int32_t corners[4], double p, double shares[4])
{
    for (int32_t k = 0; k < 4; ++k)
        shares[k] = 0.0;
    for (int32_t k = 0; k < 4; ++k)
        if (!valid_point(corners[k]))
            return;
    for (int32_t k = triangle ? 1 : 0; k < 4; ++k) {
        const double dx = fnd_points[corners[k] - 1].x - x;
        const double dz = fnd_points[corners[k] - 1].z - z;
        if (dx * dx + dz * dz < small) {
            shares[k] = p;
            return;
        }
    }
    double ax[3], ay[3], az[3];
    member_local_axes_by_type(plate, triangle ? axes_kind_triangle_plate : axes_kind_quad_plate,
                              ax, ay, az);
    const fnd_point& origin = fnd_points[corners[2] - 1];
    double u[4], v[4];
    bool flat = true;
    for (int32_t k = 0; k < 4; ++k) {
        const fnd_point& c = fnd_points[corners[k] - 1];
        const double d[3] = {c.x - origin.x, 0.0, c.z - origin.z};
        u[k] = dot(d, ax);
        v[k] = dot(d, ay);
        const double w = dot(d, az);
        flat = flat && w * w <= 0.01;
    }
    const double d[3] = {x - origin.x, 0.0, z - origin.z};
    const double w = dot(d, az);
    if (!flat || w * w > 0.01) {
        char label[label_size + 1];
        trimmed_label(fnd_plate_data[plate].label, label, sizeof label);
        error_id = plate_not_flat_error;
        set_error_args(label, "");
        return;
    }
    inverse_bilinear_shares(triangle, u, v, dot(d, ax), dot(d, ay), p, shares);
}

void inverse_bilinear_shares(int32_t triangle, const double u[4], const double v[4], double up,
                             double vp, double p, double shares[4])
{
    const bilinear_map a = map_of(u);
    const bilinear_map b = map_of(v);
    const double du = up - a.a0, dv = vp - b.a0;
    double xi = 0.0, eta = 0.0;
    auto tiny = [](double t) { return std::fabs(t) < small; };
    if (du * du + dv * dv < small) {
        // the centre of the map
    } else if (tiny(a.a_xieta) && tiny(a.a_xi)) {
        eta = du / a.a_eta;
        xi = (dv - b.a_eta * eta) / (b.a_xieta * eta + b.a_xi);
    } else if (tiny(a.a_xieta) && tiny(a.a_eta)) {
        xi = du / a.a_xi;
        eta = (dv - b.a_xi * xi) / (b.a_xieta * xi + b.a_eta);
    } else if (tiny(b.a_xieta) && tiny(b.a_xi)) {
        eta = dv / b.a_eta;
        xi = (du - a.a_eta * eta) / (a.a_xieta * eta + a.a_xi);
    } else if (tiny(b.a_xieta) && tiny(b.a_eta)) {
        xi = dv / b.a_xi;
        eta = (du - a.a_xi * xi) / (a.a_xieta * xi + a.a_eta);
    } else {
        solve_general(a, b, du, dv, up, vp, &xi, &eta);
    }
    // A degenerate quadrilateral divides by zero above; its load then goes to the centre.
    if (!std::isfinite(xi) || !std::isfinite(eta))
        xi = eta = 0.0;
    xi = clamp_unit(xi);
    eta = clamp_unit(eta);
    shares[0] = triangle ? 0.0 : (1 + xi) * (1 + eta) / 4 * p;
    shares[1] = triangle ? (1 + eta) / 2 * p : (1 - xi) * (1 + eta) / 4 * p;
    shares[2] = (1 - xi) * (1 - eta) / 4 * p;
    shares[3] = (1 + xi) * (1 - eta) / 4 * p;
}

int32_t solve_quadratic(double a, double b, double c, double roots[2])
{
    if (std::fabs(a) <= small) {
        if (b == 0.0)
            return 0;
        roots[0] = -c / b;
        return 1;
    }
    const double d = b * b - 4 * a * c;
    if (std::fabs(d) < small) {
        roots[0] = -b / (2 * a);
        return 1;
    }
    if (d < 0)
        return 0;
    roots[0] = (std::sqrt(d) - b) / (2 * a);
    roots[1] = (-b - std::sqrt(d)) / (2 * a);
    return 2;
}

void footing_avg_half_size(int32_t definition, double* out)
{
    if (!fnd_footing_defs || definition < 0 || definition >= fnd_footing_def_count) {
        *out = 0.0;
        return;
    }
    const footing_def& f = fnd_footing_defs[definition];
    *out = ((f.min_thickness + f.max_thickness) / 4.0 + f.ped_height) *
           units_factors[factor_slot_dimensions];
}

double distance_to_segment(const fnd_point& p, const fnd_point& a, const fnd_point& b)
{
    const double ex = b.x - a.x, ez = b.z - a.z;
    const double length2 = ex * ex + ez * ez;
    if (length2 <= 0.0)
        return -1.0;
    const double t = ((p.x - a.x) * ex + (p.z - a.z) * ez) / length2;
    if (t < 0.0 || t > 1.0)
        return -1.0;
    return std::hypot(a.x + t * ex - p.x, a.z + t * ez - p.z);
}
