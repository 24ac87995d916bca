// The right-hand side of the foundation equations for the combination being solved.
#pragma once

#include <cstdint>

#include "results/combination_factors.h"

// Frees the previous vector of calc_loads and points load_vector at a new zeroed one of
// fnd_num_equations + 100 doubles, then adds the combination's loads as calc_loads_into does.
void calc_loads();

// Adds to `loads` (the cycle's vector) the point, line and area loads of the combination, then,
// when category 0 is in the combination (gravity_factors Y = minus its factor), the self weight of beams,
// slab plates, pedestals and pile caps. Each step is skipped once error_id is set.
void calc_loads_into(double* loads);
