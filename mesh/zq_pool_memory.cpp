#include "mesh/zq_pool_memory.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

// A free block holds the next free block's address in its first bytes. Blocks need not be
// pointer-aligned (odd element sizes), so the link is copied, never dereferenced in place.
static void* read_link(const void* block)
{
    void* link;
    std::memcpy(&link, block, sizeof link);
    return link;
}

static void write_link(void* block, void* link) { std::memcpy(block, &link, sizeof link); }

zq_Chunk::zq_Chunk(int32_t size, int32_t n, zq_Chunk* following, void*& free_list)
    : count(n), element_size(size), next(following)
{
    // 64-bit byte count: a large chunk of large blocks must fail as an allocation, not wrap.
    const uint64_t bytes = static_cast<uint64_t>(size) * static_cast<uint64_t>(n);
    if (size <= 0 || n <= 0 || bytes > std::numeric_limits<size_t>::max() / 2)
        throw std::bad_alloc();
    blocks = new unsigned char[static_cast<size_t>(bytes)];
    for (int32_t k = 0; k + 1 < n; ++k)
        write_link(blocks + static_cast<size_t>(k) * size, blocks + static_cast<size_t>(k + 1) * size);
    write_link(blocks + static_cast<size_t>(n - 1) * size, free_list);
    free_list = blocks;
}

zq_Chunk::~zq_Chunk() { delete[] blocks; }

zq_PoolMemory::zq_PoolMemory(int32_t size, int32_t blocks_per_chunk)
    : element_size(size < link_size ? link_size : size), chunk_count(blocks_per_chunk)
{
}

zq_PoolMemory::~zq_PoolMemory() { free_all(); }

// The counters change only once the chunk exists, so a failed allocation leaves the pool as it was.
void zq_PoolMemory::add_chunk(int32_t blocks)
{
    if (blocks < 1)
        blocks = 1;  // a chunk is never empty, whatever the owner set
    if (blocks > std::numeric_limits<int32_t>::max() - total_count)
        throw std::bad_alloc();
    chunks = new zq_Chunk(element_size, blocks, chunks, free_list);
    free_count += blocks;
    total_count += blocks;
}

void* zq_PoolMemory::allocate()
{
    if (free_list == nullptr)
        add_chunk(chunk_count);
    void* block = free_list;
    free_list = read_link(block);
    --free_count;
    return block;
}

void zq_PoolMemory::release(void* block)
{
    write_link(block, free_list);
    free_list = block;
    ++free_count;
}

void zq_PoolMemory::reserve(int32_t n)
{
    if (n <= free_count)
        return;
    const int32_t missing = n - free_count;
    add_chunk(missing > chunk_count ? missing : chunk_count);
}

void zq_PoolMemory::free_all()
{
    while (chunks) {
        zq_Chunk* next = chunks->next;
        delete chunks;
        chunks = next;
    }
    free_list = nullptr;
    free_count = 0;
    total_count = 0;
}

bool zq_PoolMemory::free_if_idle()
{
    if (free_count != total_count)
        return false;
    free_all();
    return true;
}
