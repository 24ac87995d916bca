// Stiffness storage of the two equation solvers, kept between the solution steps of one model.
#pragma once

#include "sparse_solver/sparse_context.h"

extern double* skyline_matrix;      // the skyline solver's stiffness terms
extern spx_context* sparse_matrix;  // the sparse solver's context

// Frees both stores and forgets them.
void free_solver_storage();
