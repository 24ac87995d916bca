#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <vector>

#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_list.h"
#include "mesh/zq_list_ptr.h"
#include "mesh/zq_mesher_status.h"

namespace {

struct item;
using item_list = zqList_With_Pool<item*>;

struct item {
    char name = '?';
    item_list* smooth_list = nullptr;
};

struct items {
    item a{'a'}, b{'b'}, c{'c'}, d{'d'}, e{'e'};
};

// The names met walking first() then next() to the head, which yields null.
template <typename L>
std::vector<char> walk(L& list)
{
    std::vector<char> names;
    for (item* i = list.first(); i; i = list.next())
        names.push_back(i->name);
    return names;
}

// Both directions of the ring agree with the count.
template <typename L>
void expect_ring(const L& list, int32_t count)
{
    EXPECT_EQ(list.count, count);
    int32_t forward = 0, backward = 0;
    for (ListNodeBase* n = list.head->next; n != list.head; n = n->next) {
        EXPECT_EQ(n->next->prev, n);
        ++forward;
    }
    for (ListNodeBase* n = list.head->prev; n != list.head; n = n->prev)
        ++backward;
    EXPECT_EQ(forward, count);
    EXPECT_EQ(backward, count);
}

TEST(ZqList, PushBackKeepsOrderAndPushFrontReversesIt)
{
    items x;
    zqPool_ObjectLocal<ListNode<item*>> shared(100);
    zqList_With_Pool<item*> pooled;
    List<item*> heap;
    List<item*> sharing(&shared);
    for (ListBase<item*>* list : std::vector<ListBase<item*>*>{&pooled, &heap, &sharing}) {
        for (item* i : {&x.a, &x.b, &x.c})
            list->push_back(i);
        EXPECT_EQ(walk(*list), (std::vector<char>{'a', 'b', 'c'}));
        EXPECT_TRUE(list->at_end());
        EXPECT_EQ(list->next(), &x.a);  // from the head the ring goes round
        EXPECT_EQ(list->last(), &x.c);
        EXPECT_EQ(list->prev(), &x.b);
        list->list_remove_all();
        for (item* i : {&x.a, &x.b, &x.c})
            list->push_front(i);
        EXPECT_EQ(walk(*list), (std::vector<char>{'c', 'b', 'a'}));
        expect_ring(*list, 3);
    }
    EXPECT_EQ(heap.node_pool, nullptr);
    EXPECT_EQ(shared.memory->total_count - shared.memory->free_count, 3);
}

TEST(ZqList, InsertAfterHeadOfEmptyListEqualsPushBack)
{
    items x;
    List<item*> list;
    ListNode<item*>* node = list.insert_after(list.head, &x.a);
    EXPECT_EQ(list.last_created, node);
    EXPECT_EQ(list.head->next, node);
    EXPECT_EQ(list.head->prev, node);
    list.insert_after(node, &x.c);
    list.insert_after(node, &x.b);
    EXPECT_EQ(walk(list), (std::vector<char>{'a', 'b', 'c'}));
}

TEST(ZqList, RemovingAtTheCursorNeverSkipsAnElement)
{
    items x;
    item_list list;
    for (item* i : {&x.a, &x.b, &x.c})
        list.push_back(i);
    list.first();
    EXPECT_EQ(list.next(), &x.b);
    list.remove_current();
    EXPECT_EQ(list.current_value(), &x.a);
    EXPECT_EQ(list.next(), &x.c);
    EXPECT_EQ(walk(list), (std::vector<char>{'a', 'c'}));

    // Removing every element while walking.
    std::vector<char> seen;
    for (item* i = list.first(); i; i = list.next()) {
        seen.push_back(i->name);
        list.remove_current();
    }
    EXPECT_EQ(seen, (std::vector<char>{'a', 'c'}));
    EXPECT_TRUE(list.is_empty());
    expect_ring(list, 0);
}

TEST(ZqList, RemovalOnHeadOrEmptyListDoesNothing)
{
    items x;
    item_list list;
    list.remove_current();
    EXPECT_EQ(list.count, 0);
    list.push_back(&x.a);
    list.first();
    list.next();  // on the head
    list.remove_current();
    list.remove_node(list.head);
    expect_ring(list, 1);
    EXPECT_EQ(list.head->next->next, list.head);
}

TEST(ZqList, RemovingAGivenNodeMovesTheCursorOffIt)
{
    items x;
    item_list list;
    list.push_back(&x.a);
    ListNode<item*>* b = list.push_back(&x.b);
    list.push_back(&x.c);
    list.first();
    list.next();
    list.remove_node(b);
    EXPECT_EQ(list.current_value(), &x.a);
    EXPECT_EQ(walk(list), (std::vector<char>{'a', 'c'}));
    list.first();
    list.remove_node(item_list::node_at(list.head->prev));  // not the cursor: cursor stays
    EXPECT_EQ(list.current_value(), &x.a);
    expect_ring(list, 1);
}

TEST(ZqList, RemoveAllReturnsEveryPooledNodeAndKeepsTheHead)
{
    items x;
    item_list list;
    ListNode<item*>* head = list.head;
    for (int k = 0; k < 250; ++k)
        list.push_back(&x.a);
    zq_PoolMemory* memory = list.node_pool->memory;
    EXPECT_EQ(memory->total_count, 300);
    list.list_remove_all();
    EXPECT_EQ(list.count, 0);
    EXPECT_TRUE(list.at_end());
    EXPECT_EQ(list.head, head);
    EXPECT_EQ(head->next, head);
    EXPECT_EQ(head->prev, head);
    EXPECT_EQ(memory->free_count, 300);
    // The nodes come back from the same blocks.
    for (int k = 0; k < 250; ++k)
        list.push_back(&x.b);
    EXPECT_EQ(memory->total_count, 300);
    EXPECT_EQ(memory->free_count, 50);
}

TEST(ZqList, SharedPoolOutlivesItsLists)
{
    items x;
    zqPool_ObjectLocal<ListNode<item*>> shared(100);
    {
        List<item*> first(&shared);
        zqListPtr<item> second(&shared, &x);
        EXPECT_FALSE(first.owns_pool);
        EXPECT_FALSE(second.owns_pool);
        EXPECT_EQ(second.owner, &x);
        first.push_back(&x.a);
        second.push_back(&x.b);
        EXPECT_EQ(shared.memory->total_count - shared.memory->free_count, 2);
    }
    EXPECT_EQ(shared.memory->free_count, shared.memory->total_count);
    EXPECT_TRUE(shared.memory->free_if_idle());

    zqListPtr<item> own(nullptr, nullptr);
    EXPECT_TRUE(own.owns_pool);
    EXPECT_NE(own.node_pool, nullptr);
    zqListPtrVertex vertices;
    EXPECT_TRUE(vertices.owns_pool);
    EXPECT_EQ(vertices.owner, nullptr);
}

TEST(ZqList, ValueListsHoldTheirOwnCopies)
{
    struct pair_value {
        int32_t i = -1;
        double d = 0.5;
    };
    List<pair_value> list(true);
    pair_value v{3, 2.5};
    list.push_back(v);
    v.i = 4;
    list.push_back(v);
    EXPECT_EQ(list.head->value.i, -1);  // the head holds a default value
    pair_value* first = list.first();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->i, 3);
    EXPECT_EQ(list.next()->i, 4);
    EXPECT_EQ(list.next(), nullptr);
}

