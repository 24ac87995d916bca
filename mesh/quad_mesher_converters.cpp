#include "mesh/quad_mesher_converters.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_mesher_status.h"

namespace {

const char* const out_of_memory_out = "Out of memory for qms3_geomdata_out";
const char* const out_of_memory_convert = "Out of memory for convertor qms3 to zq";

// Reports whole percents of the work done; in between it only polls for cancellation.
class conversion_progress {
public:
    conversion_progress(bool shown, int64_t total) : shown_(shown), total_(total > 0 ? total : 1) {}
    void item_done()
    {
        if (!shown_)
            return;
        ++done_;
        int32_t percent = static_cast<int32_t>(done_ * 100 / total_);
        int32_t advance = percent - reported_;
        zqProgress_Interface* progress = mesher_progress();
        if (!progress)
            return;
        if (advance >= 1)
            reported_ = percent;
        if (progress->step(advance >= 1 ? advance : 0))
            throw_mesher_status(mesher_cancelled_status);
    }

private:
    bool shown_;
    int64_t total_;
    int64_t done_ = 0;
    int32_t reported_ = 0;
};

// Reserves the blocks the conversion will take, up to a limit, and grows later by half as many.
void size_pool(zqMesher& mesher, void (zqMesher::*reserve)(int32_t), void (zqMesher::*set_chunk)(int32_t),
               int32_t count, int32_t limit)
{
    int32_t initial = std::min(count, limit);
    (mesher.*set_chunk)(std::max(initial / 2, 20));
    (mesher.*reserve)(initial);
}

zqVertex* facet_vertex_of(zqFacet& facet, zqMesherVertex* vertex)
{
    if (zqVertex* found = vertex->facet_vertex_on(&facet))
        return found;
    zqVertex* fv = new_vertex(vertex, &facet);
    fv->as_point();
    facet.facet_mesher.vertices->add(fv);
    return fv;
}

zqEdge* facet_edge_on(const zqMesherSegment* segment, const zqFacet& facet)
{
    for (int32_t i = 0; i < segment->facet_edge_count(); ++i)
        if (segment->facet_edge_at(i)->facet == &facet)
            return segment->facet_edge_at(i);
    return nullptr;
}

zqEdge* facet_edge_of(zqFacet& facet, zqMesherSegment* segment, int32_t side_value)
{
    zqEdge* edge = facet_edge_on(segment, facet);
    if (!edge) {
        zqVertexSegment ends;
        ends.set(facet_vertex_of(facet, segment->first_vertex()), facet_vertex_of(facet, segment->second_vertex()));
        edge = new_edge(segment, &facet, false);
        edge->set_value(ends);
        edge->bind_mesher_segment();
        edge->source_id = side_value;
        ends.start->edges.insert_sorted(edge);
        ends.end->edges.insert_sorted(edge);
        facet.facet_mesher.edges->add(edge);
    }
    return edge;
}

void add_cells(zqFacet& facet, const quadmesher_output_polygon& polygon,
               const std::vector<zqMesherSegment*>& segment_of, conversion_progress& progress)
{
    for (int32_t e = 0; e < polygon.element_count; ++e) {
        const quadmesher_element& element = polygon.elements[e];
        zqPolyLine* cell = new_polyline(zqArrayEdgeOrient(), false);
        cell->source_id = element.number;
        for (const quadmesher_element_side& side : element.sides) {
            zqEdge* edge = facet_edge_of(facet, segment_of.at(static_cast<size_t>(side.edge)), side.value);
            int32_t reversed = side.direction != 1 ? 1 : 0;
            cell->append_edge(edge, reversed);
            (reversed ? edge->right_cell : edge->left_cell) = cell;
        }
        facet.facet_mesher.cells->add(cell);
        progress.item_done();
    }
    zqListEdge& edges = *facet.facet_mesher.edges;
    for (zqEdge* edge = edges.first_edge(); edge; edge = edges.next_edge()) {
        if (edge->mesher_segment->source_id < 0)
            edge->boundary_kind = 3;
        else if (edge->left_cell && edge->right_cell)
            edge->boundary_kind = 2;
        else
            edge->boundary_kind = edge->left_cell ? 0 : 1;
    }
}

template <typename T>
void allocate_map(std::vector<T>& map, int32_t count)
{
    try {
        map.assign(static_cast<size_t>(std::max(count, 0)), nullptr);
    } catch (const std::bad_alloc&) {
        throw mesher_alloc_failure(out_of_memory_convert);
    }
}

}  // namespace

