// Stabilising equations the assembled stiffness leaves without stiffness, before the factor.
#pragma once

#include <cstdint>

// The stiffness an unstable rotation is locked with: 1.0E+20 in the current translational spring
// unit.
double zero_diagonal_lock_stiffness();

// Writes the lock stiffness over every diagonal below small_value_zero whose equation is a
// rotation (directions 3 to 5 of a point in fnd_nodedof), in the storage of solver_kind. A
// failure to hand changed sparse values to the library sets error_id (2202) or ends the program.
void stabilize_zero_diagonals();
