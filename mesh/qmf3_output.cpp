// Writes the finished quadrilaterals of every polygon into the caller's output record: the input
// points first and unchanged, one edge list shared by all polygons, and per polygon its cells.
#include "mesh/qmf3_output.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher_status.h"

namespace {

constexpr int32_t inconsistency = -10002;
constexpr int32_t out_of_memory = -10005;
constexpr int32_t ring_limit = 1 << 28;

int32_t point_id(const qmf3_vertex* v) { return v->point->point->pointid; }

int32_t polygon_index(const qmf3_mesher& mesher, const qmf3_subregion* s)
{
    return static_cast<int32_t>(s->polygon - mesher.polygons);
}

template <typename F>
void for_each_cell(qmf3_mesher& mesher, F f)
{
    qmf3_pool& pool = mesher.pools[qmf3_pool_working_subregions];
    qmf3_pool_walk_start(pool);
    while (void* item = qmf3_pool_walk(pool)) {
        qmf3_subregion* s = static_cast<qmf3_subregion*>(item);
        if (s->state == 4)
            f(s);
    }
}

template <typename F>
void for_each_link(qmf3_vertex* v, F f)
{
    int32_t guard = 0;
    for (qmf3_vertex* c = v->link; c && c != v && guard < ring_limit; c = c->link, ++guard)
        f(c);
}

// Hands an edge's id to its other side: the copies of v.next, in other cells, whose successor
// stands on v's point.
void share_with_neighbour(qmf3_vertex* v)
{
    for_each_link(v->next, [&](qmf3_vertex* c) {
        if (c->marker < 0 && c->owner && c->owner != v->owner && c->owner->state == 4 && c->next &&
            c->next->point->point == v->point->point)
            c->marker = v->marker;
    });
}

struct edge_list {
    std::vector<quadmesher_output_edge> edges;
    int32_t add(int32_t p1, int32_t p2, int32_t ownerid)
    {
        int32_t id = static_cast<int32_t>(edges.size());
        edges.push_back({id, p1, p2, ownerid});
        return id;
    }
};

// The stretches of a common edge, from its first vertex along the ring, stepping over to the copy
// that carries the input edge wherever a cut has taken the edge off a vertex.
template <typename F>
void for_each_stretch(const qmf3_edge* entry, F f)
{
    qmf3_vertex* v = entry->v1;
    const qmf3_point* end = entry->v2->point->point;
    for (int32_t step = 0; v && step < ring_limit; ++step) {
        if (v->ownerid != entry->ownerid) {
            qmf3_vertex* carrier = nullptr;
            for_each_link(v, [&](qmf3_vertex* c) {
                if (!carrier && c->ownerid == entry->ownerid)
                    carrier = c;
            });
            if (!carrier)
                return;
            v = carrier;
        }
        f(v);
        if (v->next->point->point == end)
            return;
        v = v->next;
    }
}

void number_common_edges(qmf3_mesher& mesher, edge_list& list)
{
    for (qmf3_edge* e = mesher.commonedges; e; e = e->next)
        e->marker = 0;
    for (qmf3_edge* e = mesher.commonedges; e; e = e->next) {
        if (e->marker)
            continue;
        size_t first = list.edges.size();
        for_each_stretch(e, [&](qmf3_vertex* v) { v->marker = list.add(point_id(v), point_id(v->next), v->ownerid); });
        e->marker = 1;
        int32_t guard = 0;
        for (qmf3_edge* t = e->twin; t && t != e && guard < ring_limit; t = t->twin, ++guard) {
            t->marker = 1;
            for_each_stretch(t, [&](qmf3_vertex* v) {
                int32_t a = point_id(v), b = point_id(v->next);
                for (size_t i = first; i < list.edges.size(); ++i) {
                    const quadmesher_output_edge& x = list.edges[i];
                    if ((x.first_point == a && x.second_point == b) || (x.first_point == b && x.second_point == a))
                        v->marker = x.index;
                }
            });
        }
    }
    for (qmf3_edge* e = mesher.commonedges; e; e = e->next)
        e->marker = 0;
}

// Every cell's number, its made points' ids and the edges met in cell order.
void number_cells(qmf3_mesher& mesher, std::vector<int32_t>& cells, int32_t& next_point)
{
    for_each_cell(mesher, [&](qmf3_subregion* s) {
        if (s->numberofvertices != 4) {
            mesher_log("\n Error in 'qmf3_prepare_output_data()'.\nNot all subregions have 4 vertices: polygon %d, "
                       "subregid = %d, nvertices = %d",
                       polygon_index(mesher, s), s->id, s->numberofvertices);
            throw_mesher_status(inconsistency);
        }
        s->marker = cells[polygon_index(mesher, s)]++;
        qmf3_vertex* v = s->first;
        for (int32_t i = 0; i < 4; ++i, v = v->next)
            if (v->point->point->pointid < 0)
                v->point->point->pointid = next_point++;
    });
}

void number_remaining_edges(qmf3_mesher& mesher, edge_list& list)
{
    for_each_cell(mesher, [&](qmf3_subregion* s) {
        qmf3_vertex* v = s->first;
        for (int32_t i = 0; i < 4; ++i, v = v->next) {
            if (v->marker >= 0)
                continue;
            v->marker = list.add(point_id(v), point_id(v->next), v->ownerid >= 0 ? v->ownerid : -1);
            share_with_neighbour(v);
        }
    });
}

template <typename T>
T* array_for(T* given, int32_t count)
{
    if (given)
        return given;
    T* made = static_cast<T*>(std::malloc(count > 0 ? sizeof(T) * count : 1));
    if (!made) {
        mesher_log("\n Error:  Can't allocate memory of size = %d.", static_cast<int>(sizeof(T) * count));
        throw_mesher_status(out_of_memory);
    }
    return made;
}

void write_points(qmf3_mesher& mesher, quadmesher_output* output)
{
    qmf3_pool& pool = mesher.pools[qmf3_pool_points];
    qmf3_pool_walk_start(pool);
    while (void* item = qmf3_pool_walk(pool)) {
        const qmf3_point* p = static_cast<const qmf3_point*>(item);
        if (p->pointid < 0)
            continue;
        if (p->pointid >= output->point_count) {
            mesher_log("\n ERROR in Filling output point array.\n id (%d) >= npoints (%d).", p->pointid,
                       output->point_count);
            throw_mesher_status(inconsistency);
        }
        output->points[p->pointid] = {p->pointid, p->x, p->y, p->z, p->size, p->inputid};
    }
}

void write_cells(qmf3_mesher& mesher, quadmesher_output* output, const edge_list& list)
{
    // Only the edges a polygon uses are mapped: a full table per polygon would grow with
    // polygons times edges.
    std::vector<std::unordered_map<int32_t, int32_t>> reference(mesher.numberofpolygons);
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        const quadmesher_polygon* source = mesher.polygons[i].input;
        for (int32_t j = 0; source && j < source->entry_count; ++j)
            reference[i][source->entries[j].edge] = source->entries[j].position;
    }
    for_each_cell(mesher, [&](qmf3_subregion* s) {
        int32_t polygon = polygon_index(mesher, s);
        quadmesher_output_polygon& entry = output->polygons[polygon];
        if (s->marker >= entry.element_count) {
            mesher_log("\n ERROR in filling cells array.\n id (%d) >= ncells (%d).", s->marker, entry.element_count);
            throw_mesher_status(inconsistency);
        }
        quadmesher_element& cell = entry.elements[s->marker];
        cell.number = s->marker;
        qmf3_vertex* v = s->first;
        for (int32_t i = 0; i < 4; ++i, v = v->next) {
            const quadmesher_output_edge& e = list.edges[v->marker];
            bool forward = e.first_point == point_id(v) && e.second_point == point_id(v->next);
            auto found = e.line >= 0 ? reference[polygon].find(e.line) : reference[polygon].end();
            cell.sides[i] = {e.index, forward ? 1 : -1, found != reference[polygon].end() ? found->second : -1};
        }
    });
}

