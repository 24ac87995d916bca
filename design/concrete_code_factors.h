// The factors of the concrete design code in force: strength reduction, material factors,
// ultimate and peak strains, and the stress-block depth factor.
//
// Code numbers: 1 ACI 318-99, 2 ACI 318-02, 3 ACI 318-05, 4 BS 8110-1: 1997, 5 EC 2-1992,
// 6 CSA A23.3-94, 7 IS 456: 2000, 8 AS 3600-2001, 9 NZS 3101: 1995, 10 NTC-DF 2004, 11 no code,
// 12 ACI 318-08, 13 BS EN 1992-1-1: 2004, 14 CSA A23.3-04, 15 SBC 304-2007, 16 ACI 318-11.
#pragma once

#include <cstdint>

// The foundation program's concrete design code (concrete_code is the frame and floor programs').

// Strength-reduction factors: [0] tension-controlled limit of the column and interaction
// routines, [1] compression-controlled tied, [2] compression-controlled spiral, [3] flexure,
// [4] shear.
extern double phi_factors[5];
extern double phi_bearing;               // strength-reduction factor of concrete bearing
extern double concrete_material_factor;  // partial factor of concrete, a divisor (1 for phi codes)
extern double steel_material_factor;     // partial factor of reinforcement, a divisor
extern double concrete_ultimate_strain;  // negative (compression)
extern double concrete_peak_strain;      // negative; written by stress_block_factors

// The concrete material factor under its older name; the same variable.
extern double& concrete_gamma_c;

// The code the design routines use: global_params.fnd_concrete_code in the foundation program, else
// concrete_code.
int32_t selected_concrete_code();

// Sets the factors above for the selected code. The material factors and the ultimate strain are
// reset first; code 11 and unknown codes leave the strength-reduction factors as they were.
void set_concrete_code_factors();

// Strength-reduction factor from a net tensile strain, on the selected code.
// mode 1: 0.65 / interpolated / 0.9 over the strain limits 0.002 and 0.005, written to phi;
// mode 2: as 1 but below 0.004 the interpolated value raised to at least 0.65;
// mode 3: convergence step: when the candidate is within 0.01 of phi, *unchanged becomes 0 and
//         phi stays, otherwise phi takes the candidate;
// mode 4: as 3, but strains up to 0.004 change nothing.
// Other modes do nothing.
void strength_reduction_factor(int32_t* unchanged, double strain, double* phi, int32_t mode);

// Stress-block depth factor beta1 for f'c in psi; also sets concrete_peak_strain. Code 11 and
// unknown codes change nothing.
void stress_block_factors(int32_t code, double fc, double* beta1);
