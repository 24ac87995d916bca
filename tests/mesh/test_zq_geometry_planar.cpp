#include <gtest/gtest.h>

#include <cmath>

#include "mesh/zq_planar_geometry.h"
#include "test_zq_geometry_polylines.h"

namespace {

constexpr double pi = 3.141592653589793;

Array_Point_R2 points_of(std::initializer_list<zqPoint_R2> list)
{
    Array_Point_R2 points(10);
    for (const zqPoint_R2& p : list)
        points.append(p);
    return points;
}

TEST(zq_planar_geometry, segment_intersections)
{
    struct segment_case {
        zqPoint_R2 p1, p2, q1, q2;
        int32_t code;
        bool has_point;
        zqPoint_R2 point;
    } cases[] = {
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, 0, true, {1, 0}},   // proper crossing
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 0, true, {1, 1}},
        {{0, 0}, {2, 0}, {2, 0}, {3, 1}, 8, true, {2, 0}},    // shared end
        {{0, 0}, {2, 0}, {1, 0}, {1, 2}, 8, true, {1, 0}},    // an end of q on p's interior
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, 1, false, {}},       // parallel
        {{0, 0}, {1, 0}, {3, -1}, {3, 1}, 4, false, {}},      // lines cross beyond p2
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, 2, false, {}},       // collinear overlap
        {{0, 0}, {2, 0}, {2, 0}, {3, 0}, 7, true, {2, 0}},    // collinear touching at p2
        {{0, 0}, {2, 0}, {-1, 0}, {0, 0}, 7, true, {0, 0}},   // collinear touching at p1
        {{0, 0}, {2, 0}, {3, 0}, {4, 0}, 5, false, {}},       // collinear apart
        {{0, 0}, {2, 0}, {2, 0}, {0, 0}, 6, false, {}},       // the same segment
    };
    for (const segment_case& c : cases) {
        zqPoint_R2 point(-99, -99);
        EXPECT_EQ(segment_intersection_R2(c.p1, c.p2, c.q1, c.q2, point), c.code)
            << c.q1.x << "," << c.q1.y << " " << c.q2.x << "," << c.q2.y;
        if (c.has_point) {
            EXPECT_NEAR(point.x, c.point.x, 1e-15);
            EXPECT_NEAR(point.y, c.point.y, 1e-15);
        }
        bool meets = c.code == 0 || c.code == 2 || c.code == 6 || c.code == 7 || c.code == 8;
        EXPECT_EQ(segments_intersect_R2(c.p1, c.p2, c.q1, c.q2), meets);
    }

    // Parameters along the segments: lengths for the lines, 0..1 for the segments.
    double t = 0, u = 0;
    EXPECT_EQ(line_intersection({0, 0}, {1, 0}, {3, -2}, {0, 1}, t, u), 0);
    EXPECT_EQ(t, 3.0);
    EXPECT_EQ(u, 2.0);
    EXPECT_EQ(line_intersection({0, 0}, {1, 0}, {5, 0}, {-1, 0}, t, u), 2);
    EXPECT_EQ(segment_intersection_params({0, 0}, {4, 0}, {1, -1}, {1, 3}, t, u), 0);
    EXPECT_DOUBLE_EQ(t, 0.25);
    EXPECT_DOUBLE_EQ(u, 0.25);
    zqPoint_R2 point;
    EXPECT_EQ(line_intersection_point({0, 0}, {1, 1}, {4, 0}, {3, 1}, point), 0);  // beyond both
    EXPECT_DOUBLE_EQ(point.x, 2.0);
    EXPECT_DOUBLE_EQ(point.y, 2.0);
}

