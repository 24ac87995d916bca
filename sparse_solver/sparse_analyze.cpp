// Ordering, choice of storage mode and symbolic factorization of a sparse context.
#include "sparse_solver/sparse_context.h"
#include "sparse_solver/solver_progress.h"
#include "sparse_solver/sparse_input_matrix.h"
#include "sparse_solver/spooles_api.h"
#include "sparse_solver/spooles_exit_guard.h"
#include "sparse_solver/spooles_hooks.h"

#include <metis.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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

// METIS nested dissection of the full symmetric pattern (without the diagonal); METIS merges the
// equations of equal adjacency (the directions of one point) into one vertex itself. Its
// permutation makes the library's front tree, whose fronts are then merged and split with the
// limits the library's own orderings use. Null when METIS fails.
ETree* metis_order(const spx_context* context, Graph* graph, int max_zeros, int max_size)
{
    const int32_t n = context->equation_count;
    std::vector<idx_t> start(size_t(n) + 1, 0);
    for (int32_t r = 0; r < n; ++r)
        for (int32_t i = context->row_start[r]; i < context->row_start[r + 1]; ++i) {
            const int32_t c = context->column_index[i];
            if (c != r) {
                ++start[size_t(r) + 1];
                ++start[size_t(c) + 1];
            }
        }
    for (int32_t r = 0; r < n; ++r)
        start[size_t(r) + 1] += start[size_t(r)];
    std::vector<idx_t> adjacency(size_t(start[size_t(n)]) + 1);
    std::vector<idx_t> next(start.begin(), start.end() - 1);
    for (int32_t r = 0; r < n; ++r)
        for (int32_t i = context->row_start[r]; i < context->row_start[r + 1]; ++i) {
            const int32_t c = context->column_index[i];
            if (c != r) {
                adjacency[size_t(next[size_t(r)]++)] = c;
                adjacency[size_t(next[size_t(c)]++)] = r;
            }
        }
    idx_t vertices = n;
    idx_t options[METIS_NOPTIONS];
    METIS_SetDefaultOptions(options);
    options[METIS_OPTION_SEED] = ordering_seed;
    std::vector<idx_t> new_to_old(size_t(n) + 1), old_to_new(size_t(n) + 1);
    if (METIS_NodeND(&vertices, start.data(), adjacency.data(), nullptr, options, new_to_old.data(),
                     old_to_new.data()) != METIS_OK)
        return nullptr;
    std::vector<idx_t>().swap(next);
    std::vector<idx_t>().swap(adjacency);
    ETree* tree = ETree_new();
    ETree_initFromGraphWithPerms(tree, graph, new_to_old.data(), old_to_new.data());
    return ETree_transform(tree, nullptr, max_zeros, max_size, ordering_seed);  // frees `tree`
}

