// Numeric LDL^T factorization of an analysed sparse context, with zero pivots optionally pinned.
#include "sparse_solver/sparse_context.h"
#include "sparse_solver/out_of_core.h"
#include "sparse_solver/skyline_active_column.h"
#include "sparse_solver/skyline_neighbours.h"
#include "sparse_solver/solver_progress.h"
#include "sparse_solver/sparse_front_loop.h"
#include "sparse_solver/sparse_input_matrix.h"
#include "sparse_solver/spooles_api.h"
#include "sparse_solver/spooles_exit_guard.h"
#include "sparse_solver/spooles_hooks.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

// The diagonal a pinned equation receives: it holds the equation at zero.
constexpr double pin_stiffness = 1.0e20;
constexpr double pivot_threshold = 100.0;

void new_front_matrix(spx_context* context, bool pivoting, int32_t level, FILE* stream)
{
    spooles_guarded([&] {
        if (context->front_matrix)
            FrontMtx_free(context->front_matrix);
        context->front_matrix = nullptr;
        if (context->block_manager)
            SubMtxManager_free(context->block_manager);
        context->block_manager = SubMtxManager_new();
        SubMtxManager_init(context->block_manager, NO_LOCK, 0);
        context->front_matrix = FrontMtx_new();
        FrontMtx_init(context->front_matrix, context->front_tree, context->symbolic_factorization, SPOOLES_REAL,
                      SPOOLES_SYMMETRIC, FRONTMTX_DENSE_FRONTS, pivoting ? SPOOLES_PIVOTING : SPOOLES_NO_PIVOTING,
                      NO_LOCK, 0, nullptr, context->block_manager, level, stream);
    });
}

// One numeric factorization of the context's matrix with the given equations pinned. With
// `detect` the library replaces every exactly zero pivot by 1 and records its equation, which
// the caller then pins; the factor of such a pass is not used.
int32_t factor_once(spx_context* context, double shift, const double* diagonal, const std::vector<int32_t>& pinned,
                    bool detect, std::vector<int32_t>& found, int32_t level, FILE* stream)
{
    new_front_matrix(context, shift != 0.0, level, stream);
    if (context->input_matrix)
        InpMtx_free(context->input_matrix);
    context->input_matrix = spx_chevron_matrix(context, shift, diagonal, pinned.data(), int32_t(pinned.size()),
                                               pin_stiffness);
    PatchAndGoInfo* patch = nullptr;
    if (detect) {
        patch = PatchAndGoInfo_new();
        PatchAndGoInfo_init(patch, 1, 0.0, 0.0, 1, 0);
        context->front_matrix->patchinfo = patch;
    }
    ChvManager* chevrons = ChvManager_new();
    ChvManager_init(chevrons, NO_LOCK, 1);
    spx_front_loop_result loop{nullptr, -1, false, spx_ok};
    try {
        loop = spx_factor_fronts(context, context->input_matrix, pivot_threshold, chevrons, level, stream);
    } catch (...) {
        context->front_matrix->patchinfo = nullptr;
        if (patch)
            PatchAndGoInfo_free(patch);
        ChvManager_free(chevrons);
        throw;
    }
    Chv* unfactored = loop.unfactored;
    int error = loop.error_front;
    if (unfactored)
        ChvManager_releaseListOfObjects(chevrons, unfactored);
    ChvManager_free(chevrons);
    context->front_matrix->patchinfo = nullptr;
    if (patch && patch->fudgeIV) {
        const int* ids = IV_entries(patch->fudgeIV);
        found.assign(ids, ids + IV_size(patch->fudgeIV));
    }
    if (patch)
        PatchAndGoInfo_free(patch);
    if (loop.cancelled)
        return spx_failed;
    if (loop.paging_status != spx_ok)
        return loop.paging_status;
    if (unfactored) {
        if (level > 0)
            spx_print(stream, "\n\n matrix found to be singular\n");
        return spx_failed;
    }
    if (error >= 0) {
        if (level > 0)
            spx_print(stream, "\n\n error encountered at front %d", error);
        return spx_failed;
    }
    return spx_ok;
}

// Profile storage in the diagonal-first layout factorizes through the skyline kernel; a shifted
// matrix may have negative pivots.
int32_t factorize_profile(spx_context* context, double shift, const double* diagonal)
{
    if (!context->diagonal_address || !context->profile_values)
        return spx_failed;
    int32_t n = context->equation_count;
    if (shift > 0.0 && diagonal)
        for (int32_t i = 0; i < n; ++i)
            context->profile_values[context->diagonal_address[i] - 1] -= shift * diagonal[i];
    int32_t allow_negative = shift != 0.0 ? 1 : 0;
    return skyline_factor(context->profile_values, context->diagonal_address, n, allow_negative) < 0 ? spx_failed
                                                                                                      : spx_ok;
}

