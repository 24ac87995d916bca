#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "mesh/zq_geometry.h"
#include "mesh/zq_point_interfaces.h"

namespace {

void expect_point(const zqPoint_R3& p, double x, double y, double z, double tol = 1e-15)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

TEST(zq_geometry, point_arithmetic_and_coincidence)
{
    zqPoint_R2 a(1.0, 2.0), b(3.0, -1.0);
    EXPECT_EQ(zqPoint_R2::add(a, b).x, 4.0);
    EXPECT_EQ(zqPoint_R2::subtract(a, b).y, 3.0);
    EXPECT_EQ(zqPoint_R2::dot(a, b), 1.0);  // 3 - 2
    EXPECT_EQ(zqPoint_R2::scale(2.0, a).y, 4.0);
    EXPECT_EQ(zqPoint_R2::divide(a, 4.0).x, 0.25);
    EXPECT_EQ(zqPoint_R2::length({3.0, 4.0}), 5.0);
    EXPECT_TRUE(std::isinf(zqPoint_R2::divide(a, 0.0).x));

    // The coincidence tolerance is 1e-8, absolute.
    EXPECT_TRUE(a.coincides(zqPoint_R2(1.0, 2.0 + 5e-9)));
    EXPECT_FALSE(a.coincides(zqPoint_R2(1.0, 2.0 + 2e-8)));
    zqPoint_R3 p(1.0, 2.0, 3.0);
    EXPECT_TRUE(p.coincides(zqPoint_R3(1.0, 2.0, 3.0 + 5e-9)));
    EXPECT_FALSE(p.coincides(zqPoint_R3(1.0, 2.0 + 2e-8, 3.0)));

    // Through the interface a point hands out itself.
    const CPoint_R2_Intf& as_interface = a;
    EXPECT_EQ(&as_interface.as_point(), &a);
    a.set(7.0, 8.0);
    EXPECT_EQ(a.x, 7.0);
    zqPoint_R2 copy = a;
    copy = copy;
    EXPECT_EQ(copy.y, 8.0);
}

TEST(zq_geometry, cross_and_dot_products)
{
    expect_point(cross(zqPoint_R3{1, 0, 0}, zqPoint_R3{0, 1, 0}), 0, 0, 1);
    expect_point(cross(zqPoint_R3{0, 1, 0}, zqPoint_R3{1, 0, 0}), 0, 0, -1);
    // (1,2,3) x (4,5,6) = (2*6 - 5*3, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3), normal to both.
    zqPoint_R3 a{1, 2, 3}, b{4, 5, 6};
    zqPoint_R3 c = zqPoint_R3::cross(a, b);
    expect_point(c, -3, 6, -3);
    EXPECT_EQ(dot(c, a), 0.0);
    EXPECT_EQ(dot(c, b), 0.0);
    EXPECT_EQ(zqPoint_R3::dot(a, b), 32.0);
    EXPECT_EQ(zqPoint_R3::length({2, 3, 6}), 7.0);
    EXPECT_EQ(cross(zqPoint_R2{1, 0}, zqPoint_R2{0, 1}), 1.0);  // counterclockwise is positive
}

TEST(zq_geometry, frames_from_a_direction)
{
    zqPoint_R3 u, v, w;
    frame_from_direction({0, 0, 5}, u, v, w);
    expect_point(u, 1, 0, 0);
    expect_point(v, 0, 1, 0);
    expect_point(w, 0, 0, 1);
    // Along x the product with (1,0,0) vanishes and (0,0,1) is taken: v = x x z = -y, u = v x w = z.
    frame_from_direction({2, 0, 0}, u, v, w);
    expect_point(u, 0, 0, 1);
    expect_point(v, 0, -1, 0);
    expect_point(w, 1, 0, 0);

    // Any direction: orthonormal and right handed, u x v = w.
    for (zqPoint_R3 n : {zqPoint_R3{1, 2, 3}, zqPoint_R3{-0.3, 0.0, -7.0}, zqPoint_R3{0, -2, 0}}) {
        frame_from_direction(n, u, v, w);
        EXPECT_NEAR(length(u), 1.0, 1e-14);
        EXPECT_NEAR(length(v), 1.0, 1e-14);
        EXPECT_NEAR(dot(u, v), 0.0, 1e-14);
        EXPECT_NEAR(dot(u, w), 0.0, 1e-14);
        EXPECT_NEAR(length(cross(u, v) - w), 0.0, 1e-14);
        EXPECT_NEAR(length(w - n / length(n)), 0.0, 1e-14);
    }

    // The matrix rows are the frame; applying it gives coordinates in that frame.
    zq_matrix_3 m;
    EXPECT_EQ(m.m[1][1], 0.0);  // a new matrix is zero
    m.set_from_direction({0, 3, 0});
    // w = y, v = y x x = -z, u = v x w = -z x y = x.
    zqPoint_R3 local = zq_matrix_3::apply(m, {2, 5, 7});
    expect_point(local, 2, -7, 5);
}

TEST(zq_geometry, coordinate_system_round_trip)
{
    zqCoordinateSystem_R3 frame;
    expect_point(frame.axis_2, 0, 2, 0);  // as every user sets the frame first
    zqPoint_R3 d = normalised({1, 1, 0}), m{0, 0, 1};
    frame.set({10, 20, 30}, d, normalised(cross(m, d)), m);
    // (11, 21, 30) lies sqrt2 along d from the origin.
    expect_point(frame.to_local({11, 21, 30}), std::sqrt(2.0), 0, 0, 1e-14);
    zqPoint_R3 p{-4.5, 7.25, 3.0};
    zqPoint_R3 back = frame.to_global(frame.to_local(p));
    expect_point(back, p.x, p.y, p.z, 1e-12);
}

TEST(zq_geometry, point_arrays_check_their_index)
{
    Array_Point_R2 values(10);
    values.append({1, 2});
    values.append({3, 4});
    EXPECT_EQ(values.growth_hint, 10);
    EXPECT_EQ(values.point(1)->x, 3.0);
    EXPECT_THROW(values.point(2), std::out_of_range);
    EXPECT_THROW(values.point(-1), std::out_of_range);

    zqPoint_R2 shared(5, 6);
    Array_Ptr_Point_R2 pointers(10);
    pointers.append(&shared);
    EXPECT_EQ(pointers.point(0), &shared);
    EXPECT_THROW(pointers.point(1), std::out_of_range);

    Array_Point_R3 spatial;
    EXPECT_EQ(spatial.growth_hint, 6);
    spatial.append({1, 2, 3});
    Array_Point_R3 copy = spatial;
    EXPECT_EQ(copy.growth_hint, 6);
    EXPECT_EQ(copy.point(0)->z, 3.0);
    EXPECT_THROW(copy.point(1), std::out_of_range);
    EXPECT_THROW(spatial.insert(3, {}), std::out_of_range);
}

TEST(zq_geometry, spatial_segment)
{
    zqPoint_R3 a{1, 1, 1}, b{4, 5, 1};
    zqSegment_R3 s(&a, &b);
    expect_point(s.vector_from(&a), 3, 4, 0);
    expect_point(s.vector_from(&b), -3, -4, 0);
    EXPECT_EQ(s.second_point().y, 5.0);
    zqSegment_R3 empty;
    EXPECT_EQ(empty.first_end(), nullptr);
    empty = s;
    EXPECT_EQ(empty.second_end(), &b);
    expect_point(subtract_points_r3(b, a), 3, 4, 0);
    expect_point(add_points_r3(b, a), 5, 6, 2);
}

}  // namespace
