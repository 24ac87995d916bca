// The pedestal results of a footing gathered over its strength combinations: the envelope of
// the longitudinal design and the tie design from the largest pedestal shears.
#pragma once

#include <cstdint>

#include "design/footing_solution.h"

// Set before the first strength combination of a footing: the envelope starts from it.
extern int32_t pedestal_first_combination;

// Keeps the pedestal envelope of r from work-list slot `combination`: the first combination
// starts it; afterwards a combination that needs more steel (bar count x bar area), or the same
// steel with a larger unity ratio, replaces it. Flag bits of every combination are or-ed in.
void footing_rebar_check(footing_solution* r, int32_t combination);

// Pedestal shear results to -1; with a pedestal (height above 1e-10) the ties are designed from
// pedestal_shear_input and the results stored in r.
void footing_context_reset(footing_solution* r);
