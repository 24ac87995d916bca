#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <functional>
#include <vector>

#include "mesh/qmf3_edge_division.h"
#include "mesh/qmf3_geometry.h"
#include "mesh/qmf3_input.h"
#include "mesh/qmf3_sizing.h"
#include "mesh/qmf3_stages.h"
#include "mesh/quad_mesher_log.h"
#include "test_qmf3_fixtures.h"

namespace {

// Parses an input and builds its rings, edge sizes and angles.
struct prepared : qmf3_staged_run {
    prepared(qmf3_test_input& in, double meshsize) : qmf3_staged_run(in, meshsize, 1.2, qmf3_stage::angles) {}
};

int32_t status_of(const std::function<void()>& call)
{
    try {
        call();
    } catch (int s) {
        return s;
    }
    return 0;
}

struct estimate_case {
    double length, h1, h2;
    int32_t checkparity;
    double ne;
    int32_t n;
};

TEST(qmf3_edge_division, estimate_integrates_one_over_size_and_fixes_the_parity)
{
    const estimate_case cases[] = {
        {10.0, 1.0, 1.0, 1, 10.0, 10},  // d = floor(10 - eps) = 9, made even
        {10.0, 1.0, 1.0, 0, 10.0, 9},
        {10.0, 1.0, 3.0, 1, 10.0 * std::log(3.0) / 2.0, 6},  // L ln(h2/h1) / (h2 - h1)
        {1.0, 2.0, 2.0, 1, 0.5, 2},                           // never fewer than two when even
        {1.0, 2.0, 2.0, 0, 0.5, 1},
    };
    for (const estimate_case& c : cases) {
        SCOPED_TRACE(c.h2 + c.checkparity + c.length);
        qmf3_test_input in;
        add_rectangle(in, 0, 0, c.length, 10.0);
        prepared r(in, 5.0);
        ASSERT_EQ(r.status, 0);
        qmf3_vertex* a = vertex_at(r.ring(0), 0, 0);
        a->point->point->size = c.h1;
        a->next->point->point->size = c.h2;
        double ne = 0.0;
        int32_t n = 0;
        qmf3_estimate_divided_edge(a, a->next, c.checkparity, &ne, &n);
        EXPECT_NEAR(ne, c.ne, 1e-12);
        EXPECT_EQ(n, c.n);
    }
}

TEST(qmf3_edge_division, nodes_follow_a_linearly_growing_size)
{
    qmf3_test_input in;
    add_rectangle(in, 0, 0, 10.0, 10.0);
    prepared r(in, 5.0);
    ASSERT_EQ(r.status, 0);
    qmf3_vertex* a = vertex_at(r.ring(0), 0, 0);
    qmf3_vertex* b = a->next;
    a->point->point->size = 1.0;
    b->point->point->size = 3.0;
    EXPECT_EQ(qmf3_divide_edge(r.mesher, a, b, 1, -1), 6);
    EXPECT_EQ(r.ring(0)->numberofvertices, 4 + 5);
    EXPECT_EQ(a->marker, qmf3_marker_divided);
    // h(x) = 1 + x/5, and the integral of 1/h, 5 ln h, is the same between nodes: h_k = 3^(k/6).
    qmf3_vertex* v = a->next;
    for (int k = 1; k <= 5; ++k, v = v->next) {
        double h = std::pow(3.0, k / 6.0);
        EXPECT_EQ(v->type, qmf3_vertex_division_node);
        EXPECT_EQ(v->marker, qmf3_marker_divided);
        EXPECT_EQ(v->point->point->tag, -1);
        EXPECT_NEAR(v->point->point->x, 5.0 * (h - 1.0), 1e-9);
        EXPECT_NEAR(v->point->point->y, 0.0, 1e-9);
        EXPECT_NEAR(v->point->point->size, h, 1e-9);
    }
    EXPECT_EQ(v, b);
}

TEST(qmf3_edge_division, uniform_edge_with_odd_parity_gets_nine_equal_segments)
{
    qmf3_test_input in;
    add_rectangle(in, 0, 0, 10.0, 10.0);
    prepared r(in, 5.0);
    ASSERT_EQ(r.status, 0);
    qmf3_vertex* a = vertex_at(r.ring(0), 0, 0);
    qmf3_vertex* b = a->next;
    a->point->point->size = 1.0;
    b->point->point->size = 1.0;
    EXPECT_EQ(qmf3_divide_edge(r.mesher, a, b, 0, 7), 9);
    int k = 1;
    for (qmf3_vertex* v = a->next; v != b; v = v->next, ++k) {
        EXPECT_NEAR(v->point->point->x, k * 10.0 / 9.0, 1e-9);
        EXPECT_EQ(v->point->point->tag, 7);
    }
    EXPECT_EQ(k, 9);
}

TEST(qmf3_edge_division, carriers_are_added_where_growth_from_both_ends_meets_and_removed_when_needless)
{
    qmf3_test_input in;
    add_rectangle(in, 0, 0, 10.0, 10.0);
    prepared r(in, 5.0);
    ASSERT_EQ(r.status, 0);
    qmf3_vertex* a = vertex_at(r.ring(0), 0, 0);
    qmf3_vertex* b = a->next;
    a->point->point->size = 0.5;
    b->point->point->size = 0.5;
    qmf3_check_additional_vertices(r.mesher, a, b, 1, 2);
    // K = (0.5 + 0.5 + 10/6) / 2 at s1 = (K - 0.5) / (1/6) = 5 from a.
    ASSERT_EQ(a->next->next, b);
    qmf3_vertex* k = a->next;
    EXPECT_EQ(k->type, qmf3_vertex_added_by_sizing);
    EXPECT_NEAR(k->point->point->size, (1.0 + 10.0 / 6.0) / 2.0, 1e-12);
    EXPECT_NEAR(k->point->point->x, 5.0, 1e-9);
    EXPECT_EQ(r.ring(0)->numberofvertices, 5);

    // A carrier at the full size limits nothing and goes back to its pool.
    k->point->point->size = 5.0;
    int32_t live = r.mesher.pools[qmf3_pool_vertices].live_items;
    qmf3_check_additional_vertices(r.mesher, a, b, 0, 2);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(r.ring(0)->numberofvertices, 4);
    EXPECT_EQ(r.mesher.pools[qmf3_pool_vertices].live_items, live - 1);
}

TEST(qmf3_edge_division, shared_edge_is_synchronised_and_carries_the_same_nodes_in_both_polygons)
{
    qmf3_test_input in;
    int p0 = in.point(0, 0), p1 = in.point(10, 0), p2 = in.point(10, 10), p3 = in.point(0, 10);
    int p4 = in.point(20, 0), p5 = in.point(20, 10);
    in.points[p5].size = 0.5;
    int shared = in.edge(p1, p2);
    in.polygon({in.edge(p0, p1), shared, in.edge(p2, p3), in.edge(p3, p0)});
    in.polygon({in.edge(p1, p4), in.edge(p4, p5), in.edge(p5, p2), shared});
    in.entries[1][3].kind = entry_second_to_first;
    prepared r(in, 5.0);
    ASSERT_EQ(r.status, 0);
    ASSERT_NE(r.mesher.commonedges, nullptr);
    ASSERT_EQ(status_of([&] { qmf3_meshsize(r.mesher); }), 0);

    // The small size at (20, 10) reaches (10, 10) as 0.5 + 10/6 in the second polygon; the first
    // polygon takes it over and grows it on to (0, 10): 0.5 + 20/6.
    EXPECT_NEAR(vertex_at(r.ring(0), 0, 10)->size, 0.5 + 20.0 / 6.0, 1e-9);

    std::vector<qmf3_point*> left, right;
    for (qmf3_vertex* v = vertex_at(r.ring(0), 10, 0)->next; v->type == qmf3_vertex_division_node; v = v->next)
        left.push_back(v->point->point);
    for (qmf3_vertex* v = vertex_at(r.ring(1), 10, 10)->next; v->type == qmf3_vertex_division_node; v = v->next)
        right.push_back(v->point->point);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.size() % 2, 1u);  // an even number of segments
    ASSERT_EQ(left.size(), right.size());
    for (size_t k = 0; k < left.size(); ++k)
        EXPECT_EQ(left[k], right[right.size() - 1 - k]);  // one set of points, run the other way
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(qmf3_check_subregion(r.ring(p)), 1);
        for (qmf3_vertex* v : ring_of(r.ring(p)))
            EXPECT_EQ(v->type & qmf3_vertex_added_by_sizing, 0);
    }
}

