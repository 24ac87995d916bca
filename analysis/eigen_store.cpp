#include "analysis/eigen_store.h"

#include <cstring>
#include <sys/types.h>

namespace {

// Byte offsets are 64-bit: a block past 2 GB stays addressable.
int32_t transfer(bool writing, double* data, int64_t count, off_t offset, FILE* file)
{
    if (count <= 0)
        return 0;
    if (!file || fseeko(file, offset, SEEK_SET) != 0)
        return -1;
    size_t done = writing ? std::fwrite(data, sizeof(double), size_t(count), file)
                          : std::fread(data, sizeof(double), size_t(count), file);
    return done == size_t(count) ? 0 : -1;
}

int32_t move(bool writing, const char* name, double* data, int64_t k, const int64_t* record, FILE* file)
{
    if (!name || !record)
        return -1;
    int64_t s = record[ooc_vector_length];
    if (std::strcmp(name, "a") == 0)
        return transfer(writing, data, s, off_t(record[ooc_a_offset]), file);
    if (std::strcmp(name, "ldl") == 0)
        return transfer(writing, data, s, off_t(record[ooc_ldl_offset]), file);
    if (std::strcmp(name, "lan") != 0)
        return 0;
    int64_t block = record[ooc_equations] * record[ooc_block_size];
    int64_t start = (k - 1) * block;
    if (record[ooc_mode] == 1) {
        auto* area = reinterpret_cast<double*>(intptr_t(record[ooc_memory]));
        if (!area || k < 1)
            return -1;
        if (writing)
            std::memcpy(area + start, data, sizeof(double) * size_t(block));
        else
            std::memcpy(data, area + start, sizeof(double) * size_t(block));
        return 0;
    }
    return transfer(writing, data, block, off_t(record[ooc_blocks_offset] + 8 * start), file);
}

}  // namespace

int32_t ooc_store_init(int64_t base, int64_t s, double* memory, int64_t nn, int64_t nblocks, int64_t q,
                       int64_t* record, int32_t capacity, int32_t mode)
{
    if (!record || capacity < ooc_record_fields)
        return -1;
    record[ooc_base] = base;
    record[ooc_vector_length] = s;
    record[ooc_memory] = mode == 1 ? int64_t(reinterpret_cast<intptr_t>(memory)) : 0;
    record[ooc_equations] = nn;
    record[ooc_block_count] = nblocks;
    record[ooc_block_size] = q;
    record[ooc_mode] = mode;
    record[ooc_a_offset] = 0;
    record[ooc_ldl_offset] = 8 * s;
    record[ooc_blocks_offset] = 16 * s;
    return 0;
}

int32_t ooc_write(const char* name, const double* data, int64_t k, const int64_t* record, FILE* file)
{
    return move(true, name, const_cast<double*>(data), k, record, file);
}

int32_t ooc_read(const char* name, double* data, int64_t k, const int64_t* record, FILE* file)
{
    return move(false, name, data, k, record, file);
}
