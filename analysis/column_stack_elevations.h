// Elevations along a floor-program column stack, for the column designs' station look-ups.
#pragma once

#include <cstdint>

constexpr int32_t column_elevation_capacity = 1000;

// For stack `stack` (1-based, as column_stack_by_index takes it): entry 0 the stack's bottom,
// then the top of each segment (its floor's elevation plus its column point's elevation
// offset), then the stack's top when it lies more than the merge tolerance above the last
// segment. Inches. `elevations` (room for column_elevation_capacity) and `count` may be null;
// *count is the number of entries. The stack's lift_count becomes the entries after entry 0.
void get_column_stack_elevations(int32_t stack, double* elevations, int32_t* count);
