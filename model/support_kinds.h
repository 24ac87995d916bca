// The boundary record that applies to every point or joint without a record of its own.
#pragma once

#include <cstdint>

// Point or joint number of that record.
constexpr int32_t boundary_all_points = -99;

// Copies the six direction codes and springs of the all-points record of the current program's
// table (the foundation mesh's in the foundation program); zeros when there is none. Either
// output may be null.
void count_support_kinds(int32_t codes[6], double springs[6]);
