#include "analysis/fnd_soil_springs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/fnd_assembly_beam.h"
#include "analysis/fnd_boundary_records.h"
#include "analysis/fnd_plan_outlines.h"
#include "analysis/fnd_region_lookup.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "model/point_finders.h"
#include "model/section_lookup.h"
#include "units/unit_factors.h"
#include "model/member_geometry.h"
#include "settings/global_params.h"

double (*fnd_beam_contact_width)(int32_t row) = beam_section_width;

namespace {

constexpr double edge_tolerance = 1e-5;   // point on a region edge
constexpr double cross_tolerance = 0.001;  // plate or beam edge meeting a region edge
constexpr int32_t segment_list_room = 1002;

struct plan_point {
    double z, x;
};

plan_point at(int32_t number) { return {fnd_points[number - 1].z, fnd_points[number - 1].x}; }

bool valid_point(int32_t number) { return number >= 1 && number <= fnd_point_count; }

double distance(plan_point a, plan_point b) { return std::hypot(a.z - b.z, a.x - b.x); }

double distance_to_segment(plan_point p, plan_point a, plan_point b)
{
    const double dz = b.z - a.z, dx = b.x - a.x;
    const double len2 = dz * dz + dx * dx;
    double t = len2 > 0.0 ? ((p.z - a.z) * dz + (p.x - a.x) * dx) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return distance(p, {a.z + t * dz, a.x + t * dx});
}

double cross(plan_point o, plan_point a, plan_point b)
{
    return (a.z - o.z) * (b.x - o.x) - (a.x - o.x) * (b.z - o.z);
}

// Segments a-b and c-d cross or touch within the tolerance.
bool segments_meet(plan_point a, plan_point b, plan_point c, plan_point d)
{
    const double d1 = cross(c, d, a), d2 = cross(c, d, b);
    const double d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return distance_to_segment(a, c, d) <= cross_tolerance ||
           distance_to_segment(b, c, d) <= cross_tolerance ||
           distance_to_segment(c, a, b) <= cross_tolerance ||
           distance_to_segment(d, a, b) <= cross_tolerance;
}

// Where segment p-q crosses segment c-d (ends included within the tolerance).
bool crossing_point(plan_point p, plan_point q, plan_point c, plan_point d, plan_point* hit)
{
    const double rz = q.z - p.z, rx = q.x - p.x, sz = d.z - c.z, sx = d.x - c.x;
    const double denom = rz * sx - rx * sz;
    if (std::fabs(denom) < 1e-12)
        return false;
    const double t = ((c.z - p.z) * sx - (c.x - p.x) * sz) / denom;
    const double u = ((c.z - p.z) * rx - (c.x - p.x) * rz) / denom;
    const double slack_t = cross_tolerance / std::max(std::hypot(rz, rx), 1e-12);
    const double slack_u = cross_tolerance / std::max(std::hypot(sz, sx), 1e-12);
    if (t < -slack_t || t > 1.0 + slack_t || u < -slack_u || u > 1.0 + slack_u)
        return false;
    *hit = {p.z + t * rz, p.x + t * rx};
    return true;
}

bool on_slab(plan_point p) { return find_soil_region_at(1, p.z, p.x, 0) != -1; }
int32_t region_at(plan_point p) { return find_soil_region_at(0, p.z, p.x, 0); }

// Progress and cancel poll of the solution dialog; true when the user cancelled.
bool step_and_poll()
{
    progress().step();
    return progress().cancelled();
}

// Corners of a usable plate (3 for a triangle, 4 for a quadrilateral), 0 when unusable.
int32_t plate_corners(const plate_record& plate, int32_t numbers[4])
{
    const int32_t i = plate.corners[0], j = plate.corners[1], k = plate.corners[2];
    const int32_t l = plate.corners[3] == 0 ? k : plate.corners[3];
    if (j == i || j == k || j == l || i == k)
        return 0;
    numbers[0] = i, numbers[1] = j, numbers[2] = k, numbers[3] = l;
    const int32_t count = (l == k || l == i) ? 3 : 4;
    for (int32_t c = 0; c < count; ++c)
        if (!valid_point(numbers[c]))
            return 0;
    return count;
}

void corner_coordinates(const int32_t numbers[4], int32_t count, double z[4], double x[4])
{
    for (int32_t c = 0; c < 4; ++c) {
        const plan_point p = at(numbers[c < count ? c : 0]);
        z[c] = p.z, x[c] = p.x;
    }
}

// The sub-quadrilateral of corner c: corner, midpoint of the edge leaving it, centroid, midpoint
// of the edge entering it.
void corner_quad(const double z[4], const double x[4], int32_t n, int32_t c, double qz[4],
                 double qx[4])
{
    double cz = 0.0, cx = 0.0;
    for (int32_t i = 0; i < n; ++i)
        cz += z[i] / n, cx += x[i] / n;
    const int32_t next = (c + 1) % n, prev = (c + n - 1) % n;
    qz[0] = z[c], qx[0] = x[c];
    qz[1] = 0.5 * (z[c] + z[next]), qx[1] = 0.5 * (x[c] + x[next]);
    qz[2] = cz, qx[2] = cx;
    qz[3] = 0.5 * (z[c] + z[prev]), qx[3] = 0.5 * (x[c] + x[prev]);
}

struct contact_areas {
    std::vector<double> total;
    std::vector<double> in_region;
};

// Adds w/2 x L to the ends of each beam segment lying outside every slab.
void beam_total_areas(contact_areas& a)
{
    std::vector<int32_t> list(segment_list_room);
    for (int32_t b = 0; b < fnd_beam_count; ++b) {
        int32_t listed = 0;
        find_points_on_segment(3, fnd_beams[b].start_point, fnd_beams[b].end_point,
                               fnd_point_count, list.data(), segment_list_room, &listed, 0);
        const double w = fnd_beam_contact_width(b);
        for (int32_t s = 0; s + 1 < listed; ++s) {
            const int32_t p = list[s], q = list[s + 1];
            if (!valid_point(p) || !valid_point(q))
                continue;
            const double half = w * 0.5 * distance(at(p), at(q)) * length_unit_factor;
            if (!on_slab(at(p)))
                a.total[p - 1] += half;
            if (!on_slab(at(q)))
                a.total[q - 1] += half;
        }
    }
}

void plate_total_areas(contact_areas& a)
{
    for (int32_t e = 0; e < fnd_plate_count; ++e) {
        int32_t numbers[4];
        const int32_t n = plate_corners(fnd_plate_data[e], numbers);
        if (n == 0)
            continue;
        double z[4], x[4], shares[4];
        corner_coordinates(numbers, n, z, x);
        plate_corner_shares(z, x, n, shares);
        for (int32_t c = 0; c < n; ++c)
            a.total[numbers[c] - 1] += shares[c];
    }
}

// Pile and pile-cap points keep their pile spring rather than a soil spring.
void mark_pile_supports()
{
    if (fnd_placed_pile_count + fnd_placed_pilecap_count == 0)
        return;
    const int32_t footings = fnd_footing_defs ? fnd_footing_def_count : 0;
    for (int32_t row = 0; row < fnd_point_support_count; ++row) {
        const fnd_point_support& s = fnd_point_supports[row];
        if (s.definition < footings || !valid_point(s.point))
            continue;
        int32_t position = -1;
        find_joint_boundary(s.point - 1, &position, 1);
        if (position >= 0)
            fnd_boundary_codes[position].codes[1] = boundary_compression_spring;
    }
}

// The in-region part of a segment with exactly one end (`inside`) in region `region`.
double crossing_length(plan_point inside, plan_point outside, int32_t region, double length)
{
    soil_outline outline;
    build_soil_outline(region - 1, &outline);
    for (int32_t e = 0; e < outline.count; ++e) {
        const int32_t f = (e + 1) % outline.count;
        plan_point hit;
        if (crossing_point(inside, outside, {outline.z[e], outline.x[e]},
                           {outline.z[f], outline.x[f]}, &hit))
            return std::min(distance(hit, inside) * length_unit_factor, length);
    }
    return -1.0;
}

// In-region areas of one beam's segments.
void beam_region_areas(int32_t b, std::vector<double>& area, std::vector<int32_t>& list)
{
    int32_t listed = 0;
    find_points_on_segment(3, fnd_beams[b].start_point, fnd_beams[b].end_point, fnd_point_count,
                           list.data(), segment_list_room, &listed, 0);
    const double h = fnd_beam_contact_width(b) * 0.5;
    for (int32_t s = 0; s + 1 < listed; ++s) {
        const int32_t p = list[s], q = list[s + 1];
        if (!valid_point(p) || !valid_point(q))
            continue;
        const int32_t r1 = region_at(at(p)), r2 = region_at(at(q));
        if (r1 == -1 && r2 == -1)
            continue;
        const plan_point mid = {0.5 * (at(p).z + at(q).z), 0.5 * (at(p).x + at(q).x)};
        if (on_slab(mid))
            return;
        const double length = distance(at(p), at(q)) * length_unit_factor;
        if (r1 != -1 && r2 != -1) {
            area[p - 1] += h * length;
            area[q - 1] += h * length;
            continue;
        }
        const int32_t in = r1 != -1 ? p : q, out = r1 != -1 ? q : p;
        const double d = crossing_length(at(in), at(out), r1 != -1 ? r1 : r2, length);
        if (d < 0.0)
            continue;
        area[in - 1] += h * d;
        if (d > 0.5 * length)
            area[out - 1] += h * d;
    }
}

bool plate_cut(const double z[4], const double x[4], int32_t n, const soil_outline& outline)
{
    for (int32_t c = 0; c < n; ++c) {
        const plan_point a = {z[c], x[c]}, b = {z[(c + 1) % n], x[(c + 1) % n]};
        for (int32_t e = 0; e < outline.count; ++e) {
            const int32_t f = (e + 1) % outline.count;
            if (segments_meet(a, b, {outline.z[e], outline.x[e]}, {outline.z[f], outline.x[f]}))
                return true;
        }
    }
    return false;
}

void plate_region_areas(const soil_outline& outline, std::vector<double>& area)
{
    for (int32_t e = 0; e < fnd_plate_count; ++e) {
        int32_t numbers[4];
        const int32_t n = plate_corners(fnd_plate_data[e], numbers);
        if (n == 0)
            continue;
        double z[4], x[4];
        corner_coordinates(numbers, n, z, x);
        if (!plate_cut(z, x, n, outline)) {
            const int32_t probe = n == 4 ? 2 : 1;
            if (outline_holds(outline, z[probe], x[probe], 0) != 1)
                continue;
            double shares[4];
            plate_corner_shares(z, x, n, shares);
            for (int32_t c = 0; c < n; ++c)
                area[numbers[c] - 1] += shares[c];
            continue;
        }
        for (int32_t c = 0; c < n; ++c) {
            double qz[4], qx[4], inside[4] = {};
            corner_quad(z, x, n, c, qz, qx);
            quad_area_inside_polygon(qz, qx, outline, 1, inside);
            area[numbers[c] - 1] += inside[0];
        }
    }
}

// Writes the spring of point `number` unless its vertical translation already has a condition.
void write_soil_spring(int32_t number, double spring)
{
    // A new record starts with every direction free.
    boundary_record* r = fnd_boundary_for_point(number);
    if (!r || r->codes[1] != boundary_free)
        return;
    r->codes[1] = boundary_compression_spring;
    r->springs[1] = spring;
}

// False when the user cancelled.
bool region_areas(contact_areas& a)
{
    std::vector<int32_t> list(segment_list_room);
    for (int32_t b = 0; b < fnd_beam_count; ++b) {
        if (b % 3 == 0 && step_and_poll())
            return false;
        beam_region_areas(b, a.in_region, list);
    }
    for (int32_t r = 0; r < fnd_soil_region_count; ++r) {
        soil_outline outline;
        build_soil_outline(r, &outline);
        if (outline.count >= 3)
            plate_region_areas(outline, a.in_region);
    }
    return true;
}

void point_springs(const contact_areas& a)
{
    const double global_modulus = global_params.subgrade_modulus;
    const double to_spring = density_unit_factor / units_factors[factor_slot_trans_springs];
    for (int32_t k = 0; k < fnd_point_count; ++k) {
        if (k % 10 == 0 && step_and_poll())
            return;
        const int32_t r = region_at(at(k + 1));
        double area = a.total[k], modulus = global_modulus;
        if (r != -1) {
            modulus = fnd_soil_regions[r - 1].subgrade_modulus;
            if (global_modulus <= 1e-8)
                area = std::min(a.in_region[k], a.total[k]);
        }
        write_soil_spring(k + 1, modulus * area * to_spring);
    }
}

}  // namespace

