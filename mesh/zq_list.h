// The refinement mesher's lists: circular doubly linked rings with a fixed head node, a cursor and
// a count. Nodes come from a pool when the list has one, else from the heap. Entities such as mesh
// vertices derive from ListNode and are themselves the nodes of their lists.
#pragma once

#include <cstdint>
#include <type_traits>

#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_mesher_status.h"
#include "mesh/zq_object_base.h"
#include "mesh/zq_pool_object.h"

// A node outside any list is linked to itself.
class ListNodeBase : public zqClassBase {
public:
    ListNodeBase() : next(this), prev(this) {}
    ListNodeBase(const ListNodeBase&) = delete;
    ListNodeBase& operator=(const ListNodeBase&) = delete;

    // Links the given self-linked node between this node and its next.
    virtual void insert_after(ListNodeBase* node)
    {
        node->next = next;
        node->prev = this;
        next->prev = node;
        next = node;
    }

    // Closes the gap and leaves this node self-linked; harmless when it already is.
    virtual void unlink()
    {
        prev->next = next;
        next->prev = prev;
        next = this;
        prev = this;
    }

    // Exchanges the next links of the two nodes: joins two rings, or splits one.
    void splice(ListNodeBase* other)
    {
        ListNodeBase* mine = next;
        next = other->next;
        other->next = mine;
        next->prev = this;
        other->next->prev = other;
    }

    ListNodeBase* next;
    ListNodeBase* prev;
};

class ListSubsetInNode : public zq_dynamic_array<ListNodeBase*> {
public:
    ListSubsetInNode() : zq_dynamic_array<ListNodeBase*>(6) {}
};

class ListNodeKernel : public ListNodeBase {
public:
    ~ListNodeKernel() override { clear_subsets(); }

    void unlink() override
    {
        clear_subsets();
        ListNodeBase::unlink();
    }

    void clear_subsets()
    {
        for (int32_t i = 0; i < subsets.count(); ++i) {
            subsets.at(i)->unlink();
            delete subsets.at(i);
        }
        subsets.clear();
    }

    int32_t mark = 0;  // visit marks; whoever sets one resets it after use
    int32_t mark_2 = 0;
    ListSubsetInNode subsets;
};

template <typename T>
class ListNode : public ListNodeKernel {
public:
    ListNode() : value() {}
    explicit ListNode(const T& v) : value(v) {}

    virtual void set_value(const T& v) { value = v; }

    T value;
};

template <typename T>
class ListBase {
public:
    using node_type = ListNode<T>;
    using pool_type = zqPool_ObjectLocal<node_type>;
    // What the cursor operations return: the pointer itself for pointer lists, else the address of
    // the value; null when the cursor lands on the head.
    using cursor_value = std::conditional_t<std::is_pointer_v<T>, T, T*>;

    static constexpr int32_t node_chunk = 100;

    explicit ListBase(bool own_pool) : head(new node_type()), current(head), owns_pool(own_pool)
    {
        if (!own_pool)
            return;
        try {
            node_pool = new pool_type(node_chunk);
        } catch (...) {
            delete head;
            throw;
        }
    }
    // Lists that override destroy_node empty themselves in their own destructor: from here the
    // base version would run.
    virtual ~ListBase()
    {
        list_remove_all();
        delete head;
        if (owns_pool)
            delete node_pool;
        node_pool = nullptr;
    }
    ListBase(const ListBase&) = delete;
    ListBase& operator=(const ListBase&) = delete;

    // where is the head or a node of this list.
    virtual node_type* insert_after(ListNodeBase* where, const T& v)
    {
        node_type* node = create_node(v);
        ++count;
        where->insert_after(node);
        return node;
    }

    // An unlinked node holding v; count is unchanged.
    virtual node_type* create_node(const T& v)
    {
        node_type* node;
        if (node_pool) {
            node = node_pool->create_object();
            node->set_value(v);
        } else {
            node = new node_type(v);
        }
        last_created = node;
        return node;
    }

