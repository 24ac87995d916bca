// The refinement's memory manager: pools shared by the meshers alive, serial numbers, reuse of
// released blocks and allocation failures that leave the pools usable.
#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <stdexcept>
#include <vector>

#include "mesh/zq_memory_manager.h"
#include "mesh/zq_memory_manager_edits.h"
#include "mesh/zq_mesh_edge.h"
#include "mesh/zq_mesh_vertex.h"
#include "mesh/zq_mesher.h"
#include "mesh/zq_polyline.h"

namespace {

// Holds the manager for one test the way a refinement mesher does for its life.
struct memory_user {
    memory_user() { mesher_memory->acquire(); }
    ~memory_user() { mesher_memory->release(); }
};

TEST(zq_memory_manager, one_manager_for_the_whole_program)
{
    ASSERT_NE(mesher_memory, nullptr);
    EXPECT_EQ(mesher_memory_init(), mesher_memory);
    EXPECT_EQ(mesher_memory->user_count, 0);
    EXPECT_EQ(mesher_memory->vertex_pool, nullptr);
    EXPECT_EQ(mesher_memory->vertex_chunk, 100);
    EXPECT_EQ(mesher_memory->use_mesher_segment_pool, 1);
}

TEST(zq_memory_manager, two_meshers_share_the_pools_until_the_last_lets_go)
{
    zqMesher_Memory_Manager& m = *mesher_memory;
    auto* first = new memory_user;
    zqPool_ObjectLocal<zqVertex>* pool = m.vertex_pool;
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->memory->chunk_count, 100);
    zqVertex* v = m.create_vertex(nullptr, nullptr);
    {
        memory_user second;
        EXPECT_EQ(m.user_count, 2);
        EXPECT_EQ(m.vertex_pool, pool);  // the second user gets the same pools
        zqVertex* w = m.create_vertex(nullptr, nullptr);
        EXPECT_EQ(w->id, 1);
        m.delete_vertex(w);
    }
    EXPECT_EQ(m.vertex_pool, pool);  // survives the second user's release
    m.delete_vertex(v);
    delete first;
    EXPECT_EQ(m.user_count, 0);
    EXPECT_EQ(m.vertex_pool, nullptr);
    EXPECT_EQ(m.edge_pool, nullptr);
    EXPECT_EQ(m.polyline_pool, nullptr);
    EXPECT_EQ(m.mesher_vertex_pool, nullptr);
    EXPECT_EQ(m.mesher_segment_pool, nullptr);
    m.release();  // unmatched: nothing happens
    EXPECT_EQ(m.user_count, 0);

    // New pools restart the serial numbers of every class.
    memory_user again;
    zqVertex* v0 = m.create_vertex(nullptr, nullptr);
    zqEdge* e0 = m.create_edge(zqVertexSegment());
    zqPolyLine* p0 = m.create_polyline(zqArrayEdgeOrient());
    EXPECT_EQ(v0->id, 0);
    EXPECT_EQ(e0->id, 0);
    EXPECT_EQ(p0->id, 0);
    m.delete_mesher_vertex(m.create_mesher_vertex(zqPoint_R3()));
    EXPECT_EQ(m.next_mesher_vertex_id, 1);
    m.delete_polyline(p0);
    m.delete_edge(e0);
    m.delete_vertex(v0);
}

TEST(zq_memory_manager, entities_are_numbered_in_creation_order_and_blocks_reused)
{
    memory_user user;
    zqMesher_Memory_Manager& m = *mesher_memory;
    zqMesherVertex* mv = m.create_mesher_vertex(zqPoint_R3(1.0, 2.0, 3.0));
    EXPECT_EQ(mv->as_point().x, 1.0);
    EXPECT_EQ(mv->as_point().z, 3.0);
    zqFacet* facet = reinterpret_cast<zqFacet*>(&user);  // only stored, never used
    zqVertex* a = m.create_vertex(mv, facet);
    zqVertex* b = m.create_vertex(mv, facet);
    EXPECT_EQ(a->id, 0);
    EXPECT_EQ(b->id, 1);
    EXPECT_EQ(a->mesher_vertex(), mv);
    EXPECT_EQ(a->facet, facet);

    zqVertexSegment pair;
    pair.set(a, b);
    zqEdge* e = m.create_edge(pair);
    EXPECT_EQ(e->value.start, a);
    EXPECT_EQ(e->value.end, b);
    zqArrayEdgeOrient sides;
    sides.append(zqEdgeOrient(e, 0));
    sides.append(zqEdgeOrient(e, 1));
    zqPolyLine* cell = m.create_polyline(sides);
    EXPECT_EQ(cell->edges().count(), 2);
    EXPECT_EQ(cell->edges().at(1).reversed, 1);

    const int32_t free_before = m.vertex_pool->memory->free_count;
    m.delete_vertex(b);
    EXPECT_EQ(m.vertex_pool->memory->free_count, free_before + 1);
    zqVertex* c = m.create_vertex(mv, facet);
    EXPECT_EQ(c, b);       // the released block comes back first
    EXPECT_EQ(c->id, 2);   // numbers never repeat while the pools live
    EXPECT_EQ(m.vertex_pool->memory->total_count, 100);

    m.delete_polyline(cell);
    m.delete_edge(e);
    m.delete_vertex(a);
    m.delete_vertex(c);
    m.delete_mesher_vertex(mv);
    EXPECT_EQ(m.vertex_pool->memory->free_count, 100);
    EXPECT_EQ(m.polyline_pool->memory->free_count, m.polyline_pool->memory->total_count);
}

