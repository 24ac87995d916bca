// Minimum and maximum flexural steel of a singly reinforced beam section under the selected
// concrete code (global_params.fnd_concrete_code in the foundation program, else concrete_code).
#pragma once

#include <cstdint>

// 1 when the 3D model carries the floor program's model (its members then take their slab links
// into account).
extern int32_t floor_in_3d;

// Inches, square inches, psi. `element` points at the member's two slab references (two int32_t,
// -1 none) as they lie in its member record, or is null; it is read only for a flanged section
// (stress_block_kind 252 or 253) with the flange in tension (side 1) in the floor program or with
// floor_in_3d set. `unused_a` and `unused_b` are not read. Writes As,min, As,max and both as
// ratios of bw d. A code outside 1 to 16 leaves As,max and rho,max at 0; d, bw or fy not above 0
// leaves all four at 0.
void conc_as_min(int32_t member, const void* element, double d, double bw, double bf, double hf,
                 double h, double fy, double fc, double beta1, double unused_a, double unused_b,
                 double* as_min, double* as_max, double* rho_min, double* rho_max, int32_t side);
