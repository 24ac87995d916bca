// The refinement's one memory manager: a fixed-size pool per entity class, shared by every
// refinement mesher alive and deleted with the last one, and a serial number for every entity made.
#pragma once

#include <cstdint>

#include "mesh/zq_pool_object.h"

class zqVertex;
class zqEdge;
class zqPolyLine;
class zqVertexSegment;
class zqArrayEdgeOrient;
class zqSegment_R3;
class zqPoint_R3;
struct zqMesherVertex;
struct zqMesherSegment;
struct zqFacet;

class zqMesher_Memory_Manager {
public:
    zqMesher_Memory_Manager() = default;
    virtual ~zqMesher_Memory_Manager();
    zqMesher_Memory_Manager(const zqMesher_Memory_Manager&) = delete;
    zqMesher_Memory_Manager& operator=(const zqMesher_Memory_Manager&) = delete;

    // The first user creates the pools and restarts the serial numbers; the last one deletes them,
    // every block at once, after handing all its objects back.
    void acquire();
    void release();
    void create_pools();
    void delete_pools();

    // Each throws std::bad_alloc when the heap is exhausted, with the pool as it was.
    zqVertex* create_vertex(zqMesherVertex* mesher_vertex, zqFacet* facet);
    zqEdge* create_edge(const zqVertexSegment& pair);
    zqPolyLine* create_polyline(const zqArrayEdgeOrient& edges);
    zqMesherVertex* create_mesher_vertex(const zqPoint_R3& point);
    zqMesherSegment* create_mesher_segment(const zqSegment_R3& segment);

    // Each unlinks the object from the list that holds it, then gives its block back; null does nothing.
    void delete_vertex(zqVertex* vertex);
    void delete_edge(zqEdge* edge);
    void delete_polyline(zqPolyLine* polyline);
    void delete_mesher_vertex(zqMesherVertex* mesher_vertex);
    void delete_mesher_segment(zqMesherSegment* mesher_segment);

    // Pool sizing, valid while the pools exist: reserve makes at least n blocks free, the chunk
    // setting applies to the chunks added later.
    void reserve_vertices(int32_t n);
    void reserve_edges(int32_t n);
    void reserve_polylines(int32_t n);
    void reserve_mesher_vertices(int32_t n);
    void reserve_mesher_segments(int32_t n);
    void set_vertex_chunk(int32_t n);
    void set_edge_chunk(int32_t n);
    void set_polyline_chunk(int32_t n);
    void set_mesher_vertex_chunk(int32_t n);
    void set_mesher_segment_chunk(int32_t n);

    int32_t user_count = 0;
    zqPool_ObjectLocal<zqVertex>* vertex_pool = nullptr;
    zqPool_ObjectLocal<zqEdge>* edge_pool = nullptr;
    zqPool_ObjectLocal<zqPolyLine>* polyline_pool = nullptr;
    zqPool_ObjectLocal<zqMesherVertex>* mesher_vertex_pool = nullptr;
    zqPool_ObjectLocal<zqMesherSegment>* mesher_segment_pool = nullptr;
    // When a flag is off, that class comes from the ordinary heap instead.
    uint8_t use_vertex_pool = 1;
    uint8_t use_edge_pool = 1;
    uint8_t use_polyline_pool = 1;
    uint8_t use_mesher_vertex_pool = 1;
    uint8_t use_mesher_segment_pool = 1;
    int32_t vertex_chunk = 100;
    int32_t edge_chunk = 100;
    int32_t polyline_chunk = 100;
    int32_t mesher_vertex_chunk = 100;
    int32_t mesher_segment_chunk = 100;
    int32_t next_vertex_id = 0;
    int32_t next_edge_id = 0;
    int32_t next_polyline_id = 0;
    int32_t next_mesher_vertex_id = 0;
    int32_t next_mesher_segment_id = 0;
};

// Constructs the manager on first use; later calls only return it again.
zqMesher_Memory_Manager* mesher_memory_init();
// The program-wide manager every refinement part uses; set during static initialisation.
extern zqMesher_Memory_Manager* mesher_memory;
