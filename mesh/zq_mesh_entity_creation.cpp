#include "mesh/zq_mesh_entity_creation.h"

#include "mesh/zq_memory_manager.h"
#include "mesh/zq_mesh_edge.h"
#include "mesh/zq_mesh_vertex.h"
#include "mesh/zq_mesher.h"
#include "mesh/zq_polyline.h"

namespace {

void remove_first(zq_dynamic_array<zqEdge*>& edges, const zqEdge* edge)
{
    for (int32_t i = 0; i < edges.count(); ++i)
        if (edges.at(i) == edge) {
            edges.remove(i);
            return;
        }
}

// The spatial segment joining a and b; a new one, tied to both ends, when there is none.
zqMesherSegment* segment_between(zqMesherVertex* a, zqMesherVertex* b)
{
    if (zqMesherSegment* found = a->segment_to(b))
        return found;
    return mesher_segment_between(a, b, true);
}

}  // namespace

zqVertex* new_vertex(zqMesherVertex* mesher_vertex, zqFacet* facet)
{
    return mesher_memory->create_vertex(mesher_vertex, facet);
}

zqVertex* new_vertex_at(const zqPoint_R2& point, zqFacet* facet)
{
    zqMesherVertex* spatial = mesher_memory->create_mesher_vertex(facet->to_global(point));
    zqVertex* vertex = new_vertex(spatial, facet);
    vertex->set(point.x, point.y);
    vertex->local_valid = 1;
    return vertex;
}

void delete_vertex(zqVertex* vertex) { mesher_memory->delete_vertex(vertex); }

zqEdge* new_edge(zqMesherSegment* segment, zqFacet* facet, bool register_edge)
{
    zqVertexSegment ends;
    if (segment) {
        ends.start = segment->first_vertex() ? segment->first_vertex()->facet_vertex_on(facet) : nullptr;
        ends.end = segment->second_vertex() ? segment->second_vertex()->facet_vertex_on(facet) : nullptr;
    }
    // Looked up before the new edge joins its vertices.
    int32_t source_id = ends.start && ends.end ? common_source_id(ends.start, ends.end) : -1;
    zqEdge* edge = mesher_memory->create_edge(ends);
    edge->source_id = source_id;
    if (register_edge) {
        if (ends.start)
            ends.start->edges.insert_sorted(edge);
        if (ends.end)
            ends.end->edges.insert_sorted(edge);
    }
    return edge;
}

zqEdge* new_edge_between(zqMesherVertex* a, zqMesherVertex* b, zqFacet* facet, bool register_edge)
{
    return new_edge(segment_between(a, b), facet, register_edge);
}

void delete_edge(zqEdge* edge, bool detach)
{
    if (edge && detach) {
        if (edge->start())
            remove_first(edge->start()->edges, edge);
        if (edge->end())
            remove_first(edge->end()->edges, edge);
        if (edge->left_cell)
            edge->left_cell->remove_edge(edge);
        if (edge->right_cell)
            edge->right_cell->remove_edge(edge);
    }
    mesher_memory->delete_edge(edge);
}

zqPolyLine* new_polyline(const zqArrayEdgeOrient& edges, bool register_cells)
{
    zqPolyLine* polyline = mesher_memory->create_polyline(edges);
    // One angle placeholder per edge, as every edit keeps it.
    polyline->angles.elements.assign(static_cast<size_t>(polyline->edges().count()), polyline->angle_fill);
    if (register_cells)
        for (const zqEdgeOrient& side : polyline->edges().elements)
            (side.reversed == 1 ? side.edge->right_cell : side.edge->left_cell) = polyline;
    return polyline;
}

zqPolyLine* new_empty_polyline() { return new_polyline(zqArrayEdgeOrient(), false); }

void delete_polyline(zqPolyLine* polyline, bool detach)
{
    if (polyline && detach)
        for (const zqEdgeOrient& side : polyline->edges().elements) {
            if (side.edge->left_cell == polyline)
                side.edge->left_cell = nullptr;
            if (side.edge->right_cell == polyline)
                side.edge->right_cell = nullptr;
        }
    mesher_memory->delete_polyline(polyline);
}
