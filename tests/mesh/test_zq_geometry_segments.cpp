#include <gtest/gtest.h>

#include <stdexcept>

#include "mesh/zq_planar_geometry.h"
#include "mesh/zq_point_interfaces.h"
#include "test_zq_geometry_polylines.h"

namespace {

test_segment segment_of(const zqPoint_R2& a, const zqPoint_R2& b)
{
    test_segment s;
    s.start = &a;
    s.end = &b;
    return s;
}

TEST(zq_segment_interfaces, segment_operations)
{
    zqPoint_R2 a(0, 0), b(2, 0), elsewhere(0, 0);
    test_segment s = segment_of(a, b);
    EXPECT_EQ(s.vector_from(&a).x, 2.0);
    EXPECT_EQ(s.vector_from(&b).x, -2.0);
    // An end is found by identity: an equal point elsewhere is no end.
    EXPECT_THROW(s.vector_from(&elsewhere), std::invalid_argument);
    EXPECT_EQ(s.origin_at(0), &a);
    EXPECT_EQ(s.origin_at(1), &b);
    EXPECT_EQ(s.point_at(0), &b);
    EXPECT_EQ(s.point_at(1), &a);
    EXPECT_EQ(s.midpoint_of().x, 1.0);

    zqPoint_R2 c(3, 1), d(1, -1), e(1, 1), f(1, 0), g(4, 0);
    EXPECT_TRUE(s.is_clear_of(segment_of(b, c)));   // a shared end point
    EXPECT_TRUE(s.is_clear_of(segment_of(f, e)));   // an end on the other's interior
    EXPECT_TRUE(s.is_clear_of(segment_of(b, g)));   // collinear, touching at one end
    EXPECT_TRUE(s.is_clear_of(segment_of(c, g)));   // apart
    EXPECT_FALSE(s.is_clear_of(segment_of(d, e)));  // crossing in both interiors
    EXPECT_FALSE(s.is_clear_of(segment_of(f, g)));  // overlapping
    EXPECT_FALSE(s.is_clear_of(segment_of(b, a)));  // the same segment

    EXPECT_EQ(add_points_r2(b, c).x, 5.0);
    EXPECT_EQ(subtract_points_r2(b, c).y, -1.0);
    EXPECT_EQ(dot_points_r2(b, c), 6.0);
}

TEST(zq_segment_interfaces, polyline_points_follow_the_traversal)
{
    // Segments alternate stored direction; the traversal still runs through the points in order.
    test_polyline ring({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, true);
    ASSERT_EQ(ring.segment_count(), 4);
    EXPECT_TRUE(ring.is_closed());
    EXPECT_EQ(ring.point_count(), 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(ring.point(i), &ring.points[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(ring.point(4), nullptr);
    EXPECT_EQ(ring.segment_end(3), &ring.points[0]);
    EXPECT_EQ(ring.index_of_start(&ring.points[2]), 2);
    zqPoint_R2 stranger(2, 1);
    EXPECT_EQ(ring.index_of_start(&stranger), -1);
    EXPECT_EQ(ring.next_index(3), 0);
    EXPECT_EQ(ring.prev_index(0), 3);
    EXPECT_EQ(ring.next_index(1), 2);
    EXPECT_EQ(ring.double_area(), 4.0);
    EXPECT_TRUE(ring.is_ccw_ring());
    EXPECT_TRUE(ring.diagonal_inside(&ring.points[0], &ring.points[2]));

    test_polyline open({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, false);
    EXPECT_FALSE(open.is_closed());
    EXPECT_EQ(open.point_count(), 4);
    EXPECT_EQ(open.point(3), &open.points[3]);  // the last segment's traversal end
    EXPECT_EQ(open.point(4), nullptr);
}

TEST(zq_segment_interfaces, short_polylines_count_their_points)
{
    test_polyline one({{0, 0}, {1, 0}}, false);
    EXPECT_EQ(one.point_count(), 2);
    EXPECT_EQ(one.point(1), &one.points[1]);
    // Two segments give three points whether or not they close on themselves.
    test_polyline two({{0, 0}, {1, 0}, {1, 1}}, false);
    EXPECT_EQ(two.point_count(), 3);
    test_polyline there_and_back({{0, 0}, {1, 0}}, true);
    EXPECT_EQ(there_and_back.segment_count(), 2);
    EXPECT_TRUE(there_and_back.is_closed());
    EXPECT_EQ(there_and_back.point_count(), 3);
    test_polyline none({{0, 0}}, false);
    EXPECT_EQ(none.point_count(), 0);
    EXPECT_EQ(none.point(0), nullptr);
}

}  // namespace
