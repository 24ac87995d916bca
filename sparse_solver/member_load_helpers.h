// Member end releases as end-condition codes, and the fixed-end actions of concentrated and
// linearly varying member loads for each code.
#pragma once

#include <cstdint>

// End-condition codes of one bending plane (I end first):
// 1 fixed-fixed, 2 fixed-pinned, 3 fixed-guided, 5 fixed-free, 6 pinned-pinned, 7 pinned-guided;
// the negative codes are the mirrors (I and J exchanged); -99 has no fixed-end actions.
constexpr int32_t end_condition_unsupported = -99;

// Flags 0 or 1 (1 = released) of the I shear, I moment, J shear and J moment; any other flag
// or combination gives -99.
void end_condition_code(int32_t i_shear, int32_t i_moment, int32_t j_shear, int32_t j_moment,
                        int32_t* code);

// Twelve release bits (I end bits 0-5, J end bits 6-11; axial, shear y, shear z, torsion,
// moment y, moment z) to the codes of the x-y plane (shear y, moment z) and x-z plane.
void split_release_codes(int32_t release_bits, int32_t* code_y, int32_t* code_z);

// End shears and moments of a force P at distance x from the J end of a span L for code 1 to 7
// (4 as 5); any other code gives zeros. A caller with a negative code passes its magnitude and
// then exchanges the I and J results and negates both moments.
void point_load_fixed_end_actions(int32_t code, double P, double x, double L, double* V1,
                                  double* V2, double* M1, double* M2);

// Adds to actions (V1, V2, M1, M2) the fixed-end actions of a load varying linearly from w1 at
// x1 to w2 at x2 (positions from the I end) on a span L with end-condition code `code`.
void trapezoid_fixed_end_actions(int32_t code, double L, double w1, double w2, double x1, double x2,
                                 double actions[4]);
