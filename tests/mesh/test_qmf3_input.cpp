#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_input.h"
#include "mesh/quad_mesher_log.h"
#include "test_qmf3_fixtures.h"

namespace {

// Parses an input into a context that is freed at the end of the test.
struct parsed : qmf3_staged_run {
    explicit parsed(double meshsize = 1.0, double gradient = 1.5) : qmf3_staged_run(meshsize, gradient) {}

    int32_t parse(const quadmesher_input* input) { return run_until(input, qmf3_stage::parsed); }
    std::vector<qmf3_subregion*> boundaries(int polygon) { return owned(qmf3_pool_boundary_subregions, polygon); }
};

std::vector<qmf3_vertex*> vertices_of(const qmf3_subregion* s)
{
    std::vector<qmf3_vertex*> list;
    for (qmf3_vertex* v = s->first; v; v = v->next)
        list.push_back(v);
    return list;
}

int edge_count(const qmf3_subregion* s)
{
    int n = 0;
    for (qmf3_edge* e = s->edges; e; e = e->next)
        ++n;
    return n;
}

TEST(qmf3_input, rectangle)
{
    qmf3_test_input g;
    int a = g.point(0, 0), b = g.point(4, 0), c = g.point(4, 3), d = g.point(0, 3);
    g.points[2].size = 0.25;
    g.polygon(g.loop({a, b, c, d}));
    // Edge sizes: 0, negative and not below the mesh size mean none; 0.5 of a mesh size of 1 stays.
    g.edges[0].size = 0.0;
    g.edges[1].size = -2.0;
    g.edges[2].size = 1.0;
    g.edges[3].size = 0.5;
    parsed p;
    ASSERT_EQ(p.parse(g.record()), 0);

    EXPECT_EQ(p.mesher.gradient, 1.5);
    EXPECT_EQ(p.mesher.numberofpoints, 4);
    const qmf3_polygon& polygon = p.mesher.polygons[0];
    EXPECT_EQ(polygon.numberofboundaries, 1);
    EXPECT_EQ(polygon.numberofpoints, 4);
    EXPECT_EQ(polygon.numberofedges, 4);
    EXPECT_EQ(polygon.meshsize, 1.0);
    EXPECT_EQ(polygon.min_x, 0.0);
    EXPECT_EQ(polygon.max_x, 4.0);
    EXPECT_EQ(polygon.max_y, 3.0);
    EXPECT_DOUBLE_EQ(polygon.diagonal, 5.0);  // 3-4-5

    auto subregions = p.boundaries(0);
    ASSERT_EQ(subregions.size(), 1u);
    qmf3_subregion* s = subregions[0];
    EXPECT_EQ(s->marker, 1);
    EXPECT_EQ(s->numberofvertices, 4);
    EXPECT_EQ(s->numberofedges, 4);
    EXPECT_EQ(edge_count(s), 4);
    auto vertices = vertices_of(s);
    ASSERT_EQ(vertices.size(), 4u);
    // Vertices are put at the head of the list: the last point comes first.
    EXPECT_EQ(vertices[0]->point->point->pointid, 3);
    for (qmf3_vertex* v : vertices) {
        EXPECT_EQ(v->type, qmf3_vertex_on_input_point);
        EXPECT_EQ(v->marker, 1);
        EXPECT_EQ(v->owner, s);
        // Horizontal plane: e1 = (0, 1, 0), e2 = (-1, 0, 0), so u = y and v = -x.
        EXPECT_DOUBLE_EQ(v->point->u, v->point->point->y);
        EXPECT_DOUBLE_EQ(v->point->v, -v->point->point->x);
    }
    EXPECT_EQ(qmf3_point_by_id(p.mesher, 2)->size, 0.25);
    // The search cursor walks on for a larger id and starts over for a smaller one.
    for (int id : {3, 1, 1, 2, 0, 3})
        EXPECT_EQ(qmf3_point_by_id(p.mesher, id)->pointid, id);
    EXPECT_EQ(qmf3_point_by_id(p.mesher, 9), nullptr);
    EXPECT_EQ(qmf3_point_by_id(p.mesher, 0)->pointid, 0);

    std::map<int, double> sizes;
    for (qmf3_edge* e = s->edges; e; e = e->next) {
        sizes[e->ownerid] = e->size;
        EXPECT_EQ(e->marker, 1);
        EXPECT_EQ(e->side, entry_first_to_second);
        EXPECT_EQ(e->v1->point->point->pointid, g.edges[e->ownerid].first_point);
        EXPECT_EQ(e->v2->point->point->pointid, g.edges[e->ownerid].second_point);
    }
    EXPECT_EQ(sizes[0], -1.0);
    EXPECT_EQ(sizes[1], -1.0);
    EXPECT_EQ(sizes[2], -1.0);
    EXPECT_EQ(sizes[3], 0.5);
}

TEST(qmf3_input, edges_in_any_order_merge_into_one_boundary)
{
    // An L-shape whose edge references are scrambled so that groups only join late.
    qmf3_test_input g;
    int p[6] = {g.point(0, 0), g.point(2, 0), g.point(2, 1), g.point(1, 1), g.point(1, 2), g.point(0, 2)};
    std::vector<int> e = g.loop({p[0], p[1], p[2], p[3], p[4], p[5]});
    g.polygon({e[0], e[3], e[5], e[2], e[4], e[1]});
    parsed param_holder;
    ASSERT_EQ(param_holder.parse(g.record()), 0);
    const qmf3_polygon& polygon = param_holder.mesher.polygons[0];
    EXPECT_EQ(polygon.numberofboundaries, 1);
    EXPECT_EQ(polygon.numberofpoints, 6);
    auto subregions = param_holder.boundaries(0);
    ASSERT_EQ(subregions.size(), 1u);
    EXPECT_EQ(subregions[0]->numberofvertices, 6);
    EXPECT_EQ(subregions[0]->numberofedges, 6);
    for (qmf3_vertex* v : vertices_of(subregions[0]))
        EXPECT_EQ(v->marker, 1);
    EXPECT_DOUBLE_EQ(polygon.diagonal, std::sqrt(8.0));
}

TEST(qmf3_input, square_with_a_hole_gives_two_boundaries)
{
    qmf3_test_input g;
    int o[4] = {g.point(0, 0), g.point(10, 0), g.point(10, 10), g.point(0, 10)};
    int h[4] = {g.point(4, 4), g.point(4, 6), g.point(6, 6), g.point(6, 4)};
    std::vector<int> hole = g.loop({h[0], h[1], h[2], h[3]});
    std::vector<int> outer = g.loop({o[0], o[1], o[2], o[3]});
    // The hole's references first, the outline's interleaved after them.
    g.polygon({hole[2], outer[1], hole[0], outer[3], hole[3], outer[0], hole[1], outer[2]});
    parsed p;
    ASSERT_EQ(p.parse(g.record()), 0);
    EXPECT_EQ(p.mesher.polygons[0].numberofboundaries, 2);
    EXPECT_EQ(p.mesher.polygons[0].numberofpoints, 8);
    auto subregions = p.boundaries(0);
    ASSERT_EQ(subregions.size(), 2u);
    for (qmf3_subregion* s : subregions) {
        EXPECT_EQ(s->numberofvertices, 4);
        EXPECT_EQ(s->numberofedges, 4);
        bool hole_ring = vertices_of(s)[0]->point->point->pointid >= 4;
        for (qmf3_vertex* v : vertices_of(s)) {
            EXPECT_EQ(v->marker, s->marker);
            EXPECT_EQ(v->point->point->pointid >= 4, hole_ring);
        }
    }
    // The hole's group is named by its smallest reference number (1), the outline's by 2.
    EXPECT_NE(subregions[0]->marker, subregions[1]->marker);
}

TEST(qmf3_input, two_slabs_sharing_an_edge_share_its_points)
{
    qmf3_test_input g;
    int a = g.point(0, 0), b = g.point(4, 0), c = g.point(4, 3), d = g.point(0, 3);
    int e = g.point(8, 0), f = g.point(8, 3);
    int ab = g.edge(a, b), bc = g.edge(b, c), cd = g.edge(c, d), da = g.edge(d, a);
    int be = g.edge(b, e), ef = g.edge(e, f), fc = g.edge(f, c);
    g.polygon({ab, bc, cd, da});
    g.polygon({be, ef, fc, bc});
    parsed p;
    ASSERT_EQ(p.parse(g.record()), 0);
    EXPECT_EQ(p.mesher.pools[qmf3_pool_points].live_items, 6);  // one point per input point
    EXPECT_EQ(p.mesher.pools[qmf3_pool_vertices].live_items, 8);
    EXPECT_EQ(p.mesher.pools[qmf3_pool_plane_points].live_items, 8);
    for (int polygon = 0; polygon < 2; ++polygon) {
        EXPECT_EQ(p.mesher.polygons[polygon].numberofpoints, 4);
        EXPECT_EQ(p.mesher.polygons[polygon].numberofboundaries, 1);
        ASSERT_EQ(p.boundaries(polygon).size(), 1u);
    }
    for (int shared : {b, c}) {
        qmf3_vertex* in_first = qmf3_vertex_by_id(p.mesher, shared, &p.mesher.polygons[0]);
        qmf3_vertex* in_second = qmf3_vertex_by_id(p.mesher, shared, &p.mesher.polygons[1]);
        ASSERT_NE(in_first, nullptr);
        ASSERT_NE(in_second, nullptr);
        EXPECT_NE(in_first, in_second);                           // each polygon has its own vertex
        EXPECT_EQ(in_first->point->point, in_second->point->point);  // on the one shared point
    }
    EXPECT_EQ(qmf3_vertex_by_id(p.mesher, e, &p.mesher.polygons[0]), nullptr);
    EXPECT_DOUBLE_EQ(p.mesher.polygons[1].min_x, 4.0);
}

TEST(qmf3_input, tilted_slab_gets_its_own_plane)
{
    // The square (0,0,0) (2,0,0) (2,2,2) (0,2,2) lies in the plane z = y.
    qmf3_test_input g;
    int a = g.point(0, 0, 0), b = g.point(2, 0, 0), c = g.point(2, 2, 2), d = g.point(0, 2, 2);
    g.polygon(g.loop({a, b, c, d}), 0.0, -3.0, 3.0);  // normal of any length
    parsed p;
    ASSERT_EQ(p.parse(g.record()), 0);
    const qmf3_polygon& polygon = p.mesher.polygons[0];
    const double r = 1 / std::sqrt(2.0);
    EXPECT_NEAR(polygon.normal[1], -r, 1e-15);
    EXPECT_NEAR(polygon.normal[2], r, 1e-15);
    EXPECT_DOUBLE_EQ(polygon.diagonal, std::sqrt(12.0));
    // Plane distances equal the distances in space: sides 2 and 2 sqrt(2).
    qmf3_vertex* va = qmf3_vertex_by_id(p.mesher, a, &polygon);
    qmf3_vertex* vb = qmf3_vertex_by_id(p.mesher, b, &polygon);
    qmf3_vertex* vd = qmf3_vertex_by_id(p.mesher, d, &polygon);
    EXPECT_NEAR(qmf3_dist2d(va->point, vb->point), 2.0, 1e-12);
    EXPECT_NEAR(qmf3_dist2d(va->point, vd->point), 2 * std::sqrt(2.0), 1e-12);
    qmf3_point back{};
    qmf3_to_global(&polygon, vd->point, &back);
    EXPECT_NEAR(back.x, 0, 1e-12);
    EXPECT_NEAR(back.y, 2, 1e-12);
    EXPECT_NEAR(back.z, 2, 1e-12);
}

TEST(qmf3_input, gradient_outside_its_range_becomes_1_2)
{
    struct {
        double given, used;
    } cases[] = {{1.5, 1.5}, {2.0, 2.0}, {1.0, 1.2}, {2.5, 1.2}, {0.0, 1.2}};
    for (const auto& c : cases) {
        qmf3_test_input g;
        g.polygon(g.loop({g.point(0, 0), g.point(1, 0), g.point(1, 1)}));
        parsed p(1.0, c.given);
        ASSERT_EQ(p.parse(g.record()), 0);
        EXPECT_EQ(p.mesher.gradient, c.used) << c.given;
        EXPECT_EQ(p.mesher.polygons[0].gradient, c.used);
    }
}

TEST(qmf3_input, isolated_point_and_degenerate_edge)
{
    // An edge whose two points coincide marks a point inside the polygon: it gets a vertex and a
    // boundary of its own but no edge.
    qmf3_test_input g;
    std::vector<int> outline = g.loop({g.point(0, 0), g.point(4, 0), g.point(4, 4), g.point(0, 4)});
    int inside = g.point(2, 2);
    outline.push_back(g.edge(inside, inside));
    g.polygon(outline);
    g.entries[0].back().kind = entry_isolated_point;
    parsed p;
    ASSERT_EQ(p.parse(g.record()), 0);
    EXPECT_EQ(p.mesher.polygons[0].numberofboundaries, 2);
    EXPECT_EQ(p.mesher.pools[qmf3_pool_edges].live_items, 4);
    auto subregions = p.boundaries(0);
    ASSERT_EQ(subregions.size(), 2u);
    EXPECT_EQ(subregions[1]->numberofvertices, 1);
    EXPECT_EQ(subregions[1]->numberofedges, 0);
}

TEST(qmf3_input, unusable_input_is_refused_with_the_inconsistency_status)
{
    {
        qmf3_test_input g;
        std::vector<int> edges = g.loop({g.point(0, 0), g.point(1, 0), g.point(1, 1)});
        edges.push_back(17);  // no such edge
        g.polygon(edges);
        parsed p;
        EXPECT_EQ(p.parse(g.record()), -10002);
    }
    {
        qmf3_test_input g;
        g.polygon(g.loop({g.point(0, 0), g.point(1, 0), g.point(1, 1)}), 0.0, 0.0, 0.0);  // no normal
        parsed p;
        EXPECT_EQ(p.parse(g.record()), -10002);
    }
    {
        qmf3_test_input g;
        g.polygon(g.loop({g.point(0, 0), g.point(1, 0), g.point(1, 1)}));
        g.edges[1].second_point = 9;  // a point beyond the table
        parsed p;
        EXPECT_EQ(p.parse(g.record()), -10002);
    }
}

}  // namespace
