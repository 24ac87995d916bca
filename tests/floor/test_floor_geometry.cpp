// Plan geometry of floor layouts against hand-worked cases.
#include <gtest/gtest.h>

#include "tests/support/program/model_state.h"
#include "floor/floor_geometry.h"
#include "model/point_finders.h"
#include "settings/global_params.h"

namespace {

class floor_geometry : public model_state_test {
protected:
    floor_plan* plan = nullptr;
    void SetUp() override
    {
        model_state_test::SetUp();
        set_builtin_global_params();
        plan = create_floor_plan(nullptr);
        floor_plan_table[0] = plan;
        floor_count = 1;
    }
    void add_point(double x, double z)
    {
        init_floor_point(&plan->points[plan->point_count]);
        plan->points[plan->point_count].x = x;
        plan->points[plan->point_count].z = z;
        ++plan->point_count;
    }
    void add_square_slab(int32_t first)
    {
        floor_slab_edge& slab = plan->slabs[plan->slab_count++];
        init_slab_edge(&slab);
        slab.vertex_count = 4;
        for (int32_t i = 0; i < 4; ++i) {
            slab.first_point[i] = first + i;
            slab.second_point[i] = first + (i + 1) % 4;
        }
    }
};

TEST_F(floor_geometry, segment_crossing_of_floor_points)
{
    add_point(0, 0);
    add_point(10, 10);
    add_point(0, 10);
    add_point(10, 0);
    add_point(20, 0);
    add_point(30, 10);
    double x = 0, z = 0;
    EXPECT_EQ(floor_quad_area(plan, 0, 0, 1, 2, 3, &x, &z), 1);
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(z, 5.0);
    EXPECT_EQ(floor_quad_area(plan, 0, 0, 1, 4, 5, &x, &z), 0);  // parallel
    EXPECT_EQ(floor_quad_area(plan, 0, 0, 1, 2, 9, &x, &z), 0);  // no such point
}

TEST_F(floor_geometry, points_inside_a_polygon_are_marked)
{
    // Square 0..10 as (u, v, 1, 1) quadruples.
    const double square[] = {0, 0, 1, 1, 10, 0, 1, 1, 10, 10, 1, 1, 0, 10, 1, 1};
    const double u[] = {5, 15, 10, -0.001};
    const double v[] = {5, 5, 5, 5};
    int32_t marks[4] = {0, 0, 0, 0};
    int32_t status = -1;
    product_variant_guard frame(2);
    polygon_segment_clip(4, square, 4, u, v, marks, 0, &status);
    EXPECT_EQ(marks[0], 1);
    EXPECT_EQ(marks[1], 0);
    EXPECT_EQ(marks[2], 1);  // on the edge
    EXPECT_EQ(marks[3], 0);  // 0.001 outside: beyond 0.0001
    product_variant_guard foundation(3);
    polygon_segment_clip(4, square, 4, u, v, marks, 0, &status);
    EXPECT_EQ(marks[3], 1);  // within 0.01
}

TEST_F(floor_geometry, slab_chains_and_their_overlap)
{
    const double corners[3][4][2] = {
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
        {{5, 5}, {15, 5}, {15, 15}, {5, 15}},
        {{20, 0}, {30, 0}, {30, 10}, {20, 10}},
    };
    for (const auto& slab : corners) {
        for (const auto& c : slab)
            add_point(c[0], c[1]);
        add_square_slab(plan->point_count - 4);
    }
    polygon_chain* a = get_slabs_copy(plan, 0, slab_chain_by_corners);
    polygon_chain* b = get_slabs_copy(plan, 1, slab_chain_by_corners);
    polygon_chain* c = get_slabs_copy(plan, 2, slab_chain_by_corners);
    polygon_chain* edges = get_slabs_copy(plan, 0, slab_chain_by_edges);
    ASSERT_TRUE(a && b && c && edges);
    EXPECT_EQ(a->x.size(), 4u);
    EXPECT_EQ(edges->x.size(), 8u);
    EXPECT_DOUBLE_EQ(b->min_x, 5.0);
    EXPECT_DOUBLE_EQ(b->max_z, 15.0);
    EXPECT_TRUE(polygons_overlap4(a, nullptr, b, nullptr));
    EXPECT_FALSE(polygons_overlap4(a, nullptr, c, nullptr));
    EXPECT_EQ(get_slabs_copy(plan, 3, slab_chain_by_corners), nullptr);
    EXPECT_EQ(get_slabs_copy(plan, 0, 1), nullptr);
    for (polygon_chain* chain : {a, b, c, edges})
        free_polygon_chain(chain);
}

TEST_F(floor_geometry, floor_points_are_found_within_the_tolerance_or_added)
{
    add_point(10, 20);  // x 10, z 20
    const double tol = merge_tolerance_current();
    EXPECT_EQ(find_floor_point(0, 20 + tol / 2, 10, "P"), 0);
    model_saved = 1;
    EXPECT_EQ(find_or_add_floor_point(0, 10 + 3 * tol + 1.0, 7.0, 20, "P"), 1);
    EXPECT_EQ(plan->point_count, 2);
    EXPECT_DOUBLE_EQ(plan->points[1].elevation, 7.0);
    EXPECT_EQ(model_saved, 0);
    EXPECT_EQ(find_floor_point(3, 0, 0, "P"), -1);
}

}  // namespace
