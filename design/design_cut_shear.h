// One-way shear check of a design cut after its flexural design.
#pragma once

#include "results/design_cut.h"

// Concrete shear strength of a slab section (pounds): b, d, h in inches, f'c in psi, As the
// tension steel, Mu and Vu the section's moment and shear (pound-inches, pounds). *strain_x
// receives the longitudinal strain (CSA A23.3-04, else 0); *defined is false for the codes that
// have no slab rule.
double slab_one_way_vc(int32_t code, double fc_psi, double lambda, double b, double d, double h, double as,
                       double mu, double vu, double* strain_x, bool* defined);

// Vu, Vc and Vu / (phi Vc) of the cut; nothing for a section thinner or narrower than 6 inches.
void design_cut_shear(design_cut* cut);
