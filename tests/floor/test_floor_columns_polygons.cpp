// Columns standing on the floors below, removing columns with their copies, and removing
// polygon corners on a floor and its copies.
#include "test_floor_plans_windows.h"

#include "floor/column_levels.h"
#include "floor/column_removal.h"
#include "floor/column_stacks.h"
#include "floor/polygon_corners.h"
#include "model/floor_point_insert.h"

namespace {

using floor_test::floor_windows_test;

class floor_columns : public floor_windows_test {
protected:
    // A floor at `elevation` whose columns stand on its points 1.. (x = 0, 10, ...).
    floor_plan& add_level(const char* label, double elevation, int32_t columns, int32_t source = -1)
    {
        floor_plan& plan = add_floor(label, 3, source);
        plan.elevation = elevation;
        for (int32_t c = 0; c < columns; ++c) {
            init_floor_column(&plan.columns[c]);
            plan.columns[c].point = c + 1;
            plan.columns[c].parent_link = source >= 0 ? c : -1;
        }
        plan.column_count = columns;
        return plan;
    }
    void TearDown() override
    {
        free_column_stacks();
        floor_windows_test::TearDown();
    }
};

TEST_F(floor_columns, a_column_finds_the_column_under_it_on_the_next_lower_active_floor)
{
    add_level("Roof", 240.0, 1);
    floor_plan& second = add_level("Second", 120.0, 2);
    floor_plan& ground = add_level("Ground", 0.0, 2);
    ground.columns[0].point = 2;   // x = 10: not under the roof column at x = 0
    EXPECT_EQ(column_below(0, 0), 1);  // second floor, x = 0
    EXPECT_EQ(column_below(1, 0), 0);
    EXPECT_EQ(column_below(1, 1), 1);
    EXPECT_EQ(column_below(2, 1), 0);      // nothing lower
    EXPECT_EQ(column_below(0, 5), 0);      // no such column

    // An inactive floor in between is passed over; an inactive floor has nothing below.
    second.inactive = 1;
    ground.columns[0].point = 1;
    EXPECT_EQ(column_below(0, 0), 1);
    EXPECT_EQ(column_below(1, 0), 0);
}

// Column point numbers count from 1, as the point insertion renumbers them: after a point is
// inserted ahead of the ground columns they still stand at x = 0 and 10.
TEST_F(floor_columns, a_point_inserted_ahead_keeps_the_column_under_it)
{
    add_level("Second", 120.0, 2);
    add_level("Ground", 0.0, 2);
    int32_t count = 0;
    ASSERT_EQ(insert_floor_point(0.0, 50.0, 0.0, "P", 1, 0, &count), 0);
    EXPECT_EQ(floor_plan_table[1]->columns[1].point, 3);
    int32_t lower_floor = -1, lower_column = -1;
    ASSERT_EQ(column_under(0, 1, &lower_floor, &lower_column), 1);
    EXPECT_EQ(lower_floor, 1);
    EXPECT_EQ(lower_column, 1);
    ASSERT_EQ(column_under(0, 0, &lower_floor, &lower_column), 1);
    EXPECT_EQ(lower_column, 0);
    EXPECT_EQ(find_column_on_floor(0, 1), 1);
    // A number outside the floor's points stands nowhere.
    floor_plan_table[0]->columns[0].point = 0;
    EXPECT_EQ(find_column_on_floor(0, 0), -1);
}

TEST_F(floor_columns, the_bottom_elevation_is_measured_from_the_base_of_the_stack)
{
    floor_plan& roof = add_level("Roof", 240.0, 1);
    roof.points[0].elevation = -6.0;
    add_level("Second", 120.0, 1);
    floor_plan& ground = add_level("Ground", 12.0, 1);
    ground.points[0].elevation = 2.0;
    // Roof: 240 - 6 = 234 above datum; base column at 12 + 2 = 14: 234 - 14 = 220.
    EXPECT_DOUBLE_EQ(column_bottom_elevation(0, 0), 220.0);
    EXPECT_DOUBLE_EQ(column_bottom_elevation(1, 0), 106.0);
    // The base column itself has nothing below: its own level.
    EXPECT_DOUBLE_EQ(column_bottom_elevation(2, 0), 14.0);
}

TEST_F(floor_columns, the_segment_height_needs_the_column_stacks)
{
    add_level("Second", 120.0, 1);
    add_level("Ground", 0.0, 1);
    EXPECT_DOUBLE_EQ(column_height_on_floor(0, 0), 0.0);
    column_stacks.push_back(column_stack{{{1, 1, 0}, {2, 0, 0}}});
    EXPECT_DOUBLE_EQ(column_height_on_floor(0, 0), 120.0);
    EXPECT_DOUBLE_EQ(column_height_on_floor(1, 0), 0.0);   // bottom segment
}

TEST_F(floor_columns, removing_a_column_takes_its_copies_after_the_user_agrees)
{
    add_level("Master", 120.0, 3);
    add_level("Copy", 240.0, 3, 0);
    column_stacks.push_back(column_stack{{{1, 0, 2}}});

    plat_answer_message_box(IDNO);
    EXPECT_EQ(remove_physical_column(0, 1), 0);
    EXPECT_EQ(floor_plan_table[0]->column_count, 3);
    EXPECT_EQ(model_saved, 1);

    plat_answer_message_box(IDYES);
    EXPECT_EQ(remove_physical_column(0, 1), 1);
    const floor_plan& master = *floor_plan_table[0];
    const floor_plan& copy = *floor_plan_table[1];
    ASSERT_EQ(master.column_count, 2);
    EXPECT_EQ(master.columns[1].point, 3);
    ASSERT_EQ(copy.column_count, 2);
    EXPECT_EQ(copy.columns[1].point, 3);
    EXPECT_EQ(copy.columns[1].parent_link, 1);  // follows its parent's new row
    EXPECT_TRUE(column_stacks.empty());         // rows changed: the stacks are rebuilt
    EXPECT_EQ(model_saved, 0);

    // A copy alone cannot go; a column without copies goes without a question.
    EXPECT_EQ(remove_physical_column(1, 0), 0);
    floor_plan_table[1]->column_count = 0;
    EXPECT_EQ(remove_physical_column(0, 0), 1);
    EXPECT_EQ(remove_physical_column(0, 7), 0);
    EXPECT_EQ(plat_message_box_log().size(), 2u);
}

class floor_polygons : public floor_windows_test {
protected:
    // A four-corner polygon 0-1, 1-2, 2-3, 3-0 with thickness 10 + corner.
    template <class Polygon>
    static void square(Polygon& polygon, int32_t parent)
    {
        polygon.vertex_count = 4;
        polygon.parent_link = parent;
        for (int32_t i = 0; i < 4; ++i) {
            polygon.first_point[i] = i;
            polygon.second_point[i] = (i + 1) % 4;
            polygon.thickness[i] = 10.0 + i;
        }
    }
};

TEST_F(floor_polygons, a_corner_leaves_the_polygon_and_its_copies)
{
    floor_plan& master = add_floor("Master", 4);
    floor_plan& copy = add_floor("Copy", 4, 0);
    floor_plan& other = add_floor("Other", 4);
    square(master.slabs[0], -1);
    master.slab_count = 1;
    square(copy.slabs[0], 0);
    copy.slab_count = 1;
    square(other.slabs[0], -1);
    other.slab_count = 1;

    EXPECT_EQ(remove_polygon_corner(0, 0, 1, polygon_kind_slab), 1);
    for (const floor_plan* plan : {&master, &copy}) {
        const floor_slab_edge& slab = plan->slabs[0];
        ASSERT_EQ(slab.vertex_count, 3);
        EXPECT_EQ(slab.first_point[1], 2);
        EXPECT_EQ(slab.second_point[2], 0);
        EXPECT_DOUBLE_EQ(slab.thickness[1], 12.0);
    }
    EXPECT_EQ(other.slabs[0].vertex_count, 4);

    EXPECT_EQ(remove_polygon_corner(0, 0, 3, polygon_kind_slab), 0);  // past the last corner
    EXPECT_EQ(remove_polygon_corner(0, 1, 0, polygon_kind_slab), 0);
    EXPECT_EQ(remove_polygon_corner(0, 0, 0, 2), 0);
    EXPECT_EQ(remove_polygon_corner(5, 0, 0, polygon_kind_slab), 0);
}

TEST_F(floor_polygons, an_opening_that_copies_a_master_is_refused)
{
    floor_plan& master = add_floor("Master", 4);
    floor_plan& copy = add_floor("Copy", 4, 0);
    square(master.openings[0], -1);
    master.opening_count = 1;
    square(copy.openings[0], 0);
    copy.opening_count = 1;

    EXPECT_EQ(remove_polygon_corner(1, 0, 0, polygon_kind_opening), 0);
    EXPECT_EQ(copy.openings[0].vertex_count, 4);
    EXPECT_EQ(remove_polygon_corner(0, 0, 0, polygon_kind_opening), 1);
    EXPECT_EQ(master.openings[0].vertex_count, 3);
    EXPECT_EQ(copy.openings[0].vertex_count, 3);
    EXPECT_EQ(copy.openings[0].first_point[0], 1);
}

}  // namespace
