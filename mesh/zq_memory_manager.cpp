#include "mesh/zq_memory_manager.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

#include "mesh/quad_mesher_progress.h"
#include "mesh/zq_geometry.h"
#include "mesh/zq_mesh_edge.h"
#include "mesh/zq_mesh_vertex.h"
#include "mesh/zq_mesher.h"
#include "mesh/zq_point_interfaces.h"
#include "mesh/zq_polyline.h"

zqMesher_Memory_Manager* mesher_memory = nullptr;

namespace {

alignas(zqMesher_Memory_Manager) unsigned char memory_storage[sizeof(zqMesher_Memory_Manager)];
zqMesher_Memory_Manager* memory_instance = nullptr;
bool memory_destroyed = false;  // never set: the manager outlives every mesher

// The pools are deleted by the last release, so there is nothing left to free here.
void mesher_memory_exit() {}

zqMesher_Memory_Manager* bind_mesher_memory()
{
    if (!memory_instance) {
        if (memory_destroyed)
            mesher_singleton_error();
        mesher_memory_init();
    }
    mesher_memory = memory_instance;
    return mesher_memory;
}

zqMesher_Memory_Manager* const bound_memory = bind_mesher_memory();

template <typename T>
void number(T* object, int32_t& counter)
{
    object->id = counter;
    ++counter;
}

template <typename T>
T* make(zqPool_ObjectLocal<T>* pool, uint8_t use_pool, int32_t& counter)
{
    T* object;
    if (use_pool) {
        if (!pool)
            throw std::logic_error("mesher memory used without acquiring it");
        object = pool->create_object();
    } else {
        object = new T();
    }
    number(object, counter);
    return object;
}

template <typename T>
void unmake(zqPool_ObjectLocal<T>* pool, uint8_t use_pool, T* object)
{
    if (!object)
        return;
    object->unlink();
    if (!use_pool) {
        delete object;
        return;
    }
    if (!pool)
        throw std::logic_error("mesher memory used without acquiring it");
    pool->release_object(object);
}

template <typename T>
void delete_pool(zqPool_ObjectLocal<T>*& pool)
{
    delete pool;
    pool = nullptr;
}

template <typename T>
void reserve_blocks(zqPool_ObjectLocal<T>* pool, int32_t n)
{
    if (pool)
        pool->memory->reserve(n);
}

template <typename T>
void set_chunk(zqPool_ObjectLocal<T>* pool, int32_t n)
{
    if (pool)
        pool->memory->chunk_count = n;
}

}  // namespace

zqMesher_Memory_Manager* mesher_memory_init()
{
    if (!memory_instance) {
        zqMesher_Memory_Manager* made = ::new (memory_storage) zqMesher_Memory_Manager();
        std::atexit(mesher_memory_exit);
        memory_instance = made;
    }
    return memory_instance;
}

zqMesher_Memory_Manager::~zqMesher_Memory_Manager() { delete_pools(); }

void zqMesher_Memory_Manager::acquire()
{
    if (++user_count == 1)
        create_pools();
}

void zqMesher_Memory_Manager::release()
{
    if (user_count <= 0)
        return;  // an unmatched release must not delete pools another mesher still uses
    if (--user_count == 0)
        delete_pools();
}

void zqMesher_Memory_Manager::create_pools()
{
    // A failure part way leaves no pool half made and the user count as it was.
    try {
        vertex_pool = new zqPool_ObjectLocal<zqVertex>(vertex_chunk);
        edge_pool = new zqPool_ObjectLocal<zqEdge>(edge_chunk);
        polyline_pool = new zqPool_ObjectLocal<zqPolyLine>(polyline_chunk);
        mesher_vertex_pool = new zqPool_ObjectLocal<zqMesherVertex>(mesher_vertex_chunk);
        mesher_segment_pool = new zqPool_ObjectLocal<zqMesherSegment>(mesher_segment_chunk);
    } catch (...) {
        delete_pools();
        --user_count;
        throw;
    }
    next_vertex_id = next_edge_id = next_polyline_id = 0;
    next_mesher_vertex_id = next_mesher_segment_id = 0;
}

