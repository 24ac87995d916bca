// Where the solution commands hand over to the solvers. The foundation solution opens its
// solution dialog; the solution dialogs of the floor and frame programs are not part of this
// build yet, so their entries tell the user plainly that the model cannot be solved and leave the
// model and its results as they are.
#pragma once

#include "analysis/fnd_boundary_records.h"  // default_subgrade_modulus, which the solve command checks
#include "platform/windows.h"

#include <cstdint>

enum solution_entry_kind : int32_t {
    solution_entry_foundation = 0,
    solution_entry_floor = 1,
    solution_entry_batch = 2,      // single and batch frame solutions
    solution_entry_envelope = 3,
    solution_entry_spectra = 4,
    solution_entry_design_footings = 5,
    solution_entry_dynamic = 6,    // the eigensolution of one mass case
};

// The text shown instead of a solution.
extern const char* const solution_unavailable_text;

// Runs the solution of `kind` as its progress dialog would; returns 1 when it produced results.
// The foundation solution runs SOLVEDLG over `owner`; the others show a message box owned by
// `owner` saying the model cannot be solved yet and return 0.
int32_t run_solution_entry(HWND owner, int32_t kind);