TEST(zq_memory_manager, deleting_takes_the_object_out_of_its_list)
{
    memory_user user;
    zqMesher_Memory_Manager& m = *mesher_memory;
    ListNode<int> head;
    zqVertex* v = m.create_vertex(nullptr, nullptr);
    zqVertex* w = m.create_vertex(nullptr, nullptr);
    head.insert_after(w);
    head.insert_after(v);  // head, v, w
    m.delete_vertex(v);
    EXPECT_EQ(head.next, w);
    EXPECT_EQ(w->prev, &head);
    m.delete_vertex(w);
    EXPECT_EQ(head.next, &head);
    EXPECT_EQ(head.prev, &head);
}

TEST(zq_memory_manager, a_class_without_its_pool_comes_from_the_heap)
{
    memory_user user;
    zqMesher_Memory_Manager& m = *mesher_memory;
    m.use_edge_pool = 0;
    zqEdge* e = m.create_edge(zqVertexSegment());
    EXPECT_EQ(e->id, 0);
    EXPECT_EQ(m.edge_pool->memory->total_count, 0);
    m.delete_edge(e);
    m.use_edge_pool = 1;
}

TEST(zq_memory_manager, pool_sizing_reserves_blocks_and_sets_later_chunks)
{
    memory_user user;
    zqMesher_Memory_Manager& m = *mesher_memory;
    m.reserve_mesher_segments(250);
    EXPECT_EQ(m.mesher_segment_pool->memory->free_count, 250);  // one chunk of the missing 250
    m.set_polyline_chunk(20);
    m.delete_polyline(m.create_polyline(zqArrayEdgeOrient()));
    EXPECT_EQ(m.polyline_pool->memory->total_count, 20);
}

TEST(zq_memory_manager, allocation_failure_reaches_the_caller_and_leaves_the_pool_usable)
{
    memory_user user;
    zqMesher_Memory_Manager& m = *mesher_memory;
    zqVertex* v = m.create_vertex(nullptr, nullptr);
    // 99 free of 100: the missing blocks would pass the pool's 2^31 - 1 limit.
    EXPECT_THROW(m.reserve_vertices(INT_MAX), std::bad_alloc);
    EXPECT_EQ(m.vertex_pool->memory->total_count, 100);
    EXPECT_EQ(current_pool<zqVertex>, nullptr);
    m.set_vertex_chunk(INT_MAX);
    std::vector<zqVertex*> made;
    for (int32_t i = 0; i < 99; ++i)
        made.push_back(m.create_vertex(nullptr, nullptr));
    EXPECT_THROW(m.create_vertex(nullptr, nullptr), std::bad_alloc);
    EXPECT_EQ(current_pool<zqVertex>, nullptr);
    EXPECT_EQ(m.next_vertex_id, 100);  // the failed creation took no number
    m.set_vertex_chunk(10);
    m.delete_vertex(v);
    EXPECT_EQ(m.create_vertex(nullptr, nullptr), v);
    m.delete_vertex(v);
    for (zqVertex* w : made)
        m.delete_vertex(w);
}

TEST(zq_memory_manager, creating_without_a_user_is_refused)
{
    ASSERT_EQ(mesher_memory->user_count, 0);
    EXPECT_THROW(mesher_memory->create_vertex(nullptr, nullptr), std::logic_error);
    EXPECT_THROW(mesher_memory->create_mesher_segment(zqSegment_R3()), std::logic_error);
}

}  // namespace

namespace {

// Two unit squares side by side sharing the edge 1-4:
//   3 --- 4 --- 5
//   |  L  |  R  |
//   0 --- 1 --- 2
struct two_cells {
    memory_user user;
    zqVertex* v[6];
    zqEdge* shared;
    zqEdge* bottom;
    zqPolyLine* left;
    zqPolyLine* right;

