// Block shift-invert Lanczos for the lowest roots of K phi = lambda M phi with a diagonal mass:
// runs of Krylov blocks of (K - sigma M)^-1 M with local and partial reorthogonalization, the
// shift moved upwards between runs, and a final Sturm check of the roots found.
#pragma once

#include "sparse_solver/sparse_context.h"

#include <cstdint>
#include <cstdio>

// Mass-orthonormalizes the q columns of y in place, y = y' r with y'^T M y' = I; r, r_pass are
// q x q (column by column), work nn. flag 1: a zero column; flag 2: the columns are dependent to
// machine precision. `passes` receives the number of Gram-Schmidt passes. Returns 0.
int32_t block_m_orthonormalize(double* y, int32_t q, const double* mass, const int32_t* addresses, int32_t nn,
                               int32_t nnm, double* r, double* work, double* r_pass, double eps, double tol,
                               int32_t& passes, int32_t& flag);
// The largest and smallest singular values of a q x q block (column by column); `info` is the
// LAPACK status, the values stay 0 when it is not 0.
void block_singular_values(const double* a, int32_t q, double& largest, double& smallest, int32_t& info);
// The relative machine precision found by arithmetic.
int32_t machine_epsilon(double& eps);

// The solver. eigenvectors nn x nroot; eigenvalues and estimates nroot + 1 entries; error
// measures nroot. `q` vectors per block, at most `nsteps` steps per run; `orthogonalization` is
// handed to m_orthogonalize. Blocks live in memory when the factor does, else in
// `lanczos_file`. Returns 0, -99, 1002..1013 or 5000; with 1011 the first nfound pairs hold.
int32_t lanczos_eigen_solver(spx_context* context, double* mass, double* eigenvectors, double* eigenvalues,
                             double* estimates, double rtol, double* error_measures, int32_t nn, int32_t nnm,
                             int32_t nroot, int32_t& nfound, int32_t q, int32_t nsteps, int32_t orthogonalization,
                             int32_t print_level, FILE* lanczos_file, FILE* save_file, FILE* stream, int32_t prepare);
