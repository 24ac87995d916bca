// The intrusive lists that make up a facet's mesh: the entities themselves are the nodes, so
// membership costs no allocation. Each list is owned by a facet mesher; clearing it, or deleting
// it, hands every element back to the memory manager without detaching it from its neighbours.
#pragma once

#include <cstdint>

#include "mesh/zq_containers.h"
#include "mesh/zq_list.h"
#include "mesh/zq_mesh_entity_creation.h"

class zqFacetMesher;

class zqListVertex : public List<zqMesherVertex*>, public zqListVertex_Intf {
public:
    using base = List<zqMesherVertex*>;

    zqListVertex() = default;
    ~zqListVertex() override { list_remove_all(); }

    // A vertex of the owner's facet standing for the mesher vertex; not yet in the list.
    node_type* create_node(zqMesherVertex* const& mesher_vertex) override;
    void destroy_node(node_type* node) override;

    // Nothing when the vertex is already in a list.
    void add(zqVertex* vertex) override;
    // The vertex must be in this list; a cursor on it moves back to its predecessor.
    void remove(zqVertex* vertex);

    bool at_end() const override { return base::current == base::head; }
    int32_t count() const override { return base::count; }
    zqVertex* current() override { return vertex_at(base::current); }
    zqVertex* first() override { return move_to(base::head->next); }
    zqVertex* next() override { return move_to(base::current->next); }
    zqVertex* prev() override { return move_to(base::current->prev); }
    zqVertex* last() override { return move_to(base::head->prev); }
    void clear() override { list_remove_all(); }

    zqFacetMesher* owner = nullptr;

private:
    zqVertex* vertex_at(ListNodeBase* link) const;
    zqVertex* move_to(ListNodeBase* link);
};

// A list of vertex pairs walked as segments.
class zqListVertexSegment : public List<zqVertexSegment>, public CListSegment_R2_Intf {
public:
    using base = List<zqVertexSegment>;

    zqListVertexSegment() = default;

    const CSegment_R2_Intf* current_segment() override { return segment_at(base::current); }
    const CSegment_R2_Intf* first_segment() override { return move_to(base::head->next); }
    const CSegment_R2_Intf* next_segment() override { return move_to(base::current->next); }
    const CSegment_R2_Intf* prev_segment() override { return move_to(base::current->prev); }
    const CSegment_R2_Intf* last_segment() override { return move_to(base::head->prev); }
    bool at_end() const override { return base::current == base::head; }
    int32_t count() const override { return base::count; }
    void* current_element() override { return base::current == base::head ? nullptr : base::current; }
    // The element is a node of this list; the cursor goes to it.
    int32_t seek(void* element) override;

private:
    const CSegment_R2_Intf* segment_at(node_type* node) const
    {
        return node == base::head ? nullptr : &node->value;
    }
    const CSegment_R2_Intf* move_to(ListNodeBase* link)
    {
        base::current = node_at(link);
        return segment_at(base::current);
    }
};

class zqListEdge : public zqListVertexSegment {
public:
    ~zqListEdge() override { list_remove_all(); }

    // An edge of the owner's facet on the mesher segment between the pair's mesher vertices; not
    // registered with its vertices.
    node_type* create_node(const zqVertexSegment& pair) override;
    void destroy_node(node_type* node) override;

    void add(zqEdge* edge);
    void remove(zqEdge* edge);
    zqEdge* current_edge() { return base::current == base::head ? nullptr : static_cast<zqEdge*>(base::current); }
    zqEdge* first_edge() { return first_segment(), current_edge(); }
    zqEdge* next_edge() { return next_segment(), current_edge(); }
    void clear() { list_remove_all(); }

    zqFacetMesher* owner = nullptr;
};

class zqListPolyLine : public List<zqArrayEdgeOrient>, public zqListPolyLine_Intf {
public:
    using base = List<zqArrayEdgeOrient>;

    zqListPolyLine() = default;
    ~zqListPolyLine() override { list_remove_all(); }

    node_type* create_node(const zqArrayEdgeOrient& edges) override;
    void destroy_node(node_type* node) override;

    void add(zqPolyLine* polyline) override;
    void remove(zqPolyLine* polyline);

    const CPolyLine_R2_Intf* current_polyline() override
    {
        zqPolyLine* p = current();
        return p ? &p->edges() : nullptr;
    }
    bool at_end() const override { return base::current == base::head; }
    int32_t count() const override { return base::count; }
    zqPolyLine* current() override { return polyline_at(base::current); }
    zqPolyLine* first() override { return move_to(base::head->next); }
    zqPolyLine* next() override { return move_to(base::current->next); }
    zqPolyLine* prev() override { return move_to(base::current->prev); }
    zqPolyLine* last() override { return move_to(base::head->prev); }
    void clear() override { list_remove_all(); }

    zqFacetMesher* owner = nullptr;

private:
    zqPolyLine* polyline_at(node_type* node) const
    {
        return node == base::head ? nullptr : static_cast<zqPolyLine*>(node);
    }
    zqPolyLine* move_to(ListNodeBase* link)
    {
        base::current = node_at(link);
        return polyline_at(base::current);
    }
};
