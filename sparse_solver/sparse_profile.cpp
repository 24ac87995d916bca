// Conversion of a sparse context to profile storage, and raw value transfer to a stream.
#include "sparse_solver/sparse_context.h"

#include <cstdlib>

int32_t spx_to_profile(spx_context* context)
{
    if (!context)
        return spx_failed;
    if (context->kind == spx_profile_kind)
        return spx_ok;
    if (context->kind != spx_sparse_kind || !context->row_start || !context->values)
        return spx_failed;
    int32_t n = context->equation_count;
    auto* address = static_cast<int32_t*>(std::calloc(size_t(n) + 1, sizeof(int32_t)));
    if (!address)
        return spx_out_of_memory;
    // Column heights first (kept in address[c+1]), then running sums give each diagonal's address.
    for (int32_t r = 0; r < n; ++r)
        for (int32_t i = context->row_start[r]; i < context->row_start[r + 1]; ++i) {
            int32_t c = context->column_index[i];
            if (c - r + 1 > address[c + 1])
                address[c + 1] = c - r + 1;
        }
    int64_t size = 0;
    for (int32_t c = 0; c < n; ++c) {
        size += address[c + 1];
        address[c] = int32_t(size);
    }
    address[n] = int32_t(size);
    auto* values = static_cast<double*>(std::calloc(size > 0 ? size_t(size) : 1, sizeof(double)));
    if (!values) {
        std::free(address);
        return spx_out_of_memory;
    }
    for (int32_t r = 0; r < n; ++r)
        for (int32_t i = context->row_start[r]; i < context->row_start[r + 1]; ++i) {
            int32_t c = context->column_index[i];
            values[address[c] + r - c - 1] = context->values[i];
        }
    std::free(context->row_start);
    std::free(context->column_index);
    std::free(context->values);
    context->row_start = nullptr;
    context->column_index = nullptr;
    context->values = nullptr;
    context->diagonal_address = address;
    context->profile_values = values;
    context->kind = spx_profile_kind;
    context->entry_count = int32_t(size);
    return spx_ok;
}

namespace {

double* value_array(spx_context* context, size_t& count)
{
    if (context->kind == spx_profile_kind) {
        // Running sums end on the last diagonal's address; the diagonal-first layout ends one
        // past the last value.
        int32_t n = context->equation_count;
        const int32_t* address = context->diagonal_address;
        count = address ? size_t(address[n]) : 0;
        if (address && n > 0 && address[n] > address[n - 1])
            count -= 1;
        return context->profile_values;
    }
    count = size_t(context->entry_count);
    return context->values;
}

}  // namespace

int32_t spx_write_values(spx_context* context, FILE* stream)
{
    if (!context || !stream)
        return spx_failed;
    size_t count = 0;
    double* values = value_array(context, count);
    std::rewind(stream);
    if (count > 0 && (!values || std::fwrite(values, sizeof(double), count, stream) != count))
        return spx_failed;
    return std::fflush(stream) == 0 ? spx_ok : spx_failed;
}

int32_t spx_read_values(spx_context* context, FILE* stream)
{
    if (!context || !stream)
        return spx_failed;
    size_t count = 0;
    double* values = value_array(context, count);
    std::rewind(stream);
    if (count > 0 && (!values || std::fread(values, sizeof(double), count, stream) != count))
        return spx_failed;
    return spx_ok;
}