TEST(qmf3_edge_division, mismatched_inputs_are_refused)
{
    qmf3_test_input in;
    add_rectangle(in, 0, 0, 10.0, 10.0);
    prepared r(in, 5.0);
    ASSERT_EQ(r.status, 0);
    qmf3_vertex* a = vertex_at(r.ring(0), 0, 0);
    qmf3_vertex* b = a->next;
    qmf3_vertex* c = b->next;
    qmf3_vertex *n1 = nullptr, *n2 = nullptr;
    EXPECT_EQ(status_of([&] { qmf3_meshsize_merge_edges(r.mesher, a, b, b, c); }), -10002);
    EXPECT_EQ(status_of([&] { qmf3_meshsize_common_edge(r.mesher, a, nullptr, &n1, &n2, 1); }), -10002);
    EXPECT_EQ(status_of([&] { qmf3_meshsize_common_edge(r.mesher, a, b, &n1, &n2, 1); }), -10002);
}

}  // namespace

// A lone point inside is joined to the outline by a slit P -> Q -> P'. Dividing P -> Q must place
// the same nodes on the way back, so the tip Q keeps its full turn of 2 pi between the two sides.
TEST(qmf3_edge_division, slit_to_a_lone_point_is_divided_on_both_sides_with_shared_nodes)
{
    qmf3_test_input in;
    int a = in.point(0, 0), b = in.point(10, 0), c = in.point(10, 10), d = in.point(0, 10);
    std::vector<int> edges = in.loop({a, b, c, d});
    int q = in.point(5, 2);
    edges.push_back(in.edge(q, q));
    in.polygon(edges);
    prepared r(in, 5.0);
    ASSERT_EQ(r.status, 0);
    qmf3_vertex* tip = vertex_at(r.ring(0), 5, 2);
    ASSERT_NE(tip, nullptr);
    qmf3_vertex* foot = tip->prev;  // inserted on the bottom edge at (5, 0)
    ASSERT_NEAR(foot->point->point->x, 5.0, 1e-9);
    ASSERT_NEAR(foot->point->point->y, 0.0, 1e-9);
    ASSERT_NE(foot->link, nullptr);
    EXPECT_EQ(foot->link->prev, tip);

    for (qmf3_vertex* v : {foot, tip})
        v->point->point->size = 0.5;
    // Length 2 with size 0.5: four segments, three nodes on each side.
    EXPECT_EQ(qmf3_divide_edge(r.mesher, foot, tip, 1, -1), 8);
    qmf3_vertex* out = foot->next;
    qmf3_vertex* back = foot->link->prev;
    for (int k = 1; k <= 3; ++k, out = out->next, back = back->prev) {
        EXPECT_NEAR(out->point->point->y, 0.5 * k, 1e-9);
        EXPECT_EQ(back->point, out->point) << "node " << k;
        EXPECT_EQ(out->link, back);
    }
    EXPECT_EQ(out, tip);
    EXPECT_EQ(back, tip);
    EXPECT_EQ(tip->next->point, tip->prev->point);
    EXPECT_DOUBLE_EQ(qmf3_angle(tip->point, tip->next->point, tip->prev->point), 2.0 * std::acos(-1.0));
}

