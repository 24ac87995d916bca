// Ties of a footing pedestal: the tie spacing and shear strengths of the two plan directions by
// concrete code.
#pragma once

#include <cstdint>

#include "design/pedestal_bars.h"

// Mid-depth longitudinal strains of the two directions for the CSA shear method, set by the
// pedestal design driver.
extern double pedestal_mid_strain_x;
extern double pedestal_mid_strain_z;

// Tie design of both directions in pounds and inches (f'c and fyt in psi). Direction 1 resists
// vu_1 over width_1 with depth_1, direction 2 vu_2 over width_2 with depth_2; av is the tie area
// of one set, ast the longitudinal steel area. The spacing of both directions is the smaller
// of the two, rounded in display units; the provided Av/s goes to *av_s_given. Codes 4, 5, 8,
// 9, 11 and 13 have no tie design and leave every output unchanged.
void pedestal_shear_by_code(double vu_1, double vu_2, double lambda, double av, double fyt, double d_long,
                            double d_tie, double depth_1, double depth_2, double width_1, double fc,
                            double width_2, int32_t no_concrete_shear, double ast, double* s_1, double* vs_1,
                            double* vc_1, double* vn_1, double* av_s_1, double* s_2, double* vs_2,
                            double* vc_2, double* vn_2, double* av_s_2, double* av_s_given);

// Designs the ties of the pedestal described by pedestal_shear_input and writes the tie and
// shear results into r (spacings in dimension units, strengths in model force units). A height
// of 1e-10 or less, or a code without a tie design, leaves the reset results.
void pedestal_shear_design(footing_solution* r);
