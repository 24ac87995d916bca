// Equation numbers of the frame programs: each joint direction that is neither fixed nor slaved
// gets the next equation in the bandwidth order; a slaved direction shares its master's.
// Directions: 0..2 translation X, Y, Z; 3..5 rotation about X, Y, Z.
#pragma once

#include <cstdint>

// One row per joint (row = joint number - 1): the 1-based equation of each direction, 0 = none.
extern int32_t (*dof_table)[6];
extern int32_t equation_count;

// Builds dof_table and equation_count from node_calc_order (table order when there is none).
// error_id 2028 (a slave of a slave), 2000 (no equation), 2002 (the supports cannot hold the
// model) or 2062 (cancelled); a failure releases dof_table. node_calc_order is released.
void set_degrees_of_freedom();

// Releases dof_table; equation_count becomes 0.
void free_dof_table();
