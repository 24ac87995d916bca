#include "mesh/qmf3_input.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "mesh/qmf3_geometry.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr int32_t inconsistency_status = -10002;

// Scratch arrays of one parse, freed however the parse ends.
struct scratch_ints {
    int32_t* slots = nullptr;
    explicit scratch_ints(int32_t count)
    {
        size_t n = count > 0 ? static_cast<size_t>(count) : 1;
        slots = static_cast<int32_t*>(mesher_xmalloc(n * sizeof(int32_t)));
    }
    ~scratch_ints() { std::free(slots); }
    scratch_ints(const scratch_ints&) = delete;
    scratch_ints& operator=(const scratch_ints&) = delete;
};

struct scratch_subregions {
    qmf3_subregion** slots = nullptr;
    explicit scratch_subregions(int32_t count)
    {
        size_t n = count > 0 ? static_cast<size_t>(count) : 1;
        slots = static_cast<qmf3_subregion**>(mesher_xmalloc(n * sizeof(qmf3_subregion*)));
        std::memset(static_cast<void*>(slots), 0, n * sizeof(qmf3_subregion*));
    }
    ~scratch_subregions() { std::free(slots); }
    scratch_subregions(const scratch_subregions&) = delete;
    scratch_subregions& operator=(const scratch_subregions&) = delete;
};

void normalise(double w[3])
{
    double length = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    for (int i = 0; i < 3; ++i)
        w[i] /= length;
}

