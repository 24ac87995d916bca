// Finding and adding points by position, and the material look-up's missing-material error.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/error_state.h"
#include "core/product_variant.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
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
    EXPECT_EQ(segment_crossing_point(0, 0, 10, 0, 4, -2, 4, 2, &x, &z), 1);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(z, 0.0);
    EXPECT_EQ(segment_crossing_point(0, 0, 10, 0, 12, -2, 12, 2, &x, &z), 0);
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

// Foundation points along (0,0)-(10,0): which qualify as interior, and in what order.
TEST_F(point_finders, foundation_points_on_a_segment_follow_the_position_rules)
{
    product_variant_guard foundation(3);
    const double unit = length_unit_factor;  // inches per length unit
    const double tol = global_params.fnd_merge_tolerance / unit;
    int32_t added = 0;
    const double points[][2] = {
        {0, 0},                        // 1: first end
        {10, 0},                       // 2: second end
        {7, 0},                        // 3: interior, found before 4 (descending search)
        {3, 0.5 * tol},                // 4: interior, off the line within tol
        {1e-4, 0},                     // 5: a hair beyond the first end
        {0, 0.2 * tol},                // 6: at the first end (position 0)
        {10 - 0.0005 / unit, 0},       // 7: within 0.001 in of the second end
        {5, 2 * tol},                  // 8: too far from the line
        {-1, 0},                       // 9: before the first end
    };
    // Appended directly: the merge tolerance would fold several into their neighbours.
    find_or_add_joint(0, 0, 0, &added, 0);
    fnd_point_count = 0;
    for (const auto& p : points) {
        fnd_points[fnd_point_count] = fnd_points[0];
        fnd_points[fnd_point_count].x = p[0];
        fnd_points[fnd_point_count++].z = p[1];
    }
    int32_t list[12];
    int32_t listed = -1;
    find_points_on_segment(3, 1, 2, fnd_point_count, list, 12, &listed, 0);
    ASSERT_EQ(listed, 5);
    const int32_t expected[] = {1, 5, 4, 3, 2};
    for (int32_t k = 0; k < 5; ++k)
        EXPECT_EQ(list[k], expected[k]) << k;

    // A segment shorter than the tolerance lists only its ends.
    fnd_points[fnd_point_count] = fnd_points[0];
    fnd_points[fnd_point_count++].x = 0.5 * tol;
    find_points_on_segment(3, 1, fnd_point_count, fnd_point_count, list, 12, &listed, 0);
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(list[1], fnd_point_count);

    // Other table kinds give the two ends.
    find_points_on_segment(7, 1, 2, fnd_point_count, list, 12, &listed, 0);
    EXPECT_EQ(listed, 2);
}

// More interior points than the caller's list holds: error 1044, nothing listed.
TEST_F(point_finders, a_full_list_reports_the_segment_instead_of_overrunning)
{
    product_variant_guard foundation(3);
    int32_t added = 0;
    for (double x : {0.0, 10.0, 2.0, 4.0, 6.0})
        find_or_add_joint(x, 0, 0, &added, 0);
    std::snprintf(fnd_points[0].label, sizeof fnd_points[0].label, "  A1 ");
    std::snprintf(fnd_points[1].label, sizeof fnd_points[1].label, "B7");
    int32_t list[4] = {-5, -5, -5, -5};
    int32_t listed = 77;
    error_id = 0;
    find_points_on_segment(3, 1, 2, fnd_point_count, list, 4, &listed, 0);
    EXPECT_EQ(error_id, 1044);
    EXPECT_EQ(listed, 0);
    EXPECT_STREQ(error_entry_text, "Member or Wallpanel between A1 and B7");
    error_id = 0;
    set_error_entry_text("");
    find_points_on_segment(3, 1, 2, fnd_point_count, list, 5, &listed, 0);
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(listed, 5);
}

// Joints by direction: a joint off the line at a distance within the tolerance turned into an
// angle from the first end.
TEST_F(point_finders, joints_by_direction_use_an_angular_tolerance)
{
    product_variant_guard frame(2);
    const double unit = length_unit_factor;
    const double tol = global_params.merge_tolerance / unit;
    int32_t added = 0;
    find_or_add_joint(0, 0, 0, &added, 0);
    find_or_add_joint(100, 0, 0, &added, 0);
    find_or_add_joint(50, 0.9 * tol, 0, &added, 0);  // sine 0.9 tol / 50 within tol / 50
    find_or_add_joint(50, 0, 1.2 * tol, &added, 0);  // outside
    int32_t list[6];
    int32_t listed = 0;
    find_points_on_segment(1, 1, 2, joint_count, list, 6, &listed, 0, 1);
    ASSERT_EQ(listed, 3);
    EXPECT_EQ(list[1], 3);
    find_points_on_segment(1, 1, 2, joint_count, list, 6, &listed, 0, 0);
    ASSERT_EQ(listed, 3);  // by distance: 0.9 tol from the line qualifies, 1.2 tol does not
    EXPECT_EQ(list[1], 3);
}

}  // namespace
