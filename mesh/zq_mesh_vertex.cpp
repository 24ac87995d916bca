#include "mesh/zq_mesh_vertex.h"

#include "mesh/zq_containers.h"
#include "mesh/zq_mesher.h"
#include "mesh/zq_planar_geometry.h"
#include "mesh/zq_polyline.h"

int32_t PtrEdgeInVertex::insert_sorted(zqEdge* edge)
{
    for (int32_t i = 0; i < count(); ++i)
        if (at(i) == edge)
            return i;
    int32_t n = count();
    if (n <= 1)
        return insert(n, edge);
    zqPoint_R2 d = edge->vector_from(vertex);
    zqPoint_R2 d0 = at(0)->vector_from(vertex);
    for (int32_t k = 1; k < n; ++k)
        if (is_direction_between(d, d0, at(k)->vector_from(vertex)))
            return insert(k, edge);
    return insert(n, edge);
}

zqVertex* PtrEdgeInVertex::neighbour(int32_t i) const { return at(i)->other_vertex(vertex); }

zqVertex::zqVertex()
{
    edges.vertex = this;
    smooth_link.vertex = this;
}

const zqPoint_R2& zqVertex::as_point() const
{
    if (!local_valid && value && facet) {
        local_point = facet->to_local(value->as_point());
        local_valid = 1;
    }
    return local_point;
}

void zqVertex::set(double x, double y)
{
    local_point = {x, y};
    local_valid = 1;
    if (value)
        value->set_point_source(this);
}

void zqVertex::global_point(zqPoint_R3& out) const
{
    if (facet)
        out = facet->to_global(local_point);
}

bool zqVertex::is_hard() const { return value && value->is_hard(); }

bool zqVertex::has_hard_edge() const
{
    for (int32_t i = 0; i < edges.count(); ++i)
        if (edges.at(i)->mesher_segment && edges.at(i)->mesher_segment->is_hard())
            return true;
    return false;
}

bool zqVertex::has_hard_neighbour() const
{
    for (int32_t i = 0; i < edges.count(); ++i) {
        zqVertex* other = edges.neighbour(i);
        if (other && other->is_hard())
            return true;
    }
    return false;
}

zqEdge* zqVertex::edge_to(const zqVertex* other) const
{
    for (int32_t i = 0; i < edges.count(); ++i)
        if (edges.at(i)->other_vertex(this) == other)
            return edges.at(i);
    return nullptr;
}

zqEdgeOrient zqVertex::edge_out(int32_t i) const
{
    if (i < 0 || i >= edges.count())
        throw_entity_index_error();
    zqEdge* edge = edges.at(i);
    return zqEdgeOrient(edge, edge->end() == this ? 1 : 0);
}

zqEdgeOrient zqVertex::edge_in(int32_t i) const
{
    if (i < 0 || i >= edges.count())
        throw_entity_index_error();
    zqEdge* edge = edges.at(i);
    return zqEdgeOrient(edge, edge->start() == this ? 1 : 0);
}

bool zqVertex::is_feature_edge(int32_t i) const
{
    const zqMesherSegment* segment = edges.at(i)->mesher_segment;
    return segment && segment->source_id >= 0;
}

zqPolyLine* cell_left_of_out_edge(const zqVertex& v, int32_t i) { return v.edge_out(i).left_cell(); }

bool zqVertex::find_first_feature_edge(int32_t& index, int32_t& side) const
{
    index = -1;
    side = 0;
    if (!is_hard())
        return false;
    for (int32_t i = 0; i < edges.count(); ++i)
        if (is_feature_edge(i) && cell_left_of_out_edge(*this, i)) {
            index = i;
            side = edges.at(i)->end() == this ? 1 : 0;
            return true;
        }
    return false;
}

int32_t zqVertex::next_feature_edge(int32_t i) const
{
    int32_t n = edges.count();
    for (int32_t step = 1; step < n; ++step) {
        int32_t k = ((i + step) % n + n) % n;
        if (is_feature_edge(k))
            return k;
    }
    return -1;
}

int32_t zqVertex::prev_feature_edge(int32_t i) const
{
    int32_t n = edges.count();
    for (int32_t step = 1; step < n; ++step) {
        int32_t k = ((i - step) % n + n) % n;
        if (is_feature_edge(k))
            return k;
    }
    return -1;
}

void zqVertex::collect_cells(zq_dynamic_array<zqPolyLine*>& out, bool clear) const
{
    if (clear)
        out.clear();
    for (int32_t i = 0; i < edges.count(); ++i)
        if (zqPolyLine* cell = cell_left_of_out_edge(*this, i))
            out.insert(out.count(), cell);
}

void zqVertex::collect_ring_vertices(zqListVertex_Intf& out, bool clear) const
{
    if (clear)
        out.clear();
    zq_dynamic_array<zqPolyLine*> cells(10);
    collect_cells(cells, true);
    zq_dynamic_array<zqVertex*> around(10);
    zqVertex* first_added = nullptr;
    zqVertex* last_added = nullptr;
    for (zqPolyLine* cell : cells.elements) {
        cell->collect_vertices_from(around, cell->index_of_start(this));
        for (int32_t k = 1; k < around.count(); ++k) {
            zqVertex* v = around.at(k);
            if (v == last_added || v == first_added)
                continue;
            out.add(v);
            if (!first_added)
                first_added = v;
            last_added = v;
        }
    }
}

void zqVertex::invalidate_cells() const
{
    for (int32_t i = 0; i < edges.count(); ++i) {
        zqEdge* edge = edges.at(i);
        if (edge->left_cell)
            edge->left_cell->invalidate();
        if (edge->right_cell)
            edge->right_cell->invalidate();
    }
}