TEST(ZqList, NodeAllocationFailureLeavesTheListUnchanged)
{
    items x;
    item_list list;
    for (int k = 0; k < 100; ++k)
        list.push_back(&x.a);
    ListNode<item*>* last = list.last_created;
    list.node_pool->memory->chunk_count = INT32_MAX;
    list.node_pool->memory->element_size = 1 << 24;
    EXPECT_THROW(list.push_back(&x.b), std::bad_alloc);
    expect_ring(list, 100);
    EXPECT_EQ(list.last_created, last);
}

TEST(ZqListNode, SpliceJoinsTwoRingsAndSplitsOne)
{
    ListNodeBase a, b, c, d;
    a.insert_after(&b);  // ring a b
    c.insert_after(&d);  // ring c d
    a.splice(&c);        // a d c b
    EXPECT_EQ(a.next, &d);
    EXPECT_EQ(d.next, &c);
    EXPECT_EQ(c.next, &b);
    EXPECT_EQ(b.next, &a);
    EXPECT_EQ(d.prev, &a);
    EXPECT_EQ(a.prev, &b);
    a.splice(&c);  // back to a b and c d
    EXPECT_EQ(a.next, &b);
    EXPECT_EQ(b.next, &a);
    EXPECT_EQ(c.next, &d);
    EXPECT_EQ(d.prev, &c);
    b.unlink();
    b.unlink();
    EXPECT_EQ(a.next, &a);
    EXPECT_EQ(b.next, &b);
    c.unlink();
}