double beam_section_width(int32_t row)
{
    section_props section{};
    fnd_beam_section(row, &section);
    return section.dimensions[1];
}

void build_soil_outline(int32_t row, soil_outline* outline)
{
    outline->count = 0;
    if (row < 0 || row >= fnd_soil_region_count)
        return;
    const fnd_soil_region& region = fnd_soil_regions[row];
    if (region.point_count < 0 || region.point_count > fnd_polygon_size)
        return;
    for (int32_t i = 0; i < region.point_count; ++i) {
        if (!valid_point(region.points[i]))
            return;
        outline->z[i] = at(region.points[i]).z;
        outline->x[i] = at(region.points[i]).x;
    }
    outline->count = region.point_count;
}

int32_t outline_holds(const soil_outline& outline, double z, double x, int32_t on_edge)
{
    const int32_t n = outline.count;
    bool inside = false;
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const plan_point a = {outline.z[j], outline.x[j]}, b = {outline.z[i], outline.x[i]};
        if (distance_to_segment({z, x}, a, b) <= edge_tolerance)
            return on_edge;
        if ((b.x > x) != (a.x > x) && z < a.z + (x - a.x) * (b.z - a.z) / (b.x - a.x))
            inside = !inside;
    }
    return inside ? 1 : 0;
}

