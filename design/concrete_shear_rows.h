// Concrete shear strength rows by concrete code shared by the beam and the column shear
// routines, so that both read one formula per code. Pounds, inches, psi; the code factors of
// set_concrete_code_factors must be set.
#pragma once

#include <cstdint>

struct shear_row_section {
    int32_t code;
    double lambda;
    double d;       // effective depth
    double w;       // web width
    double fc;      // f'c, psi
    double depth;   // overall depth in the shear direction
    double as;      // longitudinal (tension) steel
    double ex;      // CSA A23.3-04 longitudinal strain
};

// Vc of the code; CSA A23.3-94 gives its size-effect form (see the two forms below).
double shear_row_vc(const shear_row_section& x);

// CSA A23.3-94: 0.2 sqrt(f'c) w d / gamma_c and the size-effect form.
double csa94_vc_basic(const shear_row_section& x);
double csa94_vc_size(const shear_row_section& x);

// CSA A23.3-04 shear depth dv = max(0.9 d, 0.72 depth).
double csa04_shear_depth(const shear_row_section& x);
// CSA A23.3-04 strut angle in radians.
double csa04_theta(double ex);

// EC 2-1992 VRd2 = 0.45 nu fcd w d, nu = 0.7 - fck / 200 at least 0.5.
double ec2_vrd2(const shear_row_section& x);
// BS EN 1992-1-1: 2004 VRd,max = 0.5 nu fcd w z with z = 0.9 d, that is 0.45 nu fcd w d.
double en1992_vrd_max(const shear_row_section& x);

// Strength Vs of a tie or stirrup set (area av, yield fy) at spacing s (0 when s is not positive)
// and the area per length that the shear v needs beside the concrete strength vc, never below 0.
struct shear_steel_terms {
    double vs;
    double avs_req;
};
shear_steel_terms shear_steel_by_code(const shear_row_section& x, double v, double vc, double av, double fy,
                                      double s);

// A stress in MPa over w x d in pounds.
double shear_row_si_force(const shear_row_section& x, double mpa, double newton_to_lb = 0.2248);

// A spacing in inches into section units, rounded down by round_bar_spacing. The inch forms of
// millimetre limits sit a hair under them (60 mm is 59.9999 mm); the nudge keeps the round-down
// from losing a whole step there.
double round_spacing_down(double inches);
