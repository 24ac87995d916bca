// Containers of facet vertices, edges and polylines: the cursor interfaces through which the
// planar routines, clean-up templates and smoothing methods walk any of them the same way, and
// the pointer arrays (the arrays never own their elements).
#pragma once

#include <cstdint>
#include <stdexcept>

#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_geometry.h"
#include "mesh/zq_mesh_edge.h"
#include "mesh/zq_mesh_vertex.h"
#include "mesh/zq_point_interfaces.h"
#include "mesh/zq_polyline.h"

// Walk: first, then next while at_end is false. Moves return the element at the new cursor.
class CListPoint_R2_Intf {
public:
    virtual ~CListPoint_R2_Intf() = default;
    virtual const zqPoint_R2* current_point() = 0;
    virtual const zqPoint_R2* first_point() = 0;
    virtual const zqPoint_R2* next_point() = 0;
    virtual const zqPoint_R2* prev_point() = 0;
    virtual const zqPoint_R2* last_point() = 0;
    virtual bool at_end() const = 0;
    virtual int32_t count() const = 0;
};

class zqListVertex_Intf : public CListPoint_R2_Intf {
public:
    const zqPoint_R2* current_point() override
    {
        zqVertex* v = current();
        return v ? &v->as_point() : nullptr;
    }
    const zqPoint_R2* first_point() override { return first(), current_point(); }
    const zqPoint_R2* next_point() override { return next(), current_point(); }
    const zqPoint_R2* prev_point() override { return prev(), current_point(); }
    const zqPoint_R2* last_point() override { return last(), current_point(); }

    virtual zqVertex* current() = 0;
    virtual zqVertex* first() = 0;
    virtual zqVertex* next() = 0;
    virtual zqVertex* prev() = 0;
    virtual zqVertex* last() = 0;
    virtual void add(zqVertex* vertex) = 0;
    virtual void clear() = 0;
};

class CListPolyLine_R2_Intf {
public:
    virtual ~CListPolyLine_R2_Intf() = default;
    virtual const CPolyLine_R2_Intf* current_polyline() = 0;
    virtual const CPolyLine_R2_Intf* first_polyline() = 0;
    virtual const CPolyLine_R2_Intf* next_polyline() = 0;
    virtual const CPolyLine_R2_Intf* prev_polyline() = 0;
    virtual const CPolyLine_R2_Intf* last_polyline() = 0;
    virtual bool at_end() const = 0;
    virtual int32_t count() const = 0;
};

class zqListPolyLine_Intf : public CListPolyLine_R2_Intf {
public:
    const CPolyLine_R2_Intf* first_polyline() override { return first(), current_polyline(); }
    const CPolyLine_R2_Intf* next_polyline() override { return next(), current_polyline(); }
    const CPolyLine_R2_Intf* prev_polyline() override { return prev(), current_polyline(); }
    const CPolyLine_R2_Intf* last_polyline() override { return last(), current_polyline(); }

    virtual zqPolyLine* current() = 0;
    virtual zqPolyLine* first() = 0;
    virtual zqPolyLine* next() = 0;
    virtual zqPolyLine* prev() = 0;
    virtual zqPolyLine* last() = 0;
    virtual void add(zqPolyLine* polyline) = 0;
    virtual void clear() = 0;
};

class CListSegment_R2_Intf {
public:
    virtual ~CListSegment_R2_Intf() = default;
    virtual const CSegment_R2_Intf* current_segment() = 0;
    virtual const CSegment_R2_Intf* first_segment() = 0;
    virtual const CSegment_R2_Intf* next_segment() = 0;
    virtual const CSegment_R2_Intf* prev_segment() = 0;
    virtual const CSegment_R2_Intf* last_segment() = 0;
    virtual bool at_end() const = 0;
    virtual int32_t count() const = 0;
    virtual void* current_element() = 0;
    // Arrays return their element count; a list returns 1 when it moved, else 0.
    virtual int32_t seek(void* element) = 0;
};

[[noreturn]] void throw_container_index_error();

// A pointer array with a cursor; -1 means the cursor stands on no element.
template <typename E>
class zqPtrArray : public zq_dynamic_array<E*> {
public:
    explicit zqPtrArray(int32_t hint = 10) : zq_dynamic_array<E*>(hint) {}

    int32_t size() const { return zq_dynamic_array<E*>::count(); }
    E* element_at_cursor() const
    {
        if (cursor == -1)
            return nullptr;
        if (cursor < 0 || cursor >= size())
            throw_container_index_error();
        return this->elements[static_cast<size_t>(cursor)];
    }
    E* move_first() { return cursor = size() > 0 ? 0 : -1, element_at_cursor(); }
    E* move_next() { return cursor = cursor + 1 < size() ? cursor + 1 : -1, element_at_cursor(); }
    E* move_prev() { return cursor = cursor - 1 >= 0 ? cursor - 1 : -1, element_at_cursor(); }
    E* move_last() { return cursor = size() - 1, element_at_cursor(); }
    // Respects can_insert.
    void add_element(E* p) { this->insert(size(), p); }

    int32_t cursor = -1;
};