    // Unlinks and frees the node; count and cursor are the caller's business.
    virtual void destroy_node(node_type* node)
    {
        node->unlink();
        if (node_pool)
            node_pool->release_object(node);
        else
            delete node;
    }

    node_type* push_back(const T& v) { return insert_after(head->prev, v); }
    node_type* push_front(const T& v) { return insert_after(head, v); }

    // Removes the element at the cursor and steps the cursor back, so that next() goes on with the
    // element that followed. Nothing when the cursor is on the head.
    void remove_current()
    {
        if (count == 0 || current == head)
            return;
        node_type* node = current;
        current = node_at(node->prev);
        --count;
        destroy_node(node);
    }

    // node is an element of this list.
    void remove_node(node_type* node)
    {
        if (node == nullptr || node == head)
            return;
        if (node == current)
            current = node_at(node->prev);
        if (count == 0)
            return;
        --count;
        destroy_node(node);
    }

    void list_remove_all()
    {
        while (count > 0) {
            current = node_at(head->next);
            remove_current();
        }
        current = head;
    }

    cursor_value first() { return move_to(head->next); }
    cursor_value next() { return move_to(current->next); }
    cursor_value last() { return move_to(head->prev); }
    cursor_value prev() { return move_to(current->prev); }
    cursor_value current_value() { return value_of(current); }
    bool at_end() const { return current == head; }
    bool is_empty() const { return head->next == head; }

    static node_type* node_at(ListNodeBase* link) { return static_cast<node_type*>(link); }

    node_type* head;
    node_type* current;
    int32_t count = 0;
    node_type* last_created = nullptr;
    bool owns_pool;
    pool_type* node_pool = nullptr;

private:
    cursor_value move_to(ListNodeBase* link)
    {
        current = node_at(link);
        return value_of(current);
    }

    cursor_value value_of(node_type* node)
    {
        if (node == head)
            return nullptr;
        if constexpr (std::is_pointer_v<T>)
            return node->value;
        else
            return &node->value;
    }
};

template <typename T>
class List : public ListBase<T> {
public:
    explicit List(bool own_pool = false) : ListBase<T>(own_pool) {}
    // Nodes from a pool that outlives the list; the list never deletes it.
    explicit List(typename ListBase<T>::pool_type* shared_pool) : ListBase<T>(false)
    {
        this->node_pool = shared_pool;
    }
};

template <typename T>
class zqList_With_Pool : public List<T> {
public:
    zqList_With_Pool() : List<T>(true) {}
    // Nodes from the given pool, or from a pool of its own when none is given.
    explicit zqList_With_Pool(typename ListBase<T>::pool_type* shared_pool)
        : List<T>(shared_pool == nullptr)
    {
        if (shared_pool)
            this->node_pool = shared_pool;
    }
};

// Moves the element at from's cursor to the end of to (both lists share one node pool); from's
// cursor goes on to the node that followed. The element learns its new list through smooth_list.
template <typename L>
void list_move_current(L& from, L& to)
{
    if (from.current == from.head)
        return;
    auto* node = from.current;
    node->value->smooth_list = &to;
    ListNodeBase* following = node->next;
    node->unlink();
    --from.count;
    to.head->prev->insert_after(node);
    ++to.count;
    from.current = L::node_at(following);
}

// Moves every element of from to the end of to, in order, without creating or destroying a node.
// A cancel throws before any link changes, leaving both lists as they were.
template <typename L>
void list_move_all(L& from, L& to)
{
    for (ListNodeBase* link = from.head->next; link != from.head; link = link->next) {
        mesher_check_cancel();
        L::node_at(link)->value->smooth_list = &to;
    }
    to.head->prev->splice(from.head);
    from.head->unlink();
    to.count += from.count;
    from.count = 0;
    from.current = from.head;
}
