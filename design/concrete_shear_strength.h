// Concrete shear and bearing strength by design code. f'c in psi, lengths in inches, areas in
// square inches; stress results in ksi before the strength-reduction factor.
#pragma once

#include <cstdint>

// Tension steel ratio that the concrete shear strength of footings assumes (a footing value of
// the global parameters).
extern double footing_shear_steel_ratio;

// Two-way (punching) shear stress capacity of concrete. sqrt_fc is sqrt(f'c in psi), alpha_s the
// location constant in its US form (40 interior, 30 edge, 20 corner), beta_c the long-to-short side
// ratio of the loaded area, b0 the critical perimeter, d the effective depth. 0 for code 11,
// unknown codes, and a perimeter, depth or side ratio that is not positive.
double punching_shear_capacity(int32_t code, double sqrt_fc, double fc, double lambda, double alpha_s,
                               double beta_c, double b0, double d);

// One-way shear stress capacity of concrete. strain_x is the mid-depth longitudinal strain the
// CSA codes use (steel_tensile_strain); extra_1 and extra_2 are not used. 0 for code 11, unknown
// codes, and a web width or effective depth that is not positive.
double one_way_shear_capacity(double strain_x, int32_t code, double fc, double extra_1, double extra_2,
                              double lambda, double bw, double h, double d, double as);

// Nominal bearing force on the loaded area a1 with the caller's confinement factor; the caller
// applies phi_bearing. 0 for code 11 and unknown codes.
double bearing_strength(int32_t code, double fc, double a1, double confinement);
