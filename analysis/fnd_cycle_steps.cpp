#include "analysis/fnd_cycle_steps.h"

#include "analysis/fnd_assembly.h"
#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof_work.h"
#include "analysis/frame_solution_state.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"

#include <cstdint>
#include <vector>

namespace {

// The boundary record of point `number` (from 1), or null.
boundary_record* record_of(int32_t number)
{
    int32_t position = -1;
    find_joint_boundary(number - 1, &position, 1);
    return position >= 0 && position < fnd_boundary_record_count ? &fnd_boundary_codes[position] : nullptr;
}

// True when the walk along the listed points meets no support and ends on a point with a record.
bool rests_on_nothing(const int32_t* points, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        const boundary_record* r = record_of(points[i]);
        if (!r)
            continue;
        if (r->footing >= 0)
            return false;
        if (i == count - 1)
            return true;
    }
    return false;
}

template <typename T>
void free_rows(std::vector<T>& rows)
{
    std::vector<T>().swap(rows);
}

}  // namespace

void set_beam_end_boundary_kind()
{
    if (!fnd_boundary_codes)
        return;
    beam_point_lists lists;
    for (int32_t b = 0; b < fnd_beam_count; ++b) {
        const int32_t count = lists.list(b);
        if (count < 1 || !rests_on_nothing(lists.points, count))
            continue;
        for (int32_t end : {fnd_beams[b].start_point, fnd_beams[b].end_point})
            if (boundary_record* r = record_of(end))
                r->codes[1] = boundary_reaction;
    }
}

void release_fnd_matrix()
{
    if (solver_kind == 0 || solver_kind == 1)
        release_fnd_stiffness();
}

void free_fnd_cycle_results()
{
    if (current_combination < 0 || static_cast<size_t>(current_combination) >= fnd_results.combinations.size())
        return;
    fnd_combination_results& lc = fnd_results.combinations[static_cast<size_t>(current_combination)];
    free_rows(lc.beam_forces);
    free_rows(lc.beam_displacements);
    free_rows(lc.deflections);
    free_rows(lc.reactions);
}
