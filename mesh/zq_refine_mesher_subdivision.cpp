#include <vector>

#include "mesh/zq_facet.h"
#include "mesh/zq_memory_manager.h"
#include "mesh/zq_memory_manager_edits.h"
#include "mesh/zq_mesh_entity_creation.h"
#include "mesh/zq_mesher.h"
#include "mesh/zq_mesher_status.h"
#include "mesh/zq_planar_geometry.h"
#include "mesh/zq_refine_mesher.h"

namespace {

// 180 degrees less one microradian.
constexpr double straight_angle_degrees = 179.99994270422047;

bool has_straight_corner(zqPolyLine* cell)
{
    const zq_dynamic_array<double>& angles = cell->get_angles();
    for (int32_t i = 0; i < 4 && i < angles.count(); ++i)
        if (angles.at(i) > straight_angle_degrees)
            return true;
    return false;
}

// Hands back what a failed edit made; nothing of it was linked in.
void drop_created(zqOperation_ListCreateObject& create)
{
    for (zqPolyLine* cell : create.polylines.elements)
        delete_polyline(cell, false);
    for (zqEdge* e : create.edges.elements)
        delete_edge(e, false);
    for (zqMesherSegment* s : create.mesher_segments.elements)
        mesher_segment_delete(s, true);
    create.clear();
}

// A new edge between a and b with the segment it needs; a segment made for it is recorded too.
zqEdge* make_edge(zqOperation_ListCreateObject& create, zqVertex* a, zqVertex* b, zqFacet* facet)
{
    bool existed = a->mesher_vertex()->segment_to(b->mesher_vertex()) != nullptr;
    zqEdge* e = new_edge_between(a->mesher_vertex(), b->mesher_vertex(), facet, false);
    create.edges.add_element(e);
    if (!existed && e->mesher_segment)
        create.mesher_segments.add_element(e->mesher_segment);
    return e;
}

int32_t cut_cell(zqPolyLine* cell, zqVertex* a_vertex, zqVertex* c_vertex, zqOperation_ListDestroyObject& destroy,
                 zqOperation_ListCreateObject& create, zqFacet* facet)
{
    if (!diagonal_inside_polygon(*cell, &a_vertex->as_point(), &c_vertex->as_point()))
        return -2;
    int32_t a = cell->index_of_start(a_vertex);
    int32_t c = cell->index_of_start(c_vertex);
    if (a < 0 || c < 0 || a == c)
        return -2;
    destroy.polylines.add_element(cell);
    zqEdge* e = make_edge(create, a_vertex, c_vertex, facet);

    zqArrayEdgeOrient first;
    cell->copy_range(first, a, cell->prev_index(c));
    first.append(zqEdgeOrient(e, 1));
    create.polylines.add_element(new_polyline(first, false));

    zqArrayEdgeOrient second;
    cell->copy_range(second, c, cell->prev_index(a));
    second.append(zqEdgeOrient(e, 0));
    create.polylines.add_element(new_polyline(second, false));
    return 0;
}

int32_t split_cell_by_diagonal(zqPolyLine* cell, zqVertex* a, zqVertex* c, zqOperation_ListCreateObject& create,
                               zqFacet* facet)
{
    create.clear();
    zqOperation_ListDestroyObject destroy;
    int32_t status = cut_cell(cell, a, c, destroy, create, facet);
    if (status != 0) {
        drop_created(create);
        return status;
    }
    discard_destroyed(destroy, *facet->mesher);
    commit_created(create, facet->facet_mesher);
    return 0;
}

void set_cell_marks(zqListPolyLine& cells, int32_t value)
{
    for (zqPolyLine* cell = cells.first(); cell; cell = cells.next())
        cell->mark = value;
}

void split_straight_cells(zqFacet* facet, action_log& log)
{
    zqListPolyLine& cells = *facet->facet_mesher.cells;
    set_cell_marks(cells, 0);
    zqOperation_ListCreateObject create;
    // New cells go to the end of the list marked, so each old cell is looked at once.
    std::vector<zqPolyLine*> pending;
    for (zqPolyLine* cell = cells.first(); cell; cell = cells.next())
        pending.push_back(cell);
    for (zqPolyLine* cell : pending) {
        if (has_straight_corner(cell) && cell->edges().count() >= 4) {
            zqVertex* a = cell->edge_at(0).origin();
            zqVertex* c = cell->edge_at(2).origin();
            if (!cell->diagonal_inside(a, c)) {
                a = cell->edge_at(1).origin();
                c = cell->edge_at(3).origin();
            }
            split_cell_by_diagonal(cell, a, c, create, facet);
            ArrayPtr_set_marks(create.polylines, 1);
        } else {
            cell->mark = 1;
        }
        log.step(1);
    }
    set_cell_marks(cells, 0);
}

void set_segment_marks(zqListMesherSegment& segments, int32_t value)
{
    for (ListNodeBase* link = segments.head->next; link != segments.head; link = link->next)
        static_cast<zqMesherSegment*>(link)->mark = value;
}

void halve_all_segments(zqMesher& mesher, action_log& log)
{
    // The halves join the end of the list marked; only the segments there before the pass are split.
    zqListMesherSegment& segments = mesher.segments;
    set_segment_marks(segments, 0);
    while (segments.count > 0) {
        zqMesherSegment* segment = static_cast<zqMesherSegment*>(segments.head->next);
        if (segment->mark)
            break;
        zqMesherSegment* halves[2] = {nullptr, nullptr};
        if (split_segment_at(mesher, segment, 0.5, halves) == 0) {
            halves[0]->mark = 1;
            halves[1]->mark = 1;
        } else {
            // A segment that cannot be split moves behind the others so the walk still ends.
            segment->mark = 1;
            mesher_list_remove_segment(segments, segment);
            mesher_list_add_segment(segments, segment);
        }
        log.step(1);
    }
    set_segment_marks(segments, 0);
}

int32_t fan_cell(const zqPoint_R2& centre, zqPolyLine* cell, const std::vector<zqVertex*>& ring,
                 zqOperation_ListDestroyObject& destroy, zqOperation_ListCreateObject& create, zqFacet* facet)
{
    const int32_t k = static_cast<int32_t>(ring.size());
    if (k < 2)
        return -2;
    destroy.polylines.add_element(cell);
    zqVertex* z = new_vertex_at(centre, facet);
    create.vertices.add_element(z);
    create.mesher_vertices.add_element(z->mesher_vertex());
    std::vector<zqEdge*> spokes;
    for (zqVertex* w : ring) {
        spokes.push_back(make_edge(create, z, w, facet));
    }
    for (int32_t i = 0; i < k; ++i) {
        int32_t j = (i + 1) % k;
        int32_t from = cell->index_of_start(ring[static_cast<size_t>(i)]);
        int32_t to = cell->prev_index(cell->index_of_start(ring[static_cast<size_t>(j)]));
        zqArrayEdgeOrient sides;
        sides.append(zqEdgeOrient(spokes[static_cast<size_t>(i)], 0));
        zqArrayEdgeOrient middle;
        cell->copy_range(middle, from, to);
        for (const zqEdgeOrient& side : middle.elements)
            sides.append(side);
        sides.append(zqEdgeOrient(spokes[static_cast<size_t>(j)], 1));
        create.polylines.add_element(new_polyline(sides, false));
    }
    return 0;
}

int32_t split_cell_at_centre(zqPolyLine* cell, zqOperation_ListCreateObject& create, zqFacet* facet)
{
    create.clear();
    const int32_t n = cell->edges().count();
    if (n < 4)
        return -2;
    zqPoint_R2 centre(0.0, 0.0);
    for (int32_t i = 0; i < n; ++i) {
        const zqPoint_R2& p = cell->edge_at(i).origin()->as_point();
        centre.x += p.x;
        centre.y += p.y;
    }
    centre.x /= n;
    centre.y /= n;
    std::vector<zqVertex*> ring;
    int32_t i = 1;
    do {
        ring.push_back(cell->edge_at(i).origin());
        i = (i + 2) % n;
    } while (i != 1);
    zqOperation_ListDestroyObject destroy;
    int32_t status = fan_cell(centre, cell, ring, destroy, create, facet);
    if (status != 0) {
        drop_created(create);
        return status;
    }
    discard_destroyed(destroy, *facet->mesher);
    commit_created(create, facet->facet_mesher);
    return 0;
}

void split_cells_at_centre(zqFacet* facet, action_log& log)
{
    zqListPolyLine& cells = *facet->facet_mesher.cells;
    set_cell_marks(cells, 0);
    zqOperation_ListCreateObject create;
    for (zqPolyLine* cell = cells.first(); cell && !cell->mark; cell = cells.first()) {
        if (split_cell_at_centre(cell, create, facet) == 0) {
            ArrayPtr_set_marks(create.polylines, 1);
        } else {
            // A cell that cannot be fanned stays; it moves behind the new ones so the walk ends.
            cell->mark = 1;
            cells.remove(cell);
            cells.add(cell);
        }
        log.step(1);
    }
    set_cell_marks(cells, 0);
}

// Replaces the facet edge e of segment by e1 and e2 (of the halves), in place in both cells.
void replace_facet_edge(zqEdge* e, zqMesherSegment* s1, zqMesherSegment* s2, zqMesherVertex* middle)
{
    zqFacet* facet = e->facet;
    zqFacetMesher& fm = facet->facet_mesher;
    zqVertex* v = mesher_memory->create_vertex(middle, facet);
    fm.vertices->add(v);
    zqEdge* e1 = new_edge(s1, facet, true);
    zqEdge* e2 = new_edge(s2, facet, true);
    e1->source_id = e2->source_id = e->source_id;
    e1->boundary_kind = e2->boundary_kind = e->boundary_kind;
    zqPolyLine* sides[2] = {e->left_cell, e->right_cell};
    for (int32_t side = 0; side < 2; ++side) {
        zqPolyLine* cell = sides[side];
        int32_t i = cell ? cell->index_of_edge(e) : -1;
        if (i < 0)
            continue;
        int32_t r = cell->edge_at(i).reversed;
        (side == 0 ? e1->left_cell : e1->right_cell) = cell;
        (side == 0 ? e2->left_cell : e2->right_cell) = cell;
        cell->remove_at(i);
        cell->insert_edge_at(i, r == 0 ? e1 : e2, r);
        cell->insert_edge_at(i + 1, r == 0 ? e2 : e1, r);
    }
    e->left_cell = e->right_cell = nullptr;
    fm.edges->remove(e);
    delete_edge(e, true);
    fm.edges->add(e1);
    fm.edges->add(e2);
}

}  // namespace

