// The storage and the factor-and-solve steps of one foundation solution cycle, for either
// equation solver (solver_kind 0 skyline, 1 sparse).
#pragma once

#include "sparse_solver/sparse_context.h"

#include <cstdint>

// The factorization of the kept path: CHOLMOD where it serves (the default), else SPOOLES.
extern bool fnd_use_cholmod;

// Skyline: the column heights and running sums. Sparse: a new sparse_matrix with its structure,
// the kept one when the numbering is the kept one; the ordering is kept for the next matrix of
// the same pattern. Failures through error_id.
void prepare_fnd_storage();

// Factors the assembled stiffness (or takes a kept factor of the same matrix) and solves `loads` (fnd_num_equations values) in place into
// the displacements. Returns 0, or the negative status of the sparse solve; other failures and
// instabilities through error_id.
int32_t factor_and_solve_fnd(double* loads);

// Releases everything kept between spring cycles and combinations: the ordering, the factors,
// the numbering, the structure and the element values (at the end of a Solve, and by a failed or
// cancelled factor-and-solve).
void release_kept_fnd_ordering();
// Releases only the kept factors (their numbering or structure is going).
void release_kept_fnd_factors();
// Factors kept for the next cycles and combinations (0 to 2), for inspection.
int32_t kept_fnd_factor_count();
// The ordering kept between spring cycles, for inspection.
const spx_kept_ordering& kept_fnd_ordering();