    two_cells()
    {
        const double xy[6][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
        for (int i = 0; i < 6; ++i) {
            v[i] = mesher_memory->create_vertex(nullptr, nullptr);
            v[i]->set(xy[i][0], xy[i][1]);
        }
        shared = edge(1, 4);
        bottom = edge(0, 1);
        zqArrayEdgeOrient l, r;
        l.append(zqEdgeOrient(bottom, 0));
        l.append(zqEdgeOrient(shared, 0));  // L runs 1 -> 4 on its right side: counter-clockwise
        r.append(zqEdgeOrient(shared, 1));  // R runs it 4 -> 1
        left = mesher_memory->create_polyline(l);
        right = mesher_memory->create_polyline(r);
    }
    ~two_cells()
    {
        mesher_memory->delete_polyline(left);
        mesher_memory->delete_polyline(right);
        mesher_memory->delete_edge(shared);
        mesher_memory->delete_edge(bottom);
        for (zqVertex* x : v)
            mesher_memory->delete_vertex(x);
    }
    zqEdge* edge(int a, int b)
    {
        zqVertexSegment pair;
        pair.set(v[a], v[b]);
        return mesher_memory->create_edge(pair);
    }
};

TEST(zq_mesh_links, cells_take_the_side_their_orientation_gives_and_let_go_of_their_own_only)
{
    two_cells m;
    link_cell_edges(m.left);
    link_cell_edges(m.right);
    EXPECT_EQ(m.shared->left_cell, m.left);
    EXPECT_EQ(m.shared->right_cell, m.right);
    EXPECT_EQ(m.bottom->left_cell, m.left);
    EXPECT_EQ(m.bottom->right_cell, nullptr);
    unlink_cell_edges(m.right);
    EXPECT_EQ(m.shared->right_cell, nullptr);
    EXPECT_EQ(m.shared->left_cell, m.left);  // the other side stays
    EXPECT_EQ(m.bottom->left_cell, m.left);
}

TEST(zq_mesh_links, an_edge_is_linked_at_both_ends_and_unlinked_from_ends_and_cells)
{
    two_cells m;
    link_edge_at_vertices(m.shared);
    link_edge_at_vertices(m.bottom);
    ASSERT_EQ(m.v[1]->edges.count(), 2);
    EXPECT_EQ(m.v[4]->edges.count(), 1);
    link_cell_edges(m.left);
    link_cell_edges(m.right);

    unlink_edge(m.shared);
    EXPECT_EQ(m.v[1]->edges.count(), 1);
    EXPECT_EQ(m.v[1]->edges.at(0), m.bottom);
    EXPECT_EQ(m.v[4]->edges.count(), 0);
    EXPECT_EQ(m.shared->left_cell, nullptr);
    EXPECT_EQ(m.shared->right_cell, nullptr);
    EXPECT_EQ(m.left->edges().count(), 1);  // only the bottom edge is left
    EXPECT_EQ(m.right->edges().count(), 0);
}

TEST(zq_mesh_links, operation_records_clear_and_refuse_doubles)
{
    zqOperation_ListCreateObject created;
    created.clear();  // empty: nothing happens
    EXPECT_EQ(created.vertices.count(), 0);

    two_cells m;
    zqOperation_ListDestroyObject destroyed;
    destroyed.edges.add_element(m.shared);
    destroyed.edges.add_element(m.shared);
    destroyed.polylines.add_element(m.left);
    EXPECT_EQ(destroyed.edges.count(), 1);
    EXPECT_EQ(destroyed.edges.move_first(), m.shared);
    destroyed.clear();
    EXPECT_EQ(destroyed.edges.count(), 0);
    EXPECT_EQ(destroyed.polylines.count(), 0);
    EXPECT_EQ(destroyed.edges.element_at_cursor(), nullptr);
    EXPECT_GE(destroyed.edges.elements.capacity(), 1u);  // storage kept for the next edit
}

TEST(zq_mesh_links, list_objects_set_the_chunks_of_their_node_pools)
{
    zqMesher_ListObjects lists;
    lists.set_chunk_counts(7, 9, 11);
    EXPECT_EQ(lists.mesher_vertices.node_pool->memory->chunk_count, 7);
    EXPECT_EQ(lists.vertices.node_pool->memory->chunk_count, 7);
    EXPECT_EQ(lists.mesher_segments.node_pool->memory->chunk_count, 9);
    EXPECT_EQ(lists.edges.node_pool->memory->chunk_count, 9);
    EXPECT_EQ(lists.polylines.node_pool->memory->chunk_count, 11);
    lists.polylines.push_back(nullptr);
    EXPECT_EQ(lists.polylines.node_pool->memory->total_count, 11);
}

}  // namespace