void cross3(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// References to edges or points outside the input tables would index past the arrays; the input
// check refuses them, but the core must not trust that blindly.
const quadmesher_edge& checked_edge(const quadmesher_input* input, const quadmesher_polygon& polygon, int32_t k)
{
    int32_t edge = polygon.entries[k].edge;
    if (edge >= 0 && edge < input->edge_count) {
        const quadmesher_edge& e = input->edges[edge];
        if (e.first_point >= 0 && e.first_point < input->point_count && e.second_point >= 0 &&
            e.second_point < input->point_count)
            return e;
    }
    mesher_log("\n Invalid input edge reference: polygonid = %d, edge = %d", polygon.index, edge);
    throw_mesher_status(inconsistency_status);
}

// Boundary numbers of one polygon: each reference starts with its own, and references that share
// an end point are merged to the smaller number. Returns the number of boundaries.
int32_t number_boundaries(const quadmesher_input* input, const quadmesher_polygon& polygon, int32_t* point_marks,
                          int32_t* edge_marks)
{
    int32_t n = polygon.entry_count;
    for (int32_t i = 0; i < input->point_count; ++i)
        point_marks[i] = -1;
    for (int32_t k = 0; k < n; ++k) {
        const quadmesher_edge& edge = checked_edge(input, polygon, k);
        edge_marks[polygon.entries[k].edge] = k + 1;
        point_marks[edge.first_point] = k + 1;
        point_marks[edge.second_point] = k + 1;
    }
    int32_t boundaries = n;
    for (int32_t k = 0; k < n; ++k) {
        for (int32_t l = k + 1; l < n; ++l) {
            int32_t mk = edge_marks[polygon.entries[k].edge], ml = edge_marks[polygon.entries[l].edge];
            if (mk == ml)
                continue;
            const quadmesher_edge& a = input->edges[polygon.entries[k].edge];
            const quadmesher_edge& b = input->edges[polygon.entries[l].edge];
            bool share = a.first_point == b.first_point || a.first_point == b.second_point ||
                         a.second_point == b.first_point || a.second_point == b.second_point;
            if (!share)
                continue;
            int32_t small = mk < ml ? mk : ml, large = mk < ml ? ml : mk;
            for (int32_t r = 0; r < n; ++r) {
                int32_t e = polygon.entries[r].edge;
                if (edge_marks[e] != large)
                    continue;
                edge_marks[e] = small;
                point_marks[input->edges[e].first_point] = small;
                point_marks[input->edges[e].second_point] = small;
            }
            --boundaries;
        }
    }
    return boundaries;
}

void widen_box(qmf3_polygon* polygon, const qmf3_point* point, bool first)
{
    if (first) {
        polygon->min_x = polygon->max_x = point->x;
        polygon->min_y = polygon->max_y = point->y;
        polygon->min_z = polygon->max_z = point->z;
        return;
    }
    polygon->min_x = std::fmin(polygon->min_x, point->x);
    polygon->max_x = std::fmax(polygon->max_x, point->x);
    polygon->min_y = std::fmin(polygon->min_y, point->y);
    polygon->max_y = std::fmax(polygon->max_y, point->y);
    polygon->min_z = std::fmin(polygon->min_z, point->z);
    polygon->max_z = std::fmax(polygon->max_z, point->z);
}

// One vertex per point of the polygon, collected into one boundary subregion per boundary number.
void make_boundary_vertices(qmf3_mesher& mesher, qmf3_polygon* polygon, const int32_t* point_marks,
                            int32_t point_count, qmf3_subregion** by_marker)
{
    bool first = true;
    for (int32_t l = 0; l < point_count; ++l) {
        if (point_marks[l] == -1)
            continue;
        qmf3_point* point = qmf3_point_by_id(mesher, l);
        if (!point) {
            mesher_log("\n Invalid input point: pointid = %d", l);
            throw_mesher_status(inconsistency_status);
        }
        widen_box(polygon, point, first);
        first = false;
        qmf3_plane_point* plane_point = qmf3_new_plane_point(mesher);
        qmf3_to_plane(polygon, point, plane_point);
        plane_point->point = point;
        qmf3_vertex* vertex = qmf3_new_vertex(mesher);
        vertex->type = qmf3_vertex_on_input_point;
        vertex->marker = point_marks[l];
        vertex->point = plane_point;
        qmf3_subregion*& subregion = by_marker[point_marks[l]];
        if (!subregion) {
            subregion = qmf3_new_subregion(mesher, qmf3_pool_boundary_subregions);
            subregion->polygon = polygon;
            subregion->marker = point_marks[l];
        }
        vertex->next = subregion->first;
        subregion->first = vertex;
        vertex->owner = subregion;
        ++subregion->numberofvertices;
    }
}

qmf3_vertex* vertex_on(qmf3_mesher& mesher, int32_t pointid, const qmf3_polygon* polygon, int32_t marker)
{
    qmf3_vertex* vertex = qmf3_vertex_by_id(mesher, pointid, polygon);
    if (!vertex) {
        mesher_log("\n Invalid input edge: no vertex for point %d, seg->marker = %d", pointid, marker);
        throw_mesher_status(inconsistency_status);
    }
    return vertex;
}

void make_boundary_edges(qmf3_mesher& mesher, qmf3_polygon* polygon, const quadmesher_input* input,
                         const int32_t* edge_marks)
{
    const quadmesher_polygon& source = *polygon->input;
    for (int32_t m = 0; m < source.entry_count; ++m) {
        const quadmesher_polygon_entry& entry = source.entries[m];
        const quadmesher_edge& input_edge = input->edges[entry.edge];
        if (input_edge.first_point == input_edge.second_point)
            continue;
        qmf3_edge* edge = qmf3_new_edge(mesher);
        edge->id = entry.position;
        edge->side = entry.kind;
        edge->marker = edge_marks[entry.edge];
        edge->ownerid = entry.edge;
        edge->size = input_edge.size > 0.0 && input_edge.size < mesher.meshsize ? input_edge.size : -1.0;
        edge->v1 = vertex_on(mesher, input_edge.first_point, polygon, edge->marker);
        edge->v2 = vertex_on(mesher, input_edge.second_point, polygon, edge->marker);
        if (edge->v1->marker != edge->marker || edge->v2->marker != edge->marker) {
            mesher_log("\n Invalid input edge: v1->marker = %d, v2->marker = %d, seg->marker = %d", edge->v1->marker,
                       edge->v2->marker, edge->marker);
            throw_mesher_status(inconsistency_status);
        }
        qmf3_subregion* owner = edge->v1->owner;
        edge->next = owner->edges;
        owner->edges = edge;
        ++owner->numberofedges;
    }
}

void parse_polygon(qmf3_mesher& mesher, const quadmesher_input* input, quadmesher_output* output, int32_t index,
                   int32_t* point_marks, int32_t* edge_marks)
{
    qmf3_polygon* polygon = &mesher.polygons[index];
    qmf3_polygon_init(polygon, mesher, input, output, index);
    const quadmesher_polygon& source = input->polygons[index];
    polygon->numberofboundaries = number_boundaries(input, source, point_marks, edge_marks);
    for (int32_t l = 0; l < input->point_count; ++l)
        if (point_marks[l] != -1)
            ++polygon->numberofpoints;
    if (mesher_log_level >= 2)
        mesher_log("\n polygon %d consists of %d boundaries, %d edges, %d points,\nnormal vector = (%f, %f, %f)", index,
                   polygon->numberofboundaries, polygon->numberofedges, polygon->numberofpoints, polygon->normal[0],
                   polygon->normal[1], polygon->normal[2]);

    scratch_subregions by_marker(source.entry_count + 1);
    make_boundary_vertices(mesher, polygon, point_marks, input->point_count, by_marker.slots);
    make_boundary_edges(mesher, polygon, input, edge_marks);
    double dx = polygon->max_x - polygon->min_x, dy = polygon->max_y - polygon->min_y;
    double dz = polygon->max_z - polygon->min_z;
    polygon->diagonal = std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void qmf3_parse_input(qmf3_mesher& mesher, const quadmesher_param* param, const quadmesher_input* input,
                      quadmesher_output* output)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_parse_input()' routine.\n");
    mesher.meshsize = param->meshsize;
    mesher.minsize = param->min_size;
    mesher.gradient = param->gradient > 1.0 && param->gradient <= 2.0 ? param->gradient : 1.2;
    mesher.numberofpoints = input->point_count;
    mesher.numberofedges = input->edge_count;
    mesher.numberofpolygons = input->polygon_count;
    qmf3_pools_init(mesher);

    scratch_ints point_marks(input->point_count);
    scratch_ints edge_marks(input->edge_count);

    for (int32_t i = 0; i < input->point_count; ++i) {
        const quadmesher_point& source = input->points[i];
        qmf3_point* point = qmf3_new_point(mesher);
        point->pointid = source.index;
        point->inputid = source.index;
        point->x = source.x;
        point->y = source.y;
        point->z = source.z;
        point->size = source.size;
    }

    size_t polygons = input->polygon_count > 0 ? static_cast<size_t>(input->polygon_count) : 1;
    mesher.polygons = static_cast<qmf3_polygon*>(mesher_xmalloc(polygons * sizeof(qmf3_polygon)));
    std::memset(static_cast<void*>(mesher.polygons), 0, polygons * sizeof(qmf3_polygon));
    for (int32_t i = 0; i < input->polygon_count; ++i)
        parse_polygon(mesher, input, output, i, point_marks.slots, edge_marks.slots);
}

void qmf3_polygon_init(qmf3_polygon* polygon, const qmf3_mesher& mesher, const quadmesher_input* input,
                       quadmesher_output* output, int32_t index)
{
    if (mesher_log_level >= 3)
        mesher_log("\n\n Start 'qmf3_polygon_init()' routine.\n Input: polygon = %p, index = %d",
                   static_cast<void*>(polygon), index);
    const quadmesher_polygon& source = input->polygons[index];
    std::memset(static_cast<void*>(polygon), 0, sizeof(*polygon));
    polygon->meshsize = mesher.meshsize;
    polygon->minsize = mesher.minsize;
    polygon->gradient = mesher.gradient;
    polygon->numberofedges = source.entry_count;
    polygon->input = &source;
    polygon->output = output && output->polygons && index < output->polygon_count ? &output->polygons[index] : nullptr;
    double n[3] = {source.normal.x, source.normal.y, source.normal.z};
    double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(length > qmf3_epsilon)) {
        // A zero normal would spread NaN through every plane coordinate of the polygon.
        mesher_log("\n Invalid polygon normal: polygonid = %d", source.index);
        throw_mesher_status(inconsistency_status);
    }
    for (int i = 0; i < 3; ++i)
        polygon->normal[i] = n[i] / length;
    polygon->origin[0] = source.origin.x;
    polygon->origin[1] = source.origin.y;
    polygon->origin[2] = source.origin.z;
    qmf3_compute_transition_matrix(polygon);
}

