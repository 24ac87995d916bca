// The expected-yield ratio Ry of a hot-rolled steel, from its yield stress.
#pragma once

#include <cstdint>

// Ry of hot-rolled material row (from 0, mat_hrstl_data) from its Fy in ksi: 1.5 within 3 of 36,
// 1.3 within 3 of 42, 1.1 from 49 up, else 1.2.
double steel_ry_factor(int32_t row);
