// The forces step of a units change over the foundation program: footing solutions of both
// program families, foundation definitions and point loads, the per-combination results of a
// foundation solution, slab sliding, grade beams, design cuts, pedestals, piles and pile caps.
#pragma once

#include "design/footing_solution.h"

// The no-value markers of a solved reaction; they keep their exact value.
constexpr double reaction_tiny_marker = 1.234e-10;
constexpr double reaction_huge_marker = 1.2345e12;

// The force values of one footing record. `has_results(c)` tells whether combination row c
// (0-based) owns an entry of the packed combination loads.
void convert_footing_forces(footing_solution& f, bool (*has_results)(int32_t c), int32_t combination_count);

// Runs only as part of convert_model_units, when the forces choice changed.
void convert_fnd_forces();
