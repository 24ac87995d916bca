// The spatial vertices of the refinement mesh: one per distinct point, shared by the facet
// vertices that stand for it on each facet; the cursor interfaces and pointer arrays over mesher
// vertices and segments; and the mesher's vertex list, whose nodes are the vertices themselves.
#pragma once

#include <cstdint>

#include "mesh/zq_containers.h"
#include "mesh/zq_geometry.h"
#include "mesh/zq_list.h"
#include "mesh/zq_point_interfaces.h"

class zqMesher;
struct zqFacet;
struct zqMesherVertex;
struct zqMesherSegment;

// Walk: first, then next while at_end is false. Moves return the element at the new cursor.
class CListPoint_R3_Intf {
public:
    virtual ~CListPoint_R3_Intf() = default;
    virtual const CPoint_R3_Intf* current_point() = 0;
    virtual const CPoint_R3_Intf* first_point() = 0;
    virtual const CPoint_R3_Intf* next_point() = 0;
    virtual const CPoint_R3_Intf* prev_point() = 0;
    virtual const CPoint_R3_Intf* last_point() = 0;
    virtual bool at_end() const = 0;
    virtual int32_t count() const = 0;
};

class CListSegment_R3_Intf {
public:
    virtual ~CListSegment_R3_Intf() = default;
    virtual const CSegment_R3_Intf* current_segment() = 0;
    virtual const CSegment_R3_Intf* first_segment() = 0;
    virtual const CSegment_R3_Intf* next_segment() = 0;
    virtual const CSegment_R3_Intf* prev_segment() = 0;
    virtual const CSegment_R3_Intf* last_segment() = 0;
    virtual bool at_end() const = 0;
    virtual int32_t count() const = 0;
    virtual void* current_element() = 0;
    // Cursor onto the element (unchanged when absent); returns the number of elements.
    virtual int32_t seek(void* element) = 0;
};

class ArrayPtrMesherVertex : public zqPtrArray<zqMesherVertex>, public CListPoint_R3_Intf {
public:
    explicit ArrayPtrMesherVertex(int32_t hint = 6) : zqPtrArray<zqMesherVertex>(hint) {}
    // The current vertex's point, refreshed when stale.
    const CPoint_R3_Intf* current_point() override;
    const CPoint_R3_Intf* first_point() override { return move_first(), current_point(); }
    const CPoint_R3_Intf* next_point() override { return move_next(), current_point(); }
    const CPoint_R3_Intf* prev_point() override { return move_prev(), current_point(); }
    const CPoint_R3_Intf* last_point() override { return move_last(), current_point(); }
    bool at_end() const override { return cursor == -1; }
    int32_t count() const override { return size(); }
};

class ArrayPtrMesherSegment : public zqPtrArray<zqMesherSegment>, public CListSegment_R3_Intf {
public:
    explicit ArrayPtrMesherSegment(int32_t hint = 6) : zqPtrArray<zqMesherSegment>(hint) {}
    const CSegment_R3_Intf* current_segment() override;
    const CSegment_R3_Intf* first_segment() override { return move_first(), current_segment(); }
    const CSegment_R3_Intf* next_segment() override { return move_next(), current_segment(); }
    const CSegment_R3_Intf* prev_segment() override { return move_prev(), current_segment(); }
    const CSegment_R3_Intf* last_segment() override { return move_last(), current_segment(); }
    bool at_end() const override { return cursor == -1; }
    int32_t count() const override { return size(); }
    void* current_element() override;
    int32_t seek(void* element) override;
};

// The segments ending at one vertex.
class ArrayPtrMesherSegmentInVertex : public ArrayPtrMesherSegment {
public:
    ArrayPtrMesherSegmentInVertex() : ArrayPtrMesherSegment(4) {}
    zqMesherVertex* owner_vertex = nullptr;
};

// Refuse a pointer already held: insert returns -1 and changes nothing.
class ArrayPtrUniqueMesherVertex : public ArrayPtrMesherVertex {
public:
    bool can_insert(int32_t, zqMesherVertex* const& p) override { return !contains(p); }
};
class ArrayPtrUniqueMesherSegment : public ArrayPtrMesherSegment {
public:
    bool can_insert(int32_t, zqMesherSegment* const& p) override { return !contains(p); }
};

