// Floors and floor points for tests that build a small multi-floor model by hand.
#pragma once

#include <cstdint>

#include "floor/floor_plans.h"
#include "model/floor_tables.h"

// Appends a floor at `elevation` (inches) to the floor table; returns its index.
inline int32_t add_test_floor(double elevation)
{
    floor_plan* plan = create_floor_plan(nullptr);
    plan->elevation = elevation;
    floor_plan_table[floor_count] = plan;
    return floor_count++;
}

// Appends a point at plan (x, z) to floor `floor`; returns its row.
inline int32_t add_test_floor_point(int32_t floor, double x, double z)
{
    floor_plan& plan = *floor_plan_table[floor];
    floor_point& p = plan.points[plan.point_count];
    init_floor_point(&p);
    p.x = x;
    p.z = z;
    return plan.point_count++;
}
