#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mesh/qmf3_input.h"
#include "mesh/qmf3_stages.h"
#include "mesh/qmf3_subregions.h"
#include "mesh/quad_mesher_log.h"
#include "test_qmf3_fixtures.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// Runs parsing and the ring stages on an input; the context is freed at the end of the test.
struct ringed : qmf3_staged_run {
    explicit ringed(qmf3_test_input& in, double meshsize = 1.0, bool merge = true)
        : qmf3_staged_run(in, meshsize, 1.5, merge ? qmf3_stage::merged : qmf3_stage::rings)
    {
    }
};

// Shoelace over the ring in global x, y: the bridge is run both ways and adds nothing.
double ring_area(const qmf3_subregion* s)
{
    double sum = 0.0;
    for (qmf3_vertex* v : ring_of(s)) {
        const qmf3_point* a = v->point->point;
        const qmf3_point* b = v->next->point->point;
        sum += a->x * b->y - b->x * a->y;
    }
    return sum / 2.0;
}

int visits(const qmf3_subregion* s, double x, double y)
{
    int n = 0;
    for (qmf3_vertex* v : ring_of(s))
        if (std::fabs(v->point->point->x - x) < 1e-9 && std::fabs(v->point->point->y - y) < 1e-9)
            ++n;
    return n;
}

int common_entries(const qmf3_mesher& mesher)
{
    int n = 0;
    for (const qmf3_edge* e = mesher.commonedges; e; e = e->next)
        ++n;
    return n;
}

// A slab [0, 10] x [0, 10]; the hole corners are listed clockwise so that the slab lies left.
void square_slab(qmf3_test_input& in, std::vector<int>& edges)
{
    int a = in.point(0, 0), b = in.point(10, 0), c = in.point(10, 10), d = in.point(0, 10);
    for (int e : in.loop({a, b, c, d}))
        edges.push_back(e);
}

void add_hole(qmf3_test_input& in, std::vector<int>& edges, double x0, double y0, double x1, double y1)
{
    int a = in.point(x0, y0), b = in.point(x0, y1), c = in.point(x1, y1), d = in.point(x1, y0);
    for (int e : in.loop({a, b, c, d}))
        edges.push_back(e);
}

TEST(qmf3_subregions, plain_square_becomes_a_counter_clockwise_ring_on_its_edges)
{
    qmf3_test_input in;
    std::vector<int> edges;
    square_slab(in, edges);
    in.polygon(edges);
    ringed r(in);
    ASSERT_EQ(r.status, 0);
    qmf3_subregion* s = r.ring(0);
    ASSERT_EQ(s->numberofvertices, 4);
    EXPECT_EQ(qmf3_check_subregion(s), 1);
    EXPECT_NEAR(ring_area(s), 100.0, 1e-9);
    for (qmf3_vertex* v : ring_of(s)) {
        const quadmesher_edge& e = in.edges[v->ownerid];
        EXPECT_EQ(e.first_point, v->point->point->pointid);  // each vertex starts its own edge
        EXPECT_EQ(e.second_point, v->next->point->point->pointid);
    }
    EXPECT_EQ(r.mesher.commonedges, nullptr);

    qmf3_assign_edge_sizes(r.mesher, in.record());
    qmf3_compute_angles(r.mesher);
    for (qmf3_vertex* v : ring_of(s)) {
        EXPECT_NEAR(v->angle, pi / 2.0, 1e-12);
        EXPECT_EQ(v->edgesize, -1.0);
    }
    EXPECT_EQ(s->convex, 1);
}

