#include "model/floor_marks.h"

#include "floor/floor_plans.h"
#include "model/floor_tables.h"

void clear_floor_flags(int32_t floor)
{
    if (floor < 0 || floor >= floor_count || floor >= floor_table_capacity || !floor_plan_table[floor])
        return;
    floor_plan& plan = *floor_plan_table[floor];
    for (int32_t b = 0; b < plan.beam_count && b < floor_beam_capacity; ++b)
        plan.beams[b].member_flags &= ~infill_candidate_marks;
}
