// The solution's steps as the progress channel shows them: a text on the step line and a bar
// that starts again at 0 for each step.
#pragma once

#include <cstdint>

// Shows `text` on the step line and restarts the bar at 0 of `range`, one step a time. The range
// wraps at 16 bits, as the solution dialog's bar has always taken it for these steps.
void begin_solution_step(const char* text, int32_t range);
// Shows `text` on the step line.
void show_solution_step(const char* text);
// One step of the bar.
void step_solution_progress();
