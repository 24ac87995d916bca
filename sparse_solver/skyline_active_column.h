// The skyline solver in its diagonal-first layout (the active column solver), used under profile
// solver contexts and by the eigen solvers.
//
// Equations 1..n; `addresses` holds n+1 one-based addresses D with D(1) = 1 and
// D(j+1) = D(j) + h(j): column j occupies D(j) .. D(j+1)-1, its diagonal first, then rows j-1,
// j-2, .. up to its top row. After the factorization the diagonals hold the pivots and the
// off-diagonals the multipliers of the unit upper factor (K = L^T D L).
#pragma once

#include <cstdint>

// In-place L^T D L factorization; reports progress 2j at column j. Returns -1 on a cancel, on a
// multiplier of magnitude 1.0e7 or more, or on a pivot not above zero unless `allow_negative`
// is non-zero (an exactly zero pivot then becomes -1.0e-16); else 0.
int32_t skyline_factor(double* values, const int32_t* addresses, int32_t& n, int32_t& allow_negative);
// Solves with a factorized profile, `vector` in place; returns 0.
int32_t skyline_reduce_back(const double* values, double* vector, const int32_t* addresses, int32_t& n);
// result = B x; B is a diagonal of n values when nwm <= n, else a profile of nwm values.
void skyline_mult(double* result, const double* b, const double* x, const int32_t* addresses, int32_t& n,
                  int32_t& nwm);
// Converts a running-sum profile (`addresses` holding S(1..n) in entries 0..n-1, room for n+1)
// to the diagonal-first layout in place, and with `flag` 1 a second profile of the same shape.
void skyline_addresses(double* values, double* second, int32_t* addresses, int32_t& n, int32_t& flag);
