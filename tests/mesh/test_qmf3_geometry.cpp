#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_input.h"
#include "test_qmf3_fixtures.h"

namespace {

constexpr double pi = 3.14159265358979323846;

qmf3_plane_point pp(double u, double v) { return qmf3_plane_point{0, u, v, nullptr}; }

TEST(qmf3_geometry, distances)
{
    qmf3_plane_point a = pp(0, 0), b = pp(3, 4);
    EXPECT_DOUBLE_EQ(qmf3_dist2d(&a, &b), 5.0);
    EXPECT_EQ(qmf3_dist2d(&a, &a), 0.0);
    // (3, 4, 12) is a Pythagorean quadruple: length 13.
    qmf3_point p{}, q{};
    p.x = 1, p.y = 2, p.z = 3;
    q.x = 4, q.y = 6, q.z = 15;
    EXPECT_DOUBLE_EQ(qmf3_dist3d(&p, &q), 13.0);
    EXPECT_EQ(qmf3_dist3d(&q, &q), 0.0);
}

TEST(qmf3_geometry, interior_angle_at_ring_vertex)
{
    qmf3_plane_point p = pp(0, 0);
    struct {
        double nu, nv, qu, qv, angle;
    } cases[] = {
        {1, 0, 0, 1, pi / 2},        // convex corner of a counter-clockwise square
        {0, 1, 1, 0, 3 * pi / 2},    // the same corner turned the other way: reflex
        {1, 0, -1, 0, pi},           // straight
        {1, 0, 1, 1, pi / 4},        // 45 degrees
        {1, 0, 2, 0, 0.0},           // spike: both neighbours on one ray
        {1, 0, -1, -1e-12, pi},      // cosine within 1e-8 of -1 snaps to pi
    };
    for (const auto& c : cases) {
        qmf3_plane_point n = pp(c.nu, c.nv), q = pp(c.qu, c.qv);
        EXPECT_NEAR(qmf3_angle(&p, &n, &q), c.angle, 1e-12) << c.nu << "," << c.nv << " / " << c.qu << "," << c.qv;
    }
    qmf3_plane_point n = pp(1, 0);
    EXPECT_DOUBLE_EQ(qmf3_angle(&p, &n, &n), 2 * pi);  // two-vertex ring
    EXPECT_EQ(qmf3_angle(&p, &p, &n), 0.0);
}

TEST(qmf3_geometry, orientation_and_cone)
{
    qmf3_plane_point a = pp(0, 0), b = pp(1, 0);
    qmf3_plane_point left = pp(0, 1), right = pp(0, -1), on = pp(2, 0), nearly = pp(0.5, 1e-9);
    EXPECT_EQ(qmf3_orientation(&a, &b, &left), -1);
    EXPECT_EQ(qmf3_orientation(&a, &b, &right), 1);
    EXPECT_EQ(qmf3_orientation(&a, &b, &on), 0);
    EXPECT_EQ(qmf3_orientation(&a, &b, &nearly), 0);  // d = 1e-9, d^2 below 1e-16

    // Convex apex at the origin between previous (0, 1) and next (1, 0).
    qmf3_plane_point prev = pp(0, 1), next = pp(1, 0);
    qmf3_plane_point inside = pp(0.5, 0.5), outside = pp(-0.5, 0.5), on_side = pp(0.5, 0);
    EXPECT_EQ(qmf3_in_cone(&a, &prev, &next, &inside), 1);
    EXPECT_EQ(qmf3_in_cone(&a, &prev, &next, &outside), -1);
    EXPECT_EQ(qmf3_in_cone(&a, &prev, &next, &on_side), -1);  // strictly inside only
    // Reflex apex: previous (1, 0), next (0, 1) leaves three quadrants inside.
    EXPECT_EQ(qmf3_in_cone(&a, &next, &prev, &outside), 1);
    EXPECT_EQ(qmf3_in_cone(&a, &next, &prev, &inside), -1);
    EXPECT_EQ(qmf3_in_cone(&a, &next, &next, &outside), 1);  // neighbours the same record
}

TEST(qmf3_geometry, segments_cross)
{
    struct {
        double a[2], b[2], c[2], d[2];
        int expected;
        const char* what;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, "proper crossing"},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, 0, "parallel apart"},
        {{0, 0}, {2, 0}, {1, 0}, {1, 2}, 1, "end on the other's interior"},
        {{0, 0}, {1, 1}, {2, 0}, {3, 1}, 0, "apart, not parallel"},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, 1, "collinear overlap"},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, 0, "collinear, both before c"},
        {{4, 0}, {5, 0}, {2, 0}, {3, 0}, 0, "collinear, both beyond d"},
        {{0, 0}, {2, 0}, {2, 0}, {3, 0}, 1, "collinear, touching at equal coordinates"},
        {{0, 0}, {2, 0}, {1, 1e-9}, {1, 2}, 1, "touching within the tolerance"},
    };
    for (const auto& c : cases) {
        qmf3_plane_point a = pp(c.a[0], c.a[1]), b = pp(c.b[0], c.b[1]);
        qmf3_plane_point p = pp(c.c[0], c.c[1]), q = pp(c.d[0], c.d[1]);
        EXPECT_EQ(qmf3_segments_cross(&a, &b, &p, &q), c.expected) << c.what;
    }
    // A shared end record always counts, even where the segments only meet there.
    qmf3_plane_point a = pp(0, 0), b = pp(1, 0), d = pp(-1, 5);
    EXPECT_EQ(qmf3_segments_cross(&a, &b, &a, &d), 1);
}

