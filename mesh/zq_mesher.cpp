#include "mesh/zq_mesher.h"

#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_mesh_entity_creation.h"
#include "mesh/zq_mesher_status.h"

void zqMesher::reset()
{
    // Facet edges leave their segments as they go, so the facets go first.
    facets.clear();
    for (zqMesherSegment* segment : segments)
        mesher_memory->delete_mesher_segment(segment);
    segments.clear();
    for (zqMesherVertex* vertex : vertices)
        mesher_memory->delete_mesher_vertex(vertex);
    vertices.clear();
}

zqFacet* zqMesher::add_facet(int32_t polygon, const zqPoint_R3& normal, const zqPoint_R3& origin)
{
    auto facet = std::make_unique<zqFacet>(polygon, normal, origin);
    facet->mesher = this;
    facets.push_back(std::move(facet));
    return facets.back().get();
}

void zqMesher::remove_segment(zqMesherSegment* segment)
{
    for (size_t i = 0; i < segments.size(); ++i)
        if (segments[i] == segment) {
            segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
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
    for (size_t i = 0; i < vertices.size(); ++i)
        if (vertices[i] == vertex) {
            vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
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
    remove_segment(segment);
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
    for (const auto& facet : facets)
        n += facet->facet_mesher.cells->count();
    return n;
}
