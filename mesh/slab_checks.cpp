#include "mesh/slab_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/fnd_region_lookup.h"
#include "core/error_state.h"
#include "core/warning_log.h"
#include "mesh/slab_meshing.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/tolerance_compare.h"
#include "settings/fnd_mesh_settings.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"
#include "model/member_geometry.h"
#include "settings/global_params.h"

double slab_mesh_size_length = 0.0;

namespace {

constexpr int32_t spacing_error = 2194;
constexpr double zero_offset = 0.001;
// Projections move a point onto an edge; a point caught between two edges must not move forever.
constexpr int32_t max_projection_cycles = 100;

#define SEE_MESHING "See Slabs \x96 Automatic Meshing"

std::string label_of(const fnd_point& p)
{
    std::string text(p.label, strnlen(p.label, label_size));
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const char* length_label() { return units_labels[0]; }

bool valid_point(int32_t number) { return number >= 1 && number <= fnd_point_count; }

fnd_point& point_of(int32_t number) { return fnd_points[number - 1]; }

double plan_distance(const fnd_point& a, const fnd_point& b) { return std::hypot(a.z - b.z, a.x - b.x); }

bool slab_usable(const fnd_slab& slab)
{
    if (slab.point_count < 1 || slab.point_count > fnd_polygon_size)
        return false;
    for (int32_t i = 0; i < slab.point_count; ++i)
        if (!valid_point(slab.points[i]))
            return false;
    return true;
}

// Vertical code of the point's boundary record; 0 when it has none.
int32_t vertical_code(int32_t number)
{
    int32_t position = -1;
    find_joint_boundary(number - 1, &position, 1);
    if (position < 0 || !fnd_boundary_codes || position >= fnd_boundary_record_count)
        return 0;
    return fnd_boundary_codes[position].codes[1];
}

void warn_pair(const char* format, const fnd_point& a, const fnd_point& b)
{
    char text[600];
    const char* unit = length_label();
    std::snprintf(text, sizeof text, format, label_of(a).c_str(), a.z, unit, a.x, unit, label_of(b).c_str(), b.z,
                  unit, b.x, unit);
    add_warning_message(text);
    error_id = spacing_error;
}

void warn_near_boundary(const fnd_point& p)
{
    char text[400];
    const char* unit = length_label();
    std::snprintf(text, sizeof text,
                  "Distance between the point %s (Z= %g %s, X= %g %s) and slab boundary is too close. " SEE_MESHING,
                  label_of(p).c_str(), p.z, unit, p.x, unit);
    add_warning_message(text);
    error_id = spacing_error;
}

// Whether P lies in the range of edge A-B (ends included, exact comparisons).
bool in_edge_range(const fnd_point& a, const fnd_point& b, const fnd_point& p)
{
    const bool z_between = p.z >= std::min(a.z, b.z) && p.z <= std::max(a.z, b.z);
    const bool x_between = p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x);
    if (z_between && x_between)
        return true;
    if (a.z == b.z && x_between)
        return true;
    return a.x == b.x && z_between;
}

// Distance of P from the line through A and B, with its foot; below 0.001 counts as 0.
double line_offset(const fnd_point& a, const fnd_point& b, const fnd_point& p, double* foot_z, double* foot_x)
{
    const double l = std::hypot(b.z - a.z, b.x - a.x);
    double uz = 0.0, ux = 0.0;
    if (l > 0.0) {
        uz = (b.z - a.z) / l;
        ux = (b.x - a.x) / l;
    }
    const double t = uz * (p.z - a.z) + ux * (p.x - a.x);
    *foot_z = a.z + t * uz;
    *foot_x = a.x + t * ux;
    const double o = std::hypot(p.z - *foot_z, p.x - *foot_x);
    return o < zero_offset ? 0.0 : o;
}

void check_boundary_pairs(double limit)
{
    for (int32_t s = 0; s < fnd_slab_count; ++s) {
        const fnd_slab& slab = fnd_slabs[s];
        if (!slab_usable(slab))
            continue;
        for (int32_t i = 0; i < slab.point_count; ++i)
            for (int32_t j = i + 1; j < slab.point_count; ++j) {
                const fnd_point &a = point_of(slab.points[i]), &b = point_of(slab.points[j]);
                if (plan_distance(a, b) < limit)
                    warn_pair("Distance between the points %s(Z= %g %s, X= %g %s) and %s(Z= %g %s, X=%g %s) is too "
                              "close." SEE_MESHING,
                              a, b);
            }
    }
}

void check_points_near_edges(double limit)
{
    for (int32_t s = 0; s < fnd_slab_count; ++s) {
        const fnd_slab& slab = fnd_slabs[s];
        if (!slab_usable(slab))
            continue;
        const int32_t n = slab.point_count;
        for (int32_t i = 0; i < n; ++i) {
            const fnd_point& p = point_of(slab.points[i]);
            for (int32_t e = 0; e < n; ++e) {
                const fnd_point &a = point_of(slab.points[e]), &b = point_of(slab.points[(e + 1) % n]);
                if (!in_edge_range(a, b, p))
                    continue;
                double fz = 0.0, fx = 0.0;
                const double o = line_offset(a, b, p, &fz, &fx);
                if (o > 0.0 && o < limit)
                    warn_near_boundary(p);
            }
        }
    }
}

const fnd_slab* slab_under(const fnd_point& p)
{
    const int32_t slab = find_soil_region_at(1, p.z, p.x, 0);
    if (slab < 1 || slab > fnd_slab_count || !slab_usable(fnd_slabs[slab - 1]))
        return nullptr;
    return &fnd_slabs[slab - 1];
}

struct spacing_limits {
    bool quad;
    double snap;
    double half_mesh;
};

// Supports (`support` true) or beam ends near a boundary point of their slab.
void move_to_slab_points(int32_t number, bool support, const spacing_limits& limits)
{
    fnd_point& p = point_of(number);
    const fnd_slab* slab = slab_under(p);
    if (!slab)
        return;
    for (int32_t i = 0; i < slab->point_count; ++i) {
        if (slab->points[i] == number)
            continue;
        const fnd_point& s = point_of(slab->points[i]);
        const double d = plan_distance(p, s);
        if (!(d > 0.0))
            continue;
        if (limits.quad && d < limits.snap) {
            p.z = s.z;
            p.x = s.x;
            return;
        }
        if (!limits.quad && support && d < limits.half_mesh)
            warn_pair("Distance between points %s (Z= %g %s, X= %g %s) and %s(Z= %g %s, X=%g %s) is too close. "
                      SEE_MESHING,
                      p, s);
    }
}

// Supports or beam ends near an edge of their slab; true when the point was projected.
bool move_to_slab_edges(int32_t number, const spacing_limits& limits)
{
    fnd_point& p = point_of(number);
    const fnd_slab* slab = slab_under(p);
    if (!slab)
        return false;
    const int32_t n = slab->point_count;
    for (int32_t e = 0; e < n; ++e) {
        const fnd_point &a = point_of(slab->points[e]), &b = point_of(slab->points[(e + 1) % n]);
        if (!in_edge_range(a, b, p))
            continue;
        double fz = 0.0, fx = 0.0;
        const double o = line_offset(a, b, p, &fz, &fx);
        if (!(o > 0.0))
            continue;
        if (limits.quad && o < limits.snap) {
            p.z = fz;
            p.x = fx;
            return true;
        }
        if (!limits.quad && o < limits.half_mesh)
            warn_near_boundary(p);
    }
    return false;
}

template <typename Visit>
void for_restrained_supports(Visit visit)
{
    for (int32_t i = 0; i < fnd_point_support_count; ++i) {
        const int32_t number = fnd_point_supports[i].point;
        if (valid_point(number) && vertical_code(number) != 0)
            visit(number);
    }
}

template <typename Visit>
void for_beam_ends(Visit visit)
{
    for (int32_t i = 0; i < fnd_beam_count; ++i)
        for (int32_t number : {fnd_beams[i].start_point, fnd_beams[i].end_point})
            if (valid_point(number))
                visit(number);
}

// One cycle of the four passes; true when a point was projected onto an edge.
bool move_supports_and_beam_ends(const spacing_limits& limits)
{
    for_restrained_supports([&](int32_t number) { move_to_slab_points(number, true, limits); });
    if (limits.quad)
        for_beam_ends([&](int32_t number) { move_to_slab_points(number, false, limits); });
    bool projected = false;
    for_restrained_supports([&](int32_t number) { projected = move_to_slab_edges(number, limits) || projected; });
    for_beam_ends([&](int32_t number) { projected = move_to_slab_edges(number, limits) || projected; });
    return projected;
}

}  // namespace

