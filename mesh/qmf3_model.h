// The qmf3 quadrilateral mesher's working records: one context per run whose records live in
// block pools, so that pointers between records stay valid for the whole run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mesh/quad_mesher_records.h"

struct qmf3_subregion;
struct qmf3_polygon;

// A block pool of fixed-size items. Blocks form a chain whose first word links to the next block;
// items never move. Every item sits behind a small slot header that marks it dead when freed.
struct qmf3_pool {
    void* first_block;
    void* current_block;
    char* next_free;       // next never-used slot of the current block
    void* dead_stack;      // freed slots, linked through their headers
    void* walk_block;
    char* walk_item;
    int32_t align;
    int32_t item_size;     // slot size: header plus record, a multiple of align
    int32_t items_per_block;
    int32_t items_first_block;
    int32_t live_items;
    int32_t max_items;
    int32_t left_in_block;
    int32_t walk_left;
};

constexpr int32_t qmf3_items_per_block = 4092;

struct qmf3_point {
    int32_t pointid;
    double x, y, z;
    int32_t tag;
    int32_t inputid;  // -1 for points made inside the mesher
    double size;      // wanted mesh size at the point; -1.0 = none
};

struct qmf3_plane_point {
    int32_t id;
    double u, v;
    qmf3_point* point;
};

// Bits of qmf3_vertex::type.
enum : int32_t {
    qmf3_vertex_plain = 1,
    qmf3_vertex_on_input_point = 2,
    qmf3_vertex_inserted_on_edge = 4,
    qmf3_vertex_added_by_sizing = 0x10,
    qmf3_vertex_connection = 64,
};

struct qmf3_edge;

struct qmf3_vertex {
    int32_t id;
    int32_t type;
    int32_t ownerid;  // input edge that starts here along the ring; -1 none
    int32_t marker;   // boundary number; a counter of incident edges while rings are built
    double angle;     // interior angle in radians, 0 until computed
    double edgesize;  // prescribed size of the edge starting here; -1.0 none
    double size;      // mesh size set by boundary sizing; -1.0 none
    qmf3_plane_point* point;
    qmf3_vertex* next;
    qmf3_vertex* prev;
    qmf3_vertex* link;  // next copy on the same point in the same ring (circular)
    qmf3_subregion* owner;
    qmf3_edge* comedge;
};

struct qmf3_edge {
    int32_t id;
    qmf3_vertex* v1;
    qmf3_vertex* v2;
    qmf3_edge* next;
    qmf3_edge* twin;  // circular ring of entries for the same input edge in other polygons
    int32_t side;
    int32_t marker;   // boundary number; a visited flag in the common-edge list
    int32_t ownerid;  // input edge index
    double size;      // prescribed edge size; -1.0 none
};

struct qmf3_subregion {
    int32_t id;
    int32_t numberofvertices;
    qmf3_vertex* first;
    int32_t numberofedges;
    qmf3_edge* edges;
    int32_t state;  // 4: a finished quadrilateral
    qmf3_polygon* polygon;
    int32_t convex;
    int32_t marker;
};

// A node of a polygon's split tree; its leaves are the polygon's current subregions.
struct qmf3_tree_element {
    int32_t id;
    qmf3_subregion* subregion;
    qmf3_tree_element* parent;
    qmf3_tree_element* left;
    qmf3_tree_element* right;
};

// One vertex v2 that the base vertex v1 sees, in v1's list of the boundary sizing.
struct qmf3_size_pair {
    int32_t id;
    int32_t kind;
    double dist;
    qmf3_vertex* v1;
    qmf3_vertex* v2;
    qmf3_size_pair* next;
};

struct qmf3_polygon {
    // working data of the sizing and splitting stages
    qmf3_tree_element* tree;
    int32_t npairlists;
    qmf3_size_pair** pairlists;  // one list per base vertex (malloc)
    int32_t sizechanged;

    double min_x, max_x, min_y, max_y, min_z, max_z;
    double diagonal;
    double meshsize, minsize, gradient;
    int32_t numberofpoints, numberofedges, numberofboundaries;
    double transition[3][3];  // global to plane: rows e1, e2, unit normal
    double transpose[3][3];   // plane to global
    double offset;            // the plane's offset along the normal
    double normal[3];
    double origin[3];
    const quadmesher_polygon* input;
    quadmesher_output_polygon* output;
    qmf3_subregion* subregion;
    qmf3_vertex* stickvertexlist;  // connection vertices made while joining holes
};

