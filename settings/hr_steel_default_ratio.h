// The default tensile-strength ratio Rt of a hot-rolled steel, for files that did not store it.
#pragma once

#include <cstdint>

// Rt of hot-rolled material row (from 0, mat_hrstl_data) from its Fy in ksi: 1.2 within 3 of 36,
// else 1.1 within 3 of 42, else 1.2 from 49 up, else 1.1.
double hr_steel_default_ratio(int32_t row);
