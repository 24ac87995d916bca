#include "mesh/zq_mesher_segment.h"

#include "mesh/zq_memory_manager.h"
#include "mesh/zq_mesh_edge.h"
#include "mesh/zq_mesh_vertex.h"

zqMesherSegment::zqMesherSegment() : facet_edges(new zqListEdgeOnFacet()) {}

zqMesherSegment::~zqMesherSegment() { detach(); }

void zqMesherSegment::unlink()
{
    in_list = 0;
    ListNodeKernel::unlink();
}

void zqMesherSegment::set_ends(zqMesherVertex* first, zqMesherVertex* second)
{
    const CPoint_R3_Intf** ends[2] = {&value.first_, &value.second_};
    zqMesherVertex* wanted[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        zqMesherVertex* old = mesher_vertex_of(*ends[k]);
        if (old == wanted[k])
            continue;
        if (old)
            old->remove_segment(this);
        wanted[k]->add_segment(this);
        *ends[k] = wanted[k];
    }
    length_dirty = 1;
}

void zqMesherSegment::detach()
{
    if (zqMesherVertex* a = first_vertex())
        a->remove_segment(this);
    if (zqMesherVertex* b = second_vertex())
        b->remove_segment(this);
    delete facet_edges;
    facet_edges = nullptr;
}

void zqMesherSegment::add_facet_edge(zqEdge* e)
{
    if (facet_edges)
        ArrayPtr_add_unique<zqEdge>(*facet_edges, e);
}

void zqMesherSegment::remove_facet_edge(zqEdge* e)
{
    if (facet_edges)
        ArrayPtr_remove_value<zqEdge>(*facet_edges, e);
}

int32_t zqMesherSegment::facet_edge_count() const { return facet_edges ? facet_edges->size() : 0; }

zqEdge* zqMesherSegment::facet_edge_at(int32_t i) const
{
    if (!facet_edges)
        throw_container_index_error();
    return facet_edges->at(i);
}

bool zqMesherSegment::is_hard() const { return facet_edge_count() >= 2 || source_id >= 0; }

double zqMesherSegment::length()
{
    zqMesherVertex* a = first_vertex();
    zqMesherVertex* b = second_vertex();
    auto spatial = [&] { return a && b ? zqPoint_R3::length(b->as_point() - a->as_point()) : 0.0; };
    if (!in_list)
        return cached_length = spatial();
    if (!length_dirty)
        return cached_length;
    double d;
    zqEdge* e = facet_edge_count() == 1 ? facet_edges->at(0) : nullptr;
    if (e && e->start() && e->end() && e->start()->local_valid && e->end()->local_valid)
        d = zqPoint_R2::length(e->end()->local_point - e->start()->local_point);
    else
        d = spatial();
    cached_length = d;
    length_dirty = 0;
    return d;
}

void register_segment_at_ends(zqMesherSegment* s)
{
    if (zqMesherVertex* a = s->first_vertex())
        a->add_segment(s);
    if (zqMesherVertex* b = s->second_vertex())
        b->add_segment(s);
}

void unregister_segment_at_ends(zqMesherSegment* s)
{
    if (zqMesherVertex* a = s->first_vertex())
        a->remove_segment(s);
    if (zqMesherVertex* b = s->second_vertex())
        b->remove_segment(s);
}

// ---- the mesher's segment list

zqListMesherSegment::~zqListMesherSegment()
{
    // From the base destructor the base destroy_node would run.
    list_remove_all();
}

zqListMesherSegment::node_type* zqListMesherSegment::create_node(const zqSegment_R3& segment)
{
    zqMesherSegment* s = mesher_segment_new(segment, false);
    last_created = s;
    return s;
}

void zqListMesherSegment::destroy_node(node_type* node)
{
    mesher_segment_delete(static_cast<zqMesherSegment*>(node), false);
}

// ---- creation and deletion

zqInputLineTag common_input_line(const zqMesherVertex* a, const zqMesherVertex* b)
{
    if (!a || !b)
        return {};
    for (zqMesherSegment* sa : a->segments.elements) {
        if (sa->source_id == -1)
            continue;
        for (zqMesherSegment* sb : b->segments.elements)
            if (sb->source_id == sa->source_id)
                return {sa->size, sa->source_id};
    }
    return {};
}

zqMesherSegment* mesher_segment_new(const zqSegment_R3& segment, bool register_at_ends)
{
    zqMesherSegment* s = mesher_memory->create_mesher_segment(segment);
    zqInputLineTag tag = common_input_line(s->first_vertex(), s->second_vertex());
    s->size = tag.size;
    s->source_id = tag.index;
    if (register_at_ends)
        register_segment_at_ends(s);
    return s;
}

zqMesherSegment* mesher_segment_new_empty() { return mesher_segment_new(zqSegment_R3(), false); }

zqMesherSegment* mesher_segment_between(zqMesherVertex* a, zqMesherVertex* b, bool register_at_ends)
{
    return mesher_segment_new(zqSegment_R3(a, b), register_at_ends);
}

zqMesherSegment* mesher_segment_like(const zqMesherSegment* model, zqMesherVertex* a, zqMesherVertex* b,
                                     bool register_at_ends)
{
    zqMesherSegment* s = mesher_segment_new(zqSegment_R3(a, b), register_at_ends);
    s->size = model->size;
    s->source_id = model->source_id;
    return s;
}

void mesher_segment_delete(zqMesherSegment* segment, bool unregister)
{
    if (segment && unregister)
        unregister_segment_at_ends(segment);
    mesher_memory->delete_mesher_segment(segment);
}

void mesher_list_add_segment(zqListMesherSegment& list, zqMesherSegment* s)
{
    if (s->in_list)
        return;
    ++list.count;
    list.head->prev->insert_after(s);
    s->in_list = 1;
}

void mesher_list_remove_segment(zqListMesherSegment& list, zqMesherSegment* s)
{
    // An unlisted segment would throw the count off.
    if (!s->in_list)
        return;
    if (static_cast<ListNodeBase*>(s) == list.current)
        list.current = zqListMesherSegment::node_at(s->prev);
    s->unlink();
    --list.count;
}
