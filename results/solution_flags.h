// Which solution results the model holds, and the gate an edit passes before it makes them stale.
#pragma once

#include <cstdint>

// 1 while the floor program's results are still part of a 3D model taken from it; the first
// accepted clearing raises it to 2.
extern int32_t floor_results_stage;
// Results of the floor solution and the dynamic solutions; set by their solvers.
extern int32_t floor_solution_state;
extern int32_t dynamic_results_present;

// Before an operation that invalidates the results. The application shell installs the question
// and the clearing of everything that shows the results (confirm_clear_results); with none
// installed the edit goes on and nothing is cleared. 1 = go on, 0 = the user declined.
using clear_results_gate = int32_t (*)(int32_t mode);
// Returns the gate it replaces.
clear_results_gate set_clear_results_gate(clear_results_gate gate);
int32_t clear_results_for_edit(int32_t mode);
