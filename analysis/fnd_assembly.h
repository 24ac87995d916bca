// The global stiffness of the meshed foundation for one solution cycle: beams, slab plates and
// the springs of points, in the skyline storage or the sparse solver context (solver_kind).
#pragma once

#include <cstdint>

// Beams, plates and point springs into the storage of solver_kind. Failure releases the storage
// and sets error_id: 2192 when plates failed (each logged as a warning), 2202 when the sparse
// solver refused the values, 2062 when the user cancelled.
void assemble_stiffness_matrix();

// Frees the stiffness storage of the current solver kind.
void release_fnd_stiffness();

// Adds an n x n element matrix (row-major) whose freedoms carry the 1-based equations `entries`
// (0 = none) into the current storage. Returns 0, or the sparse solver's negative status.
int32_t add_element_stiffness(int32_t n, const int32_t* entries, const double* k);

// Adds `value` to the diagonal of 1-based equation `equation` in the current storage.
void add_to_diagonal(int32_t equation, double value);

// Ascending selection sort of `key`, carrying `order` along.
void sort_calc_order(int32_t count, int32_t* key, int32_t* order);
