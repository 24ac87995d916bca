// Sizes and single values of a context.
#include "sparse_solver/sparse_context.h"
#include "sparse_solver/spooles_api.h"

int32_t spx_max_row_length(const spx_context* context)
{
    if (!context || context->equation_count <= 0)
        return 0;
    const int32_t* starts = context->kind == spx_profile_kind ? context->diagonal_address : context->row_start;
    if (!starts)
        return 0;
    int32_t longest = 0;
    for (int32_t i = 0; i < context->equation_count; ++i)
        if (starts[i + 1] - starts[i] > longest)
            longest = starts[i + 1] - starts[i];
    return longest;
}

int64_t spx_factor_entries(const spx_context* context)
{
    if (!context)
        return 0;
    if (context->kind == spx_profile_kind)
        return context->entry_count;
    if (!context->front_tree)
        return 0;
    // The library counts in int; its count of one front cannot overflow, the sum can.
    int64_t total = 0;
    int fronts = ETree_nfront(context->front_tree);
    for (int j = 0; j < fronts; ++j)
        total += ETree_nFactorEntriesInFront(context->front_tree, SPOOLES_SYMMETRIC, j);
    return total;
}

double spx_diagonal(const spx_context* context, int32_t equation)
{
    if (!context || equation < 0 || equation >= context->equation_count)
        return 0.0;
    if (context->kind == spx_profile_kind)
        return context->diagonal_address && context->profile_values
                   ? context->profile_values[context->diagonal_address[equation] - 1]
                   : 0.0;
    return context->row_start && context->values ? context->values[context->row_start[equation]] : 0.0;
}
