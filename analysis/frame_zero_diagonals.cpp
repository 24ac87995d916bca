#include "analysis/frame_zero_diagonals.h"

#include "analysis/fnd_combination_solution.h"
#include "analysis/fnd_dof.h"
#include "core/alloc_failure.h"
#include "core/error_state.h"
#include "core/number_format.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/sparse_context.h"
#include "units/unit_factors.h"

#include <vector>

namespace {

constexpr int32_t sparse_failed_error = 2202;

// Per equation (from 1): 1 when the first point owning it in point order owns it as a rotation.
std::vector<char> rotational_equations()
{
    std::vector<char> owner(static_cast<size_t>(fnd_num_equations) + 1, 0);
    std::vector<char> seen(owner.size(), 0);
    for (int32_t p = 0; fnd_nodedof && p < fnd_point_count; ++p)
        for (int32_t d = 0; d < 6; ++d) {
            const int32_t e = fnd_nodedof[p][d];
            if (e < 1 || e > fnd_num_equations || seen[e])
                continue;
            seen[e] = 1;
            owner[e] = d >= 3;
        }
    return owner;
}

// The diagonal of equation e (from 1) in the storage of solver_kind; null when there is none.
double* diagonal_of(int32_t e)
{
    if (solver_kind == 0)
        return skyline_matrix && skyline_column_pointers ? &skyline_matrix[skyline_column_pointers[e - 1] - 1]
                                                         : nullptr;
    spx_context* c = sparse_matrix;
    if (!c || !c->values || !c->row_start || e > c->equation_count)
        return nullptr;
    const int32_t at = c->row_start[e - 1];
    return at < c->row_start[e] && c->column_index[at] == e - 1 ? &c->values[at] : nullptr;
}

}  // namespace

double zero_diagonal_lock_stiffness()
{
    return units_factors[factor_slot_trans_springs] * rigid_stiffness;
}

void stabilize_zero_diagonals()
{
    if (solver_kind != 0 && solver_kind != 1)
        return;
    const std::vector<char> rotation = rotational_equations();
    const double lock = zero_diagonal_lock_stiffness();
    bool changed = false;
    for (int32_t e = 1; e <= fnd_num_equations; ++e) {
        double* d = diagonal_of(e);
        if (!d || !(*d < small_value_zero) || !rotation[static_cast<size_t>(e)])
            continue;
        *d = lock;
        changed = true;
    }
    // The library keeps its own copy of the assembled values.
    if (!changed || solver_kind != 1 || !sparse_matrix->input_matrix)
        return;
    const int32_t status = spx_setup(sparse_matrix);
    if (status == spx_out_of_memory)
        alloc_failure_exit("sparse solver");
    if (status < 0)
        error_id = sparse_failed_error;
}