void convert_qms3_to_zq(const quadmesher_input* input, const quadmesher_output* mesh, zqMesher& mesher,
                        bool show_progress)
{
    int64_t element_total = 0;
    for (int32_t p = 0; p < mesh->polygon_count; ++p)
        element_total += mesh->polygons[p].element_count;
    conversion_progress progress(show_progress, mesh->point_count + mesh->edge_count + element_total);

    mesher.clear();
    const int32_t cells = static_cast<int32_t>(std::min<int64_t>(element_total, INT32_MAX));
    size_pool(mesher, &zqMesher::reserve_mesher_vertices, &zqMesher::set_mesher_vertex_chunk, mesh->point_count,
              zqMesher::vertex_reserve_cap());
    size_pool(mesher, &zqMesher::reserve_vertices, &zqMesher::set_vertex_chunk, mesh->point_count,
              zqMesher::vertex_reserve_cap());
    size_pool(mesher, &zqMesher::reserve_mesher_segments, &zqMesher::set_mesher_segment_chunk, mesh->edge_count,
              zqMesher::segment_reserve_cap());
    size_pool(mesher, &zqMesher::reserve_edges, &zqMesher::set_edge_chunk, mesh->edge_count,
              zqMesher::edge_reserve_cap());
    size_pool(mesher, &zqMesher::reserve_polylines, &zqMesher::set_polyline_chunk, cells,
              zqMesher::vertex_reserve_cap());

    std::vector<zqMesherVertex*> vertex_of;
    std::vector<zqMesherSegment*> segment_of;
    allocate_map(vertex_of, mesh->point_count);
    allocate_map(segment_of, mesh->edge_count);

    for (int32_t i = 0; i < mesh->point_count; ++i) {
        const quadmesher_point& p = mesh->points[i];
        zqMesherVertex* vertex = mesher_vertex_new_origin();
        mesher_list_add_vertex(mesher.vertices, vertex);
        vertex_of.at(static_cast<size_t>(p.index)) = vertex;
        vertex->set(p.x, p.y, p.z);
        vertex->source_kind = p.kind < 0 ? 0 : 2;
        vertex->size = p.size;
        vertex->source_id = p.kind;
        progress.item_done();
    }
    for (int32_t i = 0; i < mesh->edge_count; ++i) {
        const quadmesher_output_edge& e = mesh->edges[i];
        zqMesherSegment* segment = mesher_segment_new_empty();
        mesher_list_add_segment(mesher.segments, segment);
        segment_of.at(static_cast<size_t>(e.index)) = segment;
        zqMesherVertex* first = vertex_of.at(static_cast<size_t>(e.first_point));
        zqMesherVertex* second = vertex_of.at(static_cast<size_t>(e.second_point));
        if (!first || !second)
            throw std::out_of_range("convert_qms3_to_zq: edge end");
        segment->set_ends(first, second);
        if (e.line >= 0) {
            if (e.line >= input->edge_count)
                throw std::out_of_range("convert_qms3_to_zq: input edge");
            for (zqMesherVertex* end : {first, second})
                if (end->source_kind == 0)
                    end->source_kind = 1;
            segment->size = input->edges[e.line].size;
            segment->source_id = e.line;
        }
        progress.item_done();
    }
    for (int32_t p = 0; p < mesh->polygon_count; ++p) {
        const quadmesher_output_polygon& polygon = mesh->polygons[p];
        if (polygon.polygon < 0 || polygon.polygon >= input->polygon_count)
            throw std::out_of_range("convert_qms3_to_zq: polygon");
        const quadmesher_polygon& source = input->polygons[polygon.polygon];
        zqFacet* facet = mesher.new_facet(polygon.polygon, {source.normal.x, source.normal.y, source.normal.z},
                                          {source.origin.x, source.origin.y, source.origin.z});
        add_cells(*facet, polygon, segment_of, progress);
    }
}

void allocate_geomdata_out(quadmesher_output* mesh, int32_t points, int32_t edges, int32_t polygons,
                           const int32_t* element_counts)
{
    free_quadmesher_output(*mesh);
    auto table = [](int32_t count, size_t size) -> void* {
        if (count <= 0)
            return nullptr;
        void* memory = std::calloc(static_cast<size_t>(count), size);
        return memory;
    };
    mesh->points = static_cast<quadmesher_point*>(table(points, sizeof(quadmesher_point)));
    mesh->edges = static_cast<quadmesher_output_edge*>(table(edges, sizeof(quadmesher_output_edge)));
    mesh->polygons = static_cast<quadmesher_output_polygon*>(table(polygons, sizeof(quadmesher_output_polygon)));
    bool failed = (points > 0 && !mesh->points) || (edges > 0 && !mesh->edges) || (polygons > 0 && !mesh->polygons);
    mesh->point_count = mesh->points ? points : 0;
    mesh->edge_count = mesh->edges ? edges : 0;
    mesh->polygon_count = mesh->polygons ? polygons : 0;
    for (int32_t p = 0; !failed && element_counts && p < polygons; ++p) {
        mesh->polygons[p].elements =
            static_cast<quadmesher_element*>(table(element_counts[p], sizeof(quadmesher_element)));
        if (element_counts[p] > 0 && !mesh->polygons[p].elements)
            failed = true;
        else
            mesh->polygons[p].element_count = std::max(element_counts[p], 0);
    }
    if (failed) {
        free_quadmesher_output(*mesh);
        throw mesher_alloc_failure(out_of_memory_out);
    }
}

