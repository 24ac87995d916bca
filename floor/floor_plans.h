// The floors of the floor program: one floor_plan record per floor, in table order.
#pragma once

#include <cstdint>

#include "model/floor_tables.h"

constexpr int32_t floor_table_capacity = 200;

extern floor_plan* floor_plan_table[floor_table_capacity];
extern int32_t floor_count;

// A new floor record set by init_floor_layout, or a copy of `copy_from` when given. A failed
// allocation ends the program with "Floor Plan Allocation". The caller places it in the table.
floor_plan* create_floor_plan(const floor_plan* copy_from);
// Frees a floor record made by create_floor_plan.
void free_floor_plan(floor_plan* floor);
// Frees every floor of the table and empties it.
void clear_floor_plans();
