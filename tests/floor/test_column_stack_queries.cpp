// Queries on the floor program's column stacks: by number, their segments, and the floor below
// a column that holds its position.
#include <gtest/gtest.h>

#include "tests/support/program/floor_builders.h"
#include "tests/support/program/model_state.h"
#include "floor/column_stacks.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/point_finders.h"

namespace {

class ColumnStackQueries : public model_state_test {
protected:
    void TearDown() override
    {
        free_column_stacks();
        model_state_test::TearDown();
    }
    static int32_t add_floor(double elevation) { return add_test_floor(elevation); }
    static int32_t add_point(int32_t floor, double x, double z) { return add_test_floor_point(floor, x, z); }
    static int32_t add_column(int32_t floor, double x, double z)
    {
        floor_plan& plan = *floor_plan_table[floor];
        init_floor_column(&plan.columns[plan.column_count]);
        plan.columns[plan.column_count].point = add_point(floor, x, z) + 1;  // point numbers count from 1
        return plan.column_count++;
    }
};

TEST_F(ColumnStackQueries, StacksByNumberAndTheirSegments)
{
    EXPECT_EQ(column_stack_by_index(1), nullptr);
    column_stacks = {column_stack{{{0, 0, 0}, {0, 1, 0}}}, column_stack{}};
    EXPECT_EQ(column_stack_by_index(1), &column_stacks[0]);
    EXPECT_EQ(column_stack_by_index(2), &column_stacks[1]);
    for (int32_t n : {0, -1, 3})
        EXPECT_EQ(column_stack_by_index(n), nullptr) << n;
    EXPECT_EQ(column_segment_count(column_stack_by_index(1)), 2);
    EXPECT_EQ(column_segment_count(column_stack_by_index(2)), 0);
    EXPECT_EQ(column_segment_count(nullptr), 0);
    // A new stack starts with the defaults its users rely on.
    EXPECT_EQ(column_stacks[1].design_rule, -1);
    EXPECT_EQ(column_stacks[1].i_facelist, nullptr);
    EXPECT_STREQ(column_stacks[1].design_text_a, "Optimize                        ");
}

// Floors out of elevation order in the table; the column stands at (10, 20) on the 240 floor.
TEST_F(ColumnStackQueries, FloorBelowHoldingTheColumnPosition)
{
    const double tol = merge_tolerance_current();
    const int32_t upper = add_floor(240.0), ground = add_floor(0.0), top = add_floor(360.0),
                  middle = add_floor(120.0);
    const int32_t column = add_column(upper, 10.0, 20.0);
    add_point(top, 10.0, 20.0);                  // above: never the one
    add_point(middle, 10.0 + 2 * tol, 20.0);     // beside the position, beyond tolerance
    EXPECT_EQ(find_column_on_floor(upper, column), -1);

    add_point(ground, 10.0, 20.0 - 0.5 * tol);
    EXPECT_EQ(find_column_on_floor(upper, column), ground);  // the middle floor has no point there

    add_point(middle, 10.0 + 0.5 * tol, 20.0);
    EXPECT_EQ(find_column_on_floor(upper, column), middle);  // the nearer one

    floor_plan_table[middle]->inactive = 1;
    EXPECT_EQ(find_column_on_floor(upper, column), ground);

    EXPECT_EQ(find_column_on_floor(upper, column + 1), -1);  // no such column
    EXPECT_EQ(find_column_on_floor(floor_count, 0), -1);     // no such floor
}

}  // namespace
