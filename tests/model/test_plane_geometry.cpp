// Plane and space geometry checked against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/floor_tables.h"
#include "model/plane_geometry.h"

namespace {

TEST(plane_geometry, distances_and_products)
{
    EXPECT_DOUBLE_EQ(dist_2d(0, 0, -3, 4), 5.0);
    double a = 1, b = 2, c = 4, d = 6;
    EXPECT_DOUBLE_EQ(dist_2d_ptr(a, b, c, d), 5.0);
    EXPECT_DOUBLE_EQ(dist_3d(1, 2, 3, 4, 6, 15), 13.0);  // 3, 4, 12
    double z1 = 0, z2 = 0;
    EXPECT_DOUBLE_EQ(dist_3d_ptr(a, b, z1, c, d, z2), 5.0);
    // (3, 4) . (2, -1) = 2
    double x3 = 1, y3 = 1, x4 = 3, y4 = 0;
    EXPECT_DOUBLE_EQ(segment_dot_2d(a, b, c, d, x3, y3, x4, y4), 2.0);
    double w1 = 1, w2 = 3, w3 = 0, w4 = 2;
    EXPECT_DOUBLE_EQ(segment_dot_3d(a, b, w1, c, d, w2, x3, y3, w3, x4, y4, w4), 2.0 + 4.0);
    EXPECT_DOUBLE_EQ(vec3_dot(1, 2, 3, 4, -5, 6), 4 - 10 + 18);
    vec3 out;
    vec3_cross(&out, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(out.z, 1.0);
    vec3_cross(&out, {1, 2, 3}, {4, 5, 6});
    EXPECT_DOUBLE_EQ(out.x, 2 * 6 - 3 * 5);
    EXPECT_DOUBLE_EQ(out.y, 3 * 4 - 1 * 6);
    EXPECT_DOUBLE_EQ(out.z, 1 * 5 - 2 * 4);
    EXPECT_DOUBLE_EQ(vec3_length(2, 3, 6), 7.0);
    vec3_add(&out, {1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(out.y, 7.0);
    vec3_sub(&out, {1, 2, 3}, {4, 5, 6});
    EXPECT_EQ(out.z, -3.0);
    vec3_scale(&out, {1, 2, 3}, -2);
    EXPECT_EQ(out.x, -2.0);
    EXPECT_EQ(out.z, -6.0);
}

TEST(plane_geometry, point_against_segment)
{
    EXPECT_DOUBLE_EQ(signed_dist_to_line(0, 0, 1, 0, 0, 1), 1.0);
    EXPECT_DOUBLE_EQ(signed_dist_to_line(0, 0, 1, 0, 0, -1), -1.0);
    // (3,4) direction, Q = (0,5): cross (3*5 - 4*0)/5 = 3 to the left
    EXPECT_DOUBLE_EQ(signed_dist_to_line(0, 0, 3, 4, 0, 5), 3.0);
    struct {
        double qx, qy;
        int32_t code;
    } cases[] = {
        {5, 0.005, segment_point_on},  {5, 1, segment_point_left},       {5, -1, segment_point_right},
        {0, 0, segment_point_on},      {10, 0, segment_point_on},        {-1, 0, segment_point_before},
        {10.001, 0, segment_point_beyond},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classify_point_segment(0, 0, 10, 0, c.qx, c.qy, 0.01), c.code) << c.qx << "," << c.qy;
}

TEST(plane_geometry, segment_pairs_compare_directions_only)
{
    double p[8] = {0, 0, 1, 0, 5, 5, 7, 5};
    EXPECT_EQ(classify_segment_pair(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], 0.01), 1);
    EXPECT_EQ(classify_segment_pair(p[0], p[1], p[2], p[3], p[6], p[7], p[4], p[5], 0.01), 2);
    double q[4] = {5, 5, 5.005, 5};
    EXPECT_EQ(classify_segment_pair(p[0], p[1], p[2], p[3], q[0], q[1], q[2], q[3], 0.01), 3);
    double r[4] = {0, 0, 1, 1};
    EXPECT_EQ(classify_segment_pair(p[0], p[1], p[2], p[3], r[0], r[1], r[2], r[3], 0.01), 0);
}

TEST(plane_geometry, turns)
{
    struct {
        double p[6];
        double expected;
    } cases[] = {
        {{0, 0, 1, 0, 1, 1}, 1.0},          // clear left turn: the raw cross product
        {{0, 0, 2, 0, 2, 3}, 6.0},          // 2 * 3
        {{0, 0, 10, 0, 20, 0.5}, 1.0},      // nearly straight: sign only
        {{0, 0, 10, 0, 20, -0.5}, -1.0},
        {{0, 0, 0.0005, 0, 1, 1}, 0.0},     // leg under 0.001
        {{0, 0, 10, 0, 20, 0}, 0.0},        // straight on
        {{0, 0, 10, 0, 0, 0}, 0.0},         // reversal
    };
    for (const auto& c : cases) {
        const double* p = c.p;
        EXPECT_DOUBLE_EQ(turn_direction(p[0], p[1], p[2], p[3], p[4], p[5]), c.expected) << p[4] << "," << p[5];
    }
    // Non-axis triangles: the sign follows (x2-x1)(y3-y1) - (y2-y1)(x3-x1).
    const double tri[][6] = {{1, 2, 4, 3, 2, 7}, {1, 2, 2, 7, 4, 3}, {-3, 1, 2, -2, 5, 4}, {0.5, 0.2, 3.1, 1.7, 6.2, 1.9}};
    for (const auto& t : tri) {
        const double cross = (t[2] - t[0]) * (t[5] - t[1]) - (t[3] - t[1]) * (t[4] - t[0]);
        const double turn = turn_direction(t[0], t[1], t[2], t[3], t[4], t[5]);
        EXPECT_GT(turn * cross, 0.0);
        // The sine: cross over the two leg lengths.
        EXPECT_NEAR(turn_sine_unguarded(t[0], t[1], t[2], t[3], t[4], t[5]),
                    cross / (dist_2d(t[0], t[1], t[2], t[3]) * dist_2d(t[2], t[3], t[4], t[5])), 1e-12);
    }
}

TEST(plane_geometry, angles_and_slopes)
{
    EXPECT_DOUBLE_EQ(plan_angle_between(0, 0, 1, 0, 0, 0, 0, 2), geometry_pi / 2);
    EXPECT_DOUBLE_EQ(plan_angle_between(0, 0, 1, 0, 0, 0, -1, 0), geometry_pi);
    EXPECT_EQ(plan_angle_between(0, 0, 1e-9, 0, 0, 0, 0, 2), 0.0);
    // Parallel legs whose normalised dot rounds above 1.
    const double parallel = plan_angle_between(0, 0, 0.1, 0.3, 1, 1, 1.1, 1.3);
    EXPECT_FALSE(std::isnan(parallel));
    EXPECT_NEAR(parallel, 0.0, 1e-7);
    double o = 0, one = 1, two = 2;
    EXPECT_NEAR(segment_angle_3d_deg(o, o, o, one, o, o, o, o, o, one, one, o), 45.0, 1e-12);
    EXPECT_NEAR(segment_angle_3d_deg(o, o, o, o, o, two, o, o, o, one, o, o), 90.0, 1e-12);
    // Base is P2 (the lower), slope 5/10, plan distance 6 toward P1: 0 + 3.
    EXPECT_DOUBLE_EQ(offset_along_segment(0, 0, 5, 10, 0, 0, 4, 0), 3.0);
    // Base P1 (z 1), slope 2/4 = 0.5 along (0,0)->(0,4); G at 1 beyond the base: 1 + 0.5.
    EXPECT_DOUBLE_EQ(offset_along_segment(0, 0, 1, 0, 4, 3, 0, 1), 1.5);
}

TEST(plane_geometry, vectors_normals_and_projections)
{
    vec3 v;
    vec3_normalize(&v, 3, 4, 0);
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);
    // Counter-clockwise seen from +z gives -z.
    plane_normal_3pt(&v, 0, 0, 0, 1, 0, 0, 0, 1, 0);
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, -1.0);
    double fx, fy, fz;
    // Q = (3, 4, 5) onto the x axis: foot (3, 0, 0), distance sqrt(16 + 25).
    EXPECT_DOUBLE_EQ(project_point_on_line_3d(0, 0, 0, 2, 0, 0, 3, 4, 5, &fx, &fy, &fz), std::sqrt(41.0));
    EXPECT_DOUBLE_EQ(fx, 3.0);
    EXPECT_EQ(fy, 0.0);
    // Onto the diagonal of the x-y plane: Q = (2, 0, 1), foot (1, 1, 0).
    project_point_on_line_3d_b(0, 0, 0, 1, 1, 0, 2, 0, 1, &fx, &fy, &fz);
    EXPECT_NEAR(fx, 1.0, 1e-15);
    EXPECT_NEAR(fy, 1.0, 1e-15);
    EXPECT_EQ(fz, 0.0);

    const vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, diagonal{1, 1, 0};
    vec3 codes = axis_alignment_codes(x, y, z, x, y, z);
    EXPECT_EQ(codes.x, 1.0);
    EXPECT_EQ(codes.y, 1.0);
    EXPECT_EQ(codes.z, 1.0);
    codes = axis_alignment_codes(x, y, z, {-1, 0, 0}, {0, -2, 0}, z);
    EXPECT_EQ(codes.x, -1.0);
    EXPECT_EQ(codes.y, -1.0);
    EXPECT_EQ(codes.z, 1.0);
    codes = axis_alignment_codes(x, y, z, diagonal, diagonal, {0, 0, 0});
    EXPECT_EQ(codes.x, 0.0);
    EXPECT_EQ(codes.y, 0.0);
    EXPECT_EQ(codes.z, 0.0);
}

TEST(plane_geometry, corner_sides)
{
    struct {
        double path[6];
        double qx, qy;
        int32_t side;
    } cases[] = {
        {{0, 0, 10, 0, 10, 10}, 5, 5, 2},     // left turn: inside
        {{0, 0, 10, 0, 10, 10}, 5, -5, 1},
        {{0, 0, 10, 0, 10, 10}, 5, 0, 0},     // on the first leg
        {{0, 0, 10, 0, 10, 10}, 10, 5, 0},    // on the second leg
        {{0, 0, 10, 0, 10, -10}, 5, 5, 2},    // right turn
        {{0, 0, 10, 0, 10, -10}, 15, -5, 2},  // outside the right turn's corner
        {{0, 0, 10, 0, 10, -10}, 5, -5, 1},
        {{0, 0, 10, 0, 20, 0}, 5, 3, 2},      // straight on
        {{0, 0, 10, 0, 20, 0}, 15, -3, 1},
    };
    for (const auto& c : cases) {
        const double* p = c.path;
        EXPECT_EQ(corner_side(p[0], p[1], p[2], p[3], p[4], p[5], c.qx, c.qy, 0.01), c.side) << c.qx << "," << c.qy;
        EXPECT_EQ(corner_side_sine(p[0], p[1], p[2], p[3], p[4], p[5], c.qx, c.qy, 1e-6), c.side)
            << c.qx << "," << c.qy;
    }
    EXPECT_EQ(corner_side(0, 0, 10, 0, 5, 0, 3, 3, 0.01), -1);  // folds back onto the first leg
    EXPECT_EQ(corner_side(0, 0, 0.001, 0, 5, 5, 3, 3, 0.01), -1);
    EXPECT_EQ(corner_side_sine(0, 0, 0, 0, 5, 5, 3, 3, 1e-6), -1);
}

TEST(plane_geometry, floor_member_directions)
{
    auto plan = std::make_unique<floor_plan>();
    plan->point_count = 3;
    plan->beam_count = 2;
    // Points store plan x in z and plan y in x.
    plan->points[0].z = 5, plan->points[0].x = 5;
    plan->points[1].z = 0, plan->points[1].x = 5;
    plan->points[2].z = 5, plan->points[2].x = 0;
    plan->beams[0].i_point = 1, plan->beams[0].j_point = 2;  // toward -x
    plan->beams[1].i_point = 1, plan->beams[1].j_point = 3;  // toward -y
    EXPECT_DOUBLE_EQ(floor_member_angle(*plan, 0), geometry_pi);
    EXPECT_EQ(floor_member_line_angle(*plan, 0, 1e-6), 0.0);
    EXPECT_DOUBLE_EQ(floor_member_angle(*plan, 1), -geometry_pi / 2);
    EXPECT_DOUBLE_EQ(floor_member_line_angle(*plan, 1, 1e-6), geometry_pi / 2);
    EXPECT_DOUBLE_EQ(floor_node_angle(*plan, 2, 1), 3 * geometry_pi / 4);
    EXPECT_EQ(floor_member_angle(*plan, 5), 0.0);  // no such member
}

// Every function with a degenerate case gives a fixed, finite value.
TEST(plane_geometry, degenerate_input_gives_fixed_values)
{
    double p = 2, q = 3;
    vec3 v{9, 9, 9};
    double fx = -1, fy = -1, fz = -1;
    struct {
        const char* name;
        double value, expected;
    } cases[] = {
        {"signed_dist_to_line", signed_dist_to_line(1, 1, 1, 1, 5, 5), 0.0},
        {"turn_sine_unguarded", turn_sine_unguarded(p, q, p, q, 5, 5), 0.0},
        {"turn_direction", turn_direction(p, q, p, q, 5, 5), 0.0},
        {"plan_angle_between", plan_angle_between(1, 1, 1, 1, 0, 0, 1, 0), 0.0},
        {"segment_angle_3d_deg", segment_angle_3d_deg(p, p, p, p, p, p, p, q, p, q, p, q), 0.0},
        {"offset_along_segment", offset_along_segment(1, 1, 4, 1, 1, 2, 3, 3), 2.0},
        {"project_point_on_line_3d", project_point_on_line_3d(1, 2, 3, 1, 2, 3, 4, 6, 3, &fx, &fy, &fz), 5.0},
        {"classify_segment_pair", double(classify_segment_pair(p, q, p, q, p, p, q, q, 0.0)), 3.0},
        {"classify_point_segment", double(classify_point_segment(1, 1, 1, 1, 1, 1, 0.01)), double(segment_point_on)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(std::isfinite(c.value)) << c.name;
        EXPECT_EQ(c.value, c.expected) << c.name;
    }
    EXPECT_EQ(fx, 1.0);  // the foot is the input point P1
    EXPECT_EQ(fy, 2.0);
    EXPECT_EQ(fz, 3.0);
    vec3_normalize(&v, 0, 0, 0);
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.z, 0.0);
    plane_normal_3pt(&v, 0, 0, 0, 1, 1, 1, 2, 2, 2);
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, 0.0);
}

}  // namespace
