#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <stdexcept>

#include "mesh/zq_object_base.h"
#include "mesh/zq_pool_memory.h"
#include "mesh/zq_pool_object.h"

namespace {

unsigned char* byte_of(void* block) { return static_cast<unsigned char*>(block); }

TEST(ZqPoolMemory, NewPoolHoldsNothingAndIsIdle)
{
    zq_PoolMemory pool(24, 100);
    EXPECT_EQ(pool.total_count, 0);
    EXPECT_EQ(pool.free_count, 0);
    EXPECT_EQ(pool.chunks, nullptr);
    EXPECT_TRUE(pool.free_if_idle());
    EXPECT_EQ(pool.chunks, nullptr);
}

TEST(ZqPoolMemory, FirstChunkHandsOutBlocksInAddressOrder)
{
    zq_PoolMemory pool(24, 100);
    void* a = pool.allocate();
    EXPECT_EQ(pool.total_count, 100);
    EXPECT_EQ(pool.free_count, 99);
    ASSERT_NE(pool.chunks, nullptr);
    EXPECT_EQ(byte_of(a), pool.chunks->blocks);
    EXPECT_EQ(byte_of(pool.allocate()), byte_of(a) + 24);
    EXPECT_EQ(byte_of(pool.allocate()), byte_of(a) + 48);
}

TEST(ZqPoolMemory, ReleasedBlocksAreReusedLastInFirstOut)
{
    zq_PoolMemory pool(16, 4);
    void* a = pool.allocate();
    void* b = pool.allocate();
    pool.release(a);
    pool.release(b);
    EXPECT_EQ(pool.allocate(), b);
    EXPECT_EQ(pool.allocate(), a);
    EXPECT_EQ(pool.total_count, 4);
}

TEST(ZqPoolMemory, NewChunkIsUsedBeforeOlderFreeBlocks)
{
    zq_PoolMemory pool(16, 2);
    pool.allocate();
    pool.allocate();  // first chunk used up
    pool.reserve(3);  // chunk of 3 in front of an empty free list
    void* first_of_new = pool.allocate();
    EXPECT_EQ(byte_of(first_of_new), pool.chunks->blocks);
    EXPECT_EQ(pool.total_count, 5);
    EXPECT_EQ(pool.free_count, 2);
}

// Whole working sets go back and come out again without touching the heap.
TEST(ZqPoolMemory, PoolIsReusedAfterEverythingIsReleased)
{
    zq_PoolMemory pool(32, 50);
    void* blocks[120];
    for (void*& b : blocks)
        b = pool.allocate();
    EXPECT_EQ(pool.total_count, 150);
    zq_Chunk* chunks = pool.chunks;
    for (void* b : blocks)
        pool.release(b);
    EXPECT_EQ(pool.free_count, 150);
    for (void*& b : blocks)
        b = pool.allocate();
    EXPECT_EQ(pool.total_count, 150);
    EXPECT_EQ(pool.chunks, chunks);
    EXPECT_EQ(pool.free_count, 30);
}

TEST(ZqPoolMemory, ReserveAddsWhatIsMissingOrAWholeChunk)
{
    struct reserve_case {
        int32_t n;
        int32_t expected_total;
    } cases[] = {{250, 250}, {50, 110}, {10, 10}, {-5, 10}};
    for (const reserve_case& c : cases) {
        zq_PoolMemory pool(16, 10);
        pool.release(pool.allocate());  // 10 free of 10
        pool.chunk_count = 100;
        pool.reserve(c.n);
        EXPECT_EQ(pool.total_count, c.expected_total) << c.n;
        EXPECT_EQ(pool.free_count, c.expected_total) << c.n;
    }
}

TEST(ZqPoolMemory, FreeIfIdleKeepsChunksWhileABlockIsInUse)
{
    zq_PoolMemory pool(16, 10);
    void* a = pool.allocate();
    EXPECT_FALSE(pool.free_if_idle());
    EXPECT_NE(pool.chunks, nullptr);
    EXPECT_EQ(pool.total_count, 10);
    pool.release(a);
    EXPECT_TRUE(pool.free_if_idle());
    EXPECT_EQ(pool.chunks, nullptr);
    EXPECT_EQ(pool.free_list, nullptr);
    EXPECT_EQ(pool.total_count, 0);
    EXPECT_EQ(pool.free_count, 0);
    pool.allocate();  // usable again
    EXPECT_EQ(pool.total_count, 10);
}

TEST(ZqPoolMemory, SmallElementsHoldTheFreeLink)
{
    zq_PoolMemory pool(1, 3);
    EXPECT_EQ(pool.element_size, static_cast<int32_t>(sizeof(void*)));
    void* a = pool.allocate();
    EXPECT_EQ(byte_of(pool.allocate()), byte_of(a) + sizeof(void*));
}

// Odd sizes leave blocks unaligned for a pointer; the free list must still thread them.
TEST(ZqPoolMemory, OddElementSizeThreadsEveryBlock)
{
    zq_PoolMemory pool(13, 5);
    unsigned char* base = byte_of(pool.allocate());
    for (int k = 1; k < 5; ++k)
        EXPECT_EQ(byte_of(pool.allocate()), base + 13 * k);
    EXPECT_EQ(pool.free_count, 0);
}

TEST(ZqPoolMemory, ChunkCountBelowOneStillAddsABlock)
{
    zq_PoolMemory pool(16, 0);
    EXPECT_NE(pool.allocate(), nullptr);
    EXPECT_EQ(pool.total_count, 1);
    EXPECT_EQ(pool.free_count, 0);
}

TEST(ZqPoolMemory, HeapExhaustionThrowsAndLeavesThePoolAsItWas)
{
    zq_PoolMemory pool(1 << 20, 4);
    void* a = pool.allocate();
    pool.allocate();
    pool.allocate();
    pool.allocate();
    zq_Chunk* chunks = pool.chunks;
    pool.chunk_count = INT32_MAX;  // 2^51 bytes: more than any address space
    EXPECT_THROW(pool.allocate(), std::bad_alloc);
    EXPECT_THROW(pool.reserve(INT32_MAX), std::bad_alloc);
    EXPECT_EQ(pool.chunks, chunks);
    EXPECT_EQ(pool.total_count, 4);
    EXPECT_EQ(pool.free_count, 0);
    pool.release(a);
    EXPECT_EQ(pool.allocate(), a);
}

struct counted {
    static inline int alive = 0;
    static inline bool fail_next = false;
    static inline zq_PoolMemory* pool_seen = nullptr;
    counted()
    {
        pool_seen = current_pool<counted>;
        if (fail_next) {
            fail_next = false;
            throw std::runtime_error("constructor failed");
        }
        ++alive;
        value = 7;
    }
    ~counted()
    {
        pool_seen = current_pool<counted>;
        --alive;
    }
    double value;
};

TEST(ZqPoolObject, CreateAndReleaseRunConstructorAndDestructorInPoolBlocks)
{
    zqPool_ObjectLocal<counted> pool(10);
    EXPECT_EQ(pool.get_memory()->element_size, static_cast<int32_t>(sizeof(counted)));
    counted* a = pool.create_object();
    EXPECT_EQ(counted::alive, 1);
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(counted::pool_seen, nullptr);  // the block is taken before construction
    EXPECT_EQ(static_cast<void*>(a), static_cast<void*>(pool.memory->chunks->blocks));
    pool.release_object(a);
    EXPECT_EQ(counted::alive, 0);
    EXPECT_EQ(counted::pool_seen, pool.memory);
    EXPECT_EQ(current_pool<counted>, nullptr);
    EXPECT_EQ(pool.create_object(), a);  // the block comes back
    pool.release_object(a);
    pool.release_object(nullptr);
    EXPECT_EQ(pool.memory->free_count, 10);
}

TEST(ZqPoolObject, FailingConstructorGivesItsBlockBack)
{
    zqPool_ObjectLocal<counted> pool(4);
    counted* a = pool.create_object();
    counted::fail_next = true;
    EXPECT_THROW(pool.create_object(), std::runtime_error);
    EXPECT_EQ(pool.memory->free_count, 3);
    EXPECT_EQ(current_pool<counted>, nullptr);
    pool.release_object(a);
}

TEST(ZqPoolObject, HeapExhaustionClearsTheCurrentPool)
{
    zqPool_ObjectLocal<counted> pool(4);
    pool.memory->chunk_count = INT32_MAX;
    pool.memory->element_size = 1 << 24;
    EXPECT_THROW(pool.create_object(), std::bad_alloc);
    EXPECT_EQ(current_pool<counted>, nullptr);
    EXPECT_EQ(pool.memory->total_count, 0);
}

TEST(ZqClassExtend, SlotsGrowWithNullEntriesAndNeverOwnRecords)
{
    int a = 1, b = 2;
    zqClass_Extend extend;
    extend.set_extension(1, &a);
    EXPECT_EQ(extend.extensions.count(), 2);
    EXPECT_EQ(extend.get_extension(5), nullptr);
    extend.set_extension(5, &b);
    ASSERT_EQ(extend.extensions.count(), 6);
    for (int32_t slot : {0, 2, 3, 4})
        EXPECT_EQ(extend.get_extension(slot), nullptr) << slot;
    EXPECT_EQ(extend.get_extension(1), &a);
    EXPECT_EQ(extend.get_extension(5), &b);
    extend.clear_extension(5);
    extend.clear_extension(9);
    EXPECT_EQ(extend.get_extension(5), nullptr);
    EXPECT_EQ(extend.extensions.count(), 6);
    EXPECT_EQ(extend.get_extension(-1), nullptr);
}

struct counted_array {
    static inline int deleted = 0;
    ~counted_array() { ++deleted; }
};

TEST(ZqSafeArray, DeletesOnlyWhatItHolds)
{
    counted_array borrowed;
    {
        SafeArrayPtr<counted_array> none;
        SafeArrayPtr<counted_array> owned(new counted_array);
        (void)borrowed;
    }
    EXPECT_EQ(counted_array::deleted, 1);
}

}  // namespace
