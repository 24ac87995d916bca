// Stiffness storage of the two equation solvers, kept between the solution steps of one model.
#pragma once

#include <cstdint>

// A sparse-solver context: the matrix, its ordering and factors.
struct spx_context {
    int32_t kind;       // 0 profile storage over a skyline store, 1 sparse
    int32_t equations;
    double* values;
    int64_t term_count;
};

extern double* skyline_matrix;      // the skyline solver's stiffness terms
extern spx_context* sparse_matrix;  // the sparse solver's context

// Frees a context with everything it holds; a null context is accepted.
void spx_free(spx_context* context);
// Frees both stores and forgets them.
void free_solver_storage();
