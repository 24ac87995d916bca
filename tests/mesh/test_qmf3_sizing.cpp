#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mesh/qmf3_edge_division.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_input.h"
#include "mesh/qmf3_sizing.h"
#include "mesh/qmf3_stages.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "test_qmf3_fixtures.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// Parses an input and builds its rings, edge sizes and angles: the state sizing starts from.
struct prepared : qmf3_staged_run {
    prepared(qmf3_test_input& in, double meshsize) : qmf3_staged_run(in, meshsize, 1.2, qmf3_stage::angles) {}

    int32_t run()
    {
        try {
            qmf3_meshsize(mesher);
        } catch (int s) {
            return s;
        }
        return 0;
    }
};

// After sizing every ring is closed, carries no size carriers, and between two consecutive input
// corners holds an even number of segments whose nodes lie on the straight edge.
void expect_divided_evenly(const qmf3_subregion* s)
{
    ASSERT_EQ(qmf3_check_subregion(s), 1);
    std::vector<qmf3_vertex*> ring = ring_of(s);
    for (qmf3_vertex* v : ring)
        EXPECT_EQ(v->type & qmf3_vertex_added_by_sizing, 0);
    size_t n = ring.size(), start = 0;
    while (start < n && ring[start]->type == qmf3_vertex_division_node)
        ++start;
    ASSERT_LT(start, n);
    for (size_t k = 0; k < n;) {
        qmf3_vertex* a = ring[(start + k) % n];
        size_t segments = 1;
        while (ring[(start + k + segments) % n]->type == qmf3_vertex_division_node)
            ++segments;
        qmf3_vertex* b = ring[(start + k + segments) % n];
        EXPECT_EQ(segments % 2, 0u) << "edge from vertex " << a->id;
        for (size_t j = 1; j < segments; ++j) {
            qmf3_plane_point* p = ring[(start + k + j) % n]->point;
            double cross = (b->point->u - a->point->u) * (p->v - a->point->v) -
                           (b->point->v - a->point->v) * (p->u - a->point->u);
            EXPECT_NEAR(cross / qmf3_dist2d(a->point, b->point), 0.0, 1e-9);
        }
        k += segments;
    }
}

TEST(qmf3_sizing, square_keeps_the_target_size_and_each_side_gets_four_segments)
{
    qmf3_test_input in;
    add_outline(in, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    prepared r(in, 2.0);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.run(), 0);
    qmf3_subregion* s = r.ring(0);
    expect_divided_evenly(s);
    // ne = 10 / 2 = 5 elements per side; the count is the even one below 5 - eps: 4 of 2.5.
    ASSERT_EQ(s->numberofvertices, 16);
    for (qmf3_vertex* v : ring_of(s)) {
        EXPECT_NEAR(v->point->point->size, 2.0, 1e-12);
        EXPECT_NEAR(qmf3_dist2d(v->point, v->next->point), 2.5, 1e-9);
        EXPECT_EQ(v->marker, qmf3_marker_divided);
    }
    EXPECT_EQ(r.mesher.polygons[0].pairlists, nullptr);
}

TEST(qmf3_sizing, thin_rectangle_corners_take_half_the_width)
{
    qmf3_test_input in;
    add_outline(in, {{0, 0}, {10, 0}, {10, 1}, {0, 1}});
    prepared r(in, 2.0);
    ASSERT_EQ(r.status, 0);
    qmf3_meshsize_init(r.mesher);
    qmf3_meshsize_parse_angles(r.mesher);
    qmf3_meshsize_parse_polygons(r.mesher);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 1.0}, {0.0, 1.0}})
        EXPECT_NEAR(vertex_at(r.ring(0), x, y)->size, 0.5, 1e-12);
    qmf3_meshsize_free(r.mesher);

    prepared whole(in, 2.0);
    ASSERT_EQ(whole.run(), 0);
    expect_divided_evenly(whole.ring(0));
    for (qmf3_vertex* v : ring_of(whole.ring(0)))
        EXPECT_LE(v->point->point->size, 2.0 + 1e-12);
}

// Corner at the origin between the edge to (10, 0) and a short edge of length 1 at angle degrees.
struct sharp_case {
    double degrees;
    bool sharp;
};

