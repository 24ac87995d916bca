// Foundation analysis steps that the solution runs and that are not part of this build yet;
// each does the least its callers need so that a solution runs through to its end.
#pragma once

#include <cstdint>

// Merges every pair of points closer than the merge tolerance and snaps points onto slab
// outlines (fnd_point_merge.h, where it is defined).
void merge_coincident_points();

// The governing soil-pressure points (fnd_soil_pressure.h, where it is defined).
#include "analysis/fnd_soil_pressure.h"

// The node order and the equation numbers of a solution cycle.
void number_fnd_equations();
int32_t fnd_equation_count();

// Sets spring_iteration_state to 1 when a boundary record of the all-points row or of an
// existing point has a one-way spring (code 5 or 6), or when a point support carries a pile or
// a pile cap; else 0.
void reset_iteration_flags();
