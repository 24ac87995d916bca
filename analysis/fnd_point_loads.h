// Point loads of the combination being solved, put onto the foundation equations.
#pragma once

#include <cstdint>

// The right-hand side being built: fnd_num_equations + 100 doubles, entry e-1 for equation e.
// The load step points it at its vector while it runs.
extern double* load_vector;

// Adds every point load of combination current_combination to load_vector, each on the plate,
// footing, pile cap or beam that carries it; horizontal forces also add the moment of their
// lever. A load that nothing carries is left out with a warning. Cancellable (error 2062);
// error 2068 for a plate that is not flat.
void calc_point_loads();

// calc_point_loads into `loads` (the cycle's vector).
void calc_point_loads_into(double* loads);