int32_t split_segment_at(zqMesher& mesher, zqMesherSegment* segment, double t, zqMesherSegment** halves)
{
    if (t < 1e-8 || t > 0.99999999)
        return -1;
    zqMesherVertex* a = segment->first_vertex();
    zqMesherVertex* b = segment->second_vertex();
    const zqPoint_R3& pa = a->as_point();
    const zqPoint_R3& pb = b->as_point();
    zqPoint_R3 p(pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y), pa.z + t * (pb.z - pa.z));
    zqMesherVertex* middle = mesher_vertex_new_on_segment(p, segment);
    zqMesherSegment* s1 = mesher_segment_like(segment, a, middle, true);
    zqMesherSegment* s2 = mesher_segment_like(segment, middle, b, true);
    mesher_list_add_vertex(mesher.vertices, middle);
    mesher_list_add_segment(mesher.segments, s1);
    mesher_list_add_segment(mesher.segments, s2);
    while (segment->facet_edge_count() > 0)
        replace_facet_edge(segment->facet_edge_at(0), s1, s2, middle);
    mesher_list_remove_segment(mesher.segments, segment);
    mesher_segment_delete(segment, true);
    if (halves) {
        halves[0] = s1;
        halves[1] = s2;
    }
    return 0;
}

bool has_straight_angle_cell(zqMesher& mesher)
{
    for (zqFacet* facet : mesher.facets.elements) {
        zqListPolyLine& cells = *facet->facet_mesher.cells;
        for (zqPolyLine* cell = cells.first(); cell; cell = cells.next()) {
            mesher_check_cancel();
            if (has_straight_corner(cell))
                return true;
        }
    }
    return false;
}

int32_t mesher_subdivision(zqMesher& mesher, refine_run&, action_log& log)
{
    log.total = mesher.segments.count + 2 * mesher.cell_count();
    log.check_cancel();
    for (zqFacet* facet : mesher.facets.elements)
        split_straight_cells(facet, log);
    log.check_cancel();
    halve_all_segments(mesher, log);
    for (zqFacet* facet : mesher.facets.elements)
        split_cells_at_centre(facet, log);
    return 0;
}
