#include "floor/column_removal.h"

#include "floor/column_stack_build.h"
#include "floor/floor_plans.h"
#include "model/frame_tables.h"
#include "platform/message_box.h"

namespace {

void delete_column_row(floor_plan& plan, int32_t row)
{
    for (int32_t i = row; i + 1 < plan.column_count; ++i)
        plan.columns[i] = plan.columns[i + 1];
    --plan.column_count;
}

bool has_child_columns(int32_t floor, int32_t column)
{
    for (int32_t f = 0; f < floor_count; ++f) {
        const floor_plan* plan = floor_plan_table[f];
        if (f == floor || !plan || plan->linked_floor != floor)
            continue;
        for (int32_t i = 0; i < plan->column_count; ++i)
            if (plan->columns[i].parent_link == column)
                return true;
    }
    return false;
}

// Deletes the column and, on the floors copied from this one, its copies; the copies of later
// columns follow their parent's new row.
void delete_with_children(int32_t floor, int32_t column, int32_t depth)
{
    delete_column_row(*floor_plan_table[floor], column);
    if (depth > floor_count)
        return;  // a copy cycle in a damaged model
    for (int32_t f = 0; f < floor_count; ++f) {
        floor_plan* plan = floor_plan_table[f];
        if (f == floor || !plan || plan->linked_floor != floor)
            continue;
        for (int32_t i = 0; i < plan->column_count;) {
            int32_t& parent = plan->columns[i].parent_link;
            if (parent == column) {
                delete_with_children(f, i, depth + 1);
                continue;  // the next column moved into row i
            }
            if (parent > column)
                --parent;
            ++i;
        }
    }
}

}  // namespace

int32_t remove_physical_column(int32_t floor, int32_t column)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return 0;
    floor_plan& plan = *floor_plan_table[floor];
    if (column < 0 || column >= plan.column_count || plan.columns[column].parent_link != -1)
        return 0;
    if (has_child_columns(floor, column)) {
        int answer = MessageBoxA(nullptr,
                                 "Could not remove a parent column segment only.\nDo you want to "
                                 "remove the parent with all the childrens?\n\nWarning: Proceeding "
                                 "with this operation would lead to a broken physical column.\n",
                                 "Vexa Warning...", MB_YESNO);
        if (answer != IDYES)
            return 0;
    }
    delete_with_children(floor, column, 0);
    build_column_stacks();
    model_saved = 0;
    return 1;
}