TEST(qmf3_geometry, project_to_segment)
{
    qmf3_plane_point a = pp(0, 0), b = pp(2, 0);
    struct {
        double u, v;
        int result;
        double foot_u, foot_v, distance;
    } cases[] = {
        {1, 1, 0, 1, 0, 1},
        {0.5, -2, 0, 0.5, 0, 2},
        {-1, 1, 1, 0, 0, std::sqrt(2.0)},
        {3, 1, 2, 2, 0, std::sqrt(2.0)},
        {1e-9, 1, 1, 0, 0, std::hypot(1e-9, 1.0)},  // foot within 1e-8 of a: reported as a
        {2 - 1e-9, 3, 2, 2, 0, std::hypot(1e-9, 3.0)},
    };
    for (const auto& c : cases) {
        qmf3_plane_point p = pp(c.u, c.v);
        double foot[2], distance = -1;
        EXPECT_EQ(qmf3_project_to_segment(&p, &a, &b, foot, &distance), c.result) << c.u << "," << c.v;
        EXPECT_NEAR(foot[0], c.foot_u, 1e-12);
        EXPECT_NEAR(foot[1], c.foot_v, 1e-12);
        EXPECT_NEAR(distance, c.distance, 1e-12);
    }
    // Slanted segment: P = (0, 2) onto (0,0)-(2,2) has foot (1, 1) at distance sqrt(2).
    qmf3_plane_point c = pp(2, 2), p = pp(0, 2);
    double foot[2], distance;
    EXPECT_EQ(qmf3_project_to_segment(&p, &a, &c, foot, &distance), 0);
    EXPECT_NEAR(foot[0], 1, 1e-12);
    EXPECT_NEAR(foot[1], 1, 1e-12);
    EXPECT_NEAR(distance, std::sqrt(2.0), 1e-12);
}

