// Local axes of members, plates, pedestals and retaining walls, and the simple-polygon test,
// against hand-worked vectors.
#include <gtest/gtest.h>

#include <cmath>

#include "core/product_variant.h"
#include "model/element_geometry.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/footing_axes.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"
#include "model/moving_load_patterns.h"
#include "model/wall_tables.h"
#include "floor/floor_plans.h"
#include "walls/wall_floor_joints.h"
#include "settings/global_params.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"

namespace {

void expect_vector(const double v[3], double x, double y, double z, const char* what)
{
    EXPECT_NEAR(v[0], x, 1e-12) << what;
    EXPECT_NEAR(v[1], y, 1e-12) << what;
    EXPECT_NEAR(v[2], z, 1e-12) << what;
}

class ElementAxes : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 2;
        global_params.member_orientation = 0;
    }
    void joint(int32_t n, double x, double y, double z)
    {
        init_node(&joint_data[n - 1]);
        joint_data[n - 1].x = x, joint_data[n - 1].y = y, joint_data[n - 1].z = z;
        if (joint_count < n)
            joint_count = n;
    }
    void member(int32_t i, int32_t j, int32_t k, double rotate = 0.0)
    {
        init_bm_data(&bm_data[0]);
        bm_data[0].i_joint = i, bm_data[0].j_joint = j, bm_data[0].k_joint = k;
        bm_data[0].rotate = rotate;
        member_count = 1;
    }
};

TEST_F(ElementAxes, MembersByTheDefaultRuleAndTheirKJoint)
{
    double x[3], y[3], z[3];
    // Vertical member, rule 0: x = (0, 1, 0), z = (0, 0, x_y), y = z x x = (-1, 0, 0).
    joint(1, 0, 0, 0);
    joint(2, 0, 10, 0);
    member(1, 2, 0);
    element_local_axes(0, 1, x, y, z);
    expect_vector(x, 0, 1, 0, "x");
    expect_vector(z, 0, 0, 1, "z");
    expect_vector(y, -1, 0, 0, "y");

    // 0.0002 across 10: the x component squared (4e-10) is below 1e-7 and is zeroed, so the
    // member still counts as vertical.
    joint(2, 0.0002, 10, 0);
    element_local_axes(0, 1, x, y, z);
    EXPECT_EQ(x[0], 0.0);
    EXPECT_NEAR(x[1], 1.0, 1e-9);
    expect_vector(z, 0, 0, 1, "nearly vertical z");

    // Horizontal along X, rule 0: z = (-x_z, 0, x_x) = (0, 0, 1), y = (0, 1, 0).
    joint(2, 10, 0, 0);
    member(1, 2, 0);
    element_local_axes(0, 1, x, y, z);
    expect_vector(z, 0, 0, 1, "horizontal z");
    expect_vector(y, 0, 1, 0, "horizontal y");

    // A usable K: z = x x (K - I) normalised; K at (0, 0, -5) gives z = (1,0,0) x (0,0,-1) = (0, 1, 0).
    joint(3, 0, 0, -5);
    member(1, 2, 3);
    element_local_axes(0, 1, x, y, z);
    expect_vector(z, 0, 1, 0, "K z");
    expect_vector(y, 0, 0, -1, "K y");

    // K on the member line (within 1e-6), or K the J joint: the default axes.
    joint(3, 25, 0.0000001, 0);
    element_local_axes(0, 1, x, y, z);
    expect_vector(z, 0, 0, 1, "K on the line");
    member(1, 2, 2);
    element_local_axes(0, 1, x, y, z);
    expect_vector(z, 0, 0, 1, "K = J");

    // A rotation of 90 degrees turns z into x x z = (1,0,0) x (0,0,1) = (0, -1, 0).
    member(1, 2, 0, 90.0);
    element_local_axes(0, 1, x, y, z);
    expect_vector(z, 0, -1, 0, "rotated z");
    expect_vector(y, 0, 0, 1, "rotated y");

    // Other rules: rule 1 z = (x_y, -x_x, 0) = (0, -1, 0); rule 2 z = (0, x_z, -x_y), which is
    // zero for x along X, so (0, x_x, 0) = (0, 1, 0).
    member(1, 2, 0);
    global_params.member_orientation = 1;
    element_local_axes(0, 1, x, y, z);
    expect_vector(z, 0, -1, 0, "rule 1");
    global_params.member_orientation = 2;
    element_local_axes(0, 1, x, y, z);
    expect_vector(z, 0, 1, 0, "rule 2");

    // The 2D program always takes z = (0, 0, 1); the foundation program writes nothing.
    product_variant = 1;
    element_local_axes(0, 1, x, y, z);
    expect_vector(z, 0, 0, 1, "2D");
    product_variant = 3;
    double untouched[3] = {7, 7, 7};
    element_local_axes(0, 1, untouched, y, z);
    expect_vector(untouched, 7, 7, 7, "foundation");

    // A member of no length has zero axes.
    product_variant = 2;
    member(1, 1, 0);
    element_local_axes(0, 1, x, y, z);
    expect_vector(x, 0, 0, 0, "zero x");
    expect_vector(z, 0, 0, 0, "zero z");
}