void zqMesher_Memory_Manager::delete_pools()
{
    delete_pool(vertex_pool);
    delete_pool(edge_pool);
    delete_pool(polyline_pool);
    delete_pool(mesher_vertex_pool);
    delete_pool(mesher_segment_pool);
}

zqVertex* zqMesher_Memory_Manager::create_vertex(zqMesherVertex* mesher_vertex, zqFacet* facet)
{
    zqVertex* vertex = make(vertex_pool, use_vertex_pool, next_vertex_id);
    vertex->value = mesher_vertex;
    vertex->facet = facet;
    if (mesher_vertex)
        mesher_vertex->add_facet_vertex(vertex);
    return vertex;
}

zqEdge* zqMesher_Memory_Manager::create_edge(const zqVertexSegment& pair)
{
    zqEdge* edge = make(edge_pool, use_edge_pool, next_edge_id);
    edge->value.start = pair.start;
    edge->value.end = pair.end;
    edge->bind_mesher_segment();
    return edge;
}

zqPolyLine* zqMesher_Memory_Manager::create_polyline(const zqArrayEdgeOrient& edges)
{
    zqPolyLine* polyline = make(polyline_pool, use_polyline_pool, next_polyline_id);
    polyline->value = edges;
    return polyline;
}

zqMesherVertex* zqMesher_Memory_Manager::create_mesher_vertex(const zqPoint_R3& point)
{
    zqMesherVertex* mesher_vertex = make(mesher_vertex_pool, use_mesher_vertex_pool, next_mesher_vertex_id);
    mesher_vertex->set_value(point);
    return mesher_vertex;
}

zqMesherSegment* zqMesher_Memory_Manager::create_mesher_segment(const zqSegment_R3& segment)
{
    zqMesherSegment* mesher_segment = make(mesher_segment_pool, use_mesher_segment_pool, next_mesher_segment_id);
    mesher_segment->set_value(segment);
    return mesher_segment;
}

void zqMesher_Memory_Manager::delete_vertex(zqVertex* vertex)
{
    if (vertex && vertex->value)
        vertex->value->remove_facet_vertex(vertex);
    unmake(vertex_pool, use_vertex_pool, vertex);
}

void zqMesher_Memory_Manager::delete_edge(zqEdge* edge) { unmake(edge_pool, use_edge_pool, edge); }

void zqMesher_Memory_Manager::delete_polyline(zqPolyLine* polyline)
{
    unmake(polyline_pool, use_polyline_pool, polyline);
}

void zqMesher_Memory_Manager::delete_mesher_vertex(zqMesherVertex* mesher_vertex)
{
    unmake(mesher_vertex_pool, use_mesher_vertex_pool, mesher_vertex);
}

void zqMesher_Memory_Manager::delete_mesher_segment(zqMesherSegment* mesher_segment)
{
    unmake(mesher_segment_pool, use_mesher_segment_pool, mesher_segment);
}

void zqMesher_Memory_Manager::reserve_vertices(int32_t n) { reserve_blocks(vertex_pool, n); }
void zqMesher_Memory_Manager::reserve_edges(int32_t n) { reserve_blocks(edge_pool, n); }
void zqMesher_Memory_Manager::reserve_polylines(int32_t n) { reserve_blocks(polyline_pool, n); }
void zqMesher_Memory_Manager::reserve_mesher_vertices(int32_t n) { reserve_blocks(mesher_vertex_pool, n); }
void zqMesher_Memory_Manager::reserve_mesher_segments(int32_t n) { reserve_blocks(mesher_segment_pool, n); }
void zqMesher_Memory_Manager::set_vertex_chunk(int32_t n) { set_chunk(vertex_pool, n); }
void zqMesher_Memory_Manager::set_edge_chunk(int32_t n) { set_chunk(edge_pool, n); }
void zqMesher_Memory_Manager::set_polyline_chunk(int32_t n) { set_chunk(polyline_pool, n); }
void zqMesher_Memory_Manager::set_mesher_vertex_chunk(int32_t n) { set_chunk(mesher_vertex_pool, n); }
void zqMesher_Memory_Manager::set_mesher_segment_chunk(int32_t n) { set_chunk(mesher_segment_pool, n); }
