#include "mesh/qmf3_model.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "mesh/quad_mesher_log.h"
#include "mesh/zq_mesher_status.h"

int32_t qmf3_method = 0;
int32_t qmf3_double_meshsize = 0;
int32_t qmf3_acceleration = 0;
int64_t qmf3_blocks_held = 0;

namespace {

constexpr int32_t out_of_memory_status = -10005;

// Every slot starts with this header; the record follows at the next multiple of align.
struct slot_header {
    slot_header* next_dead;
    int32_t dead;
};

// Records hold doubles and pointers, so items are aligned for them rather than to 4 bytes.
constexpr int32_t pool_align = static_cast<int32_t>(alignof(std::max_align_t));

int32_t round_up(int32_t n, int32_t align) { return (n + align - 1) / align * align; }

constexpr int32_t header_size()
{
    return static_cast<int32_t>((sizeof(slot_header) + pool_align - 1) / pool_align * pool_align);
}

// The link word, then the slots from the next multiple of align.
int32_t block_header_size(const qmf3_pool& pool) { return round_up(static_cast<int32_t>(sizeof(void*)), pool.align); }

char* first_slot(const qmf3_pool& pool, void* block) { return static_cast<char*>(block) + block_header_size(pool); }

void*& block_link(void* block) { return *static_cast<void**>(block); }

void* new_block(qmf3_pool& pool, int32_t items)
{
    size_t bytes = static_cast<size_t>(block_header_size(pool)) + static_cast<size_t>(items) * pool.item_size;
    void* block = mesher_xmalloc(bytes);
    block_link(block) = nullptr;
    ++qmf3_blocks_held;
    return block;
}

slot_header* header_of(void* item) { return reinterpret_cast<slot_header*>(static_cast<char*>(item) - header_size()); }

void* record_of(char* slot) { return slot + header_size(); }

int32_t first_block_items(int32_t input_count) { return std::max(qmf3_items_per_block, input_count); }

template <typename T>
T* new_item(qmf3_pool& pool)
{
    T* item = static_cast<T*>(qmf3_pool_alloc(pool));
    std::memset(static_cast<void*>(item), 0, sizeof(T));
    return item;
}

}  // namespace

void* mesher_xmalloc(size_t size)
{
    void* memory = std::malloc(size ? size : 1);
    if (!memory) {
        mesher_log("\n Error:  Can't allocate memory of size = %d.", static_cast<int>(size));
        throw_mesher_status(out_of_memory_status);
    }
    return memory;
}

void qmf3_mesher_init(qmf3_mesher& mesher)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_mesher_init()' routine.");
    std::memset(static_cast<void*>(&mesher), 0, sizeof(mesher));
}

void qmf3_mesher_deinit(qmf3_mesher& mesher)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_mesher_deinit()' routine.");
    qmf3_pools_free(mesher);
    std::free(mesher.polygons);
    mesher.polygons = nullptr;
}

void qmf3_pool_setup(qmf3_pool& pool, int32_t record_size, int32_t first_block_count)
{
    std::memset(static_cast<void*>(&pool), 0, sizeof(pool));
    pool.align = pool_align;
    pool.item_size = header_size() + round_up(record_size, pool_align);
    pool.items_per_block = qmf3_items_per_block;
    pool.items_first_block = first_block_count;
    pool.first_block = new_block(pool, first_block_count);
    pool.current_block = pool.first_block;
    pool.next_free = first_slot(pool, pool.first_block);
    pool.left_in_block = first_block_count;
}

void qmf3_pools_init(qmf3_mesher& mesher)
{
    int32_t by_points = first_block_items(mesher.numberofpoints);
    int32_t by_edges = first_block_items(mesher.numberofedges);
    qmf3_pool* pools = mesher.pools;
    qmf3_pool_setup(pools[qmf3_pool_points], sizeof(qmf3_point), by_points);
    qmf3_pool_setup(pools[qmf3_pool_plane_points], sizeof(qmf3_plane_point), by_points);
    qmf3_pool_setup(pools[qmf3_pool_vertices], sizeof(qmf3_vertex), by_points);
    qmf3_pool_setup(pools[qmf3_pool_edges], sizeof(qmf3_edge), by_edges);
    qmf3_pool_setup(pools[qmf3_pool_working_subregions], sizeof(qmf3_subregion), by_points);
    qmf3_pool_setup(pools[qmf3_pool_boundary_subregions], sizeof(qmf3_subregion), by_points);
    qmf3_pool_setup(pools[qmf3_pool_tree_elements], sizeof(qmf3_tree_element), by_points);
    qmf3_pool_setup(pools[qmf3_pool_size_pairs], sizeof(qmf3_size_pair), by_points);
}

