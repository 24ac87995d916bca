#include "sparse_solver/skyline_solver.h"

#include "analysis/fnd_dof.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "core/product_variant.h"
#include "sparse_solver/frame_dof.h"
#include "sparse_solver/skyline_locks.h"
#include "sparse_solver/skyline_neighbours.h"
#include "sparse_solver/solver_progress.h"
#include "sparse_solver/solver_storage.h"

#include <cfenv>
#include <cstdio>

int32_t* colhts = nullptr;
int32_t* skyline_column_pointers = nullptr;
int32_t skyline_max_height = 0;
int64_t skyline_terms = 0;

double lock_stiffness = 1.0e20;
int32_t allow_negative_pivots = 0;
int32_t stop_on_instability = 0;

namespace {

constexpr int32_t instability_error = 2010;
constexpr int32_t decompose_poll_interval = 8;
constexpr int32_t substitute_poll_interval = 3;

// One-based views of a running-sum profile.
struct profile_view {
    const int32_t* sums;  // sums[j-1] = S(j)
    int64_t diagonal(int32_t j) const { return sums[j - 1] - 1; }  // zero-based
    int32_t height(int32_t j) const { return j == 1 ? sums[0] : sums[j - 1] - sums[j - 2]; }
    int32_t top(int32_t j) const { return j - height(j) + 1; }
    int64_t at(int32_t i, int32_t j) const { return diagonal(j) - (j - i); }
};

void status_and_bar(const char* text, int32_t top)
{
    progress().set_text(progress_line::step, text);
    progress().begin_stage(top);
}

bool step_and_poll()
{
    progress().step();
    return progress().cancelled();
}

// Reduces column j by the columns to its left and turns it into multipliers; returns the pivot.
// Products with a zero factor are skipped: meshed profiles are mostly zero inside the skyline.
double reduce_column(const profile_view& p, double* a, int32_t j)
{
    int32_t tj = p.top(j);
    for (int32_t i = tj + 1; i < j; ++i) {
        int32_t k0 = p.top(i) > tj ? p.top(i) : tj;
        long double sum = 0.0L;
        for (int32_t k = k0; k < i; ++k) {
            double aki = a[p.at(k, i)];
            double akj = a[p.at(k, j)];
            if (aki != 0.0 && akj != 0.0)
                sum += (long double)aki * akj;
        }
        a[p.at(i, j)] -= double(sum);
    }
    long double g = 0.0L;
    for (int32_t i = tj; i < j; ++i) {
        double aij = a[p.at(i, j)];
        if (aij == 0.0)
            continue;
        double c = aij / a[p.diagonal(i)];
        a[p.at(i, j)] = c;
        g += (long double)aij * c;
    }
    return double(a[p.diagonal(j)] - g);
}

// A pivot fails when it is (nearly) zero, or negative unless negative pivots are allowed. An
// exact zero fails even with a zero tolerance: it would be divided by later.
bool pivot_fails(double d, double tolerance_squared)
{
    return d == 0.0 || d * d < tolerance_squared || (d < 0.0 && !allow_negative_pivots);
}

// Locks or stops on a failed pivot; false when the decomposition must stop.
bool handle_failed_pivot(void* floor_context, int32_t floor, double* pivot, int32_t j)
{
    if (stop_on_instability) {
        error_id = instability_error;
        return false;
    }
    *pivot = stiffness_unit_factor * lock_stiffness;
    skyline_report_lock(floor_context, floor, j);
    return error_id <= 0;
}

}  // namespace

bool skyline_set_running_sums(int32_t n)
{
    int64_t sum = 0;
    int32_t largest = 0;
    for (int32_t j = 1; j <= n; ++j) {
        sum += colhts[j];
        if (sum > INT32_MAX)
            return false;
        skyline_column_pointers[j - 1] = int32_t(sum);
        if (colhts[j] > largest)
            largest = colhts[j];
    }
    skyline_terms = sum;
    skyline_max_height = largest;
    return true;
}

void decompose_stiffness()
{
    int32_t n = product_variant == 3 ? fnd_num_equations : equation_count;
    skyline_decompose(nullptr, 0, n, skyline_column_pointers, skyline_matrix);
}

void skyline_decompose(void* floor_context, int32_t floor, int32_t n, const int32_t* running_sums, double* values)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    double tolerance_squared = zero_tolerance * zero_tolerance;
    char text[64];
    std::snprintf(text, sizeof text, "(Terms %lld) Decomposing...", (long long)skyline_terms);
    status_and_bar(text, n / decompose_poll_interval);
    if (n < 1)
        return;
    profile_view p{running_sums};
    // The first pivot is tested like every other: a zero there would be divided by in column 2.
    if (pivot_fails(values[p.diagonal(1)], tolerance_squared) &&
        !handle_failed_pivot(floor_context, floor, &values[p.diagonal(1)], 1))
        return;
    for (int32_t j = 2; j <= n; ++j) {
        if (j % decompose_poll_interval == 0 && step_and_poll())
            return;
        if (p.height(j) < 1) {
            error_id = instability_error;
            return;
        }
        double d = reduce_column(p, values, j);
        values[p.diagonal(j)] = d;
        if (pivot_fails(d, tolerance_squared) && !handle_failed_pivot(floor_context, floor, &values[p.diagonal(j)], j))
            return;
        if (error_id > 0)
            return;
    }
}

void back_substitute(int32_t n, const int32_t* running_sums, const double* values, double* f)
{
    if (n < 1)
        return;
    profile_view p{running_sums};
    for (int32_t j = 2; j <= n; ++j) {
        long double sum = 0.0L;
        for (int32_t i = p.top(j); i < j; ++i)
            sum += (long double)values[p.at(i, j)] * f[i - 1];
        f[j - 1] -= double(sum);
    }
    status_and_bar("Back Substitute...", n / substitute_poll_interval);
    for (int32_t j = n; j >= 2; --j) {
        if (j % substitute_poll_interval == 0 && step_and_poll())
            return;
        double d = values[p.diagonal(j)];
        if (d < zero_tolerance) {
            error_id = instability_error;
            return;
        }
        f[j - 1] /= d;
        for (int32_t i = p.top(j); i < j; ++i)
            f[i - 1] -= values[p.diagonal(i)] * values[p.at(i, j)] * f[j - 1];
    }
    // Column 1 is tested like the others rather than divided by blindly.
    if (values[0] < zero_tolerance) {
        error_id = instability_error;
        return;
    }
    f[0] /= values[0];
}