double slab_snap_distance()
{
    return small_value_threshold + std::max(global_params.fnd_merge_tolerance, 1.0) / units_factors[0];
}

void mark_point_usage()
{
    for (int32_t i = 0; i < fnd_point_count; ++i)
        fnd_points[i].point_kind = 0;
    for (int32_t i = 0; i < fnd_beam_count; ++i)
        for (int32_t number : {fnd_beams[i].start_point, fnd_beams[i].end_point})
            if (valid_point(number))
                point_of(number).point_kind = 2;
    for (int32_t i = 0; i < fnd_point_support_count; ++i) {
        const int32_t number = fnd_point_supports[i].point;
        if (valid_point(number))
            point_of(number).point_kind = vertical_code(number) != 0 ? 2 : 0;
    }
    for (int32_t s = 0; s < fnd_slab_count; ++s) {
        const fnd_slab& slab = fnd_slabs[s];
        for (int32_t i = 0; i < slab.point_count && i < fnd_polygon_size; ++i)
            if (valid_point(slab.points[i]))
                point_of(slab.points[i]).point_kind = 1;
    }
    for (int32_t i = 0; i < fnd_beam_count; ++i)
        if (fnd_beams[i].start_point == 0 || fnd_beams[i].end_point == 0)
            error_id = 2226;
    for (int32_t i = 0; i < fnd_pedestal_count; ++i)
        if (fnd_pedestals[i].point == 0)
            error_id = 2228;
    for (int32_t i = 0; i < fnd_point_support_count; ++i)
        if (fnd_point_supports[i].point == 0 || fnd_point_supports[i].point > fnd_point_count)
            error_id = 2230;
}

void check_slab_point_spacing()
{
    slab_mesh_size_length = global_params.fnd_mesh_size * units_factors[1] / units_factors[0];
    const spacing_limits limits{quad_mesher_option != 0, slab_snap_distance(), slab_mesh_size_length / 2.0};
    check_boundary_pairs(limits.quad ? limits.snap : slab_mesh_size_length);
    check_points_near_edges(limits.quad ? limits.snap : limits.half_mesh);
    bool moved = false;
    for (int32_t cycle = 0; cycle < max_projection_cycles; ++cycle) {
        if (!move_supports_and_beam_ends(limits))
            break;
        moved = true;
    }
    if (moved && limits.quad) {
        check_model_polygons(0, 0);
        point_support_springs();
    }
}