// The L-shape (0,0) (2,0) (2,1) (1,1) (1,2) (0,2) with its reflex corner at (1,1).
qmf3_test_ring l_shape()
{
    qmf3_test_ring ring({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    for (int i = 0; i < 6; ++i)
        ring.at(i)->angle = pi / 2;
    ring.at(3)->angle = 3 * pi / 2;
    return ring;
}

TEST(qmf3_geometry, chord_visibility_in_a_ring)
{
    qmf3_test_ring ring = l_shape();
    qmf3_subregion* s = &ring.subregion;
    EXPECT_EQ(qmf3_segment_blocked(s, ring.at(0), ring.at(3), 1), 0);  // diagonal into the reflex corner
    EXPECT_EQ(qmf3_segment_blocked(s, ring.at(2), ring.at(4), 1), 1);  // leaves through the notch
    EXPECT_EQ(qmf3_segment_blocked(s, ring.at(1), ring.at(5), 1), 1);  // grazes the reflex corner
    EXPECT_EQ(qmf3_segment_blocked(s, ring.at(1), ring.at(4), 1), 1);  // cuts the edge (2,1)-(1,1)
    EXPECT_EQ(qmf3_segment_blocked(s, ring.at(0), ring.at(2), 1), 0);

    // A vertex added by sizing on the edge (1,1)-(1,2) is skipped: the ring keeps its shape.
    qmf3_plane_point mid{0, 1, 1.5, nullptr};
    qmf3_vertex added = *ring.at(3);
    added.type = qmf3_vertex_added_by_sizing;
    added.point = &mid;
    added.prev = ring.at(3);
    added.next = ring.at(4);
    ring.at(3)->next = &added;
    ring.at(4)->prev = &added;
    ++s->numberofvertices;
    EXPECT_EQ(qmf3_segment_blocked(s, ring.at(0), ring.at(3), 1), 0);
    EXPECT_EQ(qmf3_segment_blocked(s, ring.at(2), ring.at(4), 1), 1);

    // A convex subregion never blocks.
    s->convex = 1;
    EXPECT_EQ(qmf3_segment_blocked(s, ring.at(2), ring.at(4), 1), 0);
    EXPECT_EQ(qmf3_subregion_is_convex(s), 1);
    s->convex = 0;
    EXPECT_EQ(qmf3_subregion_is_convex(s), 0);
}

TEST(qmf3_geometry, chain_area_and_incentre)
{
    qmf3_test_ring ring = l_shape();
    EXPECT_DOUBLE_EQ(qmf3_chain_area(ring.at(0), ring.at(5)), 3.0);  // the whole L: 4 - 1
    EXPECT_DOUBLE_EQ(qmf3_chain_area(ring.at(0), ring.at(2)), 1.0);  // triangle (0,0) (2,0) (2,1)
    EXPECT_DOUBLE_EQ(qmf3_chain_area(ring.at(1), ring.at(3)), 0.5);  // triangle (2,0) (2,1) (1,1)

    // 3-4-5 right triangle: inradius (3 + 4 - 5) / 2 = 1, so the centre is (1, 1).
    qmf3_plane_point p = pp(0, 0), a = pp(3, 0), b = pp(0, 4);
    double u, v;
    qmf3_incentre(&p, &a, &b, &u, &v);
    EXPECT_NEAR(u, 1.0, 1e-12);
    EXPECT_NEAR(v, 1.0, 1e-12);
    // Equilateral triangle: the incentre is the centroid.
    qmf3_plane_point c = pp(2, 0), d = pp(1, std::sqrt(3.0));
    qmf3_incentre(&p, &c, &d, &u, &v);
    EXPECT_NEAR(u, 1.0, 1e-12);
    EXPECT_NEAR(v, std::sqrt(3.0) / 3, 1e-12);
}

TEST(qmf3_geometry, enclosing_circle)
{
    double centre[2], radius;
    qmf3_test_ring square({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    qmf3_enclosing_circle(&square.subregion, centre, &radius);
    EXPECT_NEAR(centre[0], 1, 1e-12);
    EXPECT_NEAR(centre[1], 1, 1e-12);
    EXPECT_NEAR(radius, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(qmf3_enclosing_diameter(&square.subregion), 2 * std::sqrt(2.0), 1e-12);

    // Equilateral triangle of side 2: circumradius 2 / sqrt(3) about (1, 1/sqrt(3)).
    qmf3_test_ring triangle({{0, 0}, {2, 0}, {1, std::sqrt(3.0)}});
    qmf3_enclosing_circle(&triangle.subregion, centre, &radius);
    EXPECT_NEAR(centre[0], 1, 1e-12);
    EXPECT_NEAR(centre[1], 1 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(radius, 2 / std::sqrt(3.0), 1e-12);

    // Points on one line in every order: the circle on the extreme pair, never a circumcircle.
    std::vector<std::pair<double, double>> line = {{0, 0}, {1, 0}, {4, 0}, {3, 0}};
    std::sort(line.begin(), line.end());
    do {
        qmf3_test_ring ring({line[0], line[1], line[2], line[3]});
        qmf3_enclosing_circle(&ring.subregion, centre, &radius);
        EXPECT_NEAR(centre[0], 2, 1e-9);
        EXPECT_NEAR(centre[1], 0, 1e-9);
        EXPECT_NEAR(radius, 2, 1e-9);
    } while (std::next_permutation(line.begin(), line.end()));
}

TEST(qmf3_geometry, plane_frames)
{
    const double r = 1 / std::sqrt(2.0);
    struct {
        double n[3], e1[3], e2[3];
    } cases[] = {
        {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},   // horizontal slab
        {{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}},  // vertical wall
        {{0, -r, r}, {0, r, r}, {-1, 0, 0}},  // tilted about the x axis
        {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // wall facing x: auxiliary axis y
    };
    for (const auto& c : cases) {
        qmf3_polygon polygon{};
        for (int i = 0; i < 3; ++i)
            polygon.normal[i] = c.n[i];
        qmf3_compute_transition_matrix(&polygon);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(polygon.transition[0][i], c.e1[i], 1e-12) << "n = " << c.n[0] << c.n[1] << c.n[2];
            EXPECT_NEAR(polygon.transition[1][i], c.e2[i], 1e-12);
            EXPECT_NEAR(polygon.transition[2][i], c.n[i], 1e-12);
            for (int j = 0; j < 3; ++j)
                EXPECT_EQ(polygon.transpose[i][j], polygon.transition[j][i]);
        }
    }
}

TEST(qmf3_geometry, plane_round_trip_keeps_points_and_distances)
{
    // The plane z = y + 1 through (0, 0, 1): n = (0, -1, 1) / sqrt(2), offset n . origin = 1/sqrt(2).
    const double r = 1 / std::sqrt(2.0);
    qmf3_polygon polygon{};
    polygon.normal[1] = -r;
    polygon.normal[2] = r;
    polygon.origin[2] = 1;
    qmf3_compute_transition_matrix(&polygon);
    EXPECT_NEAR(polygon.offset, r, 1e-12);

    qmf3_point a{}, b{};
    a.x = 0, a.y = 0, a.z = 1;
    b.x = 2, b.y = 1, b.z = 2;
    qmf3_plane_point pa{}, pb{};
    qmf3_to_plane(&polygon, &a, &pa);
    qmf3_to_plane(&polygon, &b, &pb);
    // e1 = (0, r, r), e2 = (-1, 0, 0): b maps to (3r, -2).
    EXPECT_NEAR(pb.u, 3 * r, 1e-12);
    EXPECT_NEAR(pb.v, -2, 1e-12);
    EXPECT_NEAR(qmf3_dist2d(&pa, &pb), qmf3_dist3d(&a, &b), 1e-12);

    qmf3_point back{};
    qmf3_to_global(&polygon, &pb, &back);
    EXPECT_NEAR(back.x, 2, 1e-12);
    EXPECT_NEAR(back.y, 1, 1e-12);
    EXPECT_NEAR(back.z, 2, 1e-12);

    double m[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 2}};
    double in[3] = {1, 2, 3}, out[3];
    qmf3_rotate(m, in, out);
    EXPECT_EQ(out[0], -2);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], 6);
}

}  // namespace
