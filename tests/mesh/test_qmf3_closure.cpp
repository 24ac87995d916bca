#include <gtest/gtest.h>

#include <cmath>

#include "mesh/qmf3_stages.h"
#include "tests/mesh/test_qmf3_closure_fixture.h"

namespace {

constexpr double pi = 3.14159265358979323846;

std::vector<std::pair<double, double>> regular(int n, double r)
{
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < n; ++i)
        p.push_back({r * std::cos(2 * pi * i / n), r * std::sin(2 * pi * i / n)});
    return p;
}

// Regular polygon of n corners with a mid-node on every side.
std::vector<std::pair<double, double>> regular_with_mids(int n, double r)
{
    auto c = regular(n, r);
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < n; ++i) {
        p.push_back(c[i]);
        p.push_back({0.5 * (c[i].first + c[(i + 1) % n].first), 0.5 * (c[i].second + c[(i + 1) % n].second)});
    }
    return p;
}

std::set<int> odd(int n)
{
    std::set<int> s;
    for (int i = 1; i < n; i += 2)
        s.insert(i);
    return s;
}

struct dm_guard {
    int32_t saved = qmf3_double_meshsize;
    explicit dm_guard(int32_t on) { qmf3_double_meshsize = on; }
    ~dm_guard() { qmf3_double_meshsize = saved; }
};

// Area of a regular n-gon of circumradius r: n r^2 sin(2 pi / n) / 2.
double regular_area(int n, double r) { return 0.5 * n * r * r * std::sin(2 * pi / n); }

}  // namespace

TEST(qmf3_closure, hexagon_is_cut_in_two_when_its_diagonal_is_short)
{
    closure_fixture f;
    f.polygon.meshsize = 10.0;  // diagonal 2 < 1.7 * 10
    qmf3_six_node_closure(f.mesher, f.loop(regular(6, 1.0)));
    expect_quads(f, regular_area(6, 1.0), 2);
}

TEST(qmf3_closure, hexagon_gets_three_quads_around_its_centroid_when_meshsize_is_small)
{
    closure_fixture f;
    f.polygon.meshsize = 0.5;  // diagonal 2 >= 1.7 * 0.5
    qmf3_six_node_closure(f.mesher, f.loop(regular(6, 1.0)));
    expect_quads(f, regular_area(6, 1.0), 3);
    EXPECT_EQ(loops_at(f, 0.0, 0.0), 3);
}

TEST(qmf3_closure, six_node_templates_by_flat_corners)
{
    struct shape {
        const char* name;
        std::vector<std::pair<double, double>> nodes;
        double area;
        size_t quads;
    };
    const shape shapes[] = {
        // two flat corners opposite: a 2 x 1 rectangle with a node on each long side
        {"opposite", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}, 2.0, 2},
        // two flat corners side by side on the bottom of a 3 x 2 rectangle
        {"adjacent", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 2}, {0, 2}}, 6.0, 4},
        // flat corners two apart: bottom and right side of a 2 x 2 square
        {"two apart", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}}, 4.0, 3},
        // a triangle given by its corners and side midpoints
        {"alternate", {{0, 0}, {2, 0}, {4, 0}, {3, 2}, {2, 4}, {1, 2}}, 8.0, 3},
        // three flat nodes in a row along the base of a triangle
        {"consecutive", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 2}}, 4.0, 2},
        // a right triangle with two nodes on its base and one on its hypotenuse, opposite the first
        {"three with opposite", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1.5, 1}, {0, 2}}, 3.0, 4},
    };
    for (const shape& s : shapes) {
        SCOPED_TRACE(s.name);
        closure_fixture f;
        f.polygon.meshsize = 0.1;
        qmf3_six_node_closure(f.mesher, f.loop(s.nodes));
        expect_quads(f, s.area, s.quads);
    }
}

