// Polygon rings: turns, copies, short edges and self-intersection, on hand-drawn outlines.
#include <gtest/gtest.h>

#include <vector>

#include "core/warning_log.h"
#include "model/polygon_engine.h"
#include "units/unit_factors.h"

namespace {

polygon_record* ring(std::vector<double> xz)
{
    std::vector<double> xs, zs;
    for (size_t k = 0; k + 1 < xz.size(); k += 2)
        xs.push_back(xz[k]), zs.push_back(xz[k + 1]);
    polygon_record* p = new_polygon("test");
    set_polygon_ring(p, xs.data(), zs.data(), static_cast<int32_t>(xs.size()), "test");
    return p;
}

std::vector<double> points_of(const polygon_record* p)
{
    std::vector<double> out;
    const polygon_vertex* v = p->ring;
    do {
        out.push_back(v->x);
        out.push_back(v->z);
        v = v->next;
    } while (v != p->ring);
    return out;
}

class polygon_engine_test : public ::testing::Test {
protected:
    void SetUp() override { reset_unit_factors(); }
};

TEST_F(polygon_engine_test, turn_flags_tell_orientation_and_concavity)
{
    polygon_record* square = ring({0, 0, 10, 0, 10, 10, 0, 10});  // counter-clockwise
    EXPECT_EQ(polygon_turn_flags(square), 2);
    polygon_reverse(square);
    EXPECT_EQ(polygon_turn_flags(square), 1);
    polygon_record* l_shape = ring({0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2});
    EXPECT_EQ(polygon_turn_flags(l_shape), 3);
    free_polygon(square);
    free_polygon(l_shape);
}

TEST_F(polygon_engine_test, a_copy_owns_its_own_ring)
{
    polygon_record* original = ring({0, 0, 10, 0, 10, 10, 0, 10});
    polygon_record* copy = copy_polygon(original);
    EXPECT_EQ(points_of(copy), points_of(original));
    EXPECT_EQ(copy->max_x, 10.0);
    EXPECT_NE(copy->ring, original->ring);
    EXPECT_EQ(copy->forward, nullptr);
    free_polygon(copy);
    EXPECT_EQ(points_of(original), (std::vector<double>{0, 0, 10, 0, 10, 10, 0, 10}));
    free_polygon(original);
}

TEST_F(polygon_engine_test, short_edges_go_but_the_first_vertex_and_three_vertices_stay)
{
    const double tenth = 0.1 / length_unit_factor, side = 10 / length_unit_factor;
    // A vertex 0.1 in after the corner (side, 0): the corner, start of the short edge, goes.
    polygon_record* p = ring({0, 0, side, 0, side, tenth, side, side, 0, side});
    EXPECT_TRUE(remove_short_polygon_edges(p));
    EXPECT_EQ(points_of(p), (std::vector<double>{0, 0, side, tenth, side, side, 0, side}));
    free_polygon(p);
    // The same after the first vertex: the extra vertex goes and the first stays.
    p = ring({side, 0, side, tenth, side, side, 0, side, 0, 0});
    EXPECT_TRUE(remove_short_polygon_edges(p));
    EXPECT_EQ(points_of(p), (std::vector<double>{side, 0, side, side, 0, side, 0, 0}));
    free_polygon(p);
    // A tiny triangle stays a triangle.
    p = ring({0, 0, tenth, 0, 0, tenth});
    EXPECT_FALSE(remove_short_polygon_edges(p));
    EXPECT_EQ(polygon_vertex_count(p), 3);
    free_polygon(p);
}

TEST_F(polygon_engine_test, self_intersections_are_found_where_they_are)
{
    double x = -1, z = -1;
    polygon_record* bow_tie = ring({0, 0, 2, 2, 2, 0, 0, 2});
    EXPECT_EQ(polygon_self_intersects(bow_tie, &x, &z), 1);
    EXPECT_NEAR(x, 1.0, 1e-9);
    EXPECT_NEAR(z, 1.0, 1e-9);
    polygon_record* back = ring({0, 0, 4, 0, 4, 4, 4, 1});  // the last edge runs back down the third
    EXPECT_EQ(polygon_self_intersects(back, &x, &z), 1);
    polygon_record* convex = ring({0, 0, 4, 0, 5, 3, 2, 5, -1, 3});
    EXPECT_EQ(polygon_self_intersects(convex, &x, &z), 0);
    polygon_record* l_shape = ring({0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2});
    EXPECT_EQ(polygon_self_intersects(l_shape, &x, &z), 0);
    free_polygon(bow_tie);
    free_polygon(back);
    free_polygon(convex);
    free_polygon(l_shape);

    clear_all_warning_logs();
    EXPECT_EQ(polygon_self_intersects(nullptr, &x, &z), 1);
    EXPECT_EQ(current_warning_log().count, 1);
    clear_all_warning_logs();
}

TEST_F(polygon_engine_test, edge_intersections)
{
    struct {
        double e[8];
        int32_t hit;
        double x, z;
    } cases[] = {
        {{0, 0, 2, 2, 0, 2, 2, 0}, 1, 1, 1},
        {{1, -1, 1, 3, 0, 0, 4, 2}, 1, 1, 0.5},   // first vertical: z on the second at x = 1
        {{0, 0, 4, 2, 1, -1, 1, 3}, 1, 1, 0.5},   // second vertical
        {{0, 0, 4, 0, 1, 0, 3, 0}, 1, 1, 0},      // collinear: the second edge's start
        {{0, 0, 1, 0, 0, 1, 1, 1}, 0, 0, 0},      // parallel
        {{0, 0, 1, 1, 3, 0, 2, 1}, 0, 0, 0},      // lines meet beyond both
        {{0, 0, 0, 1, 1, 0, 1, 1}, 0, 0, 0},      // both vertical
    };
    for (const auto& c : cases) {
        const double* e = c.e;
        double x = -9, z = -9;
        EXPECT_EQ(edges_intersect(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], &x, &z), c.hit) << e[4] << "," << e[5];
        if (c.hit) {
            EXPECT_NEAR(x, c.x, 1e-12);
            EXPECT_NEAR(z, c.z, 1e-12);
        }
    }
}

}  // namespace
