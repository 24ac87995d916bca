// Elevations along a floor column stack: its base, each segment's top and a top above them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/program/model_state.h"
#include "analysis/column_stack_elevations.h"
#include "floor/column_stacks.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

namespace {

class ColumnStackElevations : public model_state_test {
protected:
    void TearDown() override
    {
        free_column_stacks();
        model_state_test::TearDown();
    }
    // A floor at `elevation` (feet) with one column whose point sits `offset` feet off it.
    static int32_t add_floor(double elevation, double offset)
    {
        floor_plan* plan = create_floor_plan(nullptr);
        plan->elevation = elevation;
        init_floor_point(&plan->points[0]);
        plan->points[0].elevation = offset;
        plan->point_count = 1;
        init_floor_column(&plan->columns[0]);
        plan->columns[0].point = 1;
        plan->column_count = 1;
        floor_plan_table[floor_count] = plan;
        return floor_count++;
    }
};

TEST_F(ColumnStackElevations, BaseSegmentTopsAndTheTopAboveThem)
{
    length_unit_factor = 12.0;  // feet: entries in inches
    const int32_t second = add_floor(10.0, 0.0), third = add_floor(20.0, -0.5);
    column_stack stack{{{0, second, 0}, {0, third, 0}}};
    stack.bottom = 60.0;
    stack.top = 300.0;
    column_stacks.push_back(stack);

    double list[column_elevation_capacity];
    std::fill(list, list + column_elevation_capacity, 99.0);
    int32_t count = 0;
    get_column_stack_elevations(1, list, &count);
    // 60; 10 ft = 120 in; (20 - 0.5) ft = 234 in; the top 300 lies above 234.
    ASSERT_EQ(count, 4);
    EXPECT_DOUBLE_EQ(list[0], 60.0);
    EXPECT_DOUBLE_EQ(list[1], 120.0);
    EXPECT_DOUBLE_EQ(list[2], 234.0);
    EXPECT_DOUBLE_EQ(list[3], 300.0);
    EXPECT_DOUBLE_EQ(list[4], 0.0);      // the whole list is cleared
    EXPECT_DOUBLE_EQ(list[999], 0.0);
    EXPECT_EQ(column_stacks[0].lift_count, 3);

    // A top within the merge tolerance (0.12 in) of the last segment is no further entry; the
    // count does not depend on whether a list is asked for.
    column_stacks[0].top = 234.0 + 0.5 * global_params.merge_tolerance;
    get_column_stack_elevations(1, list, &count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(column_stacks[0].lift_count, 2);
    get_column_stack_elevations(1, nullptr, &count);
    EXPECT_EQ(count, 3);
    column_stacks[0].top = 300.0;
    get_column_stack_elevations(1, nullptr, &count);
    EXPECT_EQ(count, 4);

    get_column_stack_elevations(2, list, &count);  // no such stack
    EXPECT_EQ(count, 0);
}

}  // namespace