void qmf3_compute_transition_matrix(qmf3_polygon* polygon)
{
    if (mesher_log_level >= 3)
        mesher_log("\n\n Start 'qmf3_compute_transition_matrix()' routine.\n Input: polygonid = %d",
                   polygon->input ? polygon->input->index : -1);
    const double* n = polygon->normal;
    double w[3];
    if (std::fabs(n[0]) <= qmf3_epsilon) {
        w[0] = 1.0, w[1] = 0.0, w[2] = 0.0;
    } else if (std::fabs(n[1]) <= qmf3_epsilon) {
        w[0] = 0.0, w[1] = 1.0, w[2] = 0.0;
    } else if (std::fabs(n[2]) > qmf3_epsilon) {
        w[0] = -n[1], w[1] = n[0], w[2] = 0.0;
    } else {
        w[0] = 0.0, w[1] = 0.0, w[2] = 1.0;
    }
    normalise(w);
    double e1[3], e2[3];
    cross3(n, w, e1);
    normalise(e1);
    cross3(n, e1, e2);
    normalise(e2);
    for (int j = 0; j < 3; ++j) {
        polygon->transition[0][j] = e1[j];
        polygon->transition[1][j] = e2[j];
        polygon->transition[2][j] = n[j];
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            polygon->transpose[i][j] = polygon->transition[j][i];
    polygon->offset = n[0] * polygon->origin[0] + n[1] * polygon->origin[1] + n[2] * polygon->origin[2];
}

qmf3_point* qmf3_point_by_id(qmf3_mesher& mesher, int32_t pointid)
{
    if (mesher_log_level >= 3)
        mesher_log("\n\n Start 'qmf3_point_by_id()' routine.\n Input: pointid = %d", pointid);
    qmf3_pool& pool = mesher.pools[qmf3_pool_points];
    qmf3_point* cursor = mesher.point_cursor;
    if (cursor && cursor->pointid == pointid)
        return cursor;
    if (!cursor || cursor->pointid > pointid)
        qmf3_pool_walk_start(pool);
    while (void* item = qmf3_pool_walk(pool)) {
        qmf3_point* point = static_cast<qmf3_point*>(item);
        if (point->pointid == pointid) {
            mesher.point_cursor = point;
            return point;
        }
    }
    mesher.point_cursor = nullptr;
    return nullptr;
}

qmf3_vertex* qmf3_vertex_by_id(qmf3_mesher& mesher, int32_t pointid, const qmf3_polygon* polygon)
{
    if (mesher_log_level >= 3)
        mesher_log("\n\n Start 'qmf3_vertex_by_id()' routine.\n Input: id = %d, polygonid = %d", pointid,
                   polygon && polygon->input ? polygon->input->index : -1);
    qmf3_pool& pool = mesher.pools[qmf3_pool_vertices];
    qmf3_pool_walk_start(pool);
    while (void* item = qmf3_pool_walk(pool)) {
        qmf3_vertex* vertex = static_cast<qmf3_vertex*>(item);
        mesher.vertex_cursor = vertex;
        if (vertex->point && vertex->point->point && vertex->point->point->pointid == pointid && vertex->owner &&
            vertex->owner->polygon == polygon)
            return vertex;
    }
    return nullptr;
}