// Refuses a pointer it already holds: insert then returns -1 and changes nothing.
template <typename E>
class zqPtrArrayUnique : public zqPtrArray<E> {
public:
    using zqPtrArray<E>::zqPtrArray;
    bool can_insert(int32_t, E* const& p) override { return !this->contains(p); }
};

template <typename Base>
class zqVertexArray : public Base, public zqListVertex_Intf {
public:
    using Base::Base;
    bool at_end() const override { return this->cursor == -1; }
    int32_t count() const override { return this->size(); }
    zqVertex* current() override { return this->element_at_cursor(); }
    zqVertex* first() override { return this->move_first(); }
    zqVertex* next() override { return this->move_next(); }
    zqVertex* prev() override { return this->move_prev(); }
    zqVertex* last() override { return this->move_last(); }
    void add(zqVertex* vertex) override { this->add_element(vertex); }
    // The cursor is left as it was.
    void clear() override { Base::clear(); }
};

template <typename Base>
class zqPolyLineArray : public Base, public zqListPolyLine_Intf {
public:
    using Base::Base;
    const CPolyLine_R2_Intf* current_polyline() override
    {
        zqPolyLine* p = current();
        return p ? &p->edges() : nullptr;
    }
    bool at_end() const override { return this->cursor == -1; }
    int32_t count() const override { return this->size(); }
    zqPolyLine* current() override { return this->element_at_cursor(); }
    zqPolyLine* first() override { return this->move_first(); }
    zqPolyLine* next() override { return this->move_next(); }
    zqPolyLine* prev() override { return this->move_prev(); }
    zqPolyLine* last() override { return this->move_last(); }
    void add(zqPolyLine* polyline) override { this->add_element(polyline); }
    void clear() override { Base::clear(); }
};

template <typename Base>
class zqEdgeArray : public Base, public CListSegment_R2_Intf {
public:
    using Base::Base;
    const CSegment_R2_Intf* current_segment() override { return as_segment(this->element_at_cursor()); }
    const CSegment_R2_Intf* first_segment() override { return as_segment(this->move_first()); }
    const CSegment_R2_Intf* next_segment() override { return as_segment(this->move_next()); }
    const CSegment_R2_Intf* prev_segment() override { return as_segment(this->move_prev()); }
    const CSegment_R2_Intf* last_segment() override { return as_segment(this->move_last()); }
    bool at_end() const override { return this->cursor == -1; }
    int32_t count() const override { return this->size(); }
    void* current_element() override { return this->element_at_cursor(); }
    void add(zqEdge* edge) { this->add_element(edge); }
    // Nothing while the cursor stands on no element; else the cursor goes to the element's first
    // position (stays when absent) and the number of elements is returned.
    int32_t seek(void* element) override
    {
        if (this->cursor == -1)
            return 1;
        for (int32_t i = 0; i < this->size(); ++i)
            if (this->elements[static_cast<size_t>(i)] == element) {
                this->cursor = i;
                break;
            }
        return this->size();
    }

private:
    static const CSegment_R2_Intf* as_segment(zqEdge* edge) { return edge; }
};

class ArrayPtrVertex : public zqVertexArray<zqPtrArray<zqVertex>> {
public:
    using zqVertexArray::zqVertexArray;
};
class ArrayPtrUniqueVertex : public zqVertexArray<zqPtrArrayUnique<zqVertex>> {};
// The facet vertices of one mesher vertex; users add through ArrayPtr_add_unique.
class zqListVertexOnFacet : public zqVertexArray<zqPtrArray<zqVertex>> {};

class ArrayPtrEdge : public zqEdgeArray<zqPtrArray<zqEdge>> {};
class ArrayPtrUniqueEdge : public zqEdgeArray<zqPtrArrayUnique<zqEdge>> {};
// The facet edges of one mesher segment; users add through ArrayPtr_add_unique.
class zqListEdgeOnFacet : public zqEdgeArray<zqPtrArray<zqEdge>> {};

class ArrayPtrPolyLine : public zqPolyLineArray<zqPtrArray<zqPolyLine>> {
public:
    using zqPolyLineArray::zqPolyLineArray;
};
class ArrayPtrUniquePolyLine : public zqPolyLineArray<zqPtrArrayUnique<zqPolyLine>> {};

struct zqFacet;
class ArrayPtrFacet : public zq_dynamic_array<zqFacet*> {
public:
    ArrayPtrFacet() : zq_dynamic_array<zqFacet*>(6) {}
    int32_t cursor = -1;
};

// Removes the first element equal to p; nothing when absent.
template <typename E>
void ArrayPtr_remove_value(zqPtrArray<E>& array, E* p)
{
    for (int32_t i = 0; i < array.size(); ++i)
        if (array.elements[static_cast<size_t>(i)] == p) {
            array.remove(i);
            return;
        }
}

template <typename E>
void ArrayPtr_add_unique(zqPtrArray<E>& array, E* p)
{
    if (!array.contains(p))
        array.insert(array.size(), p);
}

// Stores value into every element's mark word; returns the number of elements.
template <typename E>
int32_t ArrayPtr_set_marks(zqPtrArray<E>& array, int32_t value)
{
    for (E* e : array.elements)
        e->mark = value;
    return array.size();
}
