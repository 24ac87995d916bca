// The spatial segments of the refinement mesh: one per distinct straight piece between two
// mesher vertices, shared by the facet edges lying on it; and the mesher's segment list.
#pragma once

#include <cstdint>

#include "mesh/zq_mesher_vertex.h"

class zqMesher;

// The node value holds the point interfaces of the two end vertices.
struct zqMesherSegment : public ListNode<zqSegment_R3>, public CSegment_R3_Intf {
    zqMesherSegment();
    ~zqMesherSegment() override;

    void unlink() override;
    const CPoint_R3_Intf* first_end() const override { return value.first_end(); }
    const CPoint_R3_Intf* second_end() const override { return value.second_end(); }
    zqMesherVertex* first_vertex() const { return mesher_vertex_of(value.first_); }
    zqMesherVertex* second_vertex() const { return mesher_vertex_of(value.second_); }

    // Moves the ends, keeping each vertex's segment set in step; the length becomes stale.
    void set_ends(zqMesherVertex* first, zqMesherVertex* second);
    // Leaves both ends' segment sets and drops the facet-edge set.
    void detach();

    void add_facet_edge(zqEdge* e);
    void remove_facet_edge(zqEdge* e);
    int32_t facet_edge_count() const;
    zqEdge* facet_edge_at(int32_t i) const;
    // Shared by facets, or on an input line.
    bool is_hard() const;
    double length();
    void set_length(double x) { cached_length = x, length_dirty = 0; }

    uint8_t in_list = 0;
    zqListEdgeOnFacet* facet_edges = nullptr;
    double size = 0.0;       // element size wanted along its input line, 0.0 when none
    int32_t source_id = -1;  // the input line it lies on
    double cached_length = 0.0;
    uint8_t length_dirty = 1;
    int32_t id = -1;
};

void register_segment_at_ends(zqMesherSegment* s);
void unregister_segment_at_ends(zqMesherSegment* s);

// The mesher's segments; its nodes come from and go back to the memory manager, without touching
// the ends' segment sets.
class zqListMesherSegment : public List<zqSegment_R3> {
public:
    zqListMesherSegment() : List<zqSegment_R3>(false) {}
    ~zqListMesherSegment() override;

    node_type* create_node(const zqSegment_R3& segment) override;
    void destroy_node(node_type* node) override;

    zqMesher* mesher = nullptr;
};

// The first input line that segments at a and at b share: its size along a's segment and its
// index; (0.0, -1) when none.
struct zqInputLineTag {
    double size = 0.0;
    int32_t index = -1;
};
zqInputLineTag common_input_line(const zqMesherVertex* a, const zqMesherVertex* b);

// New segments take size and input line from what their ends share; register adds them to the
// ends' segment sets.
zqMesherSegment* mesher_segment_new(const zqSegment_R3& segment, bool register_at_ends);
zqMesherSegment* mesher_segment_new_empty();
zqMesherSegment* mesher_segment_between(zqMesherVertex* a, zqMesherVertex* b, bool register_at_ends);
zqMesherSegment* mesher_segment_like(const zqMesherSegment* model, zqMesherVertex* a, zqMesherVertex* b,
                                     bool register_at_ends);
void mesher_segment_delete(zqMesherSegment* segment, bool unregister);

void mesher_list_add_segment(zqListMesherSegment& list, zqMesherSegment* s);
void mesher_list_remove_segment(zqListMesherSegment& list, zqMesherSegment* s);
