#include "mesh/quad_mesher_input_model.h"

#include <stdexcept>
#include <vector>

bool qmsPoint_On_Facet::coincides(const CPoint_R2_Intf& other) const
{
    return points_coincide_r2(plane_point, other.as_point());
}

int32_t qmsPoint_On_Facet::add_edge(int32_t local_edge)
{
    if (edges.count() < 2)
        return edges.append(local_edge);
    for (int32_t i = 0; i < edges.count(); ++i)
        if (edges.at(i) == local_edge)
            return i;
    zqPoint_R2 d = facet->edges.at(local_edge).vector_from(this);
    zqPoint_R2 d0 = facet->edges.at(edges.at(0)).vector_from(this);
    for (int32_t i = 1; i < edges.count(); ++i) {
        zqPoint_R2 di = facet->edges.at(edges.at(i)).vector_from(this);
        if (direction_between(d, d0, di) == 0)
            return edges.insert(i, local_edge);
    }
    return edges.append(local_edge);
}

const qmsPoint_On_Facet& qmsEdge_On_Facet::first_on_facet() const { return facet->points.at(first_point); }
const qmsPoint_On_Facet& qmsEdge_On_Facet::second_on_facet() const { return facet->points.at(second_point); }
const CPoint_R2_Intf* qmsEdge_On_Facet::start_point() const { return &first_on_facet(); }
const CPoint_R2_Intf* qmsEdge_On_Facet::end_point() const { return &second_on_facet(); }

const CPoint_R2_Intf* qmsEdge_On_Facet_Orient::start_point() const { return facet->edges.at(edge).start_point(); }
const CPoint_R2_Intf* qmsEdge_On_Facet_Orient::end_point() const { return facet->edges.at(edge).end_point(); }

int32_t qmsEdge_On_Facet_Orient::start_index() const
{
    const qmsEdge_On_Facet& e = facet->edges.at(edge);
    return reversed ? e.second_point : e.first_point;
}

int32_t qmsEdge_On_Facet_Orient::end_index() const
{
    const qmsEdge_On_Facet& e = facet->edges.at(edge);
    return reversed ? e.first_point : e.second_point;
}

int32_t qmsArr_Point_On_Facet::add_input_point(int32_t input_number, qmsFacet* facet)
{
    scratch = qmsPoint_On_Facet{};
    const quadmesher_point& p = facet->input->points[input_number];
    scratch.model_point = {p.x, p.y, p.z};
    scratch.plane_point = facet->to_plane(scratch.model_point);
    scratch.number = input_number;
    scratch.facet = facet;
    return append(scratch);
}

qmsFacet::qmsFacet() = default;

void qmsFacet::load(int32_t polygon, const quadmesher_input* record)
{
    number = polygon;
    input = record;
    const quadmesher_polygon& source = record->polygons[polygon];
    normal = normalised({source.normal.x, source.normal.y, source.normal.z});
    origin = {source.origin.x, source.origin.y, source.origin.z};
    frame.set_from_direction(normal);
    clear();

    std::vector<int32_t> local_of(static_cast<size_t>(record->point_count), -1);
    auto local_point = [&](int32_t input_point) {
        int32_t& local = local_of.at(static_cast<size_t>(input_point));
        if (local < 0)
            local = points.add_input_point(input_point, this);
        return local;
    };

    edges.growth_hint = source.entry_count;
    for (int32_t i = 0; i < source.entry_count; ++i) {
        const quadmesher_polygon_entry& entry = source.entries[i];
        if (entry.edge < 0 || entry.edge >= record->edge_count)
            throw std::out_of_range("qmsFacet::load: edge number");
        const quadmesher_edge& edge = record->edges[entry.edge];
        int32_t first = local_point(edge.first_point);
        int32_t second = local_point(edge.second_point);
        if (first == second) {
            isolated_points.append(first);
            continue;
        }
        edges.scratch = qmsEdge_On_Facet{};
        edges.scratch.number = entry.position;
        edges.scratch.kind = entry.kind;
        edges.scratch.facet = this;
        edges.scratch.first_point = first;
        edges.scratch.second_point = second;
        int32_t local_edge = edges.append(edges.scratch);
        points.at(first).add_edge(local_edge);
        points.at(second).add_edge(local_edge);
    }
}

zqPoint_R2 qmsFacet::to_plane(const zqPoint_R3& model_point) const
{
    zqPoint_R3 p = zq_matrix_3::apply(frame, model_point);
    return {p.x, p.y};
}

const qmsPolyline* qmsFacet::get_outer_loop() const
{
    return outer_loop < 0 ? nullptr : &loops.at(outer_loop);
}

void qmsFacet::clear()
{
    points.clear();
    edges.clear();
    loops.clear();
    isolated_points.clear();
}

qmsInput_Object::qmsInput_Object(const quadmesher_input* input_, const quadmesher_param* parameters_)
    : input(input_), parameters(parameters_)
{
}

qmsInput_Object::~qmsInput_Object()
{
    for (qmsFacet* facet : facets.elements) {
        facet->clear();
        delete facet;
    }
    facets.clear();
}

qmsFacet* qmsInput_Object::add_facet(int32_t polygon)
{
    auto* facet = new qmsFacet;
    facet->owner = this;
    try {
        facet->load(polygon, input);
        facets.append(facet);
    } catch (...) {
        delete facet;
        throw;
    }
    return facet;
}