void qmf3_pool_release(qmf3_pool& pool)
{
    void* block = pool.first_block;
    while (block) {
        void* next = block_link(block);
        std::free(block);
        --qmf3_blocks_held;
        block = next;
    }
    std::memset(static_cast<void*>(&pool), 0, sizeof(pool));
}

void qmf3_pools_free(qmf3_mesher& mesher)
{
    for (int32_t i = qmf3_pool_count - 1; i >= 0; --i)
        qmf3_pool_release(mesher.pools[i]);
}

void* qmf3_pool_alloc(qmf3_pool& pool)
{
    if (pool.dead_stack) {
        slot_header* slot = static_cast<slot_header*>(pool.dead_stack);
        pool.dead_stack = slot->next_dead;
        slot->next_dead = nullptr;
        slot->dead = 0;
        ++pool.live_items;
        return record_of(reinterpret_cast<char*>(slot));
    }
    if (pool.left_in_block == 0) {
        void* next = block_link(pool.current_block);
        if (!next) {
            next = new_block(pool, pool.items_per_block);
            block_link(pool.current_block) = next;
        }
        pool.current_block = next;
        pool.next_free = first_slot(pool, next);
        pool.left_in_block = pool.items_per_block;
    }
    char* slot = pool.next_free;
    pool.next_free += pool.item_size;
    --pool.left_in_block;
    ++pool.live_items;
    ++pool.max_items;
    reinterpret_cast<slot_header*>(slot)->next_dead = nullptr;
    reinterpret_cast<slot_header*>(slot)->dead = 0;
    return record_of(slot);
}

void qmf3_pool_free(qmf3_pool& pool, void* item)
{
    slot_header* slot = header_of(item);
    slot->dead = 1;
    slot->next_dead = static_cast<slot_header*>(pool.dead_stack);
    pool.dead_stack = slot;
    --pool.live_items;
}

void qmf3_pool_walk_start(qmf3_pool& pool)
{
    pool.walk_block = pool.first_block;
    pool.walk_item = pool.first_block ? first_slot(pool, pool.first_block) : nullptr;
    pool.walk_left = pool.items_first_block;
}

void* qmf3_pool_walk(qmf3_pool& pool)
{
    while (pool.walk_item && pool.walk_item != pool.next_free) {
        if (pool.walk_left == 0) {
            pool.walk_block = block_link(pool.walk_block);
            if (!pool.walk_block)
                return nullptr;
            pool.walk_item = first_slot(pool, pool.walk_block);
            pool.walk_left = pool.items_per_block;
            continue;
        }
        char* slot = pool.walk_item;
        pool.walk_item += pool.item_size;
        --pool.walk_left;
        if (!reinterpret_cast<slot_header*>(slot)->dead)
            return record_of(slot);
    }
    return nullptr;
}

qmf3_subregion* qmf3_pool_walk_owned(qmf3_pool& pool, const qmf3_polygon* polygon)
{
    while (void* item = qmf3_pool_walk(pool)) {
        qmf3_subregion* subregion = static_cast<qmf3_subregion*>(item);
        if (subregion->polygon == polygon)
            return subregion;
    }
    return nullptr;
}

qmf3_point* qmf3_new_point(qmf3_mesher& mesher)
{
    qmf3_pool& pool = mesher.pools[qmf3_pool_points];
    qmf3_point* point = new_item<qmf3_point>(pool);
    point->pointid = pool.live_items - 1;
    point->inputid = -1;
    point->size = -1.0;
    return point;
}

qmf3_plane_point* qmf3_new_plane_point(qmf3_mesher& mesher)
{
    qmf3_pool& pool = mesher.pools[qmf3_pool_plane_points];
    qmf3_plane_point* point = new_item<qmf3_plane_point>(pool);
    point->id = pool.live_items - 1;
    return point;
}

qmf3_vertex* qmf3_new_vertex(qmf3_mesher& mesher)
{
    qmf3_pool& pool = mesher.pools[qmf3_pool_vertices];
    qmf3_vertex* vertex = new_item<qmf3_vertex>(pool);
    vertex->id = pool.live_items - 1;
    vertex->type = qmf3_vertex_plain;
    vertex->ownerid = -1;
    vertex->edgesize = -1.0;
    vertex->size = -1.0;
    return vertex;
}

qmf3_edge* qmf3_new_edge(qmf3_mesher& mesher)
{
    qmf3_pool& pool = mesher.pools[qmf3_pool_edges];
    qmf3_edge* edge = new_item<qmf3_edge>(pool);
    edge->id = pool.live_items - 1;
    edge->ownerid = -1;
    edge->size = -1.0;
    return edge;
}

qmf3_subregion* qmf3_new_subregion(qmf3_mesher& mesher, qmf3_pool_index which)
{
    qmf3_pool& pool = mesher.pools[which];
    qmf3_subregion* subregion = new_item<qmf3_subregion>(pool);
    subregion->id = pool.live_items - 1;
    return subregion;
}