TEST(zq_planar_geometry, turns_sides_and_directions)
{
    zqPoint_R2 a(0, 0), b(2, 0);
    struct { zqPoint_R2 p; int32_t code; } turns[] = {
        {{1, 1}, 0}, {{1, -1}, 1}, {{3, 0}, 2}, {{-1, 0}, 3}, {{1, 0}, 4}, {{0, 0}, 5}, {{2, 0}, 6},
    };
    for (const auto& c : turns)
        EXPECT_EQ(turn_class(c.p, a, b), c.code) << c.p.x << "," << c.p.y;

    EXPECT_TRUE(same_side({0, 1}, {1, 2}, a, b));
    EXPECT_FALSE(same_side({0, 1}, {1, -1}, a, b));
    EXPECT_TRUE(same_side({0, 1}, {5, 0}, a, b));  // on the line counts as the same side

    EXPECT_EQ(direction_between({1, 1}, {1, 0}, {0, 1}), 0);
    EXPECT_EQ(direction_between({1, -1}, {1, 0}, {0, 1}), 3);
    EXPECT_EQ(direction_between({2, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_EQ(direction_between({0, 3}, {1, 0}, {0, 1}), 2);
    EXPECT_TRUE(is_direction_between({-1, -1}, {0, 1}, {1, 0}));  // the reflex sweep north to east

    EXPECT_EQ(normalized_angle(-1e-9, 1), 0.0);
    EXPECT_DOUBLE_EQ(angle_between({1, 0}, {0, -1}), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(angle_between_degrees({1, 0}, {-1, 1}), 135.0);
    EXPECT_DOUBLE_EQ(angle_at({0, 0}, {0, 1}, {1, 0}), 90.0);  // from p->b round to p->a

    zqPoint_R2 d;
    EXPECT_EQ(direction_and_length({1, 1}, {4, 5}, d), 5.0);
    EXPECT_DOUBLE_EQ(d.x, 0.6);
    EXPECT_EQ(direction_and_length({1, 1}, {1, 1 + 1e-9}, d), 0.0);
    EXPECT_EQ(d.y, 0.0);
}

TEST(zq_planar_geometry, areas_and_point_location)
{
    EXPECT_EQ(triangle_area({0, 0}, {2, 0}, {0, 3}), 3.0);
    Array_Point_R2 square = points_of({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    Array_Point_R2 reversed = points_of({{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    EXPECT_EQ(polygon_double_area(points_of({{0, 0}, {2, 0}, {2, 2}, {0, 2}})), 8.0);
    EXPECT_EQ(polygon_double_area(points_of({{0, 0}, {2, 0}})), 0.0);
    EXPECT_TRUE(polyline_is_counterclockwise(square));
    EXPECT_FALSE(polyline_is_counterclockwise(reversed));
    EXPECT_FALSE(polyline_is_counterclockwise(points_of({{1, 1}})));

    struct { zqPoint_R2 p; int32_t where; } cases[] = {
        {{0.5, 0.5}, 1}, {{2, 0.5}, 0}, {{0.5, 0}, -1}, {{1, 1}, -2}, {{1, 0.25}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(point_in_polyline_by_angle(c.p, square), c.where) << c.p.x << "," << c.p.y;
        EXPECT_EQ(point_in_polyline_by_angle(c.p, reversed), c.where) << c.p.x << "," << c.p.y;
    }
    // A notch: (1.5, 1.5) lies in the cut-out corner of an L.
    Array_Point_R2 ell = points_of({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(point_in_polyline_by_angle({1.5, 1.5}, ell), 0);
    EXPECT_EQ(point_in_polyline_by_angle({0.5, 1.5}, ell), 1);
    EXPECT_EQ(point_in_polyline_by_angle({0.5, 1.5}, points_of({})), 0);

    double least = 0, greatest = 0;
    min_max_of_four(3, -1, 7, 2, least, greatest);
    EXPECT_EQ(least, -1.0);
    EXPECT_EQ(greatest, 7.0);
}

TEST(zq_planar_geometry, diagonals_of_polygons)
{
    Array_Point_R2 square = points_of({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(diagonal_inside_polygon(square, square.point(0), square.point(2)));
    EXPECT_TRUE(diagonal_inside_polygon(square, square.point(3), square.point(1)));
    zqPoint_R2 stranger(0, 0);  // equal coordinates, another object
    EXPECT_FALSE(diagonal_inside_polygon(square, &stranger, square.point(2)));

    Array_Point_R2 ell = points_of({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_FALSE(diagonal_inside_polygon(ell, ell.point(2), ell.point(4)));  // runs across the notch
    EXPECT_TRUE(diagonal_inside_polygon(ell, ell.point(0), ell.point(3)));
    // From (2,0) to (0,2) the diagonal leaves both corners inward but passes the reflex corner
    // (1,1) exactly, touching two edges there.
    EXPECT_FALSE(diagonal_inside_polygon(ell, ell.point(1), ell.point(5)));
}

TEST(zq_planar_geometry, polylines_simple_closed_and_ccw)
{
    test_polyline square({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
    EXPECT_TRUE(polyline_is_closed(square));
    EXPECT_TRUE(polyline_is_simple(square));
    EXPECT_TRUE(polyline_is_ccw_ring(square));
    test_polyline clockwise({{0, 1}, {1, 1}, {1, 0}, {0, 0}}, true);
    EXPECT_TRUE(polyline_is_simple(clockwise));
    EXPECT_FALSE(polyline_is_ccw_ring(clockwise));
    test_polyline bow_tie({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, true);
    EXPECT_FALSE(polyline_is_simple(bow_tie));
    test_polyline open({{0, 0}, {1, 0}, {1, 1}}, false);
    EXPECT_FALSE(polyline_is_closed(open));
    EXPECT_TRUE(polyline_is_simple(open));
    EXPECT_FALSE(polyline_is_ccw_ring(open));
    test_polyline doubling_back({{0, 0}, {2, 0}, {1, 0}}, false);
    EXPECT_FALSE(polyline_is_simple(doubling_back));
    test_polyline one({{0, 0}, {2, 0}}, false);
    EXPECT_TRUE(polyline_is_simple(one));
    EXPECT_FALSE(polyline_is_closed(one));
}

TEST(zq_planar_geometry, node_relocation)
{
    // Laplace: p + f * mean(q - p) = (0,0) + 0.5 * (2/3, 4/3).
    std::vector<zqPoint_R2> around{{2, 0}, {0, 4}, {0, 0}};
    zqPoint_R2 p = laplace_position({0, 0}, around, 0.5);
    EXPECT_DOUBLE_EQ(p.x, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(p.y, 2.0 / 3.0);
    EXPECT_EQ(laplace_position({5, 6}, {}, 0.5).x, 5.0);
    // Weighted by length: (2*(2,0) + 1*(0,1)) / 3 = (4/3, 1/3).
    p = weighted_laplace_position({0, 0}, {{2, 0}, {0, 1}}, 1.0);
    EXPECT_DOUBLE_EQ(p.x, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(p.y, 1.0 / 3.0);
    EXPECT_EQ(weighted_laplace_position({5, 6}, {{5, 6}}, 1.0).y, 6.0);

    // The centre of a square ring lies on every corner's bisector already.
    std::vector<zqPoint_R2> ring{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    p = angle_based_position({0, 0}, ring);
    EXPECT_NEAR(p.x, 0.0, 1e-15);
    EXPECT_NEAR(p.y, 0.0, 1e-15);
    // An off-centre point comes back towards the centre.
    p = angle_based_position({0.2, 0.1}, ring);
    EXPECT_LT(length(p), length(zqPoint_R2{0.2, 0.1}));
    EXPECT_EQ(angle_based_position({3, 4}, {{0, 0}, {1, 0}}).x, 3.0);
}

TEST(zq_planar_geometry, quad_angle_classes)
{
    struct { double a[4]; int32_t code; } cases[] = {
        {{90, 90, 90, 90}, 0},   {{178, 90, 46, 46}, 1},  {{200, 60, 50, 50}, 2},
        {{200, 200, 0, 0}, 3},   {{190, 190, 190, 190}, 4}, {{178, 200, 0, 0}, 5},
        {{200, 200, 200, 0}, 6}, {{178, 182, 0, 90}, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classify_quad_angles(c.a[0], c.a[1], c.a[2], c.a[3]), c.code) << c.a[0] << " " << c.a[1];
    // 0.07 radian in degrees: 4.0107...; 184 is straight, 184.02 is reflex.
    EXPECT_DOUBLE_EQ(straight_angle_tolerance(), 0.07 * 180.0 / pi);
    EXPECT_EQ(classify_quad_angles(184.0, 90, 90, 90), 1);
    EXPECT_EQ(classify_quad_angles(184.02, 90, 90, 90), 2);
}

TEST(zq_planar_geometry, spatial_distances_and_planes)
{
    zqPoint_R3 a{0, 0, 0}, b{2, 0, 0};
    EXPECT_DOUBLE_EQ(distance_to_segment({1, 1, 0}, a, b), 1.0);             // over the interior
    EXPECT_DOUBLE_EQ(distance_to_segment({3, 1, 0}, a, b), std::sqrt(2.0));  // beyond b: to b
    EXPECT_DOUBLE_EQ(distance_to_segment({-3, 0, 4}, a, b), 5.0);            // behind a: to a
    EXPECT_DOUBLE_EQ(distance_to_segment({2, 0, 1}, a, b), 1.0);             // square over b
    EXPECT_EQ(distance_to_segment({2, 0, 0}, a, b), 0.0);
    EXPECT_DOUBLE_EQ(distance_to_line({7, 3, 4}, a, b), 5.0);
    EXPECT_DOUBLE_EQ(distance_to_plane({1, 2, 3}, {0, 0, 1}, {0, 0, 1}), 2.0);
    EXPECT_TRUE(point_in_plane({1, 5, 0}, {0, 0, 1}, a));
    EXPECT_FALSE(point_in_plane({1, 5, 0.001}, {0, 0, 1}, a));
    EXPECT_TRUE(points_coincide_r3({1, 1, 1}, {1, 1, 1 + 5e-9}));

    // y = 0 and x = 3: direction na x nb = (0,0,-1); from qa across in the first plane by
    // |nb . (qa - qb)| = 3, on the side that lies in the second plane: (3, 0, 0).
    zqPoint_R3 point, direction;
    EXPECT_EQ(plane_intersection({0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {3, 5, 7}, 1e-6, point, direction), 3);
    EXPECT_NEAR(length(point - zqPoint_R3{3, 0, 0}), 0.0, 1e-15);
    EXPECT_NEAR(length(direction - zqPoint_R3{0, 0, -1}), 0.0, 1e-15);
    // A sloped plane: z = x, normal (-1,0,1)/sqrt2, through the origin, against z = 2.
    zqPoint_R3 nb = normalised({-1, 0, 1});
    EXPECT_EQ(plane_intersection({0, 0, 1}, {0, 0, 2}, nb, {0, 0, 0}, 1e-6, point, direction), 3);
    EXPECT_NEAR(point.x, 2.0, 1e-14);
    EXPECT_NEAR(point.z, 2.0, 1e-14);
    EXPECT_NEAR(std::fabs(direction.y), 1.0, 1e-14);

    EXPECT_EQ(plane_intersection({0, 1, 0}, a, {0, 1, 0}, {0, 1, 0}, 1e-6, point, direction), 0);
    EXPECT_EQ(plane_intersection({0, 1, 0}, a, {0, 1, 0}, {5, 0, 1}, 1e-6, point, direction), 1);
    EXPECT_EQ(plane_intersection({0, 1, 0}, a, {0, -1, 0}, {5, 0, 1}, 1e-6, point, direction), 2);
}

}  // namespace
