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
    EXPECT_EQ(list.insert(0, 10), 0);
    EXPECT_EQ(list.insert(1, 30), 1);
    EXPECT_EQ(list.insert(1, 20), 1);
    EXPECT_THROW(list.insert(4, 99), std::out_of_range);
    EXPECT_THROW(list.insert(-1, 99), std::out_of_range);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0), 10);
    EXPECT_EQ(list.at(1), 20);
    EXPECT_EQ(list.at(2), 30);
    EXPECT_TRUE(list.remove(0));
    EXPECT_EQ(list.at(0), 20);
    EXPECT_THROW(list.at(2), std::out_of_range);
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
    zqPoint_R2 pb = facet->points.at(1).as_point(), pc = facet->points.at(2).as_point();
    EXPECT_NEAR(length(pc - pb), std::sqrt(32.0), 1e-12);
    // Each edge knows its entry position and each corner its two edges.
    EXPECT_EQ(facet->edges.at(2).number, 2);
    EXPECT_EQ(facet->points.at(0).edges.count(), 2);
    EXPECT_EQ(facet->edges.at(0).vector_from(&facet->points.at(1)).x, -(pb.x - facet->points.at(0).as_point().x));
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
    EXPECT_EQ(line.point(4), nullptr);
    EXPECT_EQ(point_in_polyline_by_angle({1.0, 0.5}, line), 1);
    EXPECT_EQ(point_in_polyline_by_angle({3.0, 0.5}, line), 0);
    EXPECT_EQ(point_in_polyline_by_angle({1.0, 0.0}, line), -1);
    EXPECT_EQ(point_in_polyline_by_angle({2.0, 1.0}, line), -2);
    EXPECT_TRUE(polyline_is_counterclockwise(line));
    EXPECT_DOUBLE_EQ(polygon_double_area(line), 4.0);  // twice 2 x 1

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
    auto input_point_at = [&](const zqPoint_R2* at) {
        for (const qmsPoint_On_Facet& p : facet->points.elements)
            if (&p.as_point() == at)
                return p.number;
        return -1;
    };
    EXPECT_EQ(input_point_at(open.point(0)), 2);
    EXPECT_EQ(input_point_at(open.point(2)), 0);
}

}  // namespace
