#include "mesh/zq_memory_manager_edits.h"

#include "mesh/zq_facet.h"
#include "mesh/zq_mesh_edge.h"
#include "mesh/zq_mesh_entity_creation.h"
#include "mesh/zq_mesh_vertex.h"
#include "mesh/zq_polyline.h"

namespace {

void remove_incident(zqVertex* vertex, const zqEdge* edge)
{
    if (!vertex)
        return;
    for (int32_t i = 0; i < vertex->edges.count(); ++i)
        if (vertex->edges.at(i) == edge) {
            vertex->edges.remove(i);
            return;
        }
}

template <typename T>
void set_node_chunk(zqList_With_Pool<T>& list, int32_t n)
{
    if (list.node_pool)
        list.node_pool->memory->chunk_count = n;
}

}  // namespace

void link_edge_at_vertices(zqEdge* edge)
{
    if (edge->start())
        edge->start()->edges.insert_sorted(edge);
    if (edge->end())
        edge->end()->edges.insert_sorted(edge);
}

void unlink_edge(zqEdge* edge)
{
    remove_incident(edge->start(), edge);
    remove_incident(edge->end(), edge);
    if (edge->left_cell)
        edge->left_cell->remove_edge(edge);
    // A cell on both sides (a slit) has already let go of the edge.
    if (edge->right_cell && edge->right_cell != edge->left_cell)
        edge->right_cell->remove_edge(edge);
    edge->left_cell = nullptr;
    edge->right_cell = nullptr;
}

void link_cell_edges(zqPolyLine* cell)
{
    const zqArrayEdgeOrient& sides = cell->edges();
    for (int32_t i = 0; i < sides.count(); ++i) {
        const zqEdgeOrient& side = sides.at(i);
        if (!side.edge)
            continue;
        if (side.reversed == 1)
            side.edge->right_cell = cell;
        else
            side.edge->left_cell = cell;
    }
}

void unlink_cell_edges(zqPolyLine* polyline)
{
    const zqArrayEdgeOrient& sides = polyline->edges();
    for (int32_t i = 0; i < sides.count(); ++i) {
        zqEdge* edge = sides.at(i).edge;
        if (!edge)
            continue;
        if (edge->left_cell == polyline)
            edge->left_cell = nullptr;
        if (edge->right_cell == polyline)
            edge->right_cell = nullptr;
    }
}

void zqMesher_ListObjects::set_chunk_counts(int32_t vertex_chunk, int32_t segment_chunk, int32_t polyline_chunk)
{
    set_node_chunk(mesher_vertices, vertex_chunk);
    set_node_chunk(vertices, vertex_chunk);
    set_node_chunk(mesher_segments, segment_chunk);
    set_node_chunk(edges, segment_chunk);
    set_node_chunk(polylines, polyline_chunk);
}

void zqOperation_ListObject_Baza::clear()
{
    mesher_vertices.clear();
    mesher_segments.clear();
    vertices.clear();
    edges.clear();
    polylines.clear();
    // A cursor left on an entry that is gone would read past the end.
    mesher_vertices.cursor = mesher_segments.cursor = vertices.cursor = edges.cursor = polylines.cursor = -1;
}

void commit_created(const zqOperation_ListCreateObject& record, zqFacetMesher& facet_mesh,
                    zqListMesherVertex& mesher_vertices, zqListMesherSegment& mesher_segments)
{
    for (zqVertex* v : record.vertices.elements) {
        if (v->mesher_vertex())
            mesher_list_add_vertex(mesher_vertices, v->mesher_vertex());
        facet_mesh.vertices->add(v);
    }
    for (zqEdge* e : record.edges.elements) {
        link_edge_at_vertices(e);
        if (zqMesherSegment* s = e->mesher_segment) {
            register_segment_at_ends(s);
            mesher_list_add_segment(mesher_segments, s);
        }
        facet_mesh.edges->add(e);
    }
    for (zqPolyLine* p : record.polylines.elements) {
        link_cell_edges(p);
        facet_mesh.cells->add(p);
    }
}

namespace {

zqFacetMesher* facet_mesher_of(zqFacet* facet) { return facet ? &facet->facet_mesher : nullptr; }

zqFacet* facet_of_cell(zqPolyLine* p)
{
    const zqArrayEdgeOrient& sides = p->edges();
    return sides.count() > 0 && sides.at(0).edge ? sides.at(0).edge->facet : nullptr;
}

}  // namespace

void discard_destroyed(const zqOperation_ListDestroyObject& record, zqListMesherVertex& mesher_vertices,
                       zqListMesherSegment& mesher_segments)
{
    // A list's count is only right when what leaves it was in it.
    for (zqPolyLine* p : record.polylines.elements) {
        zqFacetMesher* fm = facet_mesher_of(facet_of_cell(p));
        if (fm && p->in_list)
            fm->cells->remove(p);
        delete_polyline(p, true);
    }
    for (zqEdge* e : record.edges.elements) {
        zqFacetMesher* fm = facet_mesher_of(e->facet);
        if (fm && e->in_list)
            fm->edges->remove(e);
        delete_edge(e, true);
    }
    for (zqVertex* v : record.vertices.elements) {
        zqFacetMesher* fm = facet_mesher_of(v->facet);
        if (fm && v->in_list)
            fm->vertices->remove(v);
        delete_vertex(v);
    }
    for (zqMesherSegment* s : record.mesher_segments.elements)
        if (s->facet_edge_count() == 0) {
            mesher_list_remove_segment(mesher_segments, s);
            mesher_segment_delete(s, true);
        }
    for (zqMesherVertex* v : record.mesher_vertices.elements)
        if (v->facet_vertex_count() == 0) {
            mesher_list_remove_vertex(mesher_vertices, v);
            mesher_vertex_delete(v);
        }
}
