#include "analysis/column_stack_elevations.h"

#include <algorithm>

#include "floor/column_stacks.h"
#include "floor/floor_plans.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

namespace {

// Top of a segment in inches; a segment whose floor is gone repeats the previous elevation and
// a column without a valid point sits at the floor's own elevation.
double segment_top(const column_segment& segment, double previous)
{
    if (segment.floor < 0 || segment.floor >= floor_count || !floor_plan_table[segment.floor])
        return previous;
    const floor_plan& plan = *floor_plan_table[segment.floor];
    double offset = 0.0;
    if (segment.column >= 0 && segment.column < plan.column_count) {
        if (const floor_point* p = column_plan_point(plan, plan.columns[segment.column]))
            offset = p->elevation;
    }
    return (plan.elevation + offset) * length_unit_factor;
}

}  // namespace

void get_column_stack_elevations(int32_t stack, double* elevations, int32_t* count)
{
    if (count)
        *count = 0;
    column_stack* s = column_stack_by_index(stack);
    if (!s)
        return;
    if (elevations) {
        std::fill(elevations, elevations + column_elevation_capacity, 0.0);
        elevations[0] = s->bottom;
    }
    // The list never runs past its room, whatever the segment count.
    int32_t n = 1;
    double last = s->bottom;
    for (const column_segment& segment : s->segments) {
        if (n >= column_elevation_capacity)
            break;
        last = segment_top(segment, last);
        if (elevations)
            elevations[n] = last;
        ++n;
    }
    if (n < column_elevation_capacity && s->top - last > global_params.merge_tolerance) {
        if (elevations)
            elevations[n] = s->top;
        ++n;
    }
    s->lift_count = n - 1;
    if (count)
        *count = n;
}