void quad_area_inside_polygon(const double z[4], const double x[4], const soil_outline& outline,
                              int32_t mode, double* out)
{
    static const double points2[2] = {-0.57735026919, 0.57735026919};
    static const double weights2[2] = {1.0, 1.0};
    static const double points4[4] = {-0.861136311594, -0.3399810435849, 0.3399810435849,
                                      0.861136311594};
    static const double weights4[4] = {0.3478548451375, 0.6521451548625, 0.6521451548625,
                                       0.3478548451375};
    const int32_t order = mode == 1 ? 2 : 4;
    const double* g = mode == 1 ? points2 : points4;
    const double* w = mode == 1 ? weights2 : weights4;
    for (int32_t i = 0; i < (mode == 1 ? 1 : 4); ++i)
        out[i] = 0.0;
    const double lf2 = length_unit_factor * length_unit_factor;
    for (int32_t a = 0; a < order; ++a)
        for (int32_t b = 0; b < order; ++b) {
            const double xi = g[a], eta = g[b];
            const double n[4] = {(1 + xi) * (1 + eta) / 4, (1 - xi) * (1 + eta) / 4,
                                 (1 - xi) * (1 - eta) / 4, (1 + xi) * (1 - eta) / 4};
            const double dxi[4] = {(1 + eta) / 4, -(1 + eta) / 4, -(1 - eta) / 4, (1 - eta) / 4};
            const double deta[4] = {(1 + xi) / 4, (1 - xi) / 4, -(1 - xi) / 4, -(1 + xi) / 4};
            double pz = 0, px = 0, zxi = 0, xxi = 0, zeta = 0, xeta = 0;
            for (int32_t c = 0; c < 4; ++c) {
                pz += n[c] * z[c], px += n[c] * x[c];
                zxi += dxi[c] * z[c], xxi += dxi[c] * x[c];
                zeta += deta[c] * z[c], xeta += deta[c] * x[c];
            }
            if (!outline_holds(outline, pz, px, 1))
                continue;
            const double weight = w[a] * w[b] * std::fabs(zxi * xeta - zeta * xxi) * lf2;
            if (mode == 1)
                out[0] += weight;
            else
                for (int32_t c = 0; c < 4; ++c)
                    out[c] += n[c] * weight;
        }
}

void plate_corner_shares(const double z[4], const double x[4], int32_t corners, double shares[4])
{
    const double lf2 = length_unit_factor * length_unit_factor;
    for (int32_t c = 0; c < 4; ++c) {
        shares[c] = 0.0;
        if (c >= corners)
            continue;
        double qz[4], qx[4];
        corner_quad(z, x, corners, c, qz, qx);
        double twice = 0.0;
        for (int32_t i = 0; i < 4; ++i)
            twice += qz[i] * qx[(i + 1) % 4] - qz[(i + 1) % 4] * qx[i];
        shares[c] = 0.5 * std::fabs(twice) * lf2;
    }
}

void assign_soil_springs()
{
    // Every point is looked up in the same slab and soil-region outlines, and its record through
    // the index: the pass appends records but never moves one to another point.
    plan_item_lookup_scope outlines;
    fnd_boundary_lookup_scope records;
    contact_areas a;
    a.total.assign(static_cast<size_t>(fnd_point_count) + 10, 0.0);
    a.in_region.assign(static_cast<size_t>(fnd_point_count) + 10, 0.0);
    beam_total_areas(a);
    plate_total_areas(a);
    mark_pile_supports();
    if (!region_areas(a))
        return;
    point_springs(a);
}
