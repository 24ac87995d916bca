// Models of the eigen solver tests: spring-mass chains with closed-form roots.
#pragma once

#include "sparse_solver/sparse_context.h"

#include <cstdint>
#include <vector>

// A chain of n unit springs fixed at its first equation, free at its last: K = tridiag(-1, 2, -1)
// with K_nn = 1, assembled into a context of the given kind (a profile context holds running
// sums, as the solvers expect with their prepare flag 1).
// `copies` uncoupled chains side by side make every root multiple.
spx_context* fixed_free_chain(int32_t n, int32_t kind, int32_t copies = 1);
// lambda_k = 4 sin^2((2k - 1) pi / (2 (2n + 1))) of that chain with unit masses.
double fixed_free_root(int32_t n, int32_t k);
// Resets the error state and the cancel flag around a test.
struct clean_eigen_state {
    clean_eigen_state();
    ~clean_eigen_state();
};
