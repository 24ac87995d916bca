// Set by the frame solution when the concrete designs of the frame programs must not run (ACI
// 318-08 and 318-11 models under some solution conditions); the design passes do nothing while 1.
#pragma once

#include <cstdint>

extern int32_t conc_design_blocked;

// The concrete design steps of a frame solution. After each solved combination: the column
// bending design and, for a batch or envelope solution, the column envelope.
void frame_combination_concrete_design(int32_t combination);
// After every combination of a batch or envelope solution is solved: the concrete design pass.
void frame_solution_concrete_design();