void convert_zq_to_qms3(zqMesher& mesher, quadmesher_output* mesh, bool show_progress)
{
    int64_t cells = 0;
    for (const zqFacet* facet : mesher.facets.elements)
        cells += facet->facet_mesher.cells->count();
    const int32_t vertex_count = mesher.vertices.List<zqPoint_R3>::count;
    const int32_t segment_count = mesher.segments.count;
    conversion_progress progress(show_progress, int64_t{vertex_count} + segment_count + cells);
    allocate_geomdata_out(mesh, vertex_count, segment_count, mesher.facets.count(), nullptr);
    // Output numbers of the spatial vertices and segments, in list order.
    std::unordered_map<const void*, int32_t> number_of;
    ListNodeBase* vertex_link = mesher.vertices.head->next;
    for (int32_t i = 0; i < mesh->point_count; ++i, vertex_link = vertex_link->next) {
        zqMesherVertex* vertex = static_cast<zqMesherVertex*>(vertex_link);
        quadmesher_point& p = mesh->points[i];
        p.index = i;
        const zqPoint_R3& at = vertex->as_point();
        p.x = at.x;
        p.y = at.y;
        p.z = at.z;
        p.size = vertex->size;
        p.kind = vertex->source_id;
        number_of[vertex] = i;
        progress.item_done();
    }
    ListNodeBase* segment_link = mesher.segments.head->next;
    for (int32_t i = 0; i < mesh->edge_count; ++i, segment_link = segment_link->next) {
        zqMesherSegment* segment = static_cast<zqMesherSegment*>(segment_link);
        quadmesher_output_edge& e = mesh->edges[i];
        e.index = i;
        e.first_point = number_of.at(segment->first_vertex());
        e.second_point = number_of.at(segment->second_vertex());
        e.line = segment->source_id;
        number_of[segment] = i;
        progress.item_done();
    }
    for (int32_t p = 0; p < mesh->polygon_count; ++p) {
        zqFacet& facet = *mesher.facets.at(p);
        zqListPolyLine& cells_of = *facet.facet_mesher.cells;
        quadmesher_output_polygon& polygon = mesh->polygons[p];
        int32_t count = cells_of.count();
        polygon.polygon = facet.id;
        if (count > 0) {
            polygon.elements = static_cast<quadmesher_element*>(std::calloc(static_cast<size_t>(count), sizeof(quadmesher_element)));
            if (!polygon.elements) {
                free_quadmesher_output(*mesh);
                throw mesher_alloc_failure(out_of_memory_out);
            }
        }
        polygon.element_count = count;
        cells_of.first();
        for (int32_t c = 0; c < count; ++c, cells_of.next()) {
            const zqPolyLine& cell = *cells_of.current();
            if (cell.edges().count() != 4) {
                free_quadmesher_output(*mesh);
                throw std::logic_error("convert_zq_to_qms3: a cell without four sides");
            }
            quadmesher_element& element = polygon.elements[c];
            element.number = cell.source_id;
            for (int32_t s = 0; s < 4; ++s) {
                const zqEdgeOrient& side = cell.edge_at(s);
                element.sides[s].edge = number_of.at(side.edge->mesher_segment);
                element.sides[s].direction = side.reversed ? -1 : 1;
                element.sides[s].value = side.edge->source_id;
            }
            progress.item_done();
        }
    }
}

void build_action_list(const quadmesher_param* parameters, zq_dynamic_array<int32_t>& actions)
{
    actions.clear();
    if (parameters->clean_up)
        actions.append(action_clean_up);
    actions.append(action_smooth);
    if (parameters->subdivision_mode == 0) {
        actions.append(action_subdivision);
        actions.append(action_smooth);
    } else if (parameters->subdivision_mode == 1) {
        actions.append(action_subdivision_if);
    }
}