void log_sizes(const quadmesher_output* output)
{
    if (mesher_log_level < 2)
        return;
    mesher_log("\n Computed output array sizes: npoints = %d, nedges = %d, npolygons = %d", output->point_count,
               output->edge_count, output->polygon_count);
    for (int32_t i = 0; i < output->polygon_count; ++i)
        mesher_log("\nid = %d, ncells = %d", i, output->polygons[i].element_count);
}

void prepare(qmf3_mesher& mesher, quadmesher_output* output)
{
    const int32_t input_points = mesher.numberofpoints;
    std::vector<int32_t> cells(mesher.numberofpolygons > 0 ? mesher.numberofpolygons : 0, 0);
    qmf3_pool& points = mesher.pools[qmf3_pool_points];
    qmf3_pool_walk_start(points);
    while (void* item = qmf3_pool_walk(points)) {
        qmf3_point* p = static_cast<qmf3_point*>(item);
        if (p->pointid >= input_points)
            p->pointid = -1;
    }
    qmf3_pool& vertices = mesher.pools[qmf3_pool_vertices];
    qmf3_pool_walk_start(vertices);
    while (void* item = qmf3_pool_walk(vertices))
        static_cast<qmf3_vertex*>(item)->marker = -1;

    int32_t next_point = input_points;
    number_cells(mesher, cells, next_point);
    // The edges are gathered first so that the counts are exact before anything is written.
    edge_list list;
    number_common_edges(mesher, list);
    number_remaining_edges(mesher, list);

    output->point_count = next_point;
    output->edge_count = static_cast<int32_t>(list.edges.size());
    output->polygon_count = mesher.numberofpolygons;
    output->points = array_for(output->points, output->point_count);
    output->edges = array_for(output->edges, output->edge_count);
    bool made_polygons = !output->polygons;
    output->polygons = array_for(output->polygons, output->polygon_count);
    if (made_polygons)
        std::memset(static_cast<void*>(output->polygons), 0, sizeof(quadmesher_output_polygon) * output->polygon_count);
    for (int32_t i = 0; i < output->polygon_count; ++i) {
        quadmesher_output_polygon& entry = output->polygons[i];
        entry.polygon = i;
        entry.element_count = cells[i];
        entry.elements = array_for(entry.elements, cells[i]);
    }
    log_sizes(output);
    write_points(mesher, output);
    if (output->edge_count > 0)
        std::memcpy(static_cast<void*>(output->edges), list.edges.data(),
                    sizeof(quadmesher_output_edge) * output->edge_count);
    write_cells(mesher, output, list);
}

}  // namespace

void qmf3_prepare_output_data(qmf3_mesher& mesher, quadmesher_output* output)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_prepare_output_data()' routine.");
    try {
        prepare(mesher, output);
    } catch (const std::bad_alloc&) {
        mesher_log("\n Error:  Can't allocate memory of size = %d.", 0);
        throw_mesher_status(out_of_memory);
    }
}