// A vertex made during meshing may stand on a plane point without a 3D point; its log line
// shows -1 for the point instead of reading through a null pointer.
TEST(qmf3_edge_division, removal_log_of_a_vertex_without_a_3d_point_shows_minus_one)
{
    qmf3_test_ring ring({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}});
    qmf3_polygon polygon{};
    polygon.meshsize = 5.0;
    polygon.gradient = 1.2;
    ring.subregion.polygon = &polygon;
    for (int i = 0; i < 5; ++i)
        ring.at(i)->size = 1.0;
    ring.at(1)->type = qmf3_vertex_added_by_sizing;
    ring.at(1)->size = 5.0;  // the mesh size: a carrier that steers nothing

    std::FILE* file = std::tmpfile();
    mesher_log_stream = file;
    mesher_log_level = 3;
    qmf3_mesher mesher{};
    qmf3_check_additional_vertices(mesher, ring.at(0), ring.at(2), 0, 1);
    mesher_log_stream = nullptr;
    mesher_log_level = 0;

    EXPECT_EQ(ring.at(0)->next, ring.at(2));
    std::rewind(file);
    char text[2048] = {};
    size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    EXPECT_NE(std::string(text, n).find("\n Remove vertex: (1, 1, -1,"), std::string::npos) << text;
}
