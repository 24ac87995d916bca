// Pools that create objects of one class in a zq_PoolMemory and give their blocks back.
#pragma once

#include <new>

#include "mesh/zq_pool_memory.h"

// The pool through which an object of T is being created or released; null otherwise. Creation and
// release are therefore not reentrant per class.
template <typename T>
inline zq_PoolMemory* current_pool = nullptr;

template <typename T>
class zqPool_ObjectBase {
public:
    virtual ~zqPool_ObjectBase() = default;
    virtual zq_PoolMemory* get_memory() = 0;

    // A default-constructed T in a block of the pool. A constructor that throws gives its block
    // back first; an exhausted heap throws std::bad_alloc.
    T* create_object()
    {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pool blocks keep only new's alignment");
        zq_PoolMemory* memory = get_memory();
        current_pool<T> = memory;
        void* block;
        try {
            block = memory->allocate();
        } catch (...) {
            current_pool<T> = nullptr;
            throw;
        }
        current_pool<T> = nullptr;
        try {
            return ::new (block) T();
        } catch (...) {
            memory->release(block);
            throw;
        }
    }

    // Destroys the object and returns its block; null does nothing.
    void release_object(T* object)
    {
        zq_PoolMemory* memory = get_memory();
        current_pool<T> = memory;
        if (object) {
            try {
                object->~T();
            } catch (...) {
                current_pool<T> = nullptr;
                throw;
            }
            memory->release(object);
        }
        current_pool<T> = nullptr;
    }
};

template <typename T>
class zqPool_ObjectLocal : public zqPool_ObjectBase<T> {
public:
    explicit zqPool_ObjectLocal(int32_t chunk_count)
        : memory(new zq_PoolMemory(static_cast<int32_t>(sizeof(T)), chunk_count))
    {
    }
    // Frees the chunks without running destructors: owners empty the pool first.
    ~zqPool_ObjectLocal() override { delete memory; }
    zqPool_ObjectLocal(const zqPool_ObjectLocal&) = delete;
    zqPool_ObjectLocal& operator=(const zqPool_ObjectLocal&) = delete;

    zq_PoolMemory* get_memory() override { return memory; }

    zq_PoolMemory* memory;
};
