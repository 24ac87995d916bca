// The sparsity structure of a whole model's stiffness in the sparse solver's context
// `sparse_matrix`, built in two passes over the same element calls.
#pragma once

#include <cstdint>

// The foundation program: one call per equation (every row keeps its diagonal), one per pair of
// consecutive points along each active beam, one per active plate. State 0 releases the previous
// context, creates a new one and runs the counting pass; state 2 runs the fill pass. Out of memory
// ends the program; another failure sets error 2202.
void allocate_sparse_stiffness_fnd(int32_t state);

// State 0 replaces the solver context by a new one of n equations (the out-of-memory exit on
// failure); false, with the solver's error set, when there is no context to work on.
bool begin_sparse_structure(int32_t state, int32_t n);
