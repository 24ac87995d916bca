// Overlap and differences of two plan polygons; areas and centroids are checked against the
// rectangles and L-shapes worked out by hand for each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>
#include <utility>

#include "model/polygon_boolean.h"
#include "model/polygon_engine.h"
#include "units/unit_factors.h"

namespace {

using corners = std::initializer_list<std::pair<double, double>>;

polygon_record* make_ring(corners points)
{
    polygon_record* p = new_polygon("test");
    polygon_vertex* last = nullptr;
    p->min_x = p->min_z = 1e300;
    p->max_x = p->max_z = -1e300;
    for (auto [x, z] : points) {
        polygon_vertex* v = new_polygon_vertex(x, z, "test");
        if (last) {
            last->next = v;
            v->previous = last;
        } else {
            p->ring = v;
        }
        last = v;
        p->min_x = std::min(p->min_x, x);
        p->max_x = std::max(p->max_x, x);
        p->min_z = std::min(p->min_z, z);
        p->max_z = std::max(p->max_z, z);
    }
    last->next = p->ring;
    p->ring->previous = last;
    return p;
}

// Clockwise (negative signed area) rectangle.
polygon_record* rect(double x0, double z0, double x1, double z1)
{
    return make_ring({{x0, z0}, {x0, z1}, {x1, z1}, {x1, z0}});
}

struct list_sums {
    int32_t polygons = 0;
    double area = 0.0;  // signed: clockwise rings count negative
    double cx = 0.0;
    double cz = 0.0;
};

list_sums sums(const polygon_record* head)
{
    list_sums s;
    double mx = 0.0, mz = 0.0;
    for (const polygon_record* p = head; p; p = p->forward) {
        ++s.polygons;
        const polygon_vertex* v = p->ring;
        do {
            const polygon_vertex* n = v->next;
            const double a = v->x * n->z - n->x * v->z;
            s.area += a / 2;
            mx += (v->x + n->x) * a / 6;
            mz += (v->z + n->z) * a / 6;
            v = n;
        } while (v != p->ring);
    }
    if (s.area != 0.0) {
        s.cx = mx / s.area;
        s.cz = mz / s.area;
    }
    return s;
}

class polygon_boolean_test : public ::testing::Test {
protected:
    void SetUp() override { reset_unit_factors(); }
    void TearDown() override
    {
        free_polygon(working_polygon_a);
        free_polygon(working_polygon_b);
        working_polygon_a = working_polygon_b = nullptr;
        free_polygon_list(boolean_result_1);
        free_polygon_list(boolean_result_2);
        free_polygon_list(boolean_result_3);
        boolean_result_1 = boolean_result_2 = boolean_result_3 = nullptr;
        free_polygon(inner_polygon_copy);
        inner_polygon_copy = nullptr;
    }
    int32_t run(polygon_record* a, polygon_record* b, int32_t mode)
    {
        working_polygon_a = a;
        working_polygon_b = b;
        return polygon_boolean(mode);
    }
};

TEST_F(polygon_boolean_test, overlapping_squares_give_overlap_and_both_l_shaped_differences)
{
    // A = [0,2]x[0,2], B = [1,3]x[1,3]: overlap [1,2]^2 (area 1, centroid (1.5,1.5)); each
    // difference is a 2x2 square less that corner: area 3, centroid by moments
    // (4*1 - 1*1.5)/3 = 5/6 for A - B and (4*2 - 1*1.5)/3 = 13/6 for B - A.
    ASSERT_EQ(run(rect(0, 0, 2, 2), rect(1, 1, 3, 3), 1), boolean_built);
    const list_sums overlap = sums(boolean_result_2);
    EXPECT_EQ(overlap.polygons, 1);
    EXPECT_NEAR(overlap.area, -1.0, 1e-12);
    EXPECT_NEAR(overlap.cx, 1.5, 1e-12);
    EXPECT_NEAR(overlap.cz, 1.5, 1e-12);
    const list_sums b_minus_a = sums(boolean_result_1);
    EXPECT_NEAR(b_minus_a.area, -3.0, 1e-12);
    EXPECT_NEAR(b_minus_a.cx, 13.0 / 6, 1e-12);
    EXPECT_NEAR(b_minus_a.cz, 13.0 / 6, 1e-12);
    const list_sums a_minus_b = sums(boolean_result_3);
    EXPECT_NEAR(a_minus_b.area, -3.0, 1e-12);
    EXPECT_NEAR(a_minus_b.cx, 5.0 / 6, 1e-12);
    EXPECT_EQ(polygon_vertex_count(boolean_result_1), 6);
    EXPECT_EQ(polygon_vertex_count(boolean_result_3), 6);
}

TEST_F(polygon_boolean_test, mode_selects_which_lists_are_built)
{
    ASSERT_EQ(run(rect(0, 0, 2, 2), rect(1, 1, 3, 3), 2), boolean_built);
    EXPECT_NE(boolean_result_2, nullptr);
    EXPECT_EQ(boolean_result_1, nullptr);
    EXPECT_EQ(boolean_result_3, nullptr);
    free_polygon_list(boolean_result_2);
    boolean_result_2 = nullptr;
    ASSERT_EQ(polygon_boolean(0), boolean_built);
    EXPECT_NEAR(sums(boolean_result_1).area, -3.0, 1e-12);
    EXPECT_EQ(boolean_result_2, nullptr);
}

struct code_case {
    const char* name;
    corners a;
    corners b;
    int32_t code;
    double overlap_area;  // of result 2 for 22013
};

TEST_F(polygon_boolean_test, cases_without_crossings_and_with_shared_edges)
{
    const code_case cases[] = {
        {"apart by a small gap", {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
         {{1.01, 0}, {1.01, 1}, {2, 1}, {2, 0}}, boolean_no_overlap, 0},
        {"far apart inside the boxes (L and square)", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}},
         {{2, 2}, {2, 3}, {3, 3}, {3, 2}}, boolean_no_overlap, 0},
        {"one whole edge shared from outside", {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
         {{1, 0}, {1, 1}, {2, 1}, {2, 0}}, boolean_no_overlap, 0},
        {"a stretch of an edge shared from outside", {{0, 0}, {0, 2}, {1, 2}, {1, 0}},
         {{1, 1}, {1, 3}, {2, 3}, {2, 1}}, boolean_no_overlap, 0},
        {"corners touching", {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
         {{1, 1}, {1, 2}, {2, 2}, {2, 1}}, boolean_no_overlap, 0},
        {"B strictly inside A", {{0, 0}, {0, 4}, {4, 4}, {4, 0}},
         {{1, 1}, {1, 2}, {2, 2}, {2, 1}}, boolean_b_inside_a, 0},
        {"A strictly inside B", {{1, 1}, {1, 2}, {2, 2}, {2, 1}},
         {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, boolean_a_inside_b, 0},
        {"A inside B along a stretch of an edge", {{0, 1}, {0, 2}, {1, 2}, {1, 1}},
         {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, boolean_a_inside_b, 0},
        {"B inside A along a stretch of an edge", {{0, 0}, {0, 4}, {4, 4}, {4, 0}},
         {{0, 1}, {0, 2}, {1, 2}, {1, 1}}, boolean_b_inside_a, 0},
        {"A inside B touching at a vertex", {{1, 1}, {0, 2}, {1, 3}, {2, 2}},
         {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, boolean_a_inside_b, 0},
        {"identical", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
         boolean_identical, 0},
        {"identical, starting at another corner", {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
         {{1, 1}, {1, 0}, {0, 0}, {0, 1}}, boolean_identical, 0},
        {"degenerate area", {{0, 0}, {0, 1}, {1e-9, 1}, {1e-9, 0}},
         {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, boolean_no_overlap, 0},
        // [0,2]^2 and [1,3]x[0,2] share stretches of the top and bottom edges: overlap [1,2]x[0,2].
        {"collinear stretches of two edges", {{0, 0}, {0, 2}, {2, 2}, {2, 0}},
         {{1, 0}, {1, 2}, {3, 2}, {3, 0}}, boolean_built, 2},
        // Triangle (0,0),(1,2),(2,0) over [0,2]x[0,1]: the overlap is the trapezoid under z = 1,
        // the triangle's area 2 less the top triangle of base 1, height 1: 1.5.
        {"triangle base on an edge", {{0, 0}, {1, 2}, {2, 0}}, {{0, 0}, {0, 1}, {2, 1}, {2, 0}},
         boolean_built, 1.5},
        // Rectangle whose corner lies on A's edge: A = [0,2]^2, B = [1,3]x[1,2]: overlap 1.
        // Diamond |x-2| + |z-2| <= 1 over A = [0,2]^2: B's vertices (1,2) and (2,1) on A's
        // edges, A's corner at B's centre: the overlap is the triangle (1,2),(2,2),(2,1), 0.5.
        {"vertices of B on edges of A", {{0, 0}, {0, 2}, {2, 2}, {2, 0}},
         {{1, 2}, {2, 3}, {3, 2}, {2, 1}}, boolean_built, 0.5},
        // Diamond (0,0),(-1,1),(0,2),(1,1) sharing A's corner (0,0): overlap the triangle
        // (0,0),(0,2),(1,1), area 1.
        {"crossing at a shared corner", {{0, 0}, {0, 2}, {2, 2}, {2, 0}},
         {{0, 0}, {-1, 1}, {0, 2}, {1, 1}}, boolean_built, 1},
        {"crossing at a vertex of B on an edge of A", {{0, 0}, {0, 2}, {2, 2}, {2, 0}},
         {{1, 1}, {1, 2}, {3, 2}, {3, 1}}, boolean_built, 1},
    };
    for (const code_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(make_ring(c.a), make_ring(c.b), 2), c.code);
        if (c.code == boolean_built) {
            EXPECT_NEAR(-sums(boolean_result_2).area, c.overlap_area, 1e-12);
        }
        if (c.code == boolean_b_inside_a || c.code == boolean_identical) {
            ASSERT_NE(inner_polygon_copy, nullptr);
            // The copy is B itself.
            working_polygon_a = make_ring(c.b);
            EXPECT_NEAR(sums(inner_polygon_copy).area, sums(working_polygon_a).area, 1e-12);
        }
        TearDown();
    }
}

TEST_F(polygon_boolean_test, concave_ring_crossed_by_a_bar_gives_separate_patches)
{
    // A: U opening up, [0,3]^2 less the notch [1,2]x[1,3] (area 7). B: the bar [-1,4]x[2,2.5]
    // (area 2.5). Overlap: two 1 x 0.5 patches in the arms (area 1, centroid (1.5, 2.25));
    // B - A: three 1 x 0.5 patches (1.5); A - B: 7 - 1 = 6.
    polygon_record* u = make_ring({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}});
    ASSERT_EQ(run(u, rect(-1, 2, 4, 2.5), 1), boolean_built);
    const list_sums overlap = sums(boolean_result_2);
    EXPECT_EQ(overlap.polygons, 2);
    EXPECT_NEAR(overlap.area, -1.0, 1e-12);
    EXPECT_NEAR(overlap.cx, 1.5, 1e-12);
    EXPECT_NEAR(overlap.cz, 2.25, 1e-12);
    EXPECT_EQ(sums(boolean_result_1).polygons, 3);
    EXPECT_NEAR(sums(boolean_result_1).area, -1.5, 1e-12);
    EXPECT_NEAR(sums(boolean_result_3).area, -6.0, 1e-12);
}

TEST_F(polygon_boolean_test, two_concave_rings_overlapping_in_patches_that_touch_at_a_corner)
{
    // A: [0,2]^2 less its lower right quarter; B: [0,2]^2 less its upper left quarter. The
    // overlap is the lower left and upper right unit squares, which meet only at (1,1): they
    // must come out as two rings of area 1 (centroid of both (1,1)), not one figure-eight.
    polygon_record* a = make_ring({{0, 0}, {0, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}});
    polygon_record* b = make_ring({{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 0}});
    ASSERT_EQ(run(a, b, 1), boolean_built);
    const list_sums overlap = sums(boolean_result_2);
    EXPECT_EQ(overlap.polygons, 2);
    EXPECT_NEAR(overlap.area, -2.0, 1e-12);
    EXPECT_NEAR(overlap.cx, 1.0, 1e-12);
    EXPECT_NEAR(overlap.cz, 1.0, 1e-12);
    // Each difference is the remaining unit square.
    EXPECT_NEAR(sums(boolean_result_1).area, -1.0, 1e-12);
    EXPECT_NEAR(sums(boolean_result_3).area, -1.0, 1e-12);
    for (const polygon_record* p = boolean_result_2; p; p = p->forward)
        EXPECT_EQ(polygon_vertex_count(p), 4);
}

TEST_F(polygon_boolean_test, operands_are_left_as_they_were)
{
    polygon_record* a = rect(0, 0, 2, 2);
    polygon_record* b = rect(1, 1, 3, 3);
    ASSERT_EQ(run(a, b, 1), boolean_built);
    EXPECT_EQ(working_polygon_a, a);
    EXPECT_EQ(polygon_vertex_count(a), 4);
    EXPECT_NEAR(sums(b).area, -4.0, 1e-12);
}

// Total area of a result list, each ring counted by its size whatever its orientation.
double magnitude(const polygon_record* head)
{
    double total = 0.0;
    for (const polygon_record* p = head; p; p = p->forward) {
        const polygon_vertex* v = p->ring;
        double twice = 0.0;
        do {
            twice += v->x * v->next->z - v->next->x * v->z;
            v = v->next;
        } while (v != p->ring);
        total += std::fabs(twice) / 2;
    }
    return total;
}

// The squares [0,2]^2 and [1,3]^2 with either ring orientation and the operands either way round:
// overlap [1,2]^2 of area 1, each difference an L of area 3.
TEST_F(polygon_boolean_test, orientation_and_operand_order_do_not_change_the_areas)
{
    for (int32_t reverse_a = 0; reverse_a < 2; ++reverse_a)
        for (int32_t reverse_b = 0; reverse_b < 2; ++reverse_b)
            for (int32_t exchanged = 0; exchanged < 2; ++exchanged) {
                SCOPED_TRACE(testing::Message() << reverse_a << reverse_b << exchanged);
                polygon_record* a = rect(0, 0, 2, 2);
                polygon_record* b = rect(1, 1, 3, 3);
                if (reverse_a)
                    polygon_reverse(a);
                if (reverse_b)
                    polygon_reverse(b);
                if (exchanged)
                    std::swap(a, b);
                ASSERT_EQ(run(a, b, 1), boolean_built);
                EXPECT_NEAR(magnitude(boolean_result_2), 1.0, 1e-12);
                EXPECT_NEAR(magnitude(boolean_result_1), 3.0, 1e-12);
                EXPECT_NEAR(magnitude(boolean_result_3), 3.0, 1e-12);
                TearDown();
            }
}

// Whether a vertex of p lies within d of an edge of q.
bool near_outline(const polygon_record* p, const polygon_record* q, double d)
{
    const polygon_vertex* v = p->ring;
    do {
        const polygon_vertex* e = q->ring;
        do {
            const double ex = e->next->x - e->x, ez = e->next->z - e->z;
            const double t = std::clamp(((v->x - e->x) * ex + (v->z - e->z) * ez) / (ex * ex + ez * ez), 0.0, 1.0);
            if (std::hypot(v->x - e->x - t * ex, v->z - e->z - t * ez) < d)
                return true;
            e = e->next;
        } while (e != q->ring);
        v = v->next;
    } while (v != p->ring);
    return false;
}

// Random rectangles and L-shapes, turned by random angles: the overlap and B - A make up B, the
// overlap and A - B make up A. A trial with a vertex within 0.5 in of the other outline is left
// out: there the 0.2 in clean-up of short result edges takes slivers off by design.
TEST_F(polygon_boolean_test, random_overlaps_and_differences_add_up_to_the_operands)
{
    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto shape = [&](bool l_shape) {
        const double w = 10 + 40 * unit(random), h = 10 + 40 * unit(random);
        const double cx = 30 * unit(random), cz = 30 * unit(random), turn = unit(random) * 6.283185307179586;
        std::vector<std::pair<double, double>> pts = {{0, 0}, {0, h}, {w, h}, {w, 0}};
        if (l_shape)  // clockwise L: the upper right quarter cut away
            pts = {{0, 0}, {0, h}, {w / 2, h}, {w / 2, h / 2}, {w, h / 2}, {w, 0}};
        const double c = std::cos(turn), s = std::sin(turn);
        polygon_record* p = new_polygon("test");
        std::vector<double> xs, zs;
        for (auto [x, z] : pts) {
            xs.push_back(cx + c * x - s * z);
            zs.push_back(cz + s * x + c * z);
        }
        set_polygon_ring(p, xs.data(), zs.data(), static_cast<int32_t>(xs.size()), "test");
        return p;
    };
    int32_t built = 0;
    for (int32_t trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        polygon_record* a = shape(trial % 2 == 1);
        polygon_record* b = shape(trial % 3 == 0);
        const double area_a = std::fabs(sums(a).area), area_b = std::fabs(sums(b).area);
        if (near_outline(a, b, 0.5 / length_unit_factor) || near_outline(b, a, 0.5 / length_unit_factor)) {
            TearDown();
            free_polygon(a);
            free_polygon(b);
            continue;
        }
        const int32_t code = run(a, b, 1);
        const double tol = 1e-9 * (area_a + area_b);
        if (code == boolean_built) {
            ++built;
            const double overlap = magnitude(boolean_result_2);
            EXPECT_NEAR(overlap + magnitude(boolean_result_1), area_b, tol);
            EXPECT_NEAR(overlap + magnitude(boolean_result_3), area_a, tol);
            EXPECT_NEAR(overlap + magnitude(boolean_result_1) + magnitude(boolean_result_3) + overlap,
                        area_a + area_b, tol);
        } else {
            EXPECT_TRUE(code == boolean_no_overlap || code == boolean_b_inside_a || code == boolean_a_inside_b)
                << code;
        }
        TearDown();
    }
    EXPECT_GT(built, 100);  // most trials overlap and are kept
}

}  // namespace
