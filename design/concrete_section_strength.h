// Axial strength, net tensile strain and minimum steel of reinforced concrete sections by design
// code. f'c and fy in psi (or any one consistent stress unit where a routine converts nothing),
// lengths in inches, areas in square inches.
#pragma once

#include <cstdint>

// Strain of the tension steel of a rectangular section b x h with steel area as at depth d
// when the concrete reaches its ultimate strain. ACI 318-02 and later and SBC: the net tensile
// strain at d. CSA: the longitudinal strain at mid-depth, 0 ... 0.003, that one_way_shear_capacity
// takes. Every other code, and inputs that are not positive, give 0.
void steel_tensile_strain(int32_t code, double fc, double b, double h, double as, double fy, double d,
                          double* strain);

// Axial strength on the selected code. Compression (p > 0): p_0 the full strength, p_max the
// design maximum. Tension: p_max 0 and p_0 = -fy ast (over the steel factor for the partial-factor
// codes). Code 11 and unknown codes write nothing.
void concrete_section_strength(double p, double fc, double fy, double ag, double ast, double* p_max,
                               double* p_0);

// Minimum flexural steel ratio on the selected code; with_sqrt_term 1 takes the ACI 3 sqrt(f'c)/fy
// form when it governs. 0 where the code defines none.
double min_flexural_steel_ratio(double fy, double fc, double h, double d, int32_t with_sqrt_term);

// Temperature-and-shrinkage steel ratio of the selected code; 0 where the code defines none.
double min_reinforcement_ratio();
