#include "analysis/fnd_assembly_springs.h"

#include "analysis/fnd_assembly.h"
#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_results_recovery.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "model/member_geometry.h"
#include "model/support_kinds.h"

#include <vector>

namespace {

constexpr double rigid_spring = 1.0e20;
constexpr int32_t vertical = 1;

// The point's deflection in the previous cycle; 0 before the first.
double previous_displacement(int32_t point, int32_t direction)
{
    if (point < 0 || static_cast<size_t>(point) >= fnd_comp_deflect_results.size())
        return 0.0;
    return fnd_comp_deflect_results[static_cast<size_t>(point)].values[direction];
}

// The record that governs a point: its own (the first one naming it), else the all-points row.
const boundary_record* all_points_record()
{
    for (int32_t i = 0; fnd_boundary_codes && i < fnd_boundary_record_count; ++i)
        if (fnd_boundary_codes[i].joint == boundary_all_points)
            return &fnd_boundary_codes[i];
    return nullptr;
}

const boundary_record* record_of(int32_t point)
{
    if (!fnd_boundary_codes)
        return nullptr;
    int32_t position = -1;
    find_joint_boundary(point, &position, 1);
    if (position >= 0 && position < fnd_boundary_record_count)
        return &fnd_boundary_codes[position];
    return all_points_record();
}

// Every point's governing record at once, so that the diagonal pass does not search the table
// once per point and direction.
std::vector<const boundary_record*> records_of_all_points()
{
    std::vector<const boundary_record*> records(static_cast<size_t>(fnd_point_count), nullptr);
    if (!fnd_boundary_codes)
        return records;
    for (int32_t i = fnd_boundary_record_count - 1; i >= 0; --i) {
        const int32_t joint = fnd_boundary_codes[i].joint;
        if (joint >= 1 && joint <= fnd_point_count)
            records[static_cast<size_t>(joint - 1)] = &fnd_boundary_codes[i];
    }
    const boundary_record* all = all_points_record();
    for (const boundary_record*& r : records)
        if (!r)
            r = all;
    return records;
}

// The pile definition under point `point` (0-based) and the number of piles; null without one.
const pile_def* pile_under(int32_t point, int32_t* piles)
{
    for (int32_t i = 0; i < fnd_point_support_count; ++i) {
        const fnd_point_support& s = fnd_point_supports[i];
        if (s.point != point + 1)
            continue;
        int32_t d = s.definition - fnd_footing_def_count;
        if (s.definition < 0 || d < 0)
            continue;
        if (d < fnd_pile_def_count) {
            *piles = 1;
            return &fnd_pile_defs[d];
        }
        d -= fnd_pile_def_count;
        if (d >= fnd_pilecap_def_count)
            continue;
        const pile_cap_def& cap = fnd_pilecap_defs[d];
        if (cap.pile_def < 0 || cap.pile_def >= fnd_pile_def_count)
            continue;
        *piles = cap.pile_count + 2;
        return &fnd_pile_defs[cap.pile_def];
    }
    return nullptr;
}

double spring_stiffness_of(const boundary_record* record, int32_t point, int32_t direction)
{
    if (!record)
        return 0.0;
    int32_t code = record->codes[direction];
    double spring = record->springs[direction];
    if (code == boundary_reaction)
        spring = rigid_spring;
    else if (code != boundary_spring && code != boundary_compression_spring && code != boundary_tension_spring)
        return 0.0;

    const double factor = units_factors[direction < 3 ? factor_slot_trans_springs : factor_slot_rot_springs];
    if (spring_iteration_state != 2 || code == boundary_spring || code == boundary_reaction)
        return spring * factor;
    const double previous = previous_displacement(point, direction);
    int32_t piles = 0;
    const pile_def* pile = direction == vertical ? pile_under(point, &piles) : nullptr;
    if (pile && previous > 0) {
        code = boundary_tension_spring;
        spring = pile->ten_stiffness * piles;
    } else if (pile && previous < 0) {
        code = boundary_compression_spring;
        spring = pile->comp_stiffness * piles;
    }
    if ((code == boundary_compression_spring && previous > 0) || (code == boundary_tension_spring && previous < 0))
        return 0.0;
    return spring * factor;
}

}  // namespace

double point_spring_stiffness(int32_t point, int32_t direction)
{
    return spring_stiffness_of(record_of(point), point, direction);
}

void calc_order_fnd()
{
    const std::vector<const boundary_record*> records = records_of_all_points();
    for (int32_t p = 0; fnd_nodedof && p < fnd_point_count; ++p)
        for (int32_t d = 0; d < 6; ++d) {
            const int32_t e = fnd_nodedof[p][d];
            if (e <= 0)
                continue;
            const double k = spring_stiffness_of(records[static_cast<size_t>(p)], p, d);
            if (k != 0.0)
                add_to_diagonal(e, k);
        }
}