TEST(qmf3_closure, opposite_flat_nodes_are_joined)
{
    closure_fixture f;
    f.polygon.meshsize = 0.1;
    qmf3_six_node_closure(f.mesher, f.loop({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}));
    for (qmf3_subregion* s : f.loops())
        EXPECT_NEAR(loop_area(s), 1.0, 1e-12);
}

TEST(qmf3_closure, triangle_with_midpoints_gets_three_quads_around_its_centroid)
{
    closure_fixture f;
    f.polygon.meshsize = 0.1;
    qmf3_six_node_closure(f.mesher, f.loop({{0, 0}, {2, 0}, {4, 0}, {3, 2}, {2, 4}, {1, 2}}));
    // centroid of (0,0), (4,0), (2,4)
    EXPECT_EQ(loops_at(f, 2.0, 4.0 / 3.0), 3);
}

TEST(qmf3_closure, cut_refuses_a_node_of_another_loop)
{
    closure_fixture f;
    qmf3_subregion* a = f.loop(regular(6, 1.0));
    qmf3_subregion* b = f.loop(regular(4, 1.0));
    qmf3_subregion* t = closure_new_loop(f.mesher, a, 0);
    try {
        divide_subregion(f.mesher, a, t, a->first, b->first);
        FAIL() << "no refusal";
    } catch (int status) {
        EXPECT_EQ(status, -10002);
    }
}

TEST(qmf3_closure, cut_keeps_the_ring_through_a_and_hands_the_other_over)
{
    closure_fixture f;
    qmf3_subregion* s = f.loop(regular(6, 1.0));
    qmf3_vertex* a = s->first;
    qmf3_vertex* b = closure_step(a, 2);
    qmf3_subregion* t = closure_cut(f.mesher, a, b);
    EXPECT_EQ(s->numberofvertices, 6 - 3 + 2);  // three nodes from a to b
    EXPECT_EQ(t->numberofvertices, 3);
    EXPECT_EQ(t->first, b);
    EXPECT_EQ(a->ownerid, -1);
    EXPECT_EQ(b->ownerid, -1);
    EXPECT_EQ(a->link->point, a->point);
    EXPECT_EQ(a->link->owner, t);
    EXPECT_EQ(a->link->ownerid, 0);  // the copy keeps the edge a started
    EXPECT_EQ(qmf3_check_subregion(s), 1);
    EXPECT_EQ(qmf3_check_subregion(t), 1);
    qmf3_vertex* mid = qmf3_split_edge_midpoint(f.mesher, a);
    EXPECT_EQ(s->numberofvertices, 6);
    EXPECT_EQ(t->numberofvertices, 4);
    EXPECT_EQ(mid->type, 0x220);
    EXPECT_EQ(mid->link->owner, t);
    EXPECT_NEAR(mid->point->u, 0.5 * (a->point->u + b->point->u), 1e-15);
    EXPECT_EQ(qmf3_check_subregion(s), 1);
    EXPECT_EQ(qmf3_check_subregion(t), 1);
}

TEST(qmf3_closure, decomposition_of_a_triangle_gives_three_quads)
{
    dm_guard dm(1);
    closure_fixture f;
    f.loop({{0, 0}, {2, 0}, {4, 0}, {3, 2}, {2, 4}, {1, 2}}, odd(6));
    qmf3_decomposition_dm(f.mesher);
    expect_quads(f, 8.0, 3);
}

