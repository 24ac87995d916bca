#include "floor/floor_plans.h"

#include <cstdlib>
#include <cstring>

#include "core/alloc_failure.h"
#include "floor/floor_design_members.h"

floor_plan* floor_plan_table[floor_table_capacity];
int32_t floor_count = 0;

floor_plan* create_floor_plan(const floor_plan* copy_from)
{
    auto* floor = static_cast<floor_plan*>(std::malloc(sizeof(floor_plan)));
    if (!floor)
        alloc_failure_exit("Floor Plan Allocation");
    if (copy_from)
        std::memcpy(floor, copy_from, sizeof *floor);
    else
        init_floor_layout(floor);
    return floor;
}

void free_floor_plan(floor_plan* floor)
{
    std::free(floor);
}

void clear_floor_plans()
{
    for (int32_t f = 0; f < floor_table_capacity; ++f)
        free_floor_design_members(f);
    for (floor_plan*& floor : floor_plan_table) {
        free_floor_plan(floor);
        floor = nullptr;
    }
    floor_count = 0;
}
