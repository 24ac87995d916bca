#include "analysis/fnd_boundary_records.h"

#include <cmath>

#include "analysis/fnd_region_lookup.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "units/unit_factors.h"
#include "model/member_geometry.h"
#include "model/pile_cap_geometry.h"
#include "settings/global_params.h"

int32_t fnd_placed_pile_count = 0;
int32_t fnd_placed_pilecap_count = 0;

namespace {

constexpr int tx = 0, ty = 1, tz = 2, rx = 3, ry = 4, rz = 5;
constexpr int32_t pile_coordinate_room = 45;

void set(boundary_record& r, int axis, int32_t code, double spring)
{
    r.codes[axis] = code;
    r.springs[axis] = spring;
}

void footing_boundary(boundary_record& r, const fnd_point_support& s)
{
    const footing_def& f = fnd_footing_defs[s.definition];
    r.footing = s.definition;
    r.codes[tx] = boundary_reaction;
    r.codes[tz] = boundary_reaction;
    r.codes[ry] = boundary_reaction;
    const fnd_point& p = fnd_points[s.point - 1];
    const int32_t region = find_soil_region_at(0, p.z, p.x, 0);
    double k = region > 0 ? fnd_soil_regions[region - 1].subgrade_modulus
                          : global_params.subgrade_modulus;
    k *= density_unit_factor;
    // a runs along plan Z (length), b along plan X (width).
    const double a = 0.5 * (f.min_length + f.max_length) * length_unit_factor;
    const double b = 0.5 * (f.min_width + f.max_width) * length_unit_factor;
    const double trans = units_factors[factor_slot_trans_springs];
    const double rot = units_factors[factor_slot_rot_springs];
    set(r, ty, boundary_spring, k * a * b / trans);
    // Each axis takes the footing's own second moment; a single mean is right only when square.
    set(r, rx, boundary_spring, k * b * a * a * a / 12.0 / rot);
    set(r, rz, boundary_spring, k * a * b * b * b / 12.0 / rot);
}

void pile_boundary(boundary_record& r, const fnd_point_support& s, int32_t pile)
{
    const pile_def& d = fnd_pile_defs[pile];
    r.footing = s.definition;
    set(r, tx, boundary_spring, d.shear_stiffness);
    set(r, tz, boundary_spring, d.shear_stiffness);
    set(r, ry, boundary_spring, 0.0);
    set(r, rx, boundary_spring, stabilising_rotational_spring());
    set(r, rz, boundary_spring, stabilising_rotational_spring());
    set(r, ty, boundary_compression_spring, d.comp_stiffness);
    ++fnd_placed_pile_count;
}

void pile_cap_boundary(boundary_record& r, const fnd_point_support& s, int32_t row, int32_t cap)
{
    const pile_cap_def& c = fnd_pilecap_defs[cap];
    r.footing = s.definition;
    if (c.pile_def < 0 || c.pile_def >= fnd_pile_def_count)
        return;  // a cap without a valid pile keeps the user's vertical condition only
    const pile_def& d = fnd_pile_defs[c.pile_def];
    const double n = c.pile_count + 2;
    set(r, tx, boundary_spring, n * d.shear_stiffness);
    set(r, tz, boundary_spring, n * d.shear_stiffness);
    set(r, ry, boundary_reaction, 0.0);
    set(r, rx, boundary_spring, pile_group_rotational_spring(row, s.point, cap, c.pile_def, 1));
    set(r, rz, boundary_spring, pile_group_rotational_spring(row, s.point, cap, c.pile_def, 2));
    set(r, ty, boundary_compression_spring, n * d.comp_stiffness);
    ++fnd_placed_pilecap_count;
}

// In-plane translations and the two out-of-plane rotations on springs; Y left as it is.
void stabilise_end(boundary_record& r)
{
    set(r, tx, boundary_spring, stabilising_translational_spring());
    set(r, tz, boundary_spring, stabilising_translational_spring());
    set(r, rx, boundary_spring, stabilising_rotational_spring());
    set(r, rz, boundary_spring, stabilising_rotational_spring());
    r.ints_after_springs[0] = -1;
}

bool on_slab(int32_t number)
{
    if (number < 1 || number > fnd_point_count)
        return false;
    return find_soil_region_at(1, fnd_points[number - 1].z, fnd_points[number - 1].x, 0) != -1;
}

bool has_record(int32_t number)
{
    int32_t position = -1;
    find_joint_boundary(number - 1, &position, 1);
    return position >= 0;
}

void retaining_wall_ends()
{
    for (int32_t w = 0; fnd_retainingwall_values && w < fnd_retaining_wall_count; ++w) {
        const int32_t ends[2] = {fnd_retainingwall_values[w].start_point,
                                 fnd_retainingwall_values[w].end_point};
        for (int32_t end : ends) {
            boundary_record* r = fnd_boundary_for_point(end);
            if (!r)
                continue;
            stabilise_end(*r);
            set(*r, ry, boundary_free, r->springs[ry]);
        }
    }
}

}  // namespace

