// The foundation solution dialog SOLVEDLG: runs the checks, the meshing, the solution of every
// marked combination and the design passes in order, with progress and Cancel.
#pragma once

#include "platform/windows.h"

#include <cstdint>

constexpr int solve_step_line_id = 370;   // lower status line: the current step
constexpr int solve_phase_line_id = 371;  // upper status line: the phase
constexpr UINT solve_start_message = 32774;

// The open solution dialog and its progress bar; its progress channel writes to them. 0 when
// closed.
extern HWND solve_dialog_window;
extern HWND solve_progress_bar;

// Navy text on the silver background of the solution dialogs; the brush for WM_CTLCOLOR*.
INT_PTR solution_dialog_colours(HDC dc);

extern int32_t solution_busy;                   // the chain is running
extern int32_t strength_combination_was_solved;  // a strength combination was solved this run
extern int32_t solution_type;                   // 2: the marked combinations as a batch

INT_PTR CALLBACK solve_dialog_foundation(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
