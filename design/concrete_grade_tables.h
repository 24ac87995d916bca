// Stress tables by concrete grade fck (N/mm2) of IS 456 design.
#pragma once

// Maximum shear stress tau_c,max in N/mm2: 2.5 below grade 15 rising linearly to 4.0 at grade 40.
void max_shear_stress_by_grade(double fck, double* tau_max);

// Design bond stress tau_bd in N/mm2 of deformed bars (plain-bar value times 1.6).
void bond_stress_by_grade(double fck, double* tau_bd);
