// Tolerance compares and finding points by position, at the tolerance boundary in feet and in
// metric units. The merge tolerance is 0.12 inch: 0.01 ft, or 0.12 / 0.03937 = 3.048 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/support/program/fnd_state.h"
#include "model/point_finders.h"
#include "model/load_case_use.h"
#include "model/text_helpers.h"
#include "model/tolerance_compare.h"
#include "model/table_basics.h"
#include "settings/rebar_layouts.h"
#include "settings/settings_values.h"
#include "settings/global_params.h"

namespace {

class point_lookup : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_settings = program_settings;
        set_builtin_settings();  // the joint label prefixes, "N" at start-up
        set_builtin_global_params();
        global_params.fnd_merge_tolerance = default_merge_tolerance;
    }
    void TearDown() override
    {
        global_params.fnd_merge_tolerance = default_merge_tolerance;
        program_settings = saved_settings;
        fnd_state_test::TearDown();
    }
    settings_record saved_settings{};
    void add_joint_row(double x, double y, double z)
    {
        init_node(&joint_data[joint_count]);
        joint_data[joint_count].x = x;
        joint_data[joint_count].y = y;
        joint_data[joint_count].z = z;
        ++joint_count;
    }
};

TEST_F(point_lookup, compares_include_both_ends_and_reject_nan)
{
    EXPECT_EQ(is_within_tol(1.0, 1.12, 0.12), 1);
    EXPECT_EQ(is_within_tol(1.0, 0.88, 0.12), 1);
    EXPECT_EQ(is_within_tol(1.0, 1.13, 0.12), 0);
    EXPECT_EQ(is_within_tol(1.0, std::numeric_limits<double>::quiet_NaN(), 0.12), 0);

    int32_t inside = -1;
    is_between_with_tol(5.0, 1.0, 0.5, &inside, 0.5);  // bounds given high first: [0.5, 5.5]
    EXPECT_EQ(inside, 1);
    is_between_with_tol(5.0, 1.0, 5.5, &inside, 0.5);
    EXPECT_EQ(inside, 1);
    is_between_with_tol(5.0, 1.0, 5.6, &inside, 0.5);
    EXPECT_EQ(inside, 0);

    EXPECT_EQ(points_equal_tol(0, 0, 0, 0.5, -0.5, 0.5, 0.5), 1);
    EXPECT_EQ(points_equal_tol(0, 0, 0, 0.5, 0.0, 0.6, 0.5), 0);

    EXPECT_DOUBLE_EQ(tiny_relative_tolerance(0.0, 5.0), 5e-16);
    EXPECT_DOUBLE_EQ(tiny_relative_tolerance(5.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(tiny_relative_tolerance(-2.0, 8.0), 2e-16);  // the smaller magnitude
    EXPECT_DOUBLE_EQ(tiny_relative_tolerance(8.0, -2.0), 2e-16);
}

TEST_F(point_lookup, joints_coincide_within_the_tolerance_in_feet_and_millimetres)
{
    product_variant_guard frame(2);
    struct unit_case {
        double inches_per_unit;
        double inside;   // offset that stays within 0.12 inch
        double outside;  // offset past it
    };
    // feet: 0.005 ft = 0.06 in, 0.02 ft = 0.24 in; mm: 3.0 mm = 0.1181 in, 3.1 mm = 0.1220 in
    const unit_case cases[] = {{12.0, 0.005, 0.02}, {0.03937, 3.0, 3.1}, {1.0, 0.12, 0.13}};
    for (const unit_case& c : cases) {
        SCOPED_TRACE(c.inches_per_unit);
        length_unit_factor = c.inches_per_unit;
        joint_count = 0;
        add_joint_row(10.0, 20.0, 30.0);
        add_joint_row(10.0 + c.inside, 20.0, 30.0 - c.inside);
        add_joint_row(10.0, 20.0 + c.outside, 30.0);
        EXPECT_EQ(joints_coincide(0, 1), 1);
        EXPECT_EQ(joints_coincide(0, 2), 0);
        EXPECT_EQ(find_joint_at(10.0, 20.0, 30.0 + c.inside), 1);
        EXPECT_EQ(find_joint_at(10.0, 20.0 + c.outside, 30.0), 3);
        EXPECT_EQ(find_joint_at(10.0 + 2 * c.outside, 20.0, 30.0), 0);
    }
    EXPECT_EQ(joints_coincide(0, 3), 0);  // no such joint
}

TEST_F(point_lookup, find_or_add_joint_adds_once_and_labels_with_the_prefix)
{
    product_variant_guard frame(2);
    length_unit_factor = 12.0;
    int32_t created = -1;
    model_saved = 1;
    EXPECT_EQ(find_or_add_joint(1.0, 2.0, 3.0, &created, 0), 1);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(std::strncmp(node_label[0], "N1 ", 3), 0);
    EXPECT_EQ(find_or_add_joint(1.0, 2.0, 3.005, &created, 0), 1);  // 0.06 in away
    EXPECT_EQ(created, 0);
    EXPECT_EQ(find_or_add_joint(1.0, 2.0, 3.02, &created, 0), 2);   // 0.24 in away
    EXPECT_EQ(created, 1);
    EXPECT_EQ(joint_count, 2);
}

TEST_F(point_lookup, foundation_points_match_plan_x_and_z_with_y_at_zero)
{
    length_unit_factor = 12.0;
    int32_t created = -1;
    EXPECT_EQ(find_or_add_joint(4.0, 0.0, 6.0, &created, 0), 1);
    EXPECT_EQ(created, 1);
    EXPECT_DOUBLE_EQ(fnd_points[0].x, 4.0);
    EXPECT_DOUBLE_EQ(fnd_points[0].z, 6.0);
    EXPECT_EQ(std::strncmp(fnd_points[0].label, "N1 ", 3), 0);
    EXPECT_EQ(find_or_add_joint(4.005, 0.005, 5.995, &created, 0), 1);
    EXPECT_EQ(created, 0);
    // y beyond the tolerance never matches, even over the point
    EXPECT_EQ(find_or_add_joint(4.0, 0.02, 6.0, &created, 0), 2);
    EXPECT_EQ(created, 1);

    // The foundation tolerance is its own.
    global_params.fnd_merge_tolerance = 0.5;  // inches
    EXPECT_EQ(find_or_add_joint(4.04, 0.0, 6.0, &created, 0), 1);  // 0.48 in
    EXPECT_EQ(fnd_point_count, 2);
}

TEST_F(point_lookup, a_full_table_adds_nothing)
{
    fnd_point_count = fnd_point_capacity;
    int32_t created = -1;
    EXPECT_EQ(find_or_add_joint(1e6, 0.0, 1e6, &created, 0), -1);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(fnd_point_count, fnd_point_capacity);

    product_variant_guard frame(2);
    joint_count = joint_capacity;
    EXPECT_EQ(find_or_add_joint(1e6, 1e6, 1e6, &created, 0), -1);
    EXPECT_EQ(joint_count, joint_capacity);
}

TEST_F(point_lookup, floor_points_are_found_added_or_only_looked_up)
{
    product_variant_guard floor_program(0);
    length_unit_factor = 12.0;
    floor_plan* plan = create_floor_plan(nullptr);
    floor_plan_table[0] = plan;
    floor_count = 1;
    EXPECT_EQ(find_floor_point(0, 20.0, 10.0, "P"), 0);  // added
    EXPECT_EQ(plan->point_count, 1);
    EXPECT_EQ(find_floor_point(0, 20.01, 9.99, "P"), 0);  // 0.12 in both ways
    EXPECT_EQ(find_point_on_layout(0, 20.0, 10.005), 1);
    EXPECT_EQ(find_point_on_layout(0, 20.0, 10.02), 0);
    EXPECT_EQ(plan->point_count, 1);
    EXPECT_EQ(find_floor_point_3d(0, 20.0, 10.02, 7.5, "P"), 1);
    EXPECT_DOUBLE_EQ(plan->points[1].elevation, 7.5);
    EXPECT_EQ(find_floor_point_3d(0, 20.0, 10.02, 9.0, "P"), 1);  // found: third value unused
    EXPECT_DOUBLE_EQ(plan->points[1].elevation, 7.5);
    EXPECT_EQ(find_point_on_layout(1, 0.0, 0.0), 0);
}

TEST_F(point_lookup, point_on_line_within_the_tolerance_in_current_units)
{
    length_unit_factor = 12.0;  // tolerance 0.01 ft
    EXPECT_EQ(point_on_line_tol(0, 0, 10, 0, 5, 0.01), 1);
    EXPECT_EQ(point_on_line_tol(0, 0, 10, 0, 50, -0.01), 1);  // the line is unbounded
    EXPECT_EQ(point_on_line_tol(0, 0, 10, 0, 5, 0.0101), 0);
    // Diagonal: distance of (0, 1) from y = x is 1/sqrt(2) = 0.7071
    length_unit_factor = 1.0 / 6.0;  // tolerance 0.72 units
    EXPECT_EQ(point_on_line_tol(0, 0, 3, 3, 0, 1), 1);
    length_unit_factor = 1.0 / 5.0;  // tolerance 0.6 units
    EXPECT_EQ(point_on_line_tol(0, 0, 3, 3, 0, 1), 0);
    EXPECT_EQ(point_on_line_tol(2, 2, 2, 2, 2, 2), 0);  // no line
}

TEST_F(point_lookup, a_case_with_a_category_of_zero_or_below_is_empty)
{
    blc_category[2] = -2;
    EXPECT_EQ(blc_row_empty(3), 1);
    EXPECT_EQ(last_used_blc_row(), 10);
    blc_category[2] = 1;
    EXPECT_EQ(blc_row_empty(3), 0);
    EXPECT_EQ(last_used_blc_row(), 13);
    blc_category[2] = 0;
}

TEST_F(point_lookup, lines_are_read_without_their_ends)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs("abc\r\n0123456789\nlast", file);
    std::rewind(file);
    char line[6];
    EXPECT_EQ(line_reader(file, line, sizeof line), 1);
    EXPECT_STREQ(line, "abc");
    EXPECT_EQ(line_reader(file, line, sizeof line), 1);
    EXPECT_STREQ(line, "01234");  // cut to the buffer, the rest of the line passed over
    EXPECT_EQ(line_reader(file, line, sizeof line), 1);
    EXPECT_STREQ(line, "last");   // the end of the file ends the line
    EXPECT_EQ(line_reader(file, line, sizeof line), 0);
    EXPECT_STREQ(line, "");
    std::fclose(file);
}

TEST_F(point_lookup, layout_names_are_found_in_their_own_list_without_case)
{
    bm_flex_layout layout{};
    set_padded_text(layout.name, "Beam 4-#8", rebar_layout_name_size - 1);
    db_bm_flex_layouts.push_back(layout);
    char wanted[rebar_layout_name_size];
    set_padded_text(wanted, "BEAM 4-#8", rebar_layout_name_size - 1);
    EXPECT_EQ(name_in_list(wanted, 0), 1);
    EXPECT_EQ(name_in_list(wanted, 2), 0);
    EXPECT_EQ(name_in_list("Beam 4-#8", 0), 0);  // not trimmed: the stored name is blank-padded
    db_bm_flex_layouts.pop_back();
}

}  // namespace