TEST(qmf3_closure, decomposition_of_a_quadrilateral_gives_four_or_six_quads)
{
    dm_guard dm(1);
    {
        closure_fixture f;
        f.loop({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, odd(8));
        qmf3_decomposition_dm(f.mesher);
        expect_quads(f, 4.0, 4);
        EXPECT_EQ(loops_at(f, 1.0, 1.0), 4);
    }
    {
        // corner at (2, 0.0875): the turn from (0,0) to (4,0) is 2 atan(0.0875 / 2) = 5 degrees, so
        // the interior angle there is 175 degrees, above pi - 0.17
        closure_fixture f;
        double h = 2.0 * std::tan(2.5 * pi / 180.0);
        f.loop({{0, 0}, {1, -h / 2}, {2, -h}, {3, -h / 2}, {4, 0}, {4, 1}, {4, 2}, {2, 2}, {0, 2}, {0, 1}},
               odd(10));
        // a ten-node loop is not the decomposition's: nothing changes
        qmf3_decomposition_dm(f.mesher);
        ASSERT_EQ(f.loops().size(), 1u);
    }
    {
        closure_fixture f;
        double h = 2.0 * std::tan(2.5 * pi / 180.0);
        // corners (0,0), (2,-h), (4,0), (4,2)... as a quadrilateral: (0,0), (2,-h), (4,0), (2,2)
        f.loop({{0, 0}, {1, -h / 2}, {2, -h}, {3, -h / 2}, {4, 0}, {3, 1}, {2, 2}, {1, 1}}, odd(8));
        double area = 2.0 * h + 4.0;  // two triangles of base 4: heights h and 2
        qmf3_decomposition_dm(f.mesher);
        expect_quads(f, area, 6);
    }
}

TEST(qmf3_closure, five_corner_loop_closes_with_the_decomposition)
{
    dm_guard dm(1);
    closure_fixture f;
    qmf3_subregion* s = f.loop(regular_with_mids(5, 1.0), odd(10));
    qmf3_five_node_closure_dm(f.mesher, s);
    qmf3_decomposition_dm(f.mesher);
    expect_quads(f, regular_area(5, 1.0), 7);
}

TEST(qmf3_closure, six_corner_loop_closes_with_the_decomposition)
{
    dm_guard dm(1);
    closure_fixture f;
    qmf3_subregion* s = f.loop(regular_with_mids(6, 1.0), odd(12));
    qmf3_six_node_closure_dm(f.mesher, s);
    qmf3_decomposition_dm(f.mesher);
    expect_quads(f, regular_area(6, 1.0), 8);
}

TEST(qmf3_closure, double_meshsize_templates_by_flat_corners)
{
    struct shape {
        const char* name;
        std::vector<std::pair<double, double>> corners;
        double area;
        bool inner = false;  // every side an inner edge (no input edge under it)
    };
    const shape shapes[] = {
        {"five, two flat side by side", {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {3, 3}}, 9.0},
        {"five, two flat apart", {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}}, 8.0},
        {"five, concave", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, 10.0},
        {"six, two flat side by side", {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {6, 2}, {0, 2}}, 12.0},
        {"six, two flat opposite", {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {2, 2}, {0, 2}}, 8.0},
        {"six, two flat apart", {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}}, 16.0},
        {"six, two flat apart, inner", {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}}, 16.0, true},
        {"six, three alternate", {{0, 0}, {2, 0}, {4, 0}, {3, 2}, {2, 4}, {1, 2}}, 8.0},
        {"six, three in a row", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 2}}, 4.0},
        {"six, three with opposite", {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {6, 4}, {2, 4}}, 20.0},
    };
    for (const shape& s : shapes) {
        SCOPED_TRACE(s.name);
        closure_fixture f;
        std::vector<std::pair<double, double>> nodes;
        int n = static_cast<int>(s.corners.size());
        for (int i = 0; i < n; ++i) {
            auto a = s.corners[i], b = s.corners[(i + 1) % n];
            nodes.push_back(a);
            nodes.push_back({0.5 * (a.first + b.first), 0.5 * (a.second + b.second)});
        }
        qmf3_subregion* loop = f.loop(nodes, odd(2 * n));
        qmf3_vertex* v = loop->first;
        for (int i = 0; s.inner && i < 2 * n; ++i, v = v->next)
            v->ownerid = -1;
        if (n == 5)
            qmf3_five_node_closure_dm(f.mesher, loop);
        else
            qmf3_six_node_closure_dm(f.mesher, loop);
        qmf3_decomposition_dm(f.mesher);
        std::vector<qmf3_subregion*> all = f.loops();
        expect_quads(f, s.area, all.size(), !s.inner);
    }
}
