// The skyline (profile) solver in its running-sum layout: the static solutions of all products
// assemble their stiffness into it, decompose it once and back-substitute each load vector.
//
// Equations are numbered 1..n. Column j holds its rows from the top row t(j) down to the
// diagonal, h(j) = j - t(j) + 1 values; only the upper triangle is kept. Entry j-1 of the
// running sums holds S(j) = h(1) + .. + h(j), the one-based address of column j's diagonal; row
// i of column j sits at address S(j) - (j - i). After the decomposition the diagonals hold the
// pivots D and the off-diagonals the multipliers of the unit upper factor L (K = L^T D L).
#pragma once

#include <cstdint>

// Column heights while the elements are scanned: n + 2 entries, each at least 1.
extern int32_t* colhts;
// Running sums of the column heights, n entries (entry j-1 = S(j)).
extern int32_t* skyline_column_pointers;
extern int32_t skyline_max_height;
// S(n), the number of stored terms; 64-bit so that byte sizes derived from it never wrap.
extern int64_t skyline_terms;

// The stiffness an unstable equation is locked with, times the stiffness unit factor.
extern double lock_stiffness;
// Non-zero: a negative pivot passes the decomposition (it still stops the back substitution).
extern int32_t allow_negative_pivots;
// Non-zero: an unstable pivot stops the decomposition with error 2010 instead of being locked.
extern int32_t stop_on_instability;

// Fills the running sums from colhts[1..n] and sets skyline_terms and skyline_max_height.
// False when the profile would hold more terms than a running sum can address.
bool skyline_set_running_sums(int32_t n);

// Decomposes skyline_matrix in place for the current product's equation count.
void decompose_stiffness();
// In-place L^T D L decomposition of a running-sum profile. A pivot that fails the test is locked
// (or stops the decomposition, by the settings) and reported for the product; the floor context
// and floor only reach the floor program's lock log. Failures set error_id.
void skyline_decompose(void* floor_context, int32_t floor, int32_t n, const int32_t* running_sums, double* values);
// Forward reduction, diagonal scaling and back substitution of one vector, in place; error_id
// 2010 on a pivot below the zero tolerance, 2062 when the user cancels.
void back_substitute(int32_t n, const int32_t* running_sums, const double* values, double* f);