TEST(ZqListNode, KernelStartsWithClearMarks)
{
    ListNode<int32_t> node;
    EXPECT_EQ(node.mark, 0);
    EXPECT_EQ(node.mark_2, 0);
    EXPECT_EQ(node.subsets.count(), 0);
    EXPECT_EQ(node.next, &node);
}

// Two lists over one pool, as the active and passive lists of the smoother.
struct two_lists {
    items x;
    zqPool_ObjectLocal<ListNode<item*>> pool{100};
    item_list from{&pool};
    item_list to{&pool};
    two_lists()
    {
        for (item* i : {&x.a, &x.b, &x.c}) {
            from.push_back(i);
            i->smooth_list = &from;
        }
        for (item* i : {&x.d, &x.e}) {
            to.push_back(i);
            i->smooth_list = &to;
        }
    }
};

TEST(ZqListMove, MoveAllAppendsInOrderWithoutNewNodes)
{
    two_lists t;
    int32_t blocks = t.pool.memory->total_count - t.pool.memory->free_count;
    list_move_all(t.from, t.to);
    EXPECT_EQ(walk(t.to), (std::vector<char>{'d', 'e', 'a', 'b', 'c'}));
    expect_ring(t.to, 5);
    expect_ring(t.from, 0);
    EXPECT_TRUE(t.from.at_end());
    EXPECT_EQ(t.from.head->next, t.from.head);
    for (item* i : {&t.x.a, &t.x.b, &t.x.c, &t.x.d, &t.x.e})
        EXPECT_EQ(i->smooth_list, &t.to) << i->name;
    EXPECT_EQ(t.pool.memory->total_count - t.pool.memory->free_count, blocks);
    list_move_all(t.from, t.to);  // empty source: nothing changes
    expect_ring(t.to, 5);
}

TEST(ZqListMove, MoveCurrentStepsTheSourceCursorOn)
{
    two_lists t;
    t.from.first();
    t.from.next();  // on b
    list_move_current(t.from, t.to);
    EXPECT_EQ(t.from.current_value(), &t.x.c);
    EXPECT_EQ(t.x.b.smooth_list, &t.to);
    EXPECT_EQ(walk(t.from), (std::vector<char>{'a', 'c'}));
    EXPECT_EQ(walk(t.to), (std::vector<char>{'d', 'e', 'b'}));
    expect_ring(t.from, 2);
    expect_ring(t.to, 3);

    t.from.first();
    t.from.prev();  // on the head
    list_move_current(t.from, t.to);
    expect_ring(t.from, 2);
    expect_ring(t.to, 3);
}

int32_t cancel_now() { return 1; }

TEST(ZqListMove, CancelDuringMoveAllLeavesBothListsLinkedAsTheyWere)
{
    two_lists t;
    mesher_progress()->mesher_progress_stages(nullptr, 0, 100, nullptr, cancel_now);
    try {
        list_move_all(t.from, t.to);
        ADD_FAILURE() << "no cancel";
    } catch (int32_t status) {
        EXPECT_EQ(status, mesher_cancelled_status);
    }
    mesher_progress()->finish();
    EXPECT_EQ(walk(t.from), (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_EQ(walk(t.to), (std::vector<char>{'d', 'e'}));
    expect_ring(t.from, 3);
    expect_ring(t.to, 2);
}

}  // namespace
