// The storage and the factor-and-solve steps of one foundation solution cycle, for either
// equation solver (solver_kind 0 skyline, 1 sparse).
#pragma once

#include "sparse_solver/sparse_context.h"

#include <cstdint>

// Skyline: the column heights and running sums. Sparse: a new sparse_matrix with its structure;
// in a combination with one-way springs it keeps its ordering for the next cycle, which takes it
// when the pattern is the same. Failures through error_id.
void prepare_fnd_storage();

// Factors the assembled stiffness and solves `loads` (fnd_num_equations values) in place into
// the displacements. Returns 0, or the negative status of the sparse solve; other failures and
// instabilities through error_id.
int32_t factor_and_solve_fnd(double* loads);

// Releases the ordering kept between spring cycles (also done by the first cycle of the next
// combination and by a failed or cancelled factor-and-solve).
void release_kept_fnd_ordering();
// The ordering kept between spring cycles, for inspection.
const spx_kept_ordering& kept_fnd_ordering();
