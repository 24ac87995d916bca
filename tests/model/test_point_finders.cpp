// Finding and adding points by position, and the material look-up's missing-material error.
#include <gtest/gtest.h>

#include "core/error_state.h"
#include "tests/support/program/fnd_state.h"
#include "model/point_finders.h"
#include "model/section_lookup.h"

namespace {

class point_finders : public fnd_state_test {};

TEST_F(point_finders, joints_are_found_or_added_and_segments_list_their_points)
{
    product_variant_guard frame(2);
    int32_t added = -1;
    EXPECT_EQ(find_or_add_joint(0, 0, 0, &added, 0), 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(find_or_add_joint(10, 0, 0, &added, 0), 2);
    EXPECT_EQ(find_or_add_joint(7, 0, 0, &added, 0), 3);
    EXPECT_EQ(find_or_add_joint(3, 0, 0, &added, 0), 4);
    EXPECT_EQ(find_or_add_joint(3, 5, 0, &added, 0), 5);  // off the segment
    EXPECT_EQ(find_or_add_joint(7, 0, 0, &added, 0), 3);
    EXPECT_EQ(added, 0);

    int32_t list[10];
    int32_t listed = 0;
    find_points_on_segment(2, 1, 2, joint_count, list, 10, &listed, 0);
    ASSERT_EQ(listed, 4);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 4);  // x = 3 before x = 7
    EXPECT_EQ(list[2], 3);
    EXPECT_EQ(list[3], 2);
}

TEST_F(point_finders, foundation_points_compare_the_plan_coordinates_only)
{
    int32_t added = -1;
    EXPECT_EQ(find_or_add_joint(4, 0, 6, &added, 0), 1);
    EXPECT_EQ(fnd_point_count, 1);
    EXPECT_DOUBLE_EQ(fnd_points[0].x, 4.0);
    EXPECT_DOUBLE_EQ(fnd_points[0].z, 6.0);
    EXPECT_EQ(find_or_add_joint(4, 0, 6, &added, 0), 1);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(find_or_add_joint(4, 99, 6, &added, 0), 2);  // y must be 0 in the plan
    EXPECT_EQ(added, 1);
}

TEST_F(point_finders, crossing_of_two_segments)
{
    double x = 0, z = 0;
    EXPECT_EQ(offset_along_segment(0, 0, 10, 0, 4, -2, 4, 2, &x, &z), 1);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(z, 0.0);
    EXPECT_EQ(offset_along_segment(0, 0, 10, 0, 12, -2, 12, 2, &x, &z), 0);
}

TEST_F(point_finders, a_missing_material_sets_the_error)
{
    material_props props{};
    EXPECT_EQ(get_material_props(nullptr, -60000, mat_conc_count + 5, material_concrete, &props), 0);
    EXPECT_EQ(error_id, 1188);
    error_id = 0;
    EXPECT_EQ(get_material_props(nullptr, -60000, 0, material_steel_joist, &props), 1);
    EXPECT_EQ(error_id, 0);
}

}  // namespace