// The library only catches pivots that are exactly zero; a structure that floats on springs
// such as 0.1 and 0.3 leaves a rounding residue instead. Like the skyline solver, a pivot counts
// as zero below the zero tolerance relative to the diagonal it came from; the equations listed
// in `found` (new numbering) are then pinned and the matrix factored again.
void find_small_pivots(const spx_context* context, std::vector<int32_t>& found)
{
    FrontMtx* factor = context->front_matrix;
    int32_t fronts = FrontMtx_nfront(factor);
    for (int32_t front = 0; front < fronts; ++front) {
        SubMtx* pivots = FrontMtx_diagMtx(factor, front);
        int32_t internal = FrontMtx_frontSize(factor, front);
        if (!pivots || internal <= 0 || !SUBMTX_IS_DIAGONAL(pivots))
            continue;  // 2 x 2 pivot blocks come only from a shifted, pivoted factor
        int column_count = 0, pivot_count = 0;
        int* columns = nullptr;
        double* d = nullptr;
        FrontMtx_columnIndices(factor, front, &column_count, &columns);
        SubMtx_diagonalInfo(pivots, &pivot_count, &d);
        // The same absolute test as the skyline solver: a pivot measured against its own
        // diagonal would flag soft but sound equations (a slab held in plane only by its
        // stabilising springs) as unstable.
        for (int32_t k = 0; k < internal && k < pivot_count && k < column_count; ++k) {
            if (std::fabs(d[k]) < zero_tolerance)
                found.push_back(columns[k]);
        }
    }
}

int32_t factorize_sparse(spx_context* context, double shift, const double* diagonal, int32_t flags,
                         int32_t& singular_count, int32_t* singular_list, int32_t level, FILE* stream)
{
    if (!context->front_tree || !context->symbolic_factorization || !context->values)
        return spx_failed;
    if (context->storage_mode == spx_mode_paged && ooc_open_scratch_files(context) != spx_ok)
        return spx_no_scratch_files;
    bool pinning = (flags & 1) != 0;
    if (pinning)
        singular_count = 0;
    std::vector<int32_t> pinned, found;
    // Pinning one equation can leave another exactly singular, so detect until a pass is clean;
    // every pass pins at least one more equation.
    for (int32_t pass = 0; pass <= context->equation_count; ++pass) {
        found.clear();
        int32_t status = factor_once(context, shift, diagonal, pinned, pinning, found, level, stream);
        if (solver_progress(0, context->equation_count))
            return spx_failed;
        if (status != spx_ok)
            return status;
        if (pinning && found.empty())
            find_small_pivots(context, found);
        if (found.empty())
            break;
        for (int32_t equation : found) {
            if (level > 1)
                spx_print(stream, "\n Singularity was handled on front %d, try to factor it again",
                          ETree_vtxToFront(context->front_tree)[equation]);
            pinned.push_back(equation);
        }
    }
    if (pinning) {
        singular_count = int32_t(pinned.size());
        for (size_t i = 0; singular_list && i < pinned.size(); ++i)
            singular_list[i] = pinned[i];
    }
    int32_t paged_back = ooc_factor_end(context);
    if (paged_back != spx_ok)
        return paged_back;
    spooles_guarded([&] { FrontMtx_postProcess(context->front_matrix, level, stream); });
    if (context->storage_mode == spx_mode_paged) {
        int32_t paged = ooc_page_out_factor(context);
        if (paged != spx_ok)
            return paged;
    }
    return solver_progress(0, 2 * context->equation_count) ? spx_failed : spx_ok;
}

}  // namespace

int32_t spx_factorize(spx_context* context, double shift, const double* diagonal, int32_t singular_flags,
                      int32_t& singular_count, int32_t* singular_list, int32_t message_level,
                      FILE* message_stream)
{
    if (!context)
        return spx_failed;
    if (context->kind == spx_profile_kind)
        return factorize_profile(context, shift, diagonal);
    if (context->kind != spx_sparse_kind)
        return spx_failed;
    try {
        // The library writes to its stream whenever the level is positive, null or not.
        int32_t level = message_stream ? message_level : 0;
        return factorize_sparse(context, shift, diagonal, singular_flags, singular_count, singular_list, level,
                                message_stream);
    } catch (const spx_exception& failure) {
        std::fprintf(stderr, "exception in spx_factorize(), errcode = %d\n", failure.code);
        return -failure.code;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "exception in spx_factorize(), errcode = %d\n", 99);
        return spx_out_of_memory;
    }
}
