// The block store of the Lanczos eigen solver: every block of Lanczos vectors of a run, kept in
// one memory area or in a scratch file the caller opened for reading and writing, besides two
// single vectors "a" and "ldl" of s doubles.
//
// File layout (bytes): "a" at 0, "ldl" at 8s, Lanczos block k (from 1) at 16s + 8(k-1) nn Q,
// each block nn Q doubles. The memory area holds block k at (k-1) nn Q doubles and is sized by the
// caller for Q (nblocks + 1) vectors.
#pragma once

#include <cstdint>
#include <cstdio>

// The fields of the store record, in order.
enum ooc_field : int32_t {
    ooc_base,
    ooc_vector_length,  // s
    ooc_memory,
    ooc_equations,  // nn
    ooc_block_count,
    ooc_block_size,  // Q
    ooc_mode,        // 1 memory, otherwise file
    ooc_a_offset,
    ooc_ldl_offset,
    ooc_blocks_offset,
    ooc_record_fields
};

// Fills the record; -1 when `capacity` (fields the caller provides) is below 10. The memory
// address is kept only in memory mode (1).
int32_t ooc_store_init(int64_t base, int64_t s, double* memory, int64_t nn, int64_t nblocks, int64_t q,
                       int64_t* record, int32_t capacity, int32_t mode);
// Transfers the named vector ("a", "ldl") or Lanczos block k ("lan"); any other name does nothing.
// 0, or -1 on a failed seek or a short transfer.
int32_t ooc_write(const char* name, const double* data, int64_t k, const int64_t* record, FILE* file);
int32_t ooc_read(const char* name, double* data, int64_t k, const int64_t* record, FILE* file);
