#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/product_variant.h"

#include "analysis/frame_solution_state.h"
#include "model/frame_tables.h"
#include "model/geometry_helpers.h"
#include "model/plane_geometry.h"
#include "model/load_case_use.h"
#include "model/material_labels.h"
#include "model/percent_text.h"
#include "tests/support/program/model_state.h"
#include "results/results_clearing.h"
#include "settings/global_params.h"

namespace {

class frame_helpers : public model_state_test {
protected:
    void SetUp() override
    {
        model_state_test::SetUp();
        global_params.merge_tolerance = 0.12;
    }

    void TearDown() override
    {
        set_builtin_global_params();
        model_state_test::TearDown();
    }

    static int32_t add_joint_at(double x, double y, double z)
    {
        joint_record& joint = joint_data[joint_count];
        init_node(&joint);
        joint.x = x;
        joint.y = y;
        joint.z = z;
        return ++joint_count;
    }

    static int32_t add_member(int32_t i_joint, int32_t j_joint, int32_t physical)
    {
        member_record& member = bm_data[member_count];
        init_bm_data(&member);
        member.i_joint = i_joint;
        member.j_joint = j_joint;
        member.physical = physical;
        return member_count++;
    }
};

// A 10 in member along X with joints inside it at x = 7 and x = 3 (the second 0.05 in off the
// axis, inside the 0.12 in merge tolerance), one 1 in off the axis and one beyond its end.
TEST_F(frame_helpers, member_node_list_orders_the_joints_inside_a_physical_member)
{
    const int32_t i = add_joint_at(0, 0, 0);
    const int32_t j = add_joint_at(10, 0, 0);
    const int32_t at_7 = add_joint_at(7, 0, 0);
    const int32_t at_3 = add_joint_at(3, 0.05, 0);
    add_joint_at(5, 1, 0);
    add_joint_at(12, 0, 0);
    const int32_t physical = add_member(i, j, 1);
    const int32_t plain = add_member(i, j, 0);

    int32_t joints[8];
    int32_t count = 8;
    EXPECT_EQ(4, get_member_node_list(physical, joints, &count));
    EXPECT_EQ(4, count);
    const int32_t expected[] = {i, at_3, at_7, j};
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(expected[slot], joints[slot]) << slot;
    const int32_t* cache = bm_data[physical].interior_joints;
    EXPECT_EQ(at_3, cache[0]);
    EXPECT_EQ(at_7, cache[1]);
    EXPECT_EQ(-1, cache[2]);

    // The cache answers the next call; clearing results empties it.
    joint_data[at_7 - 1].y = 5.0;
    count = 8;
    EXPECT_EQ(4, get_member_node_list(physical, joints, &count));
    {
        const product_variant_guard frame_program(2);  // the frame stores are cleared in the frame programs
        clear_results();
    }
    EXPECT_EQ(0, bm_data[physical].interior_joints[0]);
    count = 8;
    EXPECT_EQ(3, get_member_node_list(physical, joints, &count));

    count = 8;
    EXPECT_EQ(2, get_member_node_list(plain, joints, &count));
    EXPECT_EQ(i, joints[0]);
    EXPECT_EQ(j, joints[1]);

    // The list stops at the room the caller gave; a member row outside the table lists nothing.
    count = 2;
    EXPECT_EQ(2, get_member_node_list(physical, joints, &count));
    count = 8;
    EXPECT_EQ(0, get_member_node_list(member_count, joints, &count));
}

TEST_F(frame_helpers, collinear_joints_within_the_merge_tolerance)
{
    const int32_t a = add_joint_at(0, 0, 0);
    const int32_t b = add_joint_at(4, 3, 0);
    const int32_t c = add_joint_at(8, 6.1, 0);   // 0.08 in off the line: 0.1 x 4/5
    const int32_t d = add_joint_at(8, 6.5, 0);   // 0.4 in off the line
    EXPECT_TRUE(points_collinear(a, b, c, a));
    EXPECT_FALSE(points_collinear(a, b, c, d));
    EXPECT_TRUE(points_collinear(a, a, a, a));
    EXPECT_FALSE(points_collinear(a, b, c, 99));
}

TEST_F(frame_helpers, geometry)
{
    EXPECT_DOUBLE_EQ(13.0, dist_3d(1, 2, 3, 4, 6, 15));  // 3, 4, 12
    EXPECT_DOUBLE_EQ(5.0, dist_2d(0, 0, -3, 4));
    EXPECT_EQ(1, is_within_tol(10.0, 10.5, 0.5));
    EXPECT_EQ(1, is_within_tol(10.0, 9.5, 0.5));
    EXPECT_EQ(0, is_within_tol(10.0, 10.51, 0.5));
    EXPECT_DOUBLE_EQ(2.0, signed_dist_to_line(0, 0, 10, 0, 5, 2));
    EXPECT_DOUBLE_EQ(-2.0, signed_dist_to_line(0, 0, 10, 0, 5, -2));
    EXPECT_DOUBLE_EQ(0.0, signed_dist_to_line(1, 1, 1, 1, 5, 5));
}

TEST_F(frame_helpers, material_labels)
{
    init_concrete_material(&mat_conc_data[0]);
    std::strcpy(mat_conc_data[0].label, "Conc4000NW");
    mat_conc_count = 1;
    char label[33];
    get_material_label(label, 0, material_concrete);
    EXPECT_EQ("Conc4000NW" + std::string(22, ' '), std::string(label));
    get_material_label(label, 0, material_steel_joist);
    EXPECT_EQ("Steel Joist Matl" + std::string(16, ' '), std::string(label));
    get_material_label(label, 3, material_wood_products);
    EXPECT_EQ("Wood Products Matl" + std::string(14, ' '), std::string(label));
    for (auto [index, type] : {std::pair{1, 5}, std::pair{0, 1}, std::pair{-1, 5}, std::pair{0, 9}}) {
        get_material_label(label, index, type);
        EXPECT_EQ(std::string(32, ' '), std::string(label)) << index << " " << type;
    }
}

TEST_F(frame_helpers, numbers_typed_as_percentages)
{
    struct percent_case {
        const char* text;
        int32_t is_percent;
        double value;
    };
    const percent_case cases[] = {
        {"50%", 1, 50.0},  {" %12.5 ", 1, 12.5}, {"  -3 % ", 1, -3.0}, {"%", 1, 0.0},
        {"50", 0, 0.0},    {"5%0", 0, 0.0},      {"", 0, 0.0},         {"+7%", 1, 7.0},
    };
    for (const percent_case& c : cases) {
        double value = -99.0;
        EXPECT_EQ(c.is_percent, parse_number_or_percent(c.text, &value)) << c.text;
        EXPECT_EQ(c.value, value) << c.text;
    }
    EXPECT_EQ(0, parse_number_or_percent(nullptr, nullptr));
}

TEST_F(frame_helpers, last_used_load_case_row)
{
    EXPECT_EQ(10, last_used_blc_row());
    set_padded_text(blc_description[4], "Live", 32);
    EXPECT_EQ(15, last_used_blc_row());
    blc_load_counts[blc_surface_loads][40] = 1;
    EXPECT_EQ(50, last_used_blc_row());
    blc_gravity_z[994] = -1.0;
    EXPECT_EQ(999, last_used_blc_row());
    init_basic_load_cases();
    blc_category[6] = 2;
    EXPECT_EQ(17, last_used_blc_row());
    blc_category[6] = 0;
    EXPECT_EQ(10, last_used_blc_row());
}

TEST_F(frame_helpers, clearing_results_unsolves_every_combination)
{
    for (int32_t row = 0; row < 3; ++row) {
        init_load_combination(&LC_data[row]);
        LC_data[row].solved = 1;
    }
    LC_count = 2;
    {
        const product_variant_guard frame_program(2);  // the frame stores are cleared in the frame programs
        clear_results();
    }
    EXPECT_EQ(0, LC_data[0].solved);
    EXPECT_EQ(0, LC_data[1].solved);
    EXPECT_EQ(1, LC_data[2].solved);  // beyond the count
}

}  // namespace
