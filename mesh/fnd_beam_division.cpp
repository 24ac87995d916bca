#include "mesh/fnd_beam_division.h"

#include "analysis/fnd_region_lookup.h"
#include "files/fnd_point_insert.h"
#include "model/fnd_tables.h"
#include "model/member_sections.h"
#include "model/point_finders.h"
#include "units/unit_factors.h"
#include "model/member_geometry.h"
#include "walls/rounding_helpers.h"
#include "settings/global_params.h"

#include <cmath>

namespace {

constexpr int32_t fewest_pieces = 5;

// Adds the division points of beam `row`; -1 when the point table is full, else the count added.
int32_t divide_beam(int32_t row)
{
    const fnd_beam& beam = fnd_beams[row];
    if (beam.start_point < 1 || beam.end_point < 1 || beam.start_point > fnd_point_count ||
        beam.end_point > fnd_point_count)
        return 0;
    double length = 0.0;
    beam_plan_length(row, &length);
    const int32_t pieces = fnd_beam_piece_count(length);
    const fnd_point a = fnd_points[beam.start_point - 1];
    const fnd_point b = fnd_points[beam.end_point - 1];
    int32_t added_count = 0;
    for (int32_t i = 0; i <= pieces; ++i) {
        // Straight interpolation lands the last point exactly on the far end.
        const double t = static_cast<double>(i) / pieces;
        const double x = a.x + t * (b.x - a.x);
        const double z = a.z + t * (b.z - a.z);
        if (find_soil_region_at(1, z, x, 0) > 0)
            continue;
        int32_t added = 0;
        const int32_t number = find_or_add_joint(x, 0.0, z, &added, 0);
        if (number < 0)
            return -1;
        if (added) {
            fnd_points[number - 1].point_kind = fnd_point_kind_generated;
            ++added_count;
        }
    }
    return added_count;
}

}  // namespace

int32_t fnd_beam_piece_count(double length)
{
    const double mesh = round_to_step(global_params.fnd_mesh_size, 1e-7) * section_dimension_factor / length_unit_factor;
    set_member_sections();
    const int32_t most = member_stations - 1;
    // Work in double until the bounds apply: a zero mesh size makes the ratio infinite.
    double pieces = mesh > 0.0 ? std::trunc(length / mesh) : static_cast<double>(most);
    if (!(pieces >= fewest_pieces))
        pieces = fewest_pieces;
    if (pieces > most)
        pieces = most;
    return pieces < 1.0 ? 1 : static_cast<int32_t>(pieces);
}

int32_t divide_fnd_beams()
{
    const fnd_point_insert_run run;
    int32_t added = 0;
    for (int32_t row = 0; row < fnd_beam_count; ++row) {
        const int32_t beam_added = divide_beam(row);
        if (beam_added < 0)
            return -1;
        added += beam_added;
    }
    return added;
}
