// Progress and cancel callback of the solvers.
#pragma once

#include <cstdint>

// Reports a stage or a position to the solution dialog; 1 when the user has cancelled, else 0.
int32_t solver_progress(int32_t code, int32_t value);