TEST(qmf3_subregions, hole_is_bridged_to_a_new_vertex_at_the_foot_on_the_outline)
{
    qmf3_test_input in;
    std::vector<int> edges;
    square_slab(in, edges);
    add_hole(in, edges, 4, 4, 6, 6);
    in.polygon(edges);
    ringed r(in);
    ASSERT_EQ(r.status, 0);
    qmf3_subregion* s = r.ring(0);
    // 4 outline corners + the foot + 4 hole corners + the copies of the two bridge ends.
    EXPECT_EQ(s->numberofvertices, 11);
    EXPECT_EQ(qmf3_check_subregion(s), 1);
    EXPECT_NEAR(ring_area(s), 100.0 - 4.0, 1e-9);
    int inserted = 0, bridge_edges = 0;
    for (qmf3_vertex* v : ring_of(s)) {
        if (v->type == qmf3_vertex_inserted_on_edge) {
            ++inserted;
            EXPECT_EQ(v->point->point->inputid, -1);
            // the foot lies 4 from the hole corner, on an outline edge 4 from its nearer corner
            double x = v->point->point->x, y = v->point->point->y;
            bool on_outline = std::fabs(x) < 1e-9 || std::fabs(y) < 1e-9 || std::fabs(x - 10) < 1e-9 ||
                              std::fabs(y - 10) < 1e-9;
            EXPECT_TRUE(on_outline);
            EXPECT_EQ(visits(s, x, y), 2);
        }
        if (v->ownerid == -1)
            ++bridge_edges;
    }
    EXPECT_EQ(inserted, 2);  // the foot and its copy at the far end of the bridge
    EXPECT_EQ(bridge_edges, 2);
}

TEST(qmf3_subregions, hole_close_to_an_outline_corner_connects_at_that_corner)
{
    qmf3_test_input in;
    std::vector<int> edges;
    square_slab(in, edges);
    add_hole(in, edges, 0.5, 2, 1.5, 3);  // corner (0.5, 2): foot (0, 2) is 2 from (0, 0) and 8 from (0, 10)
    in.polygon(edges);
    ringed r(in, 10.0);
    ASSERT_EQ(r.status, 0);
    qmf3_subregion* s = r.ring(0);
    EXPECT_EQ(qmf3_check_subregion(s), 1);
    EXPECT_NEAR(ring_area(s), 100.0 - 1.0, 1e-9);
    // the gap 0.5 is too small to move the bridge 2 along the edge: a new vertex is put at (0, 2)
    EXPECT_EQ(s->numberofvertices, 11);
    EXPECT_EQ(visits(s, 0, 2), 2);
}

TEST(qmf3_subregions, two_holes_are_joined_and_the_areas_add_up)
{
    qmf3_test_input in;
    std::vector<int> edges;
    square_slab(in, edges);
    add_hole(in, edges, 1, 1, 3, 3);
    add_hole(in, edges, 6, 6, 8, 7);
    in.polygon(edges);
    ringed r(in);
    ASSERT_EQ(r.status, 0);
    qmf3_subregion* s = r.ring(0);
    EXPECT_EQ(qmf3_check_subregion(s), 1);
    EXPECT_NEAR(ring_area(s), 100.0 - 4.0 - 2.0, 1e-9);
    for (qmf3_vertex* v : ring_of(s))
        EXPECT_EQ(v->owner, s);
}

TEST(qmf3_subregions, isolated_point_is_joined_like_a_hole)
{
    qmf3_test_input in;
    std::vector<int> edges;
    square_slab(in, edges);
    int inside = in.point(5, 1);
    edges.push_back(in.edge(inside, inside));  // a one-point boundary
    in.polygon(edges);
    ringed r(in);
    ASSERT_EQ(r.status, 0);
    qmf3_subregion* s = r.ring(0);
    EXPECT_EQ(qmf3_check_subregion(s), 1);
    EXPECT_EQ(visits(s, 5, 1), 1);
    EXPECT_NEAR(ring_area(s), 100.0, 1e-9);
    EXPECT_EQ(s->numberofvertices, 7);  // 4 corners, the foot (5, 0) twice, the point
    EXPECT_EQ(visits(s, 5, 0), 2);
}

