// The static solutions' supernodal Cholesky factorization through CHOLMOD, on a matrix given as the
// sparse context's compressed upper rows in the caller's numbering. One analysis (ordering and
// symbolic factor) serves any number of factors of matrices with its structure.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct chm_analysis;
struct chm_factor;

// Orders and analyses the structure (n equations, compressed upper rows, diagonal first); null
// when CHOLMOD fails or memory is short.
chm_analysis* chm_analyze(int32_t n, const int32_t* row_start, const int32_t* column_index);
void chm_free_analysis(chm_analysis* analysis);
// Entries the factor will hold.
int64_t chm_factor_entries(const chm_analysis* analysis);

// A factor of the analysis's structure, not yet computed.
chm_factor* chm_new_factor(const chm_analysis* analysis);
void chm_free_factor(chm_factor* factor);

// Status of chm_factorize beyond the solver interface's: the matrix is not positive definite (a
// zero or negative pivot), which only the LDL^T factor with pinning handles.
constexpr int32_t chm_not_positive_definite = 1;

// Factors the values (one per entry of the analysed structure). Pivots below the zero tolerance
// are pinned and the matrix factored again, as the sparse context's factorization does; `pinned`
// lists them (caller's numbering). Runs beside the caller, who keeps the progress bar moving and
// may cancel: 0, chm_not_positive_definite, -1 failed or cancelled, -99 out of memory.
int32_t chm_factorize(chm_factor* factor, const double* values, std::vector<int32_t>& pinned);
// Solves in place (caller's numbering); 0 or -1.
int32_t chm_solve(chm_factor* factor, double* rhs);
