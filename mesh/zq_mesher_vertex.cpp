#include "mesh/zq_mesher_vertex.h"

#include "mesh/zq_facet.h"
#include "mesh/zq_memory_manager.h"
#include "mesh/zq_mesh_vertex.h"
#include "mesh/zq_mesher_segment.h"

// ---- arrays

const CPoint_R3_Intf* ArrayPtrMesherVertex::current_point()
{
    zqMesherVertex* v = element_at_cursor();
    return v ? &v->as_point() : nullptr;
}

const CSegment_R3_Intf* ArrayPtrMesherSegment::current_segment() { return element_at_cursor(); }

void* ArrayPtrMesherSegment::current_element() { return element_at_cursor(); }

int32_t ArrayPtrMesherSegment::seek(void* element)
{
    for (int32_t i = 0; i < size(); ++i)
        if (elements[static_cast<size_t>(i)] == element) {
            cursor = i;
            break;
        }
    return size();
}

// ---- vertex

zqMesherVertex::zqMesherVertex() : ListNode<zqPoint_R3>(zqPoint_R3(0.0, 0.0, 0.0)) { init(); }

zqMesherVertex::~zqMesherVertex()
{
    // A segment outliving its end must not reach back into freed memory.
    for (zqMesherSegment* s : segments.elements) {
        if (s->value.first_ == this)
            s->value.first_ = nullptr;
        if (s->value.second_ == this)
            s->value.second_ = nullptr;
    }
    delete facet_vertices;
}

void zqMesherVertex::init()
{
    in_list = 0;
    delete facet_vertices;
    facet_vertices = nullptr;
    facet_vertices = new zqListVertexOnFacet();
    segments.owner_vertex = this;
    source_kind = 0;
    size = 0.0;
    source_id = -1;
    point_source = nullptr;
    is_single = 0;
    single_facet_vertex = nullptr;
}

void zqMesherVertex::unlink()
{
    in_list = 0;
    ListNodeKernel::unlink();
}

const zqPoint_R3& zqMesherVertex::as_point() const
{
    if (point_source) {
        zqVertex* source = point_source;
        point_source = nullptr;
        // The node value is the cache; the vertex itself is never a constant object.
        source->global_point(const_cast<zqPoint_R3&>(value));
    }
    return value;
}

void zqMesherVertex::set(double x, double y, double z)
{
    value.set(x, y, z);
    point_source = nullptr;
    invalidate();
}

void zqMesherVertex::set_point_source(zqVertex* source)
{
    point_source = source;
    invalidate();
}

void zqMesherVertex::invalidate()
{
    int32_t n = facet_vertex_count();
    for (int32_t i = 0; i < n; ++i) {
        zqVertex* v = facet_vertex_at(i);
        v->invalidate_cells();
        if (v != point_source)
            v->local_valid = 0;
    }
    for (zqMesherSegment* s : segments.elements)
        s->length_dirty = 1;
}

int32_t zqMesherVertex::facet_vertex_count() const { return is_single ? 1 : facet_vertices->size(); }

zqVertex* zqMesherVertex::facet_vertex_at(int32_t i) const
{
    if (is_single && i == 0)
        return single_facet_vertex;
    return facet_vertices->at(i);
}

zqVertex* zqMesherVertex::facet_vertex_on(const zqFacet* facet) const
{
    if (is_single)
        return single_facet_vertex->facet == facet ? single_facet_vertex : nullptr;
    for (zqVertex* v : facet_vertices->elements)
        if (v->facet == facet)
            return v;
    return nullptr;
}

void zqMesherVertex::set_single()
{
    is_single = facet_vertices->size() == 1 ? 1 : 0;
    single_facet_vertex = is_single ? facet_vertices->at(0) : nullptr;
}

void zqMesherVertex::add_facet_vertex(zqVertex* v)
{
    ArrayPtr_add_unique<zqVertex>(*facet_vertices, v);
    set_single();
}

void zqMesherVertex::remove_facet_vertex(zqVertex* v)
{
    ArrayPtr_remove_value<zqVertex>(*facet_vertices, v);
    set_single();
}

void zqMesherVertex::add_segment(zqMesherSegment* s) { ArrayPtr_add_unique<zqMesherSegment>(segments, s); }

int32_t zqMesherVertex::remove_segment(zqMesherSegment* s)
{
    ArrayPtr_remove_value<zqMesherSegment>(segments, s);
    return segments.size();
}

zqMesherSegment* zqMesherVertex::segment_to(const zqMesherVertex* other) const
{
    for (zqMesherSegment* s : segments.elements) {
        const zqMesherVertex* a = s->first_vertex();
        const zqMesherVertex* b = s->second_vertex();
        if ((a == this && b == other) || (a == other && b == this))
            return s;
    }
    return nullptr;
}

bool zqMesherVertex::has_hard_segment() const
{
    for (zqMesherSegment* s : segments.elements)
        if (s->is_hard())
            return true;
    return false;
}

bool zqMesherVertex::is_hard() const
{
    if (source_id >= 0 || source_kind != 0 || !is_single)
        return true;
    return has_hard_segment();
}

// ---- the mesher's vertex list

zqListMesherVertex::~zqListMesherVertex()
{
    // From the base destructor the base destroy_node would run.
    list_remove_all();
}

zqListMesherVertex::node_type* zqListMesherVertex::create_node(const zqPoint_R3& point)
{
    zqMesherVertex* v = mesher_vertex_new(point);
    last_created = v;
    return v;
}

void zqListMesherVertex::destroy_node(node_type* node) { mesher_vertex_delete(static_cast<zqMesherVertex*>(node)); }

const CPoint_R3_Intf* zqListMesherVertex::point_at(node_type* node)
{
    if (node == head)
        return nullptr;
    return &static_cast<zqMesherVertex*>(node)->as_point();
}

// ---- creation and deletion

zqMesherVertex* mesher_vertex_new(const zqPoint_R3& point)
{
    zqMesherVertex* v = mesher_memory->create_mesher_vertex(point);
    v->source_kind = 0;
    v->size = 0.0;
    v->source_id = -1;
    return v;
}

zqMesherVertex* mesher_vertex_new_origin() { return mesher_vertex_new(zqPoint_R3(0.0, 0.0, 0.0)); }

zqMesherVertex* mesher_vertex_new_tagged(const zqPoint_R3& point, double size, int32_t line_index)
{
    zqMesherVertex* v = mesher_vertex_new(point);
    v->source_kind = line_index >= 0 ? 1 : 0;
    v->size = size;
    return v;
}

zqMesherVertex* mesher_vertex_new_on_segment(const zqPoint_R3& point, const zqMesherSegment* segment)
{
    return mesher_vertex_new_tagged(point, segment->size, segment->source_id);
}

void mesher_vertex_delete(zqMesherVertex* vertex) { mesher_memory->delete_mesher_vertex(vertex); }

void mesher_list_add_vertex(zqListMesherVertex& list, zqMesherVertex* v)
{
    if (v->in_list)
        return;
    ++list.List<zqPoint_R3>::count;
    list.head->prev->insert_after(v);
    v->in_list = 1;
}

void mesher_list_remove_vertex(zqListMesherVertex& list, zqMesherVertex* v)
{
    // An unlisted vertex would throw the count off.
    if (static_cast<ListNodeBase*>(v) == list.head || !v->in_list)
        return;
    if (static_cast<ListNodeBase*>(v) == list.current)
        list.current = zqListMesherVertex::node_at(v->prev);
    v->unlink();
    --list.List<zqPoint_R3>::count;
}
