// The elements of the frame programs' model as lists of equations, for the sparse structure and
// the skyline profile, which must see the same items.
#pragma once

#include <cstdint>

// Calls `element` once per active member segment, active plate (also those of active wall
// panels) and active solid, with its 0-based equations from dof_table; an item without any
// equation is skipped. Stops early when `element` returns false.
void for_each_frame_element(bool (*element)(void* data, int32_t count, const int32_t* equations), void* data);

// The frame programs: one call per equation, then one per element as above. State 0 releases
// the previous sparse_matrix, creates a new one and runs the counting pass; state 2 runs the fill
// pass. Out of memory ends the program; another failure sets error 2202.
void allocate_sparse_stiffness(int32_t state);

// The frame programs' skyline profile: colhts, skyline_column_pointers, skyline_max_height and
// skyline_terms from the same elements.
void skyline_column_heights();
