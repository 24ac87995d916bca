// Fixed-end actions of the frame engine's partial member loads.
#pragma once

#include <cstdint>

// Fixed-end actions of a load varying linearly from wa at position 0 (the I end) to wb at
// position L - c, on a span of length L with end-condition code `code` (1, 2, 3, 5, 6, 7; 4 as 5;
// any other code gives zeros). out = I shear, I moment, J shear, J moment, signed as
// point_load_fixed_end_actions gives them.
void partial_linear_load_fixed_end_actions(int32_t code, double wa, double wb, double c, double L,
                                           double out[4]);

// End actions (I, J) of an axial load varying linearly from w1 at x1 to w2 at x2 (positions from
// the I end) on a span L held axially at both ends: each end takes the load in proportion to
// the load's distance from the other end.
void trapezoid_moment_terms(double L, double w1, double w2, double x1, double x2, double out[2]);
