#include "sparse_solver/sparse_context.h"

#include "sparse_solver/out_of_core.h"
#include "sparse_solver/spooles_api.h"

#include <cstdlib>

spx_context* spx_create(int32_t kind, int32_t equation_count, int32_t element_count)
{
    if (equation_count < 0 || element_count < 0)
        return nullptr;
    auto* context = static_cast<spx_context*>(std::calloc(1, sizeof(spx_context)));
    if (!context)
        return nullptr;
    context->kind = kind;
    context->equation_count = equation_count;
    context->element_count = element_count;
    context->storage_mode = spx_mode_automatic;
    return context;
}

// Releases the library objects, the factor before the manager that holds its blocks.
void spx_release_library_objects(spx_context* context)
{
    if (context->front_matrix)
        FrontMtx_free(context->front_matrix);
    if (context->block_manager)
        SubMtxManager_free(context->block_manager);
    if (context->symbolic_factorization)
        IVL_free(context->symbolic_factorization);
    if (context->front_tree)
        ETree_free(context->front_tree);
    if (context->old_to_new)
        IV_free(context->old_to_new);
    if (context->new_to_old)
        IV_free(context->new_to_old);
    if (context->input_matrix)
        InpMtx_free(context->input_matrix);
    context->front_matrix = nullptr;
    context->block_manager = nullptr;
    context->symbolic_factorization = nullptr;
    context->front_tree = nullptr;
    context->old_to_new = nullptr;
    context->new_to_old = nullptr;
    context->input_matrix = nullptr;
}

void spx_release_kept_ordering(spx_kept_ordering* kept)
{
    if (!kept)
        return;
    std::free(kept->row_start);
    std::free(kept->column_index);
    if (kept->new_to_old)
        IV_free(kept->new_to_old);
    if (kept->old_to_new)
        IV_free(kept->old_to_new);
    if (kept->front_tree)
        ETree_free(kept->front_tree);
    if (kept->symbolic_factorization)
        IVL_free(kept->symbolic_factorization);
    *kept = spx_kept_ordering{};
}

int32_t spx_free(spx_context* context)
{
    if (!context)
        return 0;
    ooc_release(context);   // the paged factor's scratch files
    spx_release_library_objects(context);
    std::free(context->diagonal_address);
    std::free(context->profile_values);
    std::free(context->row_start);
    std::free(context->column_index);
    std::free(context->values);
    std::free(context);
    return 0;
}