// The node value is the spatial point; it is stale while point_source is set.
struct zqMesherVertex : public ListNode<zqPoint_R3>, public CPoint_R3_Intf {
    zqMesherVertex();
    // Lets go of the facet-vertex set; segments still ending here lose that end.
    ~zqMesherVertex() override;

    void init();
    void unlink() override;

    const zqPoint_R3& as_point() const override;
    void set(double x, double y, double z) override;
    bool coincides(const CPoint_R3_Intf& other) const override { return as_point().coincides(other); }

    // The point follows the facet vertex's plane position on the next as_point.
    void set_point_source(zqVertex* source);
    // Facet vertices other than the source lose their plane position, the cells around them their
    // cached angles and quality, and the incident segments their length.
    void invalidate();

    int32_t facet_vertex_count() const;
    zqVertex* facet_vertex_at(int32_t i) const;
    zqVertex* facet_vertex_on(const zqFacet* facet) const;
    void add_facet_vertex(zqVertex* v);
    void remove_facet_vertex(zqVertex* v);

    void add_segment(zqMesherSegment* s);
    // The number of segments left.
    int32_t remove_segment(zqMesherSegment* s);
    zqMesherSegment* segment_to(const zqMesherVertex* other) const;
    bool has_hard_segment() const;
    // Input points, vertices on input lines, vertices shared by facets (or on none) and ends of
    // hard segments stay where they are.
    bool is_hard() const;

    ArrayPtrMesherSegmentInVertex segments;
    zqListVertexOnFacet* facet_vertices = nullptr;
    mutable zqVertex* point_source = nullptr;
    uint8_t is_single = 0;
    zqVertex* single_facet_vertex = nullptr;
    uint8_t in_list = 0;
    int32_t source_kind = 0;  // 0 free, 1 on an input line, 2 an input point with an identifier
    double size = 0.0;        // element size wanted there, 0.0 when none
    int32_t source_id = -1;   // the input point's identifier
    int32_t id = -1;

private:
    void set_single();
};

// The mesher vertex whose point interface this is; null for null.
inline zqMesherVertex* mesher_vertex_of(const CPoint_R3_Intf* p)
{
    return const_cast<zqMesherVertex*>(static_cast<const zqMesherVertex*>(p));
}

class zqListPoint_R3 : public List<zqPoint_R3>, public CListPoint_R3_Intf {
public:
    zqListPoint_R3() : List<zqPoint_R3>(false) {}
    const CPoint_R3_Intf* current_point() override { return point_at(current); }
    const CPoint_R3_Intf* first_point() override { return move(head->next); }
    const CPoint_R3_Intf* next_point() override { return move(current->next); }
    const CPoint_R3_Intf* prev_point() override { return move(current->prev); }
    const CPoint_R3_Intf* last_point() override { return move(head->prev); }
    bool at_end() const override { return current == head; }
    int32_t count() const override { return List<zqPoint_R3>::count; }

protected:
    virtual const CPoint_R3_Intf* point_at(node_type* node) { return node == head ? nullptr : &node->value; }

private:
    const CPoint_R3_Intf* move(ListNodeBase* link)
    {
        current = node_at(link);
        return point_at(current);
    }
};

// The mesher's vertices; its nodes come from and go back to the memory manager.
class zqListMesherVertex : public zqListPoint_R3 {
public:
    zqListMesherVertex() = default;
    ~zqListMesherVertex() override;

    node_type* create_node(const zqPoint_R3& point) override;
    void destroy_node(node_type* node) override;

    zqMesher* mesher = nullptr;

protected:
    const CPoint_R3_Intf* point_at(node_type* node) override;
};

zqMesherVertex* mesher_vertex_new(const zqPoint_R3& point);
zqMesherVertex* mesher_vertex_new_origin();
// A vertex on the input line line_index (-1 for none), wanting the given element size.
zqMesherVertex* mesher_vertex_new_tagged(const zqPoint_R3& point, double size, int32_t line_index);
zqMesherVertex* mesher_vertex_new_on_segment(const zqPoint_R3& point, const zqMesherSegment* segment);
void mesher_vertex_delete(zqMesherVertex* vertex);

// A listed vertex is left as it is.
void mesher_list_add_vertex(zqListMesherVertex& list, zqMesherVertex* v);
// v is in the list; the cursor steps back when it stands on v.
void mesher_list_remove_vertex(zqListMesherVertex& list, zqMesherVertex* v);