TEST(qmf3_subregions, inner_line_keeps_both_of_its_sides_in_the_ring)
{
    qmf3_test_input in;
    std::vector<int> edges;
    square_slab(in, edges);
    int end = in.point(5, 5);
    edges.push_back(in.edge(0, end));
    in.polygon(edges);
    in.entries[0].back().kind = 3;
    ringed r(in);
    ASSERT_EQ(r.status, 0);
    qmf3_subregion* s = r.ring(0);
    EXPECT_EQ(qmf3_check_subregion(s), 1);
    EXPECT_EQ(s->numberofvertices, 6);
    EXPECT_EQ(visits(s, 0, 0), 2);
    EXPECT_EQ(visits(s, 5, 5), 1);
    EXPECT_NEAR(ring_area(s), 100.0, 1e-9);
}

TEST(qmf3_subregions, outline_touching_itself_is_one_ring_through_the_joint_twice)
{
    // two triangles meeting at (5, 5): the joint is kept as a connection vertex
    qmf3_test_input in;
    two_triangles_at_a_joint(in);
    ringed r(in);
    ASSERT_EQ(r.status, 0);
    qmf3_subregion* s = r.ring(0);
    EXPECT_EQ(qmf3_check_subregion(s), 1);
    EXPECT_EQ(s->numberofvertices, 6);
    EXPECT_EQ(visits(s, 5, 5), 2);
    EXPECT_NEAR(ring_area(s), 25.0 + 25.0, 1e-9);
    ASSERT_NE(r.mesher.polygons[0].stickvertexlist, nullptr);
    EXPECT_EQ(r.mesher.polygons[0].stickvertexlist->type, qmf3_vertex_connection);
}

// Slab A [0, 10] x [0, 10] and slab B [0, 10] x [-5, 0] share the edge (0, 0)-(10, 0).
struct two_slabs {
    qmf3_test_input in;
    int shared = -1;
    explicit two_slabs(bool hole)
    {
        int a = in.point(0, 0), b = in.point(10, 0), c = in.point(10, 10), d = in.point(0, 10);
        int e = in.point(10, -5), f = in.point(0, -5);
        std::vector<int> slab_a = in.loop({a, b, c, d});
        shared = slab_a[0];
        if (hole)
            add_hole(in, slab_a, 4, 1, 6, 3);
        in.polygon(slab_a);
        std::vector<int> slab_b{in.edge(a, f), in.edge(f, e), in.edge(e, b), shared};
        in.polygon(slab_b);
        in.entries[1][3].kind = entry_second_to_first;
    }
};

TEST(qmf3_subregions, shared_edge_gives_one_twin_ring_of_two_entries)
{
    two_slabs t(false);
    ringed r(t.in);
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(common_entries(r.mesher), 2);
    qmf3_edge* first = r.mesher.commonedges;
    qmf3_edge* second = first->next;
    EXPECT_EQ(first->twin, second);
    EXPECT_EQ(second->twin, first);
    EXPECT_NE(first->v1->owner->polygon, second->v1->owner->polygon);
    for (qmf3_edge* e : {first, second}) {
        EXPECT_EQ(e->ownerid, t.shared);
        EXPECT_EQ(e->v1->comedge, e);
        EXPECT_EQ(e->v1->next, e->v2);
    }
    EXPECT_NEAR(ring_area(r.ring(1)), 50.0, 1e-9);
}

TEST(qmf3_subregions, bridge_vertex_on_a_shared_edge_is_put_on_the_other_slab_too)
{
    two_slabs t(true);
    ringed r(t.in);
    ASSERT_EQ(r.status, 0);
    qmf3_subregion* a = r.ring(0);
    qmf3_subregion* b = r.ring(1);
    EXPECT_EQ(qmf3_check_subregion(a), 1);
    EXPECT_EQ(qmf3_check_subregion(b), 1);
    EXPECT_EQ(qmf3_common_edges_check(r.mesher), 1);
    EXPECT_NEAR(ring_area(a), 100.0 - 4.0, 1e-9);
    EXPECT_NEAR(ring_area(b), 50.0, 1e-9);
    // the hole corners (4, 1) and (6, 1) are 1 above the shared edge: the foot of the one chosen
    // is new in both slabs
    double x = visits(a, 4, 0) ? 4.0 : 6.0;
    EXPECT_EQ(visits(a, x, 0), 2);
    ASSERT_EQ(b->numberofvertices, 5);
    EXPECT_EQ(visits(b, x, 0), 1);
    for (qmf3_vertex* v : ring_of(b)) {
        if (v->type == qmf3_vertex_inserted_on_edge) {
            EXPECT_EQ(v->ownerid, t.shared);
        }
    }
}

