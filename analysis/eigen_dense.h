// The dense eigen solver of small models, and the error measure all eigen solvers report.
#pragma once

#include "sparse_solver/sparse_context.h"

#include <cstdint>
#include <cstdio>

// Solves K phi = lambda M phi for the lowest `nroot` roots by expanding K (and a consistent M)
// into dense packed matrices and diagonalizing them by generalized Jacobi. `mass` is a diagonal
// of nn entries, or a profile with K's diagonal addresses when nnm > nn. A sparse context is
// converted to profile storage and stays so. Returns 0; -99 (memory), 1001 (conversion), 1005
// (no root with mass), 1007 (Jacobi), 1008 (factorization) or 1011 (fewer roots with mass than
// wanted; the first nfound pairs are valid). A cancel returns 0 with nfound 0.
int32_t dense_eigen_solver(spx_context* context, double* mass, double* eigenvectors, double* eigenvalues,
                           double tolerance, double* error_measures, int32_t nn, int32_t nnm, int32_t nroot,
                           int32_t& nfound, int32_t print_level, FILE* stream, int32_t prepare);

// ||phi - lambda K^-1 M phi|| / ||phi|| given y = K^-1 M phi.
double eigen_error_measure(const double* phi, const double* y, double lambda, int32_t nn);
