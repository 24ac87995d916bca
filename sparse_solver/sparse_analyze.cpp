// Ordering, choice of storage mode and symbolic factorization of a sparse context.
#include "sparse_solver/sparse_context.h"
#include "sparse_solver/solver_progress.h"
#include "sparse_solver/sparse_input_matrix.h"
#include "sparse_solver/spooles_api.h"
#include "sparse_solver/spooles_exit_guard.h"
#include "sparse_solver/spooles_hooks.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr int ordering_seed = 123;
// Below this many equations minimum degree is cheap and good enough.
constexpr int32_t dissection_threshold = 1000;

Graph* adjacency_graph(InpMtx* matrix, int32_t n)
{
    IVL* adjacency = InpMtx_fullAdjacency(matrix);
    int edges = IVL_tsize(adjacency);
    Graph* graph = Graph_new();
    Graph_init2(graph, 0, n, 0, edges, n, edges, adjacency, nullptr, nullptr);
    return graph;
}

void dissection_limits(int32_t mode, int32_t variant, int32_t n, int& max_zeros, int& max_size)
{
    max_zeros = n / 96;
    max_size = 96;
    bool in_memory = mode == spx_mode_automatic || mode == spx_mode_in_memory;
    if (in_memory && variant == 1) {
        max_zeros = n / 32;
    } else if (mode == spx_mode_paged && variant == 0) {
        max_zeros = n / 64;
        max_size = 128;
    } else if (mode == spx_mode_paged && variant == 1) {
        max_zeros = n / 32;
        max_size = 128;
    }
}

ETree* order(Graph* graph, int32_t mode, int32_t variant, int32_t n, int32_t level, FILE* stream)
{
    if (n < dissection_threshold)
        return orderViaMMD(graph, ordering_seed, level, stream);
    int max_zeros, max_size;
    dissection_limits(mode, variant, n, max_zeros, max_size);
    return orderViaBestOfNDandMS(graph, n / 32, max_zeros, max_size, ordering_seed, level, stream);
}

void choose_storage_mode(spx_context* context)
{
    if (context->storage_mode != spx_mode_automatic && context->storage_mode != spx_mode_paged)
        return;
    uint64_t entries = uint64_t(spx_factor_entries(context));
    uint32_t memory = 0;
    spx_physical_memory(memory);
    // Ten bytes per factor entry: the factor pages once it would not fit in physical memory.
    if (10 * entries > memory || context->storage_mode == spx_mode_paged) {
        context->storage_mode = spx_mode_paged;
        context->memory_budget = memory >> 2;
    } else {
        context->storage_mode = spx_mode_in_memory;
        context->memory_budget = 0;
    }
}

// Renumbers the compressed rows: upper triangle of the new numbering, diagonal first.
void permute_rows(spx_context* context, const int* old_to_new)
{
    int32_t n = context->equation_count;
    int32_t entries = context->entry_count;
    std::vector<int32_t> count(size_t(n) + 1, 0);
    std::vector<std::pair<int32_t, int32_t>> at(entries);  // new row, new column
    for (int32_t r = 0; r < n; ++r) {
        for (int32_t i = context->row_start[r]; i < context->row_start[r + 1]; ++i) {
            int32_t a = old_to_new[r], b = old_to_new[context->column_index[i]];
            at[i] = {std::min(a, b), std::max(a, b)};
            ++count[at[i].first + 1];
        }
    }
    for (int32_t r = 0; r < n; ++r)
        count[r + 1] += count[r];
    std::vector<int32_t> order(entries);
    std::vector<int32_t> next(count.begin(), count.end() - 1);
    for (int32_t i = 0; i < entries; ++i)
        order[next[at[i].first]++] = i;
    std::vector<double> values(entries);
    for (int32_t r = 0; r < n; ++r) {
        std::sort(order.begin() + count[r], order.begin() + count[r + 1],
                  [&](int32_t x, int32_t y) { return at[x].second < at[y].second; });
        for (int32_t k = count[r]; k < count[r + 1]; ++k) {
            context->column_index[k] = at[order[k]].second;
            values[k] = context->values[order[k]];
        }
        context->row_start[r] = count[r];
    }
    context->row_start[n] = count[n];
    std::copy(values.begin(), values.end(), context->values);
}

void permute_vector(double* vector, const int* old_to_new, int32_t n)
{
    std::vector<double> copy(vector, vector + n);
    for (int32_t i = 0; i < n; ++i)
        vector[old_to_new[i]] = copy[i];
}

int32_t analyze_sparse(spx_context* context, double* vector, int32_t variant, int32_t level, FILE* stream)
{
    int32_t n = context->equation_count;
    if (!context->input_matrix || !context->values)
        return spx_failed;
    // A context analysed before goes back to the caller's numbering and is ordered afresh.
    if (context->new_to_old) {
        permute_rows(context, IV_entries(context->new_to_old));
        spx_release_library_objects(context);
        int32_t status = spx_setup(context);
        if (status != spx_ok)
            return status;
    }
    Graph* graph = nullptr;
    ETree* tree = nullptr;
    spooles_guarded([&] {
        graph = adjacency_graph(context->input_matrix, n);
        tree = order(graph, context->storage_mode, variant, n, level, stream);
    });
    context->front_tree = tree;
    if (solver_progress(0, 99)) {
        Graph_free(graph);
        return spx_failed;
    }
    choose_storage_mode(context);
    spooles_guarded([&] {
        context->old_to_new = ETree_oldToNewVtxPerm(tree);
        context->new_to_old = ETree_newToOldVtxPerm(tree);
        ETree_permuteVertices(tree, context->old_to_new);
    });
    const int* old_to_new = IV_entries(context->old_to_new);
    permute_rows(context, old_to_new);
    if (vector)
        permute_vector(vector, old_to_new, n);
    InpMtx_free(context->input_matrix);
    context->input_matrix = spx_chevron_matrix(context, 0.0, nullptr);
    spooles_guarded([&] {
        context->symbolic_factorization = SymbFac_initFromInpMtx(tree, context->input_matrix);
        Graph_free(graph);
    });
    return solver_progress(0, 100) ? spx_failed : spx_ok;
}

}  // namespace

int32_t spx_analyze(spx_context* context, double* vector, int32_t ordering_variant, int32_t message_level,
                    FILE* message_stream)
{
    if (!context)
        return spx_failed;
    if (context->kind != spx_sparse_kind)
        return spx_ok;
    try {
        // The library writes to its stream whenever the level is positive, null or not.
        int32_t level = message_stream ? message_level : 0;
        return analyze_sparse(context, vector, ordering_variant, level, message_stream);
    } catch (const spx_exception& failure) {
        std::fprintf(stderr, "exception in spx_analyze(), errcode = %d\n", failure.code);
        return -failure.code;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "exception in spx_analyze(), errcode = %d\n", 99);
        return spx_out_of_memory;
    }
}
