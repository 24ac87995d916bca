#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "mesh/quad_mesher_input_model.h"
#include "test_quad_mesher_input_fixtures.h"

namespace {

TEST(quad_mesher_input_model, dynamic_array_insert_and_remove)
{
    zq_dynamic_array<int> list;
    EXPECT_EQ(list.growth_hint, 6);
    EXPECT_EQ(list.insert_into_array(0, 10), 0);
    EXPECT_EQ(list.insert_into_array(1, 30), 1);
    EXPECT_EQ(list.insert_into_array(1, 20), 1);
    EXPECT_THROW(list.insert_into_array(4, 99), std::out_of_range);
    EXPECT_THROW(list.insert_into_array(-1, 99), std::out_of_range);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0), 10);
    EXPECT_EQ(list.at(1), 20);
    EXPECT_EQ(list.at(2), 30);
    EXPECT_TRUE(list.remove_from_array(0));
    EXPECT_EQ(list.at(0), 20);
    EXPECT_THROW(list.at(2), std::out_of_range);
}

TEST(quad_mesher_input_model, frame_from_normal)
{
    // Foundation plan: normal +y gives first axis +x and second axis n x (1,0,0) = (0,0,-1).
    zq_matrix_3 f = frame_from_normal({0.0, 2.0, 0.0});
    EXPECT_NEAR(f.row[0].x, 1.0, 1e-15);
    EXPECT_NEAR(f.row[1].z, -1.0, 1e-15);
    EXPECT_NEAR(f.row[2].y, 1.0, 1e-15);
    // A normal along x: n x (1,0,0) vanishes, so the second axis is n x (0,0,1) = (0,-1,0) and the
    // first is second x n = (0,0,1).
    f = frame_from_normal({1.0, 0.0, 0.0});
    EXPECT_NEAR(f.row[1].y, -1.0, 1e-15);
    EXPECT_NEAR(f.row[0].z, 1.0, 1e-15);
    // Any normal: orthonormal and right handed (first x second = normal).
    f = frame_from_normal({1.0, 2.0, 3.0});
    zqPoint_R3 n = normalised({1.0, 2.0, 3.0});
    EXPECT_NEAR(dot(f.row[0], f.row[1]), 0.0, 1e-15);
    EXPECT_NEAR(length(f.row[0]), 1.0, 1e-15);
    zqPoint_R3 c = cross(f.row[0], f.row[1]);
    EXPECT_NEAR(length(c - n), 0.0, 1e-15);
}

TEST(quad_mesher_input_model, facet_of_a_sloped_rectangle)
{
    // A 10 x 4 rectangle on the plane y = z (normal (0,-1,1)/sqrt2) with a support point inside.
    mesher_geometry g;
    int a = g.add_point(0, 0, 0), b = g.add_point(10, 0, 0), c = g.add_point(10, 4, 4), d = g.add_point(0, 4, 4);
    int s = g.add_point(5, 2, 2);
    std::vector<std::pair<int, int>> list;
    g.outline(list, {a, b, c, d});
    list.push_back({g.add_edge(s, s), 3});
    g.add_polygon_from(list, 0.0, -1.0, 1.0);
    quadmesher_param param;
    init_quadmesher_param(param, 12.0);
    qmsInput_Object model(g.record(), &param);
    qmsFacet* facet = model.add_facet(0);

    EXPECT_EQ(facet->owner, &model);
    EXPECT_EQ(model.facets.count(), 1);
    EXPECT_NEAR(facet->normal.y, -std::sqrt(0.5), 1e-15);
    EXPECT_EQ(facet->points.count(), 5);
    EXPECT_EQ(facet->edges.count(), 4);
    ASSERT_EQ(facet->isolated_points.count(), 1);
    EXPECT_EQ(facet->points.at(facet->isolated_points.at(0)).number, s);
    // Plane coordinates keep lengths: |bc| = sqrt(0 + 16 + 16).
    zqPoint_R2 pb = facet->points.at(1).point(), pc = facet->points.at(2).point();
    EXPECT_NEAR(length(pc - pb), std::sqrt(32.0), 1e-12);
    // Each edge knows its entry position and each corner its two edges.
    EXPECT_EQ(facet->edges.at(2).number, 2);
    EXPECT_EQ(facet->points.at(0).edges.count(), 2);
    EXPECT_EQ(facet->edges.at(0).direction_from(&facet->points.at(1)).x, -(pb.x - facet->points.at(0).point().x));
}

TEST(quad_mesher_input_model, shared_point_becomes_one_point_per_facet)
{
    mesher_geometry g;
    add_rectangle(g, 0, 0, 10, 10);
    // A second rectangle reusing corner points 1 and 2.
    int e = g.add_point(20, 0), f = g.add_point(20, 10);
    std::vector<std::pair<int, int>> list;
    list.push_back({g.add_edge(1, e), 1});
    list.push_back({g.add_edge(e, f), 1});
    list.push_back({g.add_edge(f, 2), 1});
    list.push_back({1, 2});
    g.add_polygon_from(list);
    qmsInput_Object model(g.record(), nullptr);
    qmsFacet* first = model.add_facet(0);
    qmsFacet* second = model.add_facet(1);
    EXPECT_EQ(first->points.at(1).number, 1);
    EXPECT_EQ(second->points.at(0).number, 1);
    EXPECT_EQ(second->points.at(0).facet, second);
    EXPECT_EQ(second->edges.at(3).kind, 2);
}