ETree* order(const spx_context* context, Graph* graph, int32_t mode, int32_t variant, int32_t level, FILE* stream)
{
    const int32_t n = context->equation_count;
    if (n < dissection_threshold)
        return orderViaMMD(graph, ordering_seed, level, stream);
    int max_zeros, max_size;
    dissection_limits(mode, variant, n, max_zeros, max_size);
    if (spx_ordering == spx_ordering_metis)
        if (ETree* tree = metis_order(context, graph, max_zeros, max_size))
            return tree;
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

IV* copy_iv(IV* source)
{
    IV* copy = IV_new();
    IV_init(copy, IV_size(source), nullptr);
    IV_copy(copy, source);
    return copy;
}

ETree* copy_tree(const ETree* source)
{
    ETree* copy = ETree_new();
    ETree_init1(copy, source->nfront, source->nvtx);
    const Tree* from = source->tree;
    Tree* to = copy->tree;
    to->root = from->root;
    std::copy(from->par, from->par + from->n, to->par);
    std::copy(from->fch, from->fch + from->n, to->fch);
    std::copy(from->sib, from->sib + from->n, to->sib);
    IV_copy(copy->nodwghtsIV, source->nodwghtsIV);
    IV_copy(copy->bndwghtsIV, source->bndwghtsIV);
    IV_copy(copy->vtxToFrontIV, source->vtxToFrontIV);
    return copy;
}

IVL* copy_lists(IVL* source)
{
    IVL* copy = IVL_new();
    IVL_init1(copy, IVL_CHUNKED, source->nlist);
    for (int i = 0; i < source->nlist; ++i) {
        int size = 0;
        int* entries = nullptr;
        IVL_listAndSize(source, i, &size, &entries);
        IVL_setList(copy, i, size, entries);
    }
    return copy;
}

bool same_pattern(const spx_kept_ordering* kept, const spx_context* context, int32_t variant)
{
    int32_t n = context->equation_count;
    return kept->symbolic_factorization && kept->equation_count == n && kept->ordering == spx_ordering &&
           kept->entry_count == context->entry_count && kept->ordering_variant == variant &&
           kept->entry_mode == context->storage_mode &&
           std::memcmp(kept->row_start, context->row_start, sizeof(int32_t) * (size_t(n) + 1)) == 0 &&
           std::memcmp(kept->column_index, context->column_index, sizeof(int32_t) * size_t(context->entry_count)) ==
               0;
}

// Starts keeping the pattern the context has now; the ordering follows once it is complete.
void keep_pattern(spx_kept_ordering* kept, const spx_context* context, int32_t variant)
{
    spx_release_kept_ordering(kept);
    int32_t n = context->equation_count;
    size_t entries = context->entry_count > 0 ? size_t(context->entry_count) : 1;
    kept->row_start = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * (size_t(n) + 1)));
    kept->column_index = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * entries));
    if (!kept->row_start || !kept->column_index)
        throw std::bad_alloc();
    std::memcpy(kept->row_start, context->row_start, sizeof(int32_t) * (size_t(n) + 1));
    std::memcpy(kept->column_index, context->column_index, sizeof(int32_t) * size_t(context->entry_count));
    kept->equation_count = n;
    kept->entry_count = context->entry_count;
    kept->ordering_variant = variant;
    kept->ordering = spx_ordering;
    kept->entry_mode = context->storage_mode;
}

void keep_ordering(spx_kept_ordering* kept, const spx_context* context)
{
    spooles_guarded([&] {
        kept->new_to_old = copy_iv(context->new_to_old);
        kept->old_to_new = copy_iv(context->old_to_new);
        kept->front_tree = copy_tree(context->front_tree);
        kept->symbolic_factorization = copy_lists(context->symbolic_factorization);
    });
}

// Ordering of a pattern analysed before: the kept tree and permutations, in the context's own copies.
int32_t take_kept_ordering(spx_context* context, spx_kept_ordering* kept, double* vector)
{
    spooles_guarded([&] {
        context->front_tree = copy_tree(kept->front_tree);
        context->old_to_new = copy_iv(kept->old_to_new);
        context->new_to_old = copy_iv(kept->new_to_old);
    });
    ++kept->reuse_count;
    if (solver_progress(0, 99))
        return spx_failed;
    // The same tree needs the same factor entries, but the memory test is cheap: run it again.
    choose_storage_mode(context);
    const int* old_to_new = IV_entries(context->old_to_new);
    permute_rows(context, old_to_new);
    if (vector)
        permute_vector(vector, old_to_new, context->equation_count);
    InpMtx_free(context->input_matrix);
    context->input_matrix = spx_chevron_matrix(context, 0.0, nullptr);
    spooles_guarded([&] { context->symbolic_factorization = copy_lists(kept->symbolic_factorization); });
    return solver_progress(0, 100) ? spx_failed : spx_ok;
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
    spx_kept_ordering* kept = context->kept_ordering;
    if (kept && same_pattern(kept, context, variant))
        return take_kept_ordering(context, kept, vector);
    if (kept)
        keep_pattern(kept, context, variant);
    Graph* graph = nullptr;
    ETree* tree = nullptr;
    spooles_guarded([&] {
        graph = adjacency_graph(context->input_matrix, n);
        tree = order(context, graph, context->storage_mode, variant, level, stream);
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
    if (kept)
        keep_ordering(kept, context);
    return solver_progress(0, 100) ? spx_failed : spx_ok;
}

}  // namespace

int32_t spx_ordering = spx_ordering_metis;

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
