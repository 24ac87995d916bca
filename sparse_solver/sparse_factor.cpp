#include "sparse_solver/sparse_factor.h"

#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "analysis/frame_lock_log.h"
#include "core/product_variant.h"
#include "sparse_solver/skyline_locks.h"
#include "sparse_solver/solver_progress.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/spooles_api.h"

namespace {

constexpr int32_t progress_start = 100;
constexpr int32_t progress_analyzing = 101;
constexpr int32_t progress_factorizing = 102;
constexpr int32_t progress_cancel_poll = -1;
constexpr int32_t sparse_solver_failed_error = 2202;
constexpr int32_t frame_2d_variant = 1;
constexpr int32_t frame_3d_variant = 2;
constexpr int32_t foundation_variant = 3;

}  // namespace

namespace {

// The factorization half of the static step, on an analysed context.
int32_t factor_pinning(spx_context* context, std::vector<int32_t>& pinned)
{
    const int32_t n = context->equation_count;
    std::vector<int32_t> list(n > 0 ? n : 1);
    solver_progress(progress_factorizing, 2 * n);
    int32_t count = 0;
    int32_t status = spx_factorize(context, 0.0, nullptr, 1, count, list.data(), 0, nullptr);
    if (status < 0)
        return status;
    if (solver_progress(0, progress_cancel_poll))
        return spx_failed;
    const int* new_to_old = IV_entries(context->new_to_old);
    for (int32_t i = 0; i < count; ++i)
        pinned.push_back(new_to_old[list[i]]);
    return spx_ok;
}

}  // namespace

int32_t sparse_factor_pinning(spx_context* context, std::vector<int32_t>& pinned)
{
    pinned.clear();
    if (!context)
        return spx_failed;
    solver_progress(progress_start, context->equation_count);
    if (solver_progress(progress_analyzing, 100))
        return spx_failed;
    int32_t status = spx_analyze(context, nullptr, 0, 0, nullptr);
    if (status < 0)
        return status;
    if (solver_progress(0, progress_cancel_poll))
        return spx_failed;
    return factor_pinning(context, pinned);
}

int32_t sparse_refactor_pinning(spx_context* context, std::vector<int32_t>& pinned)
{
    pinned.clear();
    if (!context || !context->new_to_old)
        return spx_failed;
    solver_progress(progress_start, context->equation_count);
    return factor_pinning(context, pinned);
}

void report_pinned_equations(const std::vector<int32_t>& pinned)
{
    // The pinned equations keep the factor usable; each is still an instability to report.
    for (int32_t equation : pinned) {
        if (product_variant == foundation_variant)
            report_fnd_instability(equation + 1);
        else if (product_variant == frame_2d_variant || product_variant == frame_3d_variant)
            log_locked_equation(equation + 1);
    }
}

void report_sparse_failure(int32_t status)
{
    if (status >= 0 || cancel_requested)
        return;
    if (status == spx_out_of_memory)
        alloc_failure_exit("sparse solver");
    error_id = sparse_solver_failed_error;
}

void sparse_factor()
{
    std::vector<int32_t> pinned;
    const int32_t status = sparse_factor_pinning(sparse_matrix, pinned);
    report_pinned_equations(pinned);
    report_sparse_failure(status);
}
