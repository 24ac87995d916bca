// Plan geometry of placed retaining walls and pile caps, as the view draws them.
#pragma once

#include <cstdint>

constexpr int32_t wall_box_entries = 12;   // entries 8 to 11 are the plan outline
constexpr int32_t pile_cap_corner_capacity = 45;

// The box of placed wall `wall` (0-based): entries 8 to 11 of `first` (plan x) and `second`
// (plan z) are the four corners of its footing in plan: start and end on the toe side (right of
// start to end), then end and start on the heel side; the stem is centred on the wall line.
// `heights` gets 0 there. Nothing is written for a row or definition out of range.
void member_end_coords(int32_t wall, double* first, double* heights, double* second);

