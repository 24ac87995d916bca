// Stability of a retaining wall (bearing, overturning, sliding) and the design of its footing's
// toe and heel, per foot of wall.
#pragma once

#include <vector>

// Walls that the design refuses (their earth pressures have no value) are passed as 0.
void retwall_stability_and_footing_design(const std::vector<char>& usable);

// Moment about the stem face of a heel load varying linearly from a at the stem face to b at
// the heel end over a heel of length Lh, per unit width.
double heel_load_moment(double a, double b, double Lh);