TEST(quad_mesher_input_model, edges_at_a_point_in_counter_clockwise_order)
{
    // Centre point 0 with spokes east (first), north and west, added in the orders below; the
    // list runs counter-clockwise from the first: east, north, west.
    for (bool north_first : {true, false}) {
        mesher_geometry g;
        int o = g.add_point(0, 0), east = g.add_point(1, 0), north = g.add_point(0, 1), west = g.add_point(-1, 0);
        int ee = g.add_edge(o, east), en = g.add_edge(o, north), ew = g.add_edge(o, west);
        if (north_first)
            g.add_polygon({{ee, 3}, {en, 3}, {ew, 3}});
        else
            g.add_polygon({{ee, 3}, {ew, 3}, {en, 3}});
        qmsInput_Object model(g.record(), nullptr);
        qmsFacet* facet = model.add_facet(0);
        const qmsPoint_On_Facet& centre = facet->points.at(0);
        ASSERT_EQ(centre.edges.count(), 3);
        auto input_far_end = [&](int position) {
            return facet->edges.at(centre.edges.at(position)).second_on_facet().number;
        };
        EXPECT_EQ(input_far_end(0), east);
        EXPECT_EQ(input_far_end(1), north);
        EXPECT_EQ(input_far_end(2), west);
        EXPECT_EQ(facet->points.at(0).add_edge(centre.edges.at(1)), 1);
    }
}

TEST(quad_mesher_input_model, polyline_points)
{
    mesher_geometry g;
    add_rectangle(g, 0, 0, 2, 1);
    qmsInput_Object model(g.record(), nullptr);
    qmsFacet* facet = model.add_facet(0);
    qmsPolyline line;
    line.facet = facet;
    EXPECT_EQ(line.point_count(), 0);
    int expected_points[] = {2, 3, 4, 4};  // 1, 2, 3 open edges; 4 closed edges
    for (int i = 0; i < 4; ++i) {
        qmsEdge_On_Facet_Orient edge;
        edge.facet = facet;
        edge.edge = i;
        line.edges.append(edge);
        EXPECT_EQ(line.point_count(), expected_points[i]) << i + 1 << " edges";
    }
    EXPECT_EQ(line.point_at(4), nullptr);
    EXPECT_EQ(point_in_loop({1.0, 0.5}, line), 1);
    EXPECT_EQ(point_in_loop({3.0, 0.5}, line), 0);
    EXPECT_EQ(point_in_loop({1.0, 0.0}, line), -1);
    EXPECT_EQ(point_in_loop({2.0, 1.0}, line), -2);
    EXPECT_TRUE(is_counter_clockwise(line));
    EXPECT_DOUBLE_EQ(loop_area(line), 4.0);  // twice 2 x 1

    // An open line of two edges ends at the end of its last edge; reversed edges start at their
    // second point.
    qmsPolyline open;
    open.facet = facet;
    for (int i : {1, 0}) {
        qmsEdge_On_Facet_Orient edge;
        edge.facet = facet;
        edge.edge = i;
        edge.reversed = 1;
        open.edges.append(edge);
    }
    EXPECT_EQ(static_cast<const qmsPoint_On_Facet*>(open.point_at(0))->number, 2);
    EXPECT_EQ(static_cast<const qmsPoint_On_Facet*>(open.point_at(2))->number, 0);
}

TEST(quad_mesher_input_model, sector_and_segment_relations)
{
    EXPECT_EQ(sector_test({1, 1}, {1, 0}, {0, 1}), 0);
    EXPECT_EQ(sector_test({1, -1}, {1, 0}, {0, 1}), 3);
    EXPECT_EQ(sector_test({2, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_EQ(sector_test({0, 3}, {1, 0}, {0, 1}), 2);
    // Reflex sector from north to east runs through west and south.
    EXPECT_EQ(sector_test({-1, -1}, {0, 1}, {1, 0}), 0);

    struct relation_case {
        zqPoint_R2 a1, a2, b1, b2;
        int32_t relation;
    } cases[] = {
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, segments_apart},
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, segments_crossing},
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, segments_overlapping},
        {{0, 0}, {2, 0}, {0, 0}, {0, 2}, segments_meet_a1_b1},
        {{0, 0}, {2, 0}, {2, 2}, {2, 0}, segments_meet_a2_b2},
        {{0, 0}, {2, 0}, {0, 0}, {3, 0}, segments_overlapping},
        {{0, 0}, {2, 0}, {1, 0}, {1, 2}, segments_touching},
        {{0, 0}, {2, 0}, {2, 0}, {0, 0}, segments_same},
    };
    for (const relation_case& c : cases) {
        zqPoint_R2 at;
        EXPECT_EQ(classify_segments(c.a1, c.a2, c.b1, c.b2, at), c.relation);
    }
    zqPoint_R2 at;
    classify_segments({0, 0}, {2, 2}, {0, 2}, {2, 0}, at);
    EXPECT_NEAR(at.x, 1.0, 1e-15);
    EXPECT_NEAR(at.y, 1.0, 1e-15);
}

TEST(quad_mesher_input_model, plane_relations)
{
    zqPoint_R3 point, direction;
    // y = 0 and x = 3 cross along the line x = 3, y = 0 running along z.
    EXPECT_EQ(plane_relation({0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {3, 5, 7}, point, direction, 1e-6), 3);
    EXPECT_NEAR(point.x, 3.0, 1e-12);
    EXPECT_NEAR(point.y, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(direction.z), 1.0, 1e-12);
    EXPECT_EQ(plane_relation({0, 1, 0}, {0, 0, 0}, {0, 2, 0}, {0, 1, 0}, point, direction, 1e-6), 0);
    EXPECT_EQ(plane_relation({0, 1, 0}, {0, 0, 0}, {0, 2, 0}, {5, 0, 1}, point, direction, 1e-6), 1);
    EXPECT_EQ(plane_relation({0, 1, 0}, {0, 0, 0}, {0, -1, 0}, {5, 0, 1}, point, direction, 1e-6), 2);
}

}  // namespace
