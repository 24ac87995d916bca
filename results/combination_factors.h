// Load-category factors of a foundation load combination.
#pragma once

#include <cstdint>

constexpr int32_t fnd_load_category_count = 65;

// Factor of every load category in foundation combination `row` (from 0): each (category,
// factor) pair of the row adds its factor to that category's slot; all 0 for a row out of range.
void fnd_combination_factors(int32_t row, double factors[fnd_load_category_count]);
