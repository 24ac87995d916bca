// Progress and cancel callback of the solvers: the sparse interface, the sparse library's
// per-front loops, the diagonal-first skyline factorization and the eigen solvers report their
// stages and positions here, and learn whether the user pressed Cancel.
#pragma once

#include <cstdint>

// They reach the user through the progress channel (core/progress.h): the stage texts on its step
// line, the positions on its bar.

// Codes of solver_progress: 0 moves the bar, 100 starts a solution of `value` equations, the
// others start a stage whose bar runs from 0 to `value`.
constexpr int32_t solver_position = 0;
constexpr int32_t solver_start = 100;
constexpr int32_t solver_analyzing = 101;
constexpr int32_t solver_factorizing = 102;
constexpr int32_t solver_eigen_iteration = 103;
constexpr int32_t solver_eigen_quiet = 104;
constexpr int32_t solver_matrix_shift = 105;
constexpr int32_t solver_missing_eigenvalues = 106;
constexpr int32_t solver_error_norms = 107;
// A value of -1 only polls for a cancel.
constexpr int32_t solver_cancel_poll = -1;

// Pumps pending messages, then reports a stage or a position; 1 when the user has cancelled
// (error_id is then 2062), else 0.
int32_t solver_progress(int32_t code, int32_t value);

// Processor time used by the program, in seconds.
double solver_seconds();