double stabilising_translational_spring()
{
    return 0.0001 / units_factors[factor_slot_trans_springs];
}

double stabilising_rotational_spring()
{
    return 1e-7 / units_factors[factor_slot_rot_springs];
}

boundary_record* fnd_boundary_for_point(int32_t number)
{
    if (number < 1 || number > fnd_point_count || !fnd_boundary_codes)
        return nullptr;
    int32_t position = -1;
    find_joint_boundary(number - 1, &position, 1);
    if (position >= 0)
        return &fnd_boundary_codes[position];
    if (fnd_boundary_record_count >= joint_rows_allocated)
        return nullptr;
    boundary_record* r = &fnd_boundary_codes[fnd_boundary_record_count++];
    init_boundary_record(r);
    r->joint = number;
    return r;
}

void support_boundaries()
{
    const int32_t footings = fnd_footing_defs ? fnd_footing_def_count : 0;
    const int32_t piles = fnd_pile_defs ? fnd_pile_def_count : 0;
    const int32_t caps = fnd_pilecap_defs ? fnd_pilecap_def_count : 0;
    for (int32_t row = 0; row < fnd_point_support_count; ++row) {
        const fnd_point_support& s = fnd_point_supports[row];
        boundary_record* r = fnd_boundary_for_point(s.point);
        if (!r)
            continue;
        set(*r, ty, s.support_type, s.support_value);
        const int32_t d = s.definition;
        if (d < 0)
            continue;
        if (d < footings)
            footing_boundary(*r, s);
        else if (d < footings + piles)
            pile_boundary(*r, s, d - footings);
        else if (d < footings + piles + caps)
            pile_cap_boundary(*r, s, row, d - footings - piles);
    }
}

double pile_group_rotational_spring(int32_t support, int32_t point, int32_t cap,
                                    int32_t pile_definition, int32_t mode)
{
    double first[pile_coordinate_room] = {};
    double second[pile_coordinate_room] = {};
    int32_t n = 0;
    pile_cap_geometry(cap, point, support, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, first, second, &n, 1);
    if (n < 0 || n > pile_coordinate_room)
        n = 0;
    const double k = fnd_pile_defs[pile_definition].comp_stiffness *
                     units_factors[factor_slot_trans_springs];
    const double z0 = fnd_points[point - 1].z, x0 = fnd_points[point - 1].x;
    double s1 = 0.0, s2 = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double dz = length_unit_factor * std::fabs(first[i] - z0);
        const double dx = length_unit_factor * std::fabs(second[i] - x0);
        s1 += k * dz * dz;
        s2 += k * dx * dx;
    }
    double s = mode == 1 ? s1 : s2;
    if (s < 1e-8)
        s = 1e-7;
    return s / units_factors[factor_slot_rot_springs];
}

void slab_beam_stabilisers()
{
    for (int32_t s = 0; s < fnd_slab_count; ++s)
        for (int32_t i = 0; i < fnd_slabs[s].point_count && i < fnd_polygon_size; ++i) {
            boundary_record* r = fnd_boundary_for_point(fnd_slabs[s].points[i]);
            if (!r)
                continue;
            set(*r, tx, boundary_spring, stabilising_translational_spring());
            set(*r, tz, boundary_spring, stabilising_translational_spring());
            r->ints_after_springs[0] = -1;
        }
    for (int32_t b = 0; b < fnd_beam_count; ++b) {
        const int32_t ends[2] = {fnd_beams[b].start_point, fnd_beams[b].end_point};
        if (on_slab(ends[0]) || on_slab(ends[1]))
            continue;
        for (int32_t end : ends) {
            const bool existed = has_record(end);
            boundary_record* r = fnd_boundary_for_point(end);
            if (r && (!existed || r->footing < 0))
                stabilise_end(*r);
        }
    }
}

void point_support_springs()
{
    for (int32_t i = 0; fnd_boundary_codes && i < fnd_boundary_record_count; ++i)
        init_boundary_record(&fnd_boundary_codes[i]);
    fnd_boundary_record_count = 0;
    fnd_placed_pile_count = 0;
    fnd_placed_pilecap_count = 0;
    if (fnd_point_support_count > 0)
        support_boundaries();
    slab_beam_stabilisers();
    retaining_wall_ends();
}

