// Pixel geometry of the views and the local axes and lengths they draw with, checked against
// hand-worked cases.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/program/model_state.h"
#include "model/member_geometry.h"
#include "view/view_geometry.h"
#include "model/small_geometry.h"
#include "view/view_record.h"

namespace {

TEST(point_in_triangle, inside_outside_edge_and_vertex)
{
    const int32_t vx[3] = {0, 100, 0};
    const int32_t vy[3] = {0, 0, 100};
    struct { int32_t x, y, expected; } cases[] = {
        {10, 10, 1},    // inside
        {60, 60, 0},    // beyond the hypotenuse x + y = 100
        {50, 50, 1},    // on the hypotenuse
        {50, 0, 1},     // on an edge
        {-5, 10, 0},    // left of the triangle
        {0, 0, 0},      // on a vertex
        {101, 1, 0},    // within the vertex tolerance of (100, 0)
    };
    for (const auto& c : cases) {
        int32_t inside = -1;
        point_in_triangle(c.x, c.y, vx, vy, &inside);
        EXPECT_EQ(inside, c.expected) << c.x << "," << c.y;
    }
    // The same triangle listed clockwise answers the same.
    const int32_t wx[3] = {0, 0, 100};
    const int32_t wy[3] = {0, 100, 0};
    int32_t inside = 0;
    point_in_triangle(10, 10, wx, wy, &inside);
    EXPECT_EQ(inside, 1);
}

TEST(clip_segment_to_client, rounds_half_away_and_cuts_back_to_the_view)
{
    view_record view{};
    view.draw_right = 100;
    view.draw_bottom = 50;
    current_view = &view;
    int32_t ends[4];
    int32_t outside = -1;

    clip_segment_to_client(2.5, -2.5, 10.4, 20.6, ends, &outside);
    EXPECT_EQ(outside, 0);
    // Rounded to (3, -3)-(10, 21); cut at y = 0: t = 3/24, x = 3 + 7/8 = 3.875, drawn at 4.
    EXPECT_EQ(ends[0], 4);
    EXPECT_EQ(ends[1], 0);
    EXPECT_EQ(ends[2], 10);
    EXPECT_EQ(ends[3], 21);

    // Horizontal line through the view from x = -100 to 300 at y = 25: cut to 0..100.
    clip_segment_to_client(-100.0, 25.0, 300.0, 25.0, ends, &outside);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(ends[0], 0);
    EXPECT_EQ(ends[2], 100);

    clip_segment_to_client(-10.0, -10.0, -1.0, 60.0, ends, &outside);
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(ends[0], -10);

    current_view = nullptr;
    clip_segment_to_client(-100.5, 0.0, 300.0, 0.0, ends, &outside);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(ends[0], -101);
}

TEST(normalize_vector, unit_length_small_components_and_zero)
{
    double v[3] = {3.0, 4.0, 0.0};
    normalize_vector(v);
    EXPECT_DOUBLE_EQ(v[0], 0.6);
    EXPECT_DOUBLE_EQ(v[1], 0.8);
    double w[3] = {1.0, 1e-4, 0.0};  // (1e-4)^2 = 1e-8 < 1e-7
    normalize_vector(w);
    EXPECT_EQ(w[1], 0.0);
    double z[3] = {1e-12, 0.0, 0.0};
    normalize_vector(z);
    EXPECT_EQ(z[0], 0.0);
}

class member_geometry : public model_state_test {};

TEST_F(member_geometry, member_length_and_plate_axes)
{
    const double points[4][3] = {{0, 0, 0}, {3, 4, 0}, {3, 4, 12}, {0, 0, 12}};
    for (int32_t i = 0; i < 4; ++i) {
        init_node(&joint_data[i]);
        joint_data[i].x = points[i][0];
        joint_data[i].y = points[i][1];
        joint_data[i].z = points[i][2];
    }
    joint_count = 4;
    init_bm_data(&bm_data[0]);
    bm_data[0].i_joint = 1;
    bm_data[0].j_joint = 3;
    member_count = 1;
    double length = -1.0;
    member_length(0, &length);
    EXPECT_DOUBLE_EQ(length, 13.0);  // 3-4-12 triangle
    member_length(1, &length);
    EXPECT_EQ(length, 0.0);

    init_plate(&plate_data[0]);
    for (int32_t i = 0; i < 4; ++i)
        plate_data[0].corners[i] = i + 1;
    plate_count = 1;
    product_variant_guard frame(2);
    double x[3], y[3], z[3];
    element_local_axes(0, 2, x, y, z);
    // x from D to C = (0.6, 0.8, 0); toward A from D = (0, 0, -1); z = x times that = (-0.8, 0.6,
    // 0); y = z x x = (0, 0, -1).
    EXPECT_NEAR(x[0], 0.6, 1e-12);
    EXPECT_NEAR(x[1], 0.8, 1e-12);
    EXPECT_NEAR(z[0], -0.8, 1e-12);
    EXPECT_NEAR(z[1], 0.6, 1e-12);
    EXPECT_NEAR(y[2], -1.0, 1e-12);
}

TEST_F(member_geometry, joint_boundary_position)
{
    boundary_codes[0].joint = 5;
    boundary_codes[1].joint = 2;
    boundary_record_count = 2;
    product_variant_guard frame(2);
    int32_t position = 0;
    find_joint_boundary(1, &position, 0);
    EXPECT_EQ(position, 1);
    find_joint_boundary(2, &position, 0);
    EXPECT_EQ(position, -1);

    // Edits of the table are followed: a row given to another joint, a joint given a row, rows
    // moved down over a deleted one, and the first of two rows of one joint.
    boundary_codes[1].joint = 3;
    find_joint_boundary(1, &position, 0);
    EXPECT_EQ(position, -1);
    find_joint_boundary(2, &position, 0);
    EXPECT_EQ(position, 1);
    boundary_codes[0] = boundary_codes[1];
    boundary_record_count = 1;
    find_joint_boundary(2, &position, 0);
    EXPECT_EQ(position, 0);
    find_joint_boundary(4, &position, 0);
    EXPECT_EQ(position, -1);
    boundary_codes[1].joint = 7;
    boundary_codes[2].joint = 7;
    boundary_record_count = 3;
    find_joint_boundary(6, &position, 0);
    EXPECT_EQ(position, 1);
}

}  // namespace
