// Accelerated subspace iteration for the lowest roots of K phi = lambda M phi with a diagonal
// mass, with shifts, back-up storage of converged vectors and a Sturm sequence check.
#pragma once

#include "sparse_solver/sparse_context.h"

#include <cstdint>
#include <cstdio>

// Makes x mass-orthogonal to the k mass-orthonormal columns of v (leading dimension nn); g (k)
// and y (nn) are work. Mode 0 classical, 1 modified Gram-Schmidt; `normalize` 1 mass-normalizes
// x afterwards. k = 0 leaves x untouched. Mass products are diagonal when nn >= nnm, else
// through the profile `addresses`.
int32_t m_orthogonalize(double* x, const double* v, int32_t k, const double* mass, const int32_t* addresses,
                        int32_t nn, int32_t nnm, double* g, double* y, int32_t normalize, int32_t mode);

// The solver. `vectors` is nn x ncols (on return its first nroot columns are the eigenvectors,
// mass-normalized, in the model's equation order); eigenvalues and relative changes ncols
// entries; error measures nroot. `max_iterations` ends a run that does not converge with the
// current values and no Sturm check. The matrix save file keeps K's values for every
// refactorization. Returns 0, -99 (memory) or 1001..1013.
int32_t subspace_eigen_solver(spx_context* context, double* mass, double* vectors, double* eigenvalues,
                              double* relative_changes, double rtol, double* error_measures, int32_t nn,
                              int32_t nnm, int32_t nroot, int32_t nc, int32_t ncols, int32_t max_iterations,
                              int32_t print_level, FILE* save_file, FILE* stream, int32_t prepare);