struct qmf3_close_subregions {
    qmf3_subregion* outer;
    qmf3_vertex* ov1;
    qmf3_vertex* ov2;
    qmf3_subregion* inner;
    qmf3_vertex* cv1;
    qmf3_vertex* cv2;
    double dist;
};

enum qmf3_timing : int32_t {
    qmf3_time_total,
    qmf3_time_parse_input,
    qmf3_time_make_single_connect,
    qmf3_time_set_edge_sizes,
    qmf3_time_compute_angles,
    qmf3_time_meshsize,
    qmf3_time_splitter,
    qmf3_time_find_splitter,
    qmf3_time_templates,
    qmf3_time_decomposition,
    qmf3_time_prepare_output,
    qmf3_time_check_output,
    qmf3_timing_count,
};

enum qmf3_pool_index : int32_t {
    qmf3_pool_points,
    qmf3_pool_plane_points,
    qmf3_pool_vertices,
    qmf3_pool_edges,
    qmf3_pool_working_subregions,
    qmf3_pool_boundary_subregions,
    qmf3_pool_tree_elements,
    qmf3_pool_size_pairs,
    qmf3_pool_count,
};

struct qmf3_mesher {
    double timings[qmf3_timing_count];  // seconds
    int32_t numberofpoints, numberofedges, numberofpolygons;
    double meshsize, minsize, gradient;
    qmf3_pool pools[qmf3_pool_count];
    qmf3_polygon* polygons;
    qmf3_edge* commonedges;
    qmf3_vertex* vertex_cursor;
    qmf3_point* point_cursor;
};

// Run-wide settings copied from the parameters at the start of every run.
extern int32_t qmf3_method;
extern int32_t qmf3_double_meshsize;
extern int32_t qmf3_acceleration;

// Blocks currently held by all pools of all contexts; lets a run prove it freed everything.
extern int64_t qmf3_blocks_held;

// malloc that throws the out-of-memory status instead of returning null.
void* mesher_xmalloc(size_t size);

void qmf3_mesher_init(qmf3_mesher& mesher);
void qmf3_mesher_deinit(qmf3_mesher& mesher);
void qmf3_pools_init(qmf3_mesher& mesher);
void qmf3_pools_free(qmf3_mesher& mesher);

void qmf3_pool_setup(qmf3_pool& pool, int32_t record_size, int32_t first_block_items);
void qmf3_pool_release(qmf3_pool& pool);
void* qmf3_pool_alloc(qmf3_pool& pool);
void qmf3_pool_free(qmf3_pool& pool, void* item);
void qmf3_pool_walk_start(qmf3_pool& pool);
void* qmf3_pool_walk(qmf3_pool& pool);
qmf3_subregion* qmf3_pool_walk_owned(qmf3_pool& pool, const qmf3_polygon* polygon);

qmf3_point* qmf3_new_point(qmf3_mesher& mesher);
qmf3_plane_point* qmf3_new_plane_point(qmf3_mesher& mesher);
qmf3_vertex* qmf3_new_vertex(qmf3_mesher& mesher);
qmf3_edge* qmf3_new_edge(qmf3_mesher& mesher);
// pool is qmf3_pool_working_subregions or qmf3_pool_boundary_subregions.
qmf3_subregion* qmf3_new_subregion(qmf3_mesher& mesher, qmf3_pool_index pool);
qmf3_tree_element* qmf3_new_tree_element(qmf3_mesher& mesher);
qmf3_size_pair* qmf3_new_size_pair(qmf3_mesher& mesher);

void qmf3_free_point(qmf3_mesher& mesher, qmf3_point* point);
void qmf3_free_plane_point(qmf3_mesher& mesher, qmf3_plane_point* point);
void qmf3_free_vertex(qmf3_mesher& mesher, qmf3_vertex* vertex);

// 1 when the ring of the subregion closes after exactly numberofvertices steps both ways and
// every vertex belongs to it; -1 foreign vertex, -2 ring closes early, -3 ring does not close.
int32_t qmf3_check_subregion(const qmf3_subregion* subregion);
// Log values of a vertex's 3D point: -1 when there is none (a generated plane point may have none).
int32_t qmf3_log_pointid(const qmf3_vertex* v);
double qmf3_log_pointsize(const qmf3_vertex* v);
// 1 when every common-edge entry can be walked along its ring carrying its input edge.
int32_t qmf3_common_edges_check(const qmf3_mesher& mesher);
// Stable insertion sort of keys ascending, moving items along; near-equal keys keep their order.
void qmf3_sort_by_distance(int32_t n, double* keys, int32_t* items);
void qmf3_meshsize_free(qmf3_mesher& mesher);
