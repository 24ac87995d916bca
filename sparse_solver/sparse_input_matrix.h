// The library input matrix of an analysed context, in the new numbering and by chevrons.
#pragma once

#include "sparse_solver/sparse_context.h"

// Builds the matrix from the context's rows, subtracting shift*diagonal[j] from each diagonal
// when shift > 0, and setting the diagonal of each pinned equation to `pin_value`; the context's
// own values stay as assembled.
InpMtx* spx_chevron_matrix(const spx_context* context, double shift, const double* diagonal,
                           const int32_t* pinned = nullptr, int32_t pinned_count = 0, double pin_value = 0.0);
