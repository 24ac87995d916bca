#include "mesh/zq_containers_lists.h"

#include "mesh/zq_facet.h"
#include "mesh/zq_mesher.h"

// ---- facet vertex list

zqListVertex::node_type* zqListVertex::create_node(zqMesherVertex* const& mesher_vertex)
{
    zqVertex* vertex = new_vertex(mesher_vertex, owner ? owner->facet : nullptr);
    last_created = vertex;
    return vertex;
}

void zqListVertex::destroy_node(node_type* node)
{
    // Out of the ring first, so that a deletion that does not unlink leaves no dangling links.
    auto* vertex = static_cast<zqVertex*>(node);
    vertex->unlink();
    vertex->in_list = 0;
    delete_vertex(vertex);
}

void zqListVertex::add(zqVertex* vertex)
{
    if (vertex->in_list)
        return;
    vertex->in_list = 1;
    ++base::count;
    base::head->prev->insert_after(vertex);
}

void zqListVertex::remove(zqVertex* vertex)
{
    if (static_cast<ListNodeBase*>(vertex) == base::head)
        return;
    if (static_cast<ListNodeBase*>(vertex) == base::current)
        base::current = node_at(vertex->prev);
    vertex->unlink();
    vertex->in_list = 0;
    --base::count;
}

zqVertex* zqListVertex::vertex_at(ListNodeBase* link) const
{
    return link == base::head ? nullptr : static_cast<zqVertex*>(node_at(link));
}

zqVertex* zqListVertex::move_to(ListNodeBase* link)
{
    base::current = node_at(link);
    return vertex_at(link);
}

// ---- vertex pairs and facet edges

int32_t zqListVertexSegment::seek(void* element)
{
    if (!element)
        return 0;
    base::current = static_cast<node_type*>(element);
    return 1;
}

zqListEdge::node_type* zqListEdge::create_node(const zqVertexSegment& pair)
{
    zqMesherVertex* a = pair.start_mesher_vertex();
    zqMesherVertex* b = pair.end_mesher_vertex();
    zqMesherSegment* segment = a && b ? a->segment_to(b) : nullptr;
    zqEdge* edge = new_edge(segment, owner ? owner->facet : nullptr, false);
    last_created = edge;
    return edge;
}

void zqListEdge::destroy_node(node_type* node)
{
    auto* edge = static_cast<zqEdge*>(node);
    edge->unlink();
    edge->in_list = 0;
    delete_edge(edge, false);
}

void zqListEdge::add(zqEdge* edge)
{
    if (edge->in_list)
        return;
    edge->in_list = 1;
    ++base::count;
    base::head->prev->insert_after(edge);
}

void zqListEdge::remove(zqEdge* edge)
{
    if (static_cast<ListNodeBase*>(edge) == base::current)
        base::current = node_at(edge->prev);
    edge->unlink();
    edge->in_list = 0;
    --base::count;
}

// ---- cells

zqListPolyLine::node_type* zqListPolyLine::create_node(const zqArrayEdgeOrient& edges)
{
    zqPolyLine* polyline = new_polyline(edges, false);
    last_created = polyline;
    return polyline;
}

void zqListPolyLine::destroy_node(node_type* node)
{
    auto* polyline = static_cast<zqPolyLine*>(node);
    polyline->unlink();
    polyline->in_list = 0;
    delete_polyline(polyline, false);
}

void zqListPolyLine::add(zqPolyLine* polyline)
{
    if (polyline->in_list)
        return;
    polyline->in_list = 1;
    ++base::count;
    base::head->prev->insert_after(polyline);
}

void zqListPolyLine::remove(zqPolyLine* polyline)
{
    if (static_cast<ListNodeBase*>(polyline) == base::current)
        base::current = node_at(polyline->prev);
    polyline->unlink();
    polyline->in_list = 0;
    --base::count;
}
