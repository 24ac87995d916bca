#include "mesh/zq_mesher.h"

#include <memory>

#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_mesh_entity_creation.h"
#include "mesh/zq_mesher_status.h"

namespace {

// A pool whose blocks are all free gives its memory back.
template <typename T>
void release_if_idle(zqPool_ObjectLocal<T>* pool)
{
    if (pool)
        pool->memory->free_if_idle();
}

}  // namespace

void zqMesher::construct(const qmsInput_Object* input_model)
{
    totals = t_facet_quality();
    vertices.mesher = this;
    segments.mesher = this;
    mesher_memory->acquire();
    input = input_model;
}

void zqMesher::destroy()
{
    free_quadmesher_output(output);
    clear();
    mesher_memory->release();
}

void zqMesher::clear()
{
    // Facet edges leave their segments as they go, so the facets go first.
    for (zqFacet* facet : facets.elements)
        delete facet;
    facets.clear();
    while (segments.count > 0) {
        zqListMesherSegment::node_type* node = zqListMesherSegment::node_at(segments.head->next);
        segments.current = segments.head;
        --segments.count;
        segments.destroy_node(node);
    }
    release_if_idle(mesher_memory->mesher_segment_pool);
    using vertex_list = List<zqPoint_R3>;
    while (vertices.vertex_list::count > 0) {
        zqListMesherVertex::node_type* node = zqListMesherVertex::node_at(vertices.head->next);
        vertices.current = vertices.head;
        --vertices.vertex_list::count;
        vertices.destroy_node(node);
    }
    release_if_idle(mesher_memory->mesher_vertex_pool);
}

zqFacet* zqMesher::new_facet(int32_t id, const zqPoint_R3& normal, const zqPoint_R3& plane_point)
{
    auto facet = std::make_unique<zqFacet>(id, normal, plane_point);
    facet->mesher = this;
    facets.append(facet.get());
    return facet.release();
}

void zqMesher::delete_mesher_vertex(zqMesherVertex* vertex)
{
    // Deleting a facet vertex takes it out of the spatial vertex's list.
    for (int32_t n = vertex->facet_vertex_count(); n > 0; n = vertex->facet_vertex_count()) {
        zqVertex* v = vertex->facet_vertex_at(0);
        if (v->facet && v->in_list)
            v->facet->facet_mesher.vertices->remove(v);
        delete_vertex(v);
        if (vertex->facet_vertex_count() >= n)
            break;
    }
    mesher_list_remove_vertex(vertices, vertex);
    mesher_vertex_delete(vertex);
}

void zqMesher::delete_mesher_segment(zqMesherSegment* segment)
{
    // Deleting a facet edge takes it out of the segment's list.
    for (int32_t n = segment->facet_edge_count(); n > 0; n = segment->facet_edge_count()) {
        zqEdge* e = segment->facet_edge_at(0);
        if (e->facet && e->in_list)
            e->facet->facet_mesher.edges->remove(e);
        delete_edge(e, true);
        if (segment->facet_edge_count() >= n)
            break;
    }
    mesher_list_remove_segment(segments, segment);
    mesher_segment_delete(segment, true);
}

void zqMesher::delete_cell(zqPolyLine* cell)
{
    if (cell->edges().count() < 1)
        throw_entity_index_error();
    zqFacet* facet = cell->edge_at(0).edge->facet;
    if (facet && cell->in_list)
        facet->facet_mesher.cells->remove(cell);
    delete_polyline(cell, true);
}

int32_t zqMesher::cell_count() const
{
    int32_t n = 0;
    for (const zqFacet* facet : facets.elements)
        n += facet->facet_mesher.cells->count();
    return n;
}
