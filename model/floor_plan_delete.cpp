#include "model/floor_plan_delete.h"

#include <climits>

#include "core/text_fields.h"
#include "floor/column_stack_build.h"
#include "floor/floor_plans.h"
#include "model/frame_tables.h"
#include "model/view_notices.h"
#include "walls/diaphragm_floors.h"
#include "walls/diaphragms.h"
#include "walls/wall_floor_joints.h"

namespace {

// Marks, for the time of one delete, a copy that goes with its source.
constexpr int32_t doomed_copy = INT_MIN;

template <class Row>
void unlink_rows(Row* rows, int32_t count, int32_t Row::*link)
{
    for (int32_t i = 0; i < count; ++i)
        rows[i].*link = -1;
}

void delete_floor_diaphragms(int32_t floor)
{
    for (int32_t row = 0; diaphragms && row < diaphragm_count;) {
        if (diaphragms[row].floor == floor) {
            delete_diaphragm_region(floor, diaphragms[row].slab_row);
            row = 0;
        } else {
            ++row;
        }
    }
    renumber_diaphragm_floors(floor);
}

// Takes row `floor` out of the table and tells everything that counts floors. Copy sources are
// renumbered at once, so that each later removal sees the table as it then stands.
void remove_floor_row(int32_t floor)
{
    delete_floor_diaphragms(floor);
    const double elevation = floor_plan_table[floor]->elevation;
    free_floor_plan(floor_plan_table[floor]);
    for (int32_t f = floor; f + 1 < floor_count; ++f)
        floor_plan_table[f] = floor_plan_table[f + 1];
    floor_plan_table[--floor_count] = nullptr;
    for (int32_t f = 0; f < floor_count; ++f)
        if (floor_plan_table[f]->linked_floor > floor)
            --floor_plan_table[f]->linked_floor;
    windows_floor_removed(floor);
    wall_panels_floor_deleted(floor, elevation);
}

}  // namespace

void unlink_floor_copy(int32_t floor)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return;
    floor_plan& plan = *floor_plan_table[floor];
    plan.linked_floor = -1;
    unlink_rows(plan.points, plan.point_count, &floor_point::parent_link);
    unlink_rows(plan.beams, plan.beam_count, &floor_beam::parent_link);
    unlink_rows(plan.columns, plan.column_count, &floor_column::parent_link);
    unlink_rows(plan.slabs, plan.slab_count, &floor_slab_edge::parent_link);
    unlink_rows(plan.openings, plan.opening_count, &floor_edge_point_set::parent_link);
    unlink_rows(plan.deck_areas, plan.deck_area_count, &floor_deck_area::parent_link);
    unlink_rows(plan.area_load_areas, plan.area_load_area_count, &floor_area_load_area::parent_link);
    unlink_rows(plan.area_loads, plan.area_load_count, &floor_area_load::link);
    unlink_rows(plan.point_loads, plan.point_load_count, &floor_point_load::link);
    unlink_rows(plan.line_loads, plan.line_load_count, &floor_line_load::link);
}

int32_t delete_floor_plan(int32_t floor, int32_t with_children)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return 0;
    model_saved = 0;
    for (int32_t f = 0; f < floor_count; ++f) {
        if (f == floor || floor_plan_table[f]->linked_floor != floor)
            continue;
        if (with_children)
            floor_plan_table[f]->linked_floor = doomed_copy;
        else
            unlink_floor_copy(f);
    }
    remove_floor_row(floor);
    for (int32_t f = 0; f < floor_count;) {
        if (floor_plan_table[f]->linked_floor == doomed_copy)
            remove_floor_row(f);  // the next floor has moved into row f
        else
            ++f;
    }
    build_column_stacks();
    return 1;
}

int32_t delete_floor_children(int32_t floor, int32_t mode)
{
    return delete_floor_plan(floor, mode);
}
