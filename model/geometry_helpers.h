// Small plane and space geometry used by the editing operations.
#pragma once

#include <cstdint>

// 1 when b lies within a - tol to a + tol, both ends included, else 0.
int32_t is_within_tol(double a, double b, double tol);