TEST_F(ElementAxes, PedestalsTurnWithTheirAngleButNotBelowOneHundredthOfADegree)
{
    double x[3], y[3], z[3];
    fnd_pedestal_count = 1;
    fnd_pedestals[0].angle = 0.005;
    pedestal_local_axes(0, x, y, z);
    expect_vector(x, 0, -1, 0, "x");
    EXPECT_EQ(y[0], 1.0);
    EXPECT_EQ(y[2], 0.0);
    EXPECT_EQ(z[2], 1.0);
    fnd_pedestals[0].angle = 0.02;
    pedestal_local_axes(0, x, y, z);
    const double r = 0.02 * 3.14159265358979323846 / 180.0;
    EXPECT_NE(y[2], 0.0);
    expect_vector(y, std::cos(r), 0, std::sin(r), "turned y");
    expect_vector(z, -std::sin(r), 0, std::cos(r), "turned z");
}

TEST_F(ElementAxes, RetainingWallsRunFromStartToEndInPlan)
{
    // Points store plan Z first; the wall runs from (X 0, Z 0) to (X 0, Z 8): x = (0, 0, 1),
    // z = (-x_z, 0, x_x) = (-1, 0, 0), y = z x x = (0, 1, 0).
    for (int32_t i = 0; i < 2; ++i)
        init_fnd_point(&fnd_points[i]);
    fnd_points[1].z = 8;
    fnd_point_count = 2;
    fnd_retaining_wall_count = 1;
    fnd_retainingwall_values[0].start_point = 1;
    fnd_retainingwall_values[0].end_point = 2;
    double x[3], y[3], z[3];
    retaining_wall_axes(0, x, y, z);
    expect_vector(x, 0, 0, 1, "x");
    expect_vector(z, -1, 0, 0, "z");
    expect_vector(y, 0, 1, 0, "y");
    double d = 0;
    plan_point_distance(1, 2, &d);
    EXPECT_EQ(d, 8.0);
    fnd_retainingwall_values[0].end_point = 1;
    retaining_wall_axes(0, x, y, z);
    expect_vector(x, 0, 0, 0, "no length");
}

TEST_F(ElementAxes, FootingsFollowTheirSupportOrTheVerticalAxis)
{
    double x[3], y[3], z[3];
    product_variant = 3;
    fnd_point_support_count = 1;
    init_point_support(&fnd_point_supports[0]);
    fnd_point_supports[0].angle = 0.01;  // within a hundredth of a degree: unturned
    footing_local_axes(0, 0, 0, x, y, z);
    expect_vector(x, 1, 0, 0, "fnd x");
    expect_vector(z, 0, 0, -1, "fnd z");
    expect_vector(y, 0, -1, 0, "fnd y");
    fnd_point_supports[0].angle = 90;
    footing_local_axes(0, 0, 0, x, y, z);
    expect_vector(x, 0, 0, 1, "turned x");
    expect_vector(z, 1, 0, 0, "turned z");

    product_variant = 2;
    global_params.vertical_axis = 3;
    footing_local_axes(0, 0, 0, x, y, z);
    expect_vector(x, -1, 0, 0, "Z up x");
    expect_vector(y, 0, 0, -1, "Z up y");
    global_params.vertical_axis = 1;
    double untouched[3] = {4, 4, 4};
    footing_local_axes(0, 0, 0, untouched, y, z);
    expect_vector(untouched, 4, 4, 4, "X up");
}

// Offsets are stored in the section-dimension unit: 6 in at feet lengths is half a foot.
TEST_F(ElementAxes, EndOffsetsComeInTheLengthUnit)
{
    joint(1, 0, 0, 0);
    joint(2, 10, 0, 0);
    member(1, 2, 0);
    bm_data[0].i_offset = 6.0;
    bm_data[0].j_offset = 0.0;
    length_unit_factor = 12.0;
    section_dimension_factor = 1.0;
    double i = -1, j = -1;
    member_end_offsets(0, &i, &j);
    EXPECT_DOUBLE_EQ(i, 0.5);
    EXPECT_EQ(j, 0.0);
    member_end_offsets(5, &i, &j);
    EXPECT_EQ(i, 0.0);
    reset_unit_factors();
}

