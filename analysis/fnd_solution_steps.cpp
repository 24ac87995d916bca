#include "analysis/fnd_solution_steps.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "analysis/fnd_first_point.h"
#include "analysis/fnd_kept_system.h"
#include "analysis/fnd_point_loads.h"
#include "core/error_state.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"

// The node order and the equation numbers; each step ends the routine on an error.
void number_fnd_equations()
{
    // The numbering of the model solved last cycle or combination is the same numbering.
    if (restore_kept_fnd_numbering())
        return;
    find_first_supported_joint();
    if (error_id)
        return;
    minimize_bandwidth();
    if (error_id)
        return;
    set_fnd_dofs();
    if (error_id == 0)
        keep_fnd_numbering();
}
int32_t fnd_equation_count() { return fnd_num_equations; }

static bool one_way(const boundary_record& record)
{
    for (int32_t code : record.codes)
        if (code == boundary_compression_spring || code == boundary_tension_spring)
            return true;
    return false;
}

void reset_iteration_flags()
{
    spring_iteration_state = 0;
    for (int32_t i = 0; fnd_boundary_codes && i < fnd_boundary_record_count; ++i) {
        const boundary_record& record = fnd_boundary_codes[i];
        const bool applies = record.joint == -99 || (record.joint >= 1 && record.joint <= fnd_point_count);
        if (applies && one_way(record))
            spring_iteration_state = 1;
    }
    // Definitions are numbered footings first, then piles, then pile caps.
    for (int32_t i = 0; i < fnd_point_support_count; ++i)
        if (fnd_point_supports[i].definition >= fnd_footing_def_count)
            spring_iteration_state = 1;
}
