#include "mesh/zq_memory_manager_edits.h"

#include "mesh/zq_mesh_edge.h"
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
