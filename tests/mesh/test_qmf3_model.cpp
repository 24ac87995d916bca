#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "mesh/qmf3_model.h"
#include "mesh/zq_dynamic_array.h"
#include "test_qmf3_fixtures.h"

namespace {

// A context whose pools are set up for the given input counts and freed at the end.
struct pooled_mesher {
    qmf3_mesher mesher{};
    pooled_mesher(int32_t points, int32_t edges)
    {
        qmf3_mesher_init(mesher);
        mesher.numberofpoints = points;
        mesher.numberofedges = edges;
        qmf3_pools_init(mesher);
    }
    ~pooled_mesher() { qmf3_mesher_deinit(mesher); }
};

TEST(qmf3_model, new_records_carry_their_defaults_and_count_up_from_zero)
{
    pooled_mesher m(3, 3);
    qmf3_point* p0 = qmf3_new_point(m.mesher);
    qmf3_point* p1 = qmf3_new_point(m.mesher);
    EXPECT_EQ(p0->pointid, 0);
    EXPECT_EQ(p1->pointid, 1);
    EXPECT_EQ(p1->inputid, -1);
    EXPECT_EQ(p1->size, -1.0);
    EXPECT_EQ(p1->x, 0.0);

    qmf3_vertex* v = qmf3_new_vertex(m.mesher);
    EXPECT_EQ(v->id, 0);
    EXPECT_EQ(v->type, qmf3_vertex_plain);
    EXPECT_EQ(v->ownerid, -1);
    EXPECT_EQ(v->marker, 0);
    EXPECT_EQ(v->edgesize, -1.0);
    EXPECT_EQ(v->size, -1.0);
    EXPECT_EQ(v->next, nullptr);
    EXPECT_EQ(v->link, nullptr);

    qmf3_edge* e = qmf3_new_edge(m.mesher);
    EXPECT_EQ(e->ownerid, -1);
    EXPECT_EQ(e->size, -1.0);
    EXPECT_EQ(e->side, 0);

    qmf3_subregion* s0 = qmf3_new_subregion(m.mesher, qmf3_pool_boundary_subregions);
    qmf3_subregion* s1 = qmf3_new_subregion(m.mesher, qmf3_pool_working_subregions);
    EXPECT_EQ(s0->id, 0);  // each subregion pool counts for itself
    EXPECT_EQ(s1->id, 0);
    EXPECT_EQ(qmf3_new_size_pair(m.mesher)->id, 0);
    EXPECT_EQ(qmf3_new_tree_element(m.mesher)->id, 0);
}

TEST(qmf3_model, pool_grows_in_blocks_without_moving_items)
{
    int64_t held = qmf3_blocks_held;
    {
        // 5,000 input points: the first block holds 5,000; the next one 4,092 more.
        pooled_mesher m(5000, 10);
        EXPECT_EQ(qmf3_blocks_held, held + qmf3_pool_count);
        qmf3_pool& pool = m.mesher.pools[qmf3_pool_points];
        EXPECT_EQ(pool.items_first_block, 5000);
        EXPECT_EQ(m.mesher.pools[qmf3_pool_edges].items_first_block, qmf3_items_per_block);

        std::vector<qmf3_point*> made;
        for (int i = 0; i < 5001; ++i) {
            made.push_back(qmf3_new_point(m.mesher));
            made.back()->x = i;
        }
        EXPECT_EQ(qmf3_blocks_held, held + qmf3_pool_count + 1);
        EXPECT_EQ(pool.left_in_block, qmf3_items_per_block - 1);
        EXPECT_EQ(pool.live_items, 5001);

        // The walk visits every item in creation order across the block boundary.
        qmf3_pool_walk_start(pool);
        int count = 0;
        while (qmf3_point* p = static_cast<qmf3_point*>(qmf3_pool_walk(pool))) {
            ASSERT_EQ(p, made[count]);
            EXPECT_EQ(p->x, count);
            ++count;
        }
        EXPECT_EQ(count, 5001);

        // Freed items are skipped by the walk and handed out again first.
        qmf3_free_point(m.mesher, made[4999]);
        qmf3_free_point(m.mesher, made[10]);
        EXPECT_EQ(pool.live_items, 4999);
        qmf3_pool_walk_start(pool);
        std::set<qmf3_point*> seen;
        while (void* item = qmf3_pool_walk(pool))
            seen.insert(static_cast<qmf3_point*>(item));
        EXPECT_EQ(seen.size(), 4999u);
        EXPECT_FALSE(seen.count(made[10]));
        EXPECT_FALSE(seen.count(made[4999]));
        EXPECT_EQ(qmf3_new_point(m.mesher), made[10]);
        EXPECT_EQ(qmf3_new_point(m.mesher), made[4999]);
        EXPECT_EQ(pool.max_items, 5001);
    }
    EXPECT_EQ(qmf3_blocks_held, held);
}

TEST(qmf3_model, walk_owned_returns_only_the_polygons_subregions)
{
    pooled_mesher m(4, 4);
    qmf3_polygon a{}, b{};
    qmf3_subregion* s[4];
    qmf3_polygon* owners[4] = {&a, &b, &a, &b};
    for (int i = 0; i < 4; ++i) {
        s[i] = qmf3_new_subregion(m.mesher, qmf3_pool_working_subregions);
        s[i]->polygon = owners[i];
    }
    qmf3_pool& pool = m.mesher.pools[qmf3_pool_working_subregions];
    qmf3_pool_walk_start(pool);
    EXPECT_EQ(qmf3_pool_walk_owned(pool, &b), s[1]);
    EXPECT_EQ(qmf3_pool_walk_owned(pool, &b), s[3]);
    EXPECT_EQ(qmf3_pool_walk_owned(pool, &b), nullptr);
}

TEST(qmf3_model, check_subregion_ring)
{
    qmf3_test_ring ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(qmf3_check_subregion(&ring.subregion), 1);
    ring.subregion.numberofvertices = 5;  // the ring closes a step early
    EXPECT_EQ(qmf3_check_subregion(&ring.subregion), -2);
    ring.subregion.numberofvertices = 3;  // the ring has not closed yet
    EXPECT_EQ(qmf3_check_subregion(&ring.subregion), -3);
    ring.subregion.numberofvertices = 4;
    qmf3_subregion other{};
    ring.at(2)->owner = &other;
    EXPECT_EQ(qmf3_check_subregion(&ring.subregion), -1);
}

TEST(qmf3_model, common_edges_check)
{
    // Ring 0-1-2-3; input edge 7 runs from vertex 0 to vertex 2 through vertex 1, which division
    // inserted on it.
    qmf3_test_ring ring({{0, 0}, {1, 0}, {2, 0}, {2, 2}});
    ring.at(0)->ownerid = 7;
    ring.at(1)->ownerid = 7;
    ring.at(1)->type = qmf3_vertex_inserted_on_edge;
    qmf3_edge entry{};
    entry.v1 = ring.at(0);
    entry.v2 = ring.at(2);
    entry.ownerid = 7;
    qmf3_mesher mesher{};
    mesher.commonedges = &entry;
    EXPECT_EQ(qmf3_common_edges_check(mesher), 1);

    ring.at(1)->type = qmf3_vertex_on_input_point;  // passes an input point: not one edge
    EXPECT_EQ(qmf3_common_edges_check(mesher), -2);
    ring.at(1)->type = qmf3_vertex_inserted_on_edge;
    ring.at(0)->ownerid = 3;  // the start does not carry the edge
    EXPECT_EQ(qmf3_common_edges_check(mesher), -1);
}

TEST(qmf3_model, sort_by_distance_keeps_near_equal_keys_in_order)
{
    double keys[] = {3.0, 1.0 + 5e-9, 2.0, 1.0, 0.5};
    int32_t items[] = {0, 1, 2, 3, 4};
    qmf3_sort_by_distance(5, keys, items);
    // 1.0 does not pass 1.0 + 5e-9: they differ by less than 1e-8.
    int32_t expected[] = {4, 1, 3, 2, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(items[i], expected[i]) << i;
    EXPECT_EQ(keys[0], 0.5);
    EXPECT_EQ(keys[4], 3.0);
}

// The dynamic array shared by the mesher's lists.
class refusing_array : public zq_dynamic_array<int> {
public:
    bool can_insert(int32_t, const int& value) override { return value >= 0; }
};

TEST(qmf3_model, dynamic_array_inserts_removes_and_refuses)
{
    zq_dynamic_array<int> array(20);
    EXPECT_EQ(array.insert(0, 5), 0);
    EXPECT_EQ(array.insert(1, 7), 1);  // index == count appends
    EXPECT_EQ(array.insert(1, 6), 1);  // inserts before the element at 1
    EXPECT_EQ(array.elements, (std::vector<int>{5, 6, 7}));
    EXPECT_THROW(array.insert(4, 9), std::out_of_range);
    EXPECT_THROW(array.insert(-1, 9), std::out_of_range);
    EXPECT_EQ(array.elements, (std::vector<int>{5, 6, 7}));
    try {
        array.insert(4, 9);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "zq_DynamicArray. insert_into_array");
    }

    zq_dynamic_array<int> copy(array);
    EXPECT_EQ(copy.elements, array.elements);
    EXPECT_EQ(copy.growth_hint, 20);

    EXPECT_TRUE(array.remove(0));
    EXPECT_EQ(array.elements, (std::vector<int>{6, 7}));
    zq_dynamic_array<int> one;
    one.insert(0, 1);
    EXPECT_TRUE(one.remove(0));
    EXPECT_EQ(one.count(), 0);

    refusing_array refusing;
    EXPECT_EQ(refusing.insert(0, -3), -1);
    EXPECT_EQ(refusing.insert(5, -3), -1);  // refused before the range is looked at
    EXPECT_EQ(refusing.count(), 0);
    zq_dynamic_array<int>& base = refusing;  // the check is reached through the base
    EXPECT_EQ(base.insert(0, 2), 0);
}

}  // namespace
