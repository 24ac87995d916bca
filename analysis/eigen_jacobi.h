// Generalized Jacobi solution of the small dense eigenproblem A q = lambda B q of two symmetric
// matrices: the projected matrices of the subspace iteration and the whole model in the dense
// eigen solver.
//
// A (and B for jacobi_eigen) are packed as the upper triangle row by row; entry (j,k), j <= k,
// one-based, sits at position (j-1)n - (j-1)(j-2)/2 + (k-j+1). Both are overwritten. X receives
// the n x n eigenvectors column by column, B-normalized; eigenvalues n entries; work n entries.
#pragma once

#include <cstdint>
#include <cstdio>

// Zero-based index of the packed entry (j,k), one-based j <= k.
inline int64_t packed_index(int32_t n, int32_t j, int32_t k)
{
    return int64_t(j - 1) * n - int64_t(j - 1) * (j - 2) / 2 + (k - j);
}

// Returns the number of sweeps made (0 when n is 1), or -1 on a matrix that is not positive
// definite or on a cancel. `sort` 1 orders the roots ascending.
int32_t jacobi_eigen(double* a, double* b, double* x, double* eigenvalues, double* work, int32_t n,
                     int32_t packed_size, double rtol, int32_t sweeps, int32_t sort, int32_t print_level,
                     FILE* stream);

// The same with a diagonal B (n entries) that may hold zeros: equations without mass are
// condensed out. `count` receives the number of equations with positive mass; sorted, those
// roots come first, ascending, and the rest are 0.
int32_t jacobi_eigen_diag_mass(double* a, double* b, double* x, double* eigenvalues, double* work, int32_t n,
                               int32_t packed_size, double rtol, int32_t sweeps, int32_t& count, int32_t sort,
                               int32_t print_level, FILE* stream);
