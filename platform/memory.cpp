// Memory blocks. Every block is in one table keyed by its handle: a fixed block's handle is its
// address, a moveable block's a number of ours. A stale or foreign handle finds nothing and the
// call fails with ERROR_INVALID_HANDLE instead of touching memory.
#include "platform/memory.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

struct memory_block {
    void* data = nullptr;
    SIZE_T size = 0;
    bool moveable = false;
    unsigned locks = 0;
};

struct block_table {
    std::map<uintptr_t, memory_block> blocks;
    uintptr_t next_moveable = 0x30000008;
};

block_table& memory_blocks()
{
    static block_table table;
    return table;
}

memory_block* find_block(HGLOBAL memory)
{
    auto& blocks = memory_blocks().blocks;
    auto found = blocks.find(reinterpret_cast<uintptr_t>(memory));
    if (found == blocks.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &found->second;
}

// Allocates at least one byte so that even an empty block has an address to lock.
void* allocate(SIZE_T bytes, bool zero)
{
    SIZE_T size = std::max<SIZE_T>(bytes, 1);
    return zero ? std::calloc(size, 1) : std::malloc(size);
}

HGLOBAL new_block(UINT flags, SIZE_T bytes)
{
    memory_block block;
    block.data = allocate(bytes, flags & GMEM_ZEROINIT);
    if (!block.data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    block.size = bytes;
    block.moveable = flags & GMEM_MOVEABLE;
    block_table& table = memory_blocks();
    uintptr_t handle = reinterpret_cast<uintptr_t>(block.data);
    if (block.moveable) {
        handle = table.next_moveable;
        table.next_moveable += 8;
    }
    table.blocks[handle] = block;
    return reinterpret_cast<HGLOBAL>(handle);
}

// A fixed block asked to grow without GMEM_MOVEABLE may not move, so it only shrinks; a moveable
// block (or a fixed one allowed to move) is reallocated and a fixed one gets a new handle.
HGLOBAL resize_block(HGLOBAL memory, memory_block& block, SIZE_T bytes, UINT flags)
{
    bool may_move = block.moveable || (flags & GMEM_MOVEABLE);
    if (!may_move && bytes > block.size) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    void* data = block.data;
    if (may_move) {
        data = std::realloc(block.data, std::max<SIZE_T>(bytes, 1));
        if (!data) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
    }
    if ((flags & GMEM_ZEROINIT) && bytes > block.size)
        std::memset(static_cast<char*>(data) + block.size, 0, bytes - block.size);
    memory_block changed = block;
    changed.data = data;
    changed.size = bytes;
    if (changed.moveable) {
        block = changed;
        return memory;
    }
    auto& blocks = memory_blocks().blocks;
    blocks.erase(reinterpret_cast<uintptr_t>(memory));
    blocks[reinterpret_cast<uintptr_t>(data)] = changed;
    return reinterpret_cast<HGLOBAL>(data);
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes)
{
    return new_block(flags, bytes);
}

HGLOBAL GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT flags)
{
    memory_block* block = find_block(memory);
    if (!block)
        return nullptr;
    if (flags & GMEM_MODIFY)
        return memory; // only flags change, and the kinds we keep cannot be converted
    return resize_block(memory, *block, bytes, flags);
}

HGLOBAL GlobalFree(HGLOBAL memory)
{
    memory_block* block = find_block(memory);
    if (!block)
        return memory;
    std::free(block->data);
    memory_blocks().blocks.erase(reinterpret_cast<uintptr_t>(memory));
    return nullptr;
}

LPVOID GlobalLock(HGLOBAL memory)
{
    memory_block* block = find_block(memory);
    if (!block)
        return nullptr;
    if (block->moveable)
        ++block->locks;
    return block->data;
}

BOOL GlobalUnlock(HGLOBAL memory)
{
    memory_block* block = find_block(memory);
    if (!block)
        return FALSE;
    if (block->moveable && block->locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (block->moveable && --block->locks > 0)
        return TRUE;
    SetLastError(NO_ERROR);
    return FALSE;
}

SIZE_T GlobalSize(HGLOBAL memory)
{
    memory_block* block = find_block(memory);
    return block ? block->size : 0;
}

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes)
{
    return GlobalAlloc(flags, bytes);
}

HLOCAL LocalReAlloc(HLOCAL memory, SIZE_T bytes, UINT flags)
{
    return GlobalReAlloc(memory, bytes, flags);
}

HLOCAL LocalFree(HLOCAL memory)
{
    return GlobalFree(memory);
}

LPVOID LocalLock(HLOCAL memory)
{
    return GlobalLock(memory);
}

BOOL LocalUnlock(HLOCAL memory)
{
    return GlobalUnlock(memory);
}

SIZE_T LocalSize(HLOCAL memory)
{
    return GlobalSize(memory);
}
