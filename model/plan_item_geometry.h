// Plan geometry of placed retaining walls and pile caps, as the view draws them.
#pragma once

#include <cstdint>

constexpr int32_t wall_box_entries = 12;   // entries 8 to 11 are the plan outline
constexpr int32_t pile_cap_corner_capacity = 45;

// The box of placed wall `wall` (0-based): entries 8 to 11 of `first` (global Z) and `second`
// (global X) are the four corners of its footing in plan, points 8 to 11 of
// retaining_wall_outline; `heights` gets their elevation 0. Nothing is written for a row, point
// or definition out of range, or a wall of no length.
void member_end_coords(int32_t wall, double* first, double* heights, double* second);

