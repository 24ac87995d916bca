// What the frame analysis engine hands the equation numbering: which elements use each joint, and
// the joint order of the bandwidth minimisation.
#pragma once

#include <cstdint>

// Joint kinds written by number_boundary_codes.
constexpr int32_t joint_unused = 0;
constexpr int32_t joint_solids_only = 2;
constexpr int32_t joint_framed = 1;  // a member or plate uses it

// Joints (numbers from 1) in the order the equations are numbered; joint_count entries, malloc'd.
// The numbering releases it.
extern int32_t* node_calc_order;

// With `joint` -1, fills kinds[0 .. joint_count - 1]: joint_unused when no member, plate or solid
// uses the joint, joint_solids_only when only solids use it, joint_framed otherwise. Corner and
// end numbers outside the joint table are ignored.
void number_boundary_codes(int32_t joint, int32_t* kinds);

// Fills node_calc_order with the joints in table order (replacing any earlier order).
void natural_node_calc_order();
