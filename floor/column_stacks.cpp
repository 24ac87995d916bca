#include "floor/column_stacks.h"

#include <cstdlib>

#include "design/conc_design_records.h"
#include "floor/floor_plans.h"
#include "model/point_finders.h"

std::vector<column_stack> column_stacks;

int32_t free_column_stacks()
{
    for (column_stack& stack : column_stacks) {
        std::free(stack.i_facelist);
        std::free(stack.j_facelist);
        stack.i_facelist = stack.j_facelist = nullptr;
        free_conc_result_list_b(stack.tenstl_chain);
        stack.tenstl_chain = nullptr;
    }
    column_stacks.clear();
    return 0;
}

column_stack* column_stack_by_index(int32_t n)
{
    if (n < 1 || static_cast<size_t>(n) > column_stacks.size())
        return nullptr;
    return &column_stacks[static_cast<size_t>(n) - 1];
}

int32_t column_segment_count(const column_stack* stack)
{
    return stack ? static_cast<int32_t>(stack->segments.size()) : 0;
}

int32_t find_column_on_floor(int32_t floor, int32_t column)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return -1;
    const floor_plan& plan = *floor_plan_table[floor];
    if (column < 0 || column >= plan.column_count)
        return -1;
    const floor_point* at = column_plan_point(plan, plan.columns[column]);
    if (!at)
        return -1;
    const floor_point& p = *at;
    // Lower floors from the nearest down; the first that has a point there is the one.
    int32_t found = -1;
    for (int32_t f = 0; f < floor_count; ++f) {
        const floor_plan* other = floor_plan_table[f];
        if (f == floor || !other || other->inactive || other->elevation >= plan.elevation)
            continue;
        if (found >= 0 && other->elevation <= floor_plan_table[found]->elevation)
            continue;
        if (find_point_on_layout(f, p.z, p.x) > 0)
            found = f;
    }
    return found;
}