qmf3_tree_element* qmf3_new_tree_element(qmf3_mesher& mesher)
{
    qmf3_pool& pool = mesher.pools[qmf3_pool_tree_elements];
    qmf3_tree_element* element = new_item<qmf3_tree_element>(pool);
    element->id = pool.live_items - 1;
    return element;
}

qmf3_size_pair* qmf3_new_size_pair(qmf3_mesher& mesher)
{
    qmf3_pool& pool = mesher.pools[qmf3_pool_size_pairs];
    qmf3_size_pair* pair = new_item<qmf3_size_pair>(pool);
    pair->id = pool.live_items - 1;
    return pair;
}

void qmf3_free_point(qmf3_mesher& mesher, qmf3_point* point) { qmf3_pool_free(mesher.pools[qmf3_pool_points], point); }

void qmf3_free_plane_point(qmf3_mesher& mesher, qmf3_plane_point* point)
{
    qmf3_pool_free(mesher.pools[qmf3_pool_plane_points], point);
}

void qmf3_free_vertex(qmf3_mesher& mesher, qmf3_vertex* vertex)
{
    qmf3_pool_free(mesher.pools[qmf3_pool_vertices], vertex);
}

int32_t qmf3_check_subregion(const qmf3_subregion* subregion)
{
    const qmf3_vertex* first = subregion->first;
    const qmf3_vertex* forward = first;
    const qmf3_vertex* backward = first;
    for (int32_t step = 0; step < subregion->numberofvertices; ++step) {
        if (!forward || !backward || forward->owner != subregion || backward->owner != subregion)
            return -1;
        forward = forward->next;
        backward = backward->prev;
        if (step < subregion->numberofvertices - 1 && (forward == first || backward == first))
            return -2;
    }
    if (forward != first || backward != first)
        return -3;
    return 1;
}

// The copy of vertex (itself or along its link ring) that carries the input edge, or null.
static const qmf3_vertex* copy_on_edge(const qmf3_vertex* vertex, int32_t ownerid)
{
    const qmf3_vertex* copy = vertex;
    do {
        if (copy->ownerid == ownerid)
            return copy;
        copy = copy->link;
    } while (copy && copy != vertex);
    return nullptr;
}

static int32_t check_common_edge(const qmf3_edge* entry)
{
    const qmf3_vertex* vertex = entry->v1;
    // A ring of n vertices is passed at most once; a longer walk means v2 is not on it.
    int32_t limit = entry->v1 && entry->v1->owner ? entry->v1->owner->numberofvertices + 1 : 1 << 30;
    for (int32_t step = 0; vertex && step <= limit; ++step) {
        bool intermediate = step > 0;
        if (intermediate && (entry->ownerid < 0 || (vertex->type & qmf3_vertex_on_input_point)))
            return -2;
        if (vertex->ownerid != entry->ownerid) {
            if (!intermediate)
                return -1;
            vertex = copy_on_edge(vertex, entry->ownerid);
            if (!vertex)
                return -1;
        }
        if (vertex->next == entry->v2)
            return 1;
        vertex = vertex->next;
    }
    return -1;
}

int32_t qmf3_common_edges_check(const qmf3_mesher& mesher)
{
    for (const qmf3_edge* entry = mesher.commonedges; entry; entry = entry->next) {
        int32_t result = check_common_edge(entry);
        if (result != 1)
            return result;
    }
    return 1;
}

void qmf3_sort_by_distance(int32_t n, double* keys, int32_t* items)
{
    for (int32_t i = 1; i < n; ++i) {
        double key = keys[i];
        int32_t item = items[i];
        int32_t j = i;
        while (j > 0 && keys[j - 1] - key >= 1e-8) {
            keys[j] = keys[j - 1];
            items[j] = items[j - 1];
            --j;
        }
        keys[j] = key;
        items[j] = item;
    }
}

void qmf3_meshsize_free(qmf3_mesher& mesher)
{
    if (mesher_log_level >= 2)
        mesher_log("\n\n Start 'qmf3_meshsize_free()' routine.");
    if (!mesher.polygons)
        return;
    for (int32_t i = 0; i < mesher.numberofpolygons; ++i) {
        std::free(mesher.polygons[i].pairlists);
        mesher.polygons[i].pairlists = nullptr;
        mesher.polygons[i].npairlists = 0;
    }
}

int32_t qmf3_log_pointid(const qmf3_vertex* v)
{
    return v && v->point && v->point->point ? v->point->point->pointid : -1;
}

double qmf3_log_pointsize(const qmf3_vertex* v)
{
    return v && v->point && v->point->point ? v->point->point->size : -1.0;
}