TEST(qmf3_sizing, sharp_corner_limits_its_short_edge_to_half_its_height)
{
    for (sharp_case c : {sharp_case{30.0, true}, {45.0, true}, {46.0, false}}) {
        SCOPED_TRACE(c.degrees);
        double a = c.degrees * pi / 180.0;
        qmf3_test_input in;
        add_outline(in, {{0, 0}, {10, 0}, {10, 5}, {std::cos(a), std::sin(a)}});
        prepared r(in, 2.0);
        ASSERT_EQ(r.status, 0);
        qmf3_meshsize_init(r.mesher);
        qmf3_meshsize_parse_angles(r.mesher);
        qmf3_vertex* corner = vertex_at(r.ring(0), 0, 0);
        qmf3_vertex* tip = corner->prev;  // the short edge runs tip -> corner
        double l = c.sharp ? std::sin(a) / 2.0 : 2.0;
        EXPECT_NEAR(tip->edgesize, c.sharp ? l : -1.0, 1e-12);
        EXPECT_NEAR(tip->point->point->size, l, 1e-12);
        EXPECT_NEAR(corner->point->point->size, l, 1e-12);
        EXPECT_NEAR(corner->size, l, 1e-12);
        EXPECT_EQ(corner->edgesize, -1.0);
    }
}

TEST(qmf3_sizing, vertex_facing_an_edge_sizes_itself_and_marks_the_foot)
{
    // P = (10, 2) points down at the long edge y = 0 from 2 away; its neighbours are far.
    qmf3_test_input in;
    add_outline(in, {{0, 0}, {20, 0}, {20, 10}, {10, 2}, {0, 10}});
    prepared r(in, 5.0);
    ASSERT_EQ(r.status, 0);
    qmf3_meshsize_init(r.mesher);
    qmf3_meshsize_parse_angles(r.mesher);
    qmf3_meshsize_parse_polygons(r.mesher);
    EXPECT_NEAR(vertex_at(r.ring(0), 10, 2)->size, 1.0, 1e-12);  // half the distance 2
    qmf3_vertex* foot = vertex_at(r.ring(0), 10, 0);
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->type, qmf3_vertex_added_by_sizing);
    EXPECT_NEAR(foot->size, 1.0, 1e-12);
    EXPECT_EQ(foot->prev, vertex_at(r.ring(0), 0, 0));
    qmf3_meshsize_free(r.mesher);

    prepared whole(in, 5.0);
    ASSERT_EQ(whole.run(), 0);
    expect_divided_evenly(whole.ring(0));
}

TEST(qmf3_sizing, growth_along_an_edge_is_bounded_by_the_gradient)
{
    qmf3_test_input in;
    add_outline(in, {{0, 0}, {10, 0}, {10, 30}, {0, 30}});
    prepared r(in, 5.0);
    ASSERT_EQ(r.status, 0);
    qmf3_meshsize_init(r.mesher);
    qmf3_vertex* a = vertex_at(r.ring(0), 0, 0);
    qmf3_vertex* b = a->next;
    a->size = 0.5;
    b->size = 5.0;
    EXPECT_EQ(qmf3_meshsize_update_edge(r.mesher, a), b);
    EXPECT_NEAR(b->size, 0.5 + 10.0 / 6.0, 1e-12);  // c = (1.2 - 1) / 1.2 = 1/6
    EXPECT_NEAR(a->size, 0.5, 1e-12);

    // Equal small ends: one carrier where the growth from both ends meets, K = (X + Y + cL) / 2.
    b->size = 0.5;
    EXPECT_EQ(qmf3_meshsize_update_edge(r.mesher, a), a);
    ASSERT_EQ(a->next->type, qmf3_vertex_added_by_sizing);
    EXPECT_NEAR(a->next->size, (1.0 + 10.0 / 6.0) / 2.0, 1e-12);
    EXPECT_NEAR(qmf3_dist2d(a->point, a->next->point), 5.0, 1e-9);
    EXPECT_NEAR(a->next->point->point->x, 5.0, 1e-9);
}

