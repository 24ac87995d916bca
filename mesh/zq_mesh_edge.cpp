#include "mesh/zq_mesh_edge.h"

#include "mesh/zq_mesh_vertex.h"
#include "mesh/zq_mesher.h"

const CPoint_R2_Intf* zqVertexSegment::start_point() const { return start; }
const CPoint_R2_Intf* zqVertexSegment::end_point() const { return end; }

zqMesherVertex* zqVertexSegment::start_mesher_vertex() const { return start ? start->mesher_vertex() : nullptr; }
zqMesherVertex* zqVertexSegment::end_mesher_vertex() const { return end ? end->mesher_vertex() : nullptr; }

const CPoint_R2_Intf* zqEdgeOrient::start_point() const { return edge->start_point(); }
const CPoint_R2_Intf* zqEdgeOrient::end_point() const { return edge->end_point(); }

zqEdge::~zqEdge() { leave_mesher_segment(); }

void zqEdge::leave_mesher_segment()
{
    if (mesher_segment)
        mesher_segment->remove_facet_edge(this);
}

void zqEdge::bind_mesher_segment()
{
    if (!value.start || !value.end) {
        leave_mesher_segment();
        mesher_segment = nullptr;
        facet = nullptr;
        source_id = -1;
        return;
    }
    zqMesherVertex* a = value.start->mesher_vertex();
    zqMesherSegment* joining = a ? a->segment_to(value.end->mesher_vertex()) : nullptr;
    if (mesher_segment != joining)
        leave_mesher_segment();
    mesher_segment = joining;
    facet = value.start->facet;
    if (joining)
        joining->add_facet_edge(this);
}

zqVertex* zqEdge::other_vertex(const zqVertex* v) const
{
    if (v == value.start)
        return value.end;
    if (v == value.end)
        return value.start;
    return nullptr;
}

double zqEdge::length() const { return mesher_segment ? mesher_segment->length() : 0.0; }

bool zqEdge::length_is_current() const { return mesher_segment && !mesher_segment->length_dirty; }

void zqEdge::set_length(double x)
{
    if (mesher_segment)
        mesher_segment->set_length(x);
}

int32_t common_source_id(const zqVertex* a, const zqVertex* b)
{
    for (int32_t i = 0; i < a->edges.count(); ++i) {
        int32_t id = a->edges.at(i)->source_id;
        if (id == -1)
            continue;
        for (int32_t j = 0; j < b->edges.count(); ++j)
            if (b->edges.at(j)->source_id == id)
                return id;
    }
    return -1;
}