// Slab A has a spike from its bottom edge up to (5, 3) and a hole [4, 6] x [4, 6] that slab B
// fills. The spike's tip is nearest to the middle of the hole's bottom edge, which B shares.
TEST(qmf3_subregions, bridge_foot_on_a_filled_hole_is_put_on_the_filling_slab_too)
{
    qmf3_test_input in;
    int p0 = in.point(0, 0), p1 = in.point(4.9, 0), tip = in.point(5, 3), p2 = in.point(5.1, 0);
    int p3 = in.point(10, 0), p4 = in.point(10, 10), p5 = in.point(0, 10);
    std::vector<int> slab_a = in.loop({p0, p1, tip, p2, p3, p4, p5});
    size_t outline_edges = slab_a.size();
    add_hole(in, slab_a, 4, 4, 6, 6);
    in.polygon(slab_a);
    std::vector<int> slab_b(slab_a.begin() + static_cast<long>(outline_edges), slab_a.end());
    in.polygon(slab_b);
    for (auto& entry : in.entries[1])
        entry.kind = entry_second_to_first;
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    ringed r(in, 1.0, false);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(common_entries(r.mesher), 8);
    mesher_log_stream = log;
    mesher_log_level = 3;
    try {
        qmf3_merge_subregions(r.mesher);
    } catch (int s) {
        r.status = s;
    }
    mesher_log_level = 0;
    mesher_log_stream = nullptr;
    ASSERT_EQ(r.status, 0);
    qmf3_subregion* a = r.ring(0);
    qmf3_subregion* b = r.ring(1);
    EXPECT_EQ(qmf3_check_subregion(a), 1);
    EXPECT_EQ(qmf3_check_subregion(b), 1);
    EXPECT_EQ(qmf3_common_edges_check(r.mesher), 1);
    EXPECT_NEAR(ring_area(a), 100.0 - 0.3 - 4.0, 1e-9);  // the spike's notch is 0.2 x 3 / 2
    EXPECT_NEAR(ring_area(b), 4.0, 1e-9);
    EXPECT_EQ(visits(a, 5, 4), 2);
    EXPECT_EQ(visits(a, 5, 3), 2);
    EXPECT_EQ(b->numberofvertices, 5);
    EXPECT_EQ(visits(b, 5, 4), 1);

    std::rewind(log);
    char text[4096] = {};
    size_t read = std::fread(text, 1, sizeof text - 1, log);
    std::fclose(log);
    ASSERT_GT(read, 0u);
    EXPECT_NE(std::string(text).find("Start 'qmf3_merge_subregions()' routine."), std::string::npos);
}

TEST(qmf3_subregions, local_feature_size_of_a_corner_is_its_shorter_edge)
{
    qmf3_test_ring ring({{0, 0}, {4, 0}, {4, 1}, {0, 1}});
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(qmf3_vertex_lfs(ring.at(i), nullptr), 1.0, 1e-12) << i;
}

TEST(qmf3_subregions, mindist_finds_the_foot_inside_an_outer_edge)
{
    qmf3_test_ring outer({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    qmf3_test_ring hole({{4, 3}, {4, 5}, {6, 5}, {6, 3}});
    qmf3_close_subregions c{};
    c.outer = &outer.subregion;
    c.inner = &hole.subregion;
    c.dist = 100.0;
    qmf3_two_subreg_mindist(c, nullptr, nullptr);
    EXPECT_NEAR(c.dist, 3.0, 1e-12);
    EXPECT_EQ(c.ov1, outer.at(0));
    EXPECT_EQ(c.ov2, outer.at(1));
    EXPECT_EQ(c.cv2, nullptr);
}

}  // namespace