TEST_F(ElementAxes, AColumnStandingOnAJointLendsItsAxes)
{
    global_params.vertical_axis = 2;
    joint(1, 0, 0, 0);
    joint(2, 0, 10, 0);
    member(1, 2, 0);
    double x[3] = {9, 9, 9}, y[3] = {9, 9, 9}, z[3] = {9, 9, 9};
    // A beam (type 1) on the joint does not count.
    aisc_parms[0].int_first = 1;
    EXPECT_EQ(column_axes_at_joint(0, x, y, z), 0);
    EXPECT_EQ(x[0], 9.0);
    // The column's axes: x (0, 1, 0), y (-1, 0, 0). Then z = (-1, 0, 0), y = (0, -1, 0),
    // x = y x z = (0, 0, -1).
    aisc_parms[0].int_first = 2;
    ASSERT_EQ(column_axes_at_joint(1, x, y, z), 1);
    expect_vector(z, -1, 0, 0, "z");
    expect_vector(y, 0, -1, 0, "y");
    expect_vector(x, 0, 0, -1, "x");
    // Turned by 90 degrees the column's z is (1, 0, 0) and its y (0, 0, 1), so a footing oriented
    // to it gets z (0, 0, 1) and x = (0, -1, 0) x (0, 0, 1) = (-1, 0, 0); without the flag the
    // fixed Y-up axes. The flag is the frame programs' own definition's, not the foundation's.
    bm_data[0].rotate = 90.0;
    fnd_footing_def_count = 1;
    fnd_footing_defs[0].options_b[1] = 1;
    footing_def_count = 1;
    footing_defs[0].options_b[1] = 0;
    footing_local_axes(0, 0, -1, x, y, z);
    expect_vector(x, 0, 0, -1, "foundation flag only x");
    footing_defs[0].options_b[1] = 1;
    footing_local_axes(0, 0, -1, x, y, z);
    expect_vector(x, -1, 0, 0, "oriented x");
    expect_vector(z, 0, 0, 1, "oriented z");
    footing_defs[0].options_b[1] = 0;
    footing_local_axes(0, 0, -1, x, y, z);
    expect_vector(x, 0, 0, -1, "fixed x");
    expect_vector(z, -1, 0, 0, "fixed z");
    // A leaning column (1 across over 10 up) is not vertical.
    joint(2, 1, 10, 0);
    EXPECT_EQ(column_axes_at_joint(0, x, y, z), 0);
}

TEST_F(ElementAxes, WallPanelAxesFromItsCornerPoints)
{
    wall_panel_count = 1;
    init_wall_panel(&wallPanel[0]);
    auto corners = [](point_3d o, point_3d a, point_3d p) {
        wallPanel[0].nodes[0] = o, wallPanel[0].nodes[1] = a, wallPanel[0].nodes[3] = p;
    };
    double x[3], y[3], z[3];
    // Base along X, first side up Y: x (1, 0, 0), z = x x (0, 1, 0) = (0, 0, 1), y (0, 1, 0).
    corners({0, 0, 0}, {10, 0, 0}, {0, 5, 0});
    wall_panel_axes_from_points(0, x, y, z);
    expect_vector(x, 1, 0, 0, "x");
    expect_vector(z, 0, 0, 1, "z");
    expect_vector(y, 0, 1, 0, "y");
    // A plane point on the base line leaves the default rule 0: x (0, 0, 1) gives z (-1, 0, 0),
    // y = z x x = (0, 1, 0).
    corners({0, 0, 0}, {0, 0, 10}, {0, 0, 20});
    wall_panel_axes_from_points(0, x, y, z);
    expect_vector(z, -1, 0, 0, "default z");
    expect_vector(y, 0, 1, 0, "default y");
    // A panel of no width has no axes.
    corners({1, 2, 3}, {1, 2, 3}, {0, 5, 0});
    wall_panel_axes_from_points(0, x, y, z);
    expect_vector(z, 0, 0, 0, "no width");
}

// Floor program: from the panel's segment on its floor, points (x 1, z 2) and (x 4, z 6):
// x = (3, 0, 4) / 5, y up, z = x cross y = (-0.8, 0, 0.6). An inactive panel or one without a
// segment leaves the axes as they were.
TEST_F(ElementAxes, WallPanelPlanAxesFromItsFloorSegment)
{
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_count = 1;
    floor_plan& floor = *floor_plan_table[0];
    floor.point_count = 2;
    floor.points[0].x = 1, floor.points[0].z = 2;
    floor.points[1].x = 4, floor.points[1].z = 6;
    wall_panel_count = 2;
    for (int32_t p = 0; p < 2; ++p) {
        init_wall_panel(&wallPanel[p]);
        wallPanel[p].activity_flags = 3;
        wallPanel[p].bottom_floor_index = 0;
    }
    set_wall_panel_floor_joints(0, 0, 1, 2);
    double x[3] = {9, 9, 9}, y[3] = {9, 9, 9}, z[3] = {9, 9, 9};
    wall_panel_plan_axes(0, x, y, z);
    expect_vector(x, 0.6, 0, 0.8, "x");
    expect_vector(y, 0, 1, 0, "y");
    expect_vector(z, -0.8, 0, 0.6, "z");
    double u[3] = {9, 9, 9}, v[3] = {9, 9, 9}, w[3] = {9, 9, 9};
    wall_panel_plan_axes(1, u, v, w);  // no segment on its floor
    expect_vector(u, 9, 9, 9, "no segment");
    wallPanel[0].activity_flags = 0;
    wall_panel_plan_axes(0, u, v, w);
    expect_vector(u, 9, 9, 9, "inactive");
    clear_floor_plans();
    clear_wall_floor_joints();
}

