// Distance between two frame joints.
#pragma once

#include <cstdint>

// Distance in model length units between joints a and b (numbers from 1); 0 when either is
// outside the joint table.
void joint_distance(int32_t a, int32_t b, double* distance);
