// Substitution with a factorized sparse context, the inertia of the factor and a condition
// estimate.
#include "sparse_solver/sparse_context.h"
#include "sparse_solver/skyline_active_column.h"
#include "sparse_solver/out_of_core.h"
#include "sparse_solver/spooles_api.h"
#include "sparse_solver/spooles_exit_guard.h"
#include "sparse_solver/spooles_hooks.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

DenseMtx* dense_matrix(int32_t n, int32_t columns)
{
    DenseMtx* matrix = DenseMtx_new();
    DenseMtx_init(matrix, SPOOLES_REAL, 0, 0, n, columns, 1, n);
    DenseMtx_zero(matrix);
    return matrix;
}

// Profile storage: each right-hand side in turn through the factorized profile.
int32_t solve_profile(spx_context* context, double* rhs, int32_t count)
{
    int32_t n = context->equation_count;
    if (!context->diagonal_address || !context->profile_values || !rhs || count < 0)
        return spx_failed;
    for (int32_t k = 0; k < count; ++k)
        skyline_reduce_back(context->profile_values, rhs + size_t(k) * size_t(n > 0 ? n : 0),
                            context->diagonal_address, n);
    return spx_ok;
}

int32_t solve_sparse(spx_context* context, double* rhs, int32_t count, int32_t restore, int32_t level, FILE* stream)
{
    int32_t n = context->equation_count;
    if (!context->front_matrix || !rhs || count < 0)
        return spx_failed;
    if (count == 0 || n == 0)
        return spx_ok;
    DenseMtx* given = dense_matrix(n, count);
    DenseMtx* solution = dense_matrix(n, count);
    std::memcpy(DenseMtx_entries(given), rhs, sizeof(double) * size_t(n) * size_t(count));
    double cpus[10] = {};
    if (ooc_factor_is_paged(context)) {
        int32_t status = ooc_solve(context, solution, given);
        if (status != spx_ok) {
            DenseMtx_free(given);
            DenseMtx_free(solution);
            return status;
        }
    } else if (spooles_guarded_status([&] {
                   FrontMtx_solve(context->front_matrix, solution, given, context->block_manager, cpus, level,
                                  stream);
               }) != 0) {
        DenseMtx_free(given);
        DenseMtx_free(solution);
        spx_raise(1);
    }
    const double* x = DenseMtx_entries(solution);
    const int* new_to_old = IV_entries(context->new_to_old);
    for (int32_t k = 0; k < count; ++k) {
        double* out = rhs + size_t(k) * size_t(n);
        const double* in = x + size_t(k) * size_t(n);
        for (int32_t j = 0; j < n; ++j)
            out[restore == 1 ? new_to_old[j] : j] = in[j];
    }
    DenseMtx_free(given);
    DenseMtx_free(solution);
    return spx_ok;
}

}  // namespace

int32_t spx_solve(spx_context* context, double* rhs, int32_t rhs_count, int32_t restore_order,
                  int32_t message_level, FILE* message_stream)
{
    if (!context)
        return spx_failed;
    if (context->kind == spx_profile_kind)
        return solve_profile(context, rhs, rhs_count);
    if (context->kind != spx_sparse_kind)
        return spx_failed;
    try {
        // The library writes to its stream whenever the level is positive, null or not.
        int32_t level = message_stream ? message_level : 0;
        return solve_sparse(context, rhs, rhs_count, restore_order, level, message_stream);
    } catch (const spx_exception& failure) {
        std::fprintf(stderr, "exception in spx_solve(), errcode = %d\n", failure.code);
        return -failure.code;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "exception in spx_solve(), errcode = %d\n", 99);
        return spx_out_of_memory;
    }
}

int32_t spx_negative_number(spx_context* context, int32_t& count)
{
    count = 0;
    if (!context)
        return spx_ok;
    if (context->kind == spx_profile_kind) {
        if (!context->diagonal_address || !context->profile_values)
            return spx_ok;
        for (int32_t i = 0; i < context->equation_count; ++i)
            if (context->profile_values[context->diagonal_address[i] - 1] < 0.0)
                ++count;
        return spx_ok;
    }
    if (!context->front_matrix)
        return spx_ok;
    try {
        int negative = 0, zero = 0, positive = 0;
        spooles_guarded([&] { FrontMtx_inertia(context->front_matrix, &negative, &zero, &positive); });
        count = negative;
    } catch (const spx_exception& failure) {
        std::fprintf(stderr, "exception in spx_negative_number(), errcode = %d\n", failure.code);
        return -failure.code;
    }
    return spx_ok;
}

int32_t spx_condition_estimate(spx_context* context, double& estimate)
{
    estimate = 0.0;
    if (!context)
        return spx_failed;
    int32_t n = context->equation_count;
    bool profile = context->kind == spx_profile_kind;
    const double* stored = profile ? context->profile_values : context->values;
    int64_t stored_count = profile ? (context->diagonal_address ? context->diagonal_address[n] : 0)
                                   : context->entry_count;
    double largest_value = 0.0;
    for (int64_t i = 0; stored && i < stored_count; ++i)
        largest_value = std::fmax(largest_value, std::fabs(stored[i]));
    auto* ones = static_cast<double*>(std::malloc(sizeof(double) * (n > 0 ? n : 1)));
    if (!ones)
        return spx_out_of_memory;
    for (int32_t i = 0; i < n; ++i)
        ones[i] = 1.0;
    int32_t status = spx_solve(context, ones, 1, 0, 0, nullptr);
    double largest_solution = 0.0;
    for (int32_t i = 0; status == spx_ok && i < n; ++i)
        largest_solution = std::fmax(largest_solution, std::fabs(ones[i]));
    std::free(ones);
    if (status == spx_ok)
        estimate = largest_value * largest_solution;
    return status;
}
