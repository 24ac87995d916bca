// Bookkeeping around the memory manager for compound mesh edits: the objects an edit creates and
// removes are recorded first and linked in, or deleted, only once the whole edit has succeeded;
// and the helpers that tie a new edge or cell into the topology and untie an old one.
#pragma once

#include <cstdint>

#include "mesh/zq_containers.h"
#include "mesh/zq_list.h"
#include "mesh/zq_mesher_segment.h"
#include "mesh/zq_mesher_vertex.h"

class zqEdge;
class zqPolyLine;
class zqVertex;
class zqFacetMesher;

// Puts the edge into the counter-clockwise incident edges of both its ends.
void link_edge_at_vertices(zqEdge* edge);
// Takes the edge out of both ends' incident edges and out of both its cells; its cell pointers
// become null.
void unlink_edge(zqEdge* edge);
// Makes the cell the left cell of each of its edges, or the right cell where it runs the edge
// reversed.
void link_cell_edges(zqPolyLine* cell);
// Clears the cell pointers of its edges that point to it; the other side stays.
void unlink_cell_edges(zqPolyLine* polyline);

// The clean-up's working sets, each list with its own node pool.
class zqMesher_ListObjects {
public:
    virtual ~zqMesher_ListObjects() = default;

    // Blocks per chunk for the node pools' later chunks.
    void set_chunk_counts(int32_t vertex_chunk, int32_t segment_chunk, int32_t polyline_chunk);

    zqList_With_Pool<zqMesherVertex*> mesher_vertices;
    zqList_With_Pool<zqMesherSegment*> mesher_segments;
    zqList_With_Pool<zqVertex*> vertices;
    zqList_With_Pool<zqEdge*> edges;
    zqList_With_Pool<zqPolyLine*> polylines;
};

// The objects one edit touches; the arrays refuse a second entry and own nothing.
class zqOperation_ListObject_Baza {
public:
    zqOperation_ListObject_Baza() = default;
    virtual ~zqOperation_ListObject_Baza() = default;

    // Empties the five arrays and keeps their storage for the next edit.
    void clear();

    ArrayPtrUniqueMesherVertex mesher_vertices;
    ArrayPtrUniqueMesherSegment mesher_segments;
    ArrayPtrUniqueVertex vertices;
    ArrayPtrUniqueEdge edges;
    ArrayPtrUniquePolyLine polylines;
};

// What an edit has made and not yet linked in.
class zqOperation_ListCreateObject : public zqOperation_ListObject_Baza {};
// What an edit takes out once it has succeeded.
class zqOperation_ListDestroyObject : public zqOperation_ListObject_Baza {};

// Links what an edit made into the facet and into the mesher's lists: vertices (with their mesher
// vertices), then edges (with their mesher segments), then cells. Mesher objects come in through
// the facet objects that use them.
void commit_created(const zqOperation_ListCreateObject& record, zqFacetMesher& facet_mesh,
                    zqListMesherVertex& mesher_vertices, zqListMesherSegment& mesher_segments);
// Deletes what an edit took out: cells, edges and facet vertices leave their facets' lists first;
// mesher segments and vertices go only when no facet uses them any more.
void discard_destroyed(const zqOperation_ListDestroyObject& record, zqListMesherVertex& mesher_vertices,
                       zqListMesherSegment& mesher_segments);

// The same for a mesher holding the two lists as vertices and segments.
template <typename FacetMesher>
void commit_created(const zqOperation_ListCreateObject& record, FacetMesher& facet_mesh)
{
    auto& mesher = *facet_mesh.facet->get_mesher();
    commit_created(record, facet_mesh, mesher.vertices, mesher.segments);
}
template <typename Mesher>
void discard_destroyed(const zqOperation_ListDestroyObject& record, Mesher& mesher)
{
    discard_destroyed(record, mesher.vertices, mesher.segments);
}
