#include "model/load_adders_floor.h"

#include "core/error_state.h"
#include "floor/current_floor.h"
#include "floor/floor_load_tool.h"
#include "floor/floor_plans.h"
#include "model/undo_snapshots.h"
#include "model/load_adders.h"

namespace {

constexpr int32_t pre_dl_slot = 5;
constexpr int32_t post_dl_slot = 6;
constexpr int32_t live_slot = 7;
constexpr int32_t other_slot = 16;
constexpr int32_t fixed_slot = 20;

floor_plan* floor_at(int32_t floor)
{
    if (floor < 0 || floor >= floor_count || floor >= floor_table_capacity)
        return nullptr;
    return floor_plan_table[floor];
}

// The point of floor g that copies point n (1-based) of its master floor; 0 when none.
int32_t linked_point(const floor_plan& g, int32_t n)
{
    for (int32_t row = 0; row < g.point_count && row < floor_point_capacity; ++row)
        if (g.points[row].parent_link == n - 1)
            return row + 1;
    return 0;
}

bool valid_slot(int32_t slot)
{
    return slot >= 0 && slot < load_category_slots;
}

// Every category empty and switched on, then the tool's values in their slots; `end` picks the
// start (0) or end (1) value of each pair.
void fill_categories(double* magnitudes, int32_t* flags, int32_t end)
{
    const floor_load_tool_values& tool = floor_load_tool;
    for (int32_t s = 0; s < load_category_slots; ++s) {
        magnitudes[s] = 0.0;
        if (flags)
            flags[s] = 1;
    }
    magnitudes[pre_dl_slot] = tool.pre_dl[end];
    magnitudes[post_dl_slot] = tool.post_dl[end];
    if (flags) {
        flags[pre_dl_slot] = 0;
        flags[post_dl_slot] = 0;
    }
    if (valid_slot(live_slot + tool.live_type))
        magnitudes[live_slot + tool.live_type] = tool.live[end];
    magnitudes[fixed_slot] = tool.slot_20[end];
    const int32_t other = other_slot + tool.other_index;
    if (valid_slot(other)) {
        magnitudes[other] = tool.other[end];
        if (flags)
            flags[other] = tool.other_flag;
    }
}

void append_point_load(floor_plan& floor, int32_t point, int32_t link)
{
    floor_point_load& load = floor.point_loads[floor.point_load_count++];
    init_floor_point_load(&load);
    load.link = link;
    load.point = point;
    load.load_kind = floor_load_tool.load_kind;
    fill_categories(load.magnitudes, load.category_flags, 0);
}

void append_line_load(floor_plan& floor, int32_t start_point, int32_t end_point, int32_t link)
{
    floor_line_load& load = floor.line_loads[floor.line_load_count++];
    init_floor_line_load(&load);
    load.link = link;
    load.start_point = start_point;
    load.end_point = end_point;
    load.load_kind = floor_load_tool.load_kind;
    fill_categories(load.start_magnitudes, load.category_flags, 0);
    fill_categories(load.end_magnitudes, nullptr, 1);
}

void append_area_load(floor_plan& floor, const int32_t* corners, int32_t link)
{
    floor_area_load& load = floor.area_loads[floor.area_load_count++];
    init_floor_area_load(&load);
    load.link = link;
    for (int32_t i = 0; i < 4; ++i)
        load.corners[i] = corners[i];
    load.load_kind = floor_load_tool.area_load_kind;
    load.magnitudes[0] = floor_load_tool.area_magnitudes[0];
    load.magnitudes[1] = floor_load_tool.area_magnitudes[1];
    load.flag = floor_load_tool.area_flag;
}

// Calls copy(g) for every floor linked to the current one until a copy fails.
template <typename Copy>
void copy_to_linked_floors(Copy copy)
{
    for (int32_t g = 0; g < floor_count; ++g) {
        floor_plan* linked = floor_at(g);
        if (g == current_floor || !linked || linked->linked_floor != current_floor)
            continue;
        if (!copy(*linked))
            return;
    }
}

}  // namespace

int32_t add_floor_point_load(int32_t point)
{
    floor_plan* floor = floor_at(current_floor);
    if (!floor)
        return 0;
    if (floor->point_load_count >= floor_point_load_capacity) {
        error_id = error_point_load_limit;
        return 0;
    }
    const int32_t row = floor->point_load_count;
    append_point_load(*floor, point, -1);
    if (floor->linked_floor >= 0)
        return 1;
    copy_to_linked_floors([&](floor_plan& linked) {
        if (linked.point_load_count >= floor_point_load_capacity) {
            error_id = error_point_load_limit;
            return false;
        }
        append_point_load(linked, linked_point(linked, point), row);
        return true;
    });
    return 1;
}

int32_t add_floor_line_load(int32_t start_point, int32_t end_point)
{
    floor_plan* floor = floor_at(current_floor);
    if (!floor)
        return 0;
    if (floor->line_load_count >= floor_line_load_capacity) {
        error_id = error_line_load_limit;
        return 0;
    }
    const int32_t row = floor->line_load_count;
    append_line_load(*floor, start_point, end_point, -1);
    if (floor->linked_floor >= 0)
        return 1;
    copy_to_linked_floors([&](floor_plan& linked) {
        if (linked.line_load_count >= floor_line_load_capacity) {
            error_id = error_line_load_limit;
            return false;
        }
        append_line_load(linked, linked_point(linked, start_point),
                         linked_point(linked, end_point), row);
        return true;
    });
    return 1;
}

int32_t add_floor_area_load(const int32_t* corners)
{
    floor_plan* floor = floor_at(current_floor);
    if (!floor)
        return 0;
    if (floor->area_load_count >= floor_area_load_capacity) {
        error_id = error_area_load_limit;
        return 0;
    }
    save_undo_state();
    const int32_t row = floor->area_load_count;
    append_area_load(*floor, corners, -1);
    if (floor->linked_floor >= 0)
        return 1;
    copy_to_linked_floors([&](floor_plan& linked) {
        if (linked.area_load_count >= floor_area_load_capacity) {
            error_id = error_area_load_limit;
            return false;
        }
        int32_t mapped[4];
        for (int32_t i = 0; i < 4; ++i)
            mapped[i] = linked_point(linked, corners[i]);
        append_area_load(linked, mapped, row);
        return true;
    });
    return 1;
}