TEST_F(ElementAxes, TheBoundaryRowForAllJoints)
{
    product_variant = 2;
    boundary_record_count = 2;
    boundary_codes[0] = boundary_record{};
    boundary_codes[0].joint = 3;
    boundary_codes[0].codes[0] = 7;
    boundary_codes[1] = boundary_record{};
    boundary_codes[1].joint = -99;
    boundary_codes[1].codes[1] = 1;
    boundary_codes[1].springs[2] = 250.0;
    int32_t codes[6] = {5, 5, 5, 5, 5, 5};
    double springs[6] = {-1, -1, -1, -1, -1, -1};
    get_all_boundary_condition(codes, springs);
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 1);
    EXPECT_EQ(springs[2], 250.0);
    // Without such a row the codes are cleared and the springs left alone.
    boundary_codes[1].joint = 4;
    springs[2] = -1;
    get_all_boundary_condition(codes, springs);
    EXPECT_EQ(codes[1], 0);
    EXPECT_EQ(springs[2], -1.0);
}

TEST_F(ElementAxes, MovingLoadAxlesAlongTheirPath)
{
    // Two pieces in feet: 10 ft along member 4 (run against it from its 10 ft point), then 20 ft
    // along member 7 from its start. Axles 60 in and 120 in behind the lead.
    length_unit_factor = 12.0;
    joint(1, 0, 0, 0);
    joint(2, 10, 0, 0);
    joint(3, 10, 0, 20);
    const moving_load_segment path[2] = {{{1, 2}, 4, -10.0}, {{2, 3}, 7, 0.0}};
    moving_load_patterns.assign(1, moving_load_pattern{3, {60.0, 120.0}});
    moving_load_rows.assign(1, moving_load_row{0});
    int32_t member_of[3], flag[3];
    double at[3];
    struct {
        double lead;
        int32_t member[3], flag[3];
        double at[3];
    } cases[] = {
        // Lead 150 in: 30 in into piece 2; 90 in into piece 1 = 120 - 90 from the member's start;
        // the third axle (-30) has not entered.
        {150.0, {8, 5, 5}, {1, 1, 1}, {30.0, 30.0, -1.0}},
        // Lead 0: only the lead stands on the path, at the member's 120 in point.
        {0.0, {5, 5, 5}, {1, 1, 1}, {120.0, -1.0, -1.0}},
        // Lead 400 lies past the path's 360 in end; the second axle at 340 is 220 into piece 2.
        {400.0, {5, 8, 8}, {0, 1, 1}, {-1.0, 220.0, 100.0}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(place_moving_load_axles(0, c.lead, path, 2, member_of, at, flag), 3);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(member_of[i], c.member[i]) << c.lead << " axle " << i;
            EXPECT_EQ(flag[i], c.flag[i]) << c.lead << " axle " << i;
            EXPECT_NEAR(at[i], c.at[i], 1e-9) << c.lead << " axle " << i;
        }
    }
    EXPECT_EQ(place_moving_load_axles(1, 0.0, path, 2, member_of, at, flag), 0);
    moving_load_patterns.clear();
    moving_load_rows.clear();
    reset_unit_factors();
}

TEST(polygon_is_simple, three_points_always_and_a_bow_tie_never)
{
    const int32_t tri_x[3] = {0, 10, 0}, tri_y[3] = {0, 0, 10};
    EXPECT_EQ(polygon_is_simple(tri_x, tri_y, 3), 1);
    const int32_t square_x[5] = {0, 10, 10, 0, 0}, square_y[5] = {0, 0, 10, 10, 0};
    EXPECT_EQ(polygon_is_simple(square_x, square_y, 5), 1);
    // (0,0) (10,10) (10,0) (0,10): edges 0-1 and 2-3 cross at (5, 5).
    const int32_t bow_x[4] = {0, 10, 10, 0}, bow_y[4] = {0, 10, 0, 10};
    EXPECT_EQ(polygon_is_simple(bow_x, bow_y, 4), 0);
}

}  // namespace
