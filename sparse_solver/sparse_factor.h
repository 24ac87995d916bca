// The analyse-and-factorize step of the static solutions.
#pragma once

#include "sparse_solver/sparse_context.h"

#include <cstdint>
#include <vector>

// Orders and factorizes the context for a static solution (ordering variant 0, no messages),
// reporting the stages to the solution dialog. Singular equations are pinned, so the factor is
// usable; `pinned` receives their numbers in the caller's numbering, in the order found. Returns
// 0, or the status of the failing step (-1 also when the user cancelled).
int32_t sparse_factor_pinning(spx_context* context, std::vector<int32_t>& pinned);

// Factorizes an analysed context again after its values changed (same structure, same
// ordering), pinning and listing singular equations as sparse_factor_pinning does.
int32_t sparse_refactor_pinning(spx_context* context, std::vector<int32_t>& pinned);

// Reports pinned equations (caller's numbering) as sparse_factor does: instabilities of the
// foundation program, locked equations of the frame programs.
void report_pinned_equations(const std::vector<int32_t>& pinned);

// The static solutions' analyse-and-factorize step on sparse_matrix. Each pinned equation is
// reported: the foundation program (outside the category solutions) sets error 2216 and warns per
// point owning it, the frame programs log it. A failure sets the error state as
// report_sparse_failure does.
void sparse_factor();

// Turns a failed status into the error state: out of memory ends the program through the memory
// error, a cancel keeps the cancel error, anything else becomes "Sparse solver has failed".
void report_sparse_failure(int32_t status);
