// Block allocator of the refinement mesher: fixed-size blocks carved from chunks that are added
// whole and never returned one by one, with freed blocks recycled through an intrusive free list.
// Once a pool has warmed up, taking and returning a block costs no heap call.
#pragma once

#include <cstdint>

// One array of blocks of a pool. Building it threads its blocks onto the pool's free list.
class zq_Chunk {
public:
    // Takes element_size * count bytes (count >= 1) and links the blocks in address order in front
    // of free_list, which then points at block 0. Throws std::bad_alloc, leaving free_list as it was.
    zq_Chunk(int32_t element_size, int32_t count, zq_Chunk* next, void*& free_list);
    virtual ~zq_Chunk();
    zq_Chunk(const zq_Chunk&) = delete;
    zq_Chunk& operator=(const zq_Chunk&) = delete;

    unsigned char* blocks = nullptr;
    int32_t count = 0;
    int32_t element_size = 0;
    zq_Chunk* next = nullptr;
};

class zq_PoolMemory {
public:
    zq_PoolMemory(int32_t element_size, int32_t chunk_count);
    virtual ~zq_PoolMemory();
    zq_PoolMemory(const zq_PoolMemory&) = delete;
    zq_PoolMemory& operator=(const zq_PoolMemory&) = delete;

    // Never null; heap exhaustion throws std::bad_alloc with the pool unchanged.
    void* allocate();
    // The block must come from this pool and be in use; not checked.
    void release(void* block);
    // Makes at least n blocks free, adding one chunk when needed.
    void reserve(int32_t n);
    // Drops every chunk: every block, in use or not, becomes invalid. No destructor runs.
    void free_all();
    // free_all when no block is in use; true when it did.
    bool free_if_idle();

    int32_t link_size = static_cast<int32_t>(sizeof(void*));
    int32_t element_size = 0;
    int32_t chunk_count = 0;  // blocks per chunk for later chunks; owners may change it
    zq_Chunk* chunks = nullptr;  // newest first
    void* free_list = nullptr;
    int32_t free_count = 0;
    int32_t total_count = 0;

private:
    void add_chunk(int32_t blocks);
};
