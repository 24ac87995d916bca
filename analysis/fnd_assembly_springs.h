// The springs of points added to the diagonal of the assembled stiffness.
#pragma once

#include <cstdint>

// The stiffness point `point` (0-based) adds to the diagonal of `direction` in the current
// cycle (previous deflections from the result recovery), in kip-inch units: springs (codes 2, 5, 6) with the one-way rule of the spring-state
// cycles and the pile switch of the vertical direction, rigid supports (code 4) 1.0E+20.
double point_spring_stiffness(int32_t point, int32_t direction);

// Adds every used point's springs to its equations' diagonals in the current storage.
void calc_order_fnd();