TEST(qmf3_sizing, l_shape_has_one_reflex_corner_and_divides_evenly)
{
    qmf3_test_input in;
    add_outline(in, {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    prepared r(in, 3.0);
    ASSERT_EQ(r.status, 0);
    for (qmf3_vertex* v : ring_of(r.ring(0))) {
        bool reflex = std::fabs(v->point->point->x - 10) < 1e-9 && std::fabs(v->point->point->y - 10) < 1e-9;
        EXPECT_NEAR(v->angle, reflex ? 1.5 * pi : 0.5 * pi, 1e-12);
    }
    EXPECT_EQ(r.ring(0)->convex, 0);
    ASSERT_EQ(r.run(), 0);
    expect_divided_evenly(r.ring(0));
    for (qmf3_vertex* v : ring_of(r.ring(0)))
        EXPECT_LE(v->point->point->size, 3.0 + 1e-12);
}

TEST(qmf3_sizing, square_with_a_hole_divides_the_bridge_on_both_sides_alike)
{
    qmf3_test_input in;
    std::vector<int> edges;
    int a = in.point(0, 0), b = in.point(20, 0), c = in.point(20, 20), d = in.point(0, 20);
    for (int e : in.loop({a, b, c, d}))
        edges.push_back(e);
    int h1 = in.point(8, 8), h2 = in.point(8, 12), h3 = in.point(12, 12), h4 = in.point(12, 8);
    for (int e : in.loop({h1, h2, h3, h4}))
        edges.push_back(e);
    in.polygon(edges);
    prepared r(in, 2.0);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.run(), 0);
    qmf3_subregion* s = r.ring(0);
    ASSERT_EQ(qmf3_check_subregion(s), 1);
    int linked_nodes = 0;
    for (qmf3_vertex* v : ring_of(s)) {
        EXPECT_EQ(v->type & qmf3_vertex_added_by_sizing, 0);
        if (v->type == qmf3_vertex_division_node && v->link) {
            ++linked_nodes;
            EXPECT_EQ(v->link->link, v);
            EXPECT_EQ(v->link->point, v->point);  // both sides of the bridge on one node
        }
    }
    EXPECT_EQ(linked_nodes % 2, 0);
    EXPECT_EQ(s->numberofvertices % 2, 0);
}

TEST(qmf3_sizing, assorted_outlines_end_with_even_divisions)
{
    using outline = std::initializer_list<std::pair<double, double>>;
    const outline shapes[] = {
        {{0, 0}, {10, 0}, {3, 2}},                                          // two sharp corners
        {{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 3}, {10, 3}, {10, 10}, {0, 10}},  // U, narrow bottom
        {{0, 0}, {12, 0}, {12, 1}, {1, 1}, {1, 12}, {0, 12}},                // thin L
        {{0, 0}, {8, 0}, {9, 6}, {4, 9}, {-1, 6}},                           // pentagon
    };
    for (const outline& shape : shapes) {
        qmf3_test_input in;
        add_outline(in, shape);
        prepared r(in, 1.5);
        ASSERT_EQ(r.status, 0);
        ASSERT_EQ(r.run(), 0);
        expect_divided_evenly(r.ring(0));
        for (qmf3_vertex* v : ring_of(r.ring(0)))
            EXPECT_LE(v->point->point->size, 1.5 + 1e-12);
    }
}

TEST(qmf3_sizing, square_with_two_holes_divides_evenly)
{
    qmf3_test_input in;
    std::vector<int> edges;
    auto loop = [&](std::initializer_list<std::pair<double, double>> corners) {
        std::vector<int> p;
        for (auto [x, y] : corners)
            p.push_back(in.point(x, y));
        for (size_t i = 0; i < p.size(); ++i)
            edges.push_back(in.edge(p[i], p[(i + 1) % p.size()]));
    };
    loop({{0, 0}, {30, 0}, {30, 20}, {0, 20}});
    loop({{5, 5}, {5, 15}, {10, 15}, {10, 5}});
    loop({{18, 8}, {18, 12}, {25, 12}, {25, 8}});
    in.polygon(edges);
    prepared r(in, 2.0);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.run(), 0);
    ASSERT_EQ(qmf3_check_subregion(r.ring(0)), 1);
    EXPECT_EQ(r.ring(0)->numberofvertices % 2, 0);
    for (qmf3_vertex* v : ring_of(r.ring(0)))
        EXPECT_EQ(v->type & qmf3_vertex_added_by_sizing, 0);
}

int polls = 0;
int cancel_on_third_poll() { return ++polls >= 3 ? 1 : 0; }

TEST(qmf3_sizing, cancel_while_sizing_vertices_frees_the_pair_lists)
{
    qmf3_test_input in;
    add_outline(in, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    prepared r(in, 2.0);
    ASSERT_EQ(r.status, 0);
    polls = 0;
    // The stage's start is the first poll; the first two sized vertices are the next two.
    mesher_progress()->mesher_progress_stages(&r.param, 0, 100, nullptr, cancel_on_third_poll);
    int32_t status = r.run();
    mesher_progress()->finish();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(polls, 3);
    EXPECT_EQ(r.mesher.polygons[0].pairlists, nullptr);
    EXPECT_EQ(r.mesher.polygons[0].npairlists, 0);
}

}  // namespace
