#include "analysis/fnd_storage_and_solve.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "core/progress.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_progress.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_allocation.h"
#include "sparse_solver/sparse_factor.h"
#include "sparse_solver/spooles_api.h"

#include <vector>

namespace {

// The ordering of the last sparse pattern analysed, for the next matrix of the same pattern.
spx_kept_ordering fnd_ordering{};

void show_back_substitution(int32_t n)
{
    progress().set_text(progress_line::step, "Back Substitute...");
    progress().begin_stage(n / 3);
}

int32_t sparse_factor_and_solve(double* loads)
{
    sparse_factor();
    if (error_id > 0 || cancel_requested || !sparse_matrix || !sparse_matrix->old_to_new) {
        release_kept_fnd_ordering();
        return 0;
    }
    const int32_t n = fnd_num_equations;
    // The factor numbers the equations in its own order; the solve hands them back in ours.
    const int* old_to_new = IV_entries(sparse_matrix->old_to_new);
    std::vector<double> permuted(n > 0 ? n : 1);
    for (int32_t i = 0; i < n; ++i)
        permuted[old_to_new[i]] = loads[i];
    for (int32_t i = 0; i < n; ++i)
        loads[i] = permuted[i];
    show_back_substitution(n);
    const int32_t status = spx_solve(sparse_matrix, loads, 1, 1, 0, nullptr);
    if (status < 0)
        release_kept_fnd_ordering();
    return status;
}

}  // namespace

void release_kept_fnd_ordering()
{
    spx_release_kept_ordering(&fnd_ordering);
}

const spx_kept_ordering& kept_fnd_ordering()
{
    return fnd_ordering;
}

void prepare_fnd_storage()
{
    if (solver_kind == 0) {
        release_kept_fnd_ordering();
        calc_column_heights();
        return;
    }
    allocate_sparse_stiffness_fnd(0);
    if (error_id > 0)
        return;
    allocate_sparse_stiffness_fnd(2);
    // Spring cycles, and the combinations of one Solve, mostly repeat one pattern; the analysis
    // compares the whole pattern before it takes the kept ordering.
    if (error_id == 0 && sparse_matrix)
        sparse_matrix->kept_ordering = &fnd_ordering;
}

int32_t factor_and_solve_fnd(double* loads)
{
    if (solver_kind != 0)
        return sparse_factor_and_solve(loads);
    decompose_stiffness();
    if (error_id > 0 || cancel_requested)
        return 0;
    back_substitute(fnd_num_equations, skyline_column_pointers, skyline_matrix, loads);
    return 0;
}
