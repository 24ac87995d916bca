// One-way concrete shear strength Vc of slab sections and grade beams by foundation concrete code
// (pounds, inches, psi). fc_psi is f'c; fc denotes f'c in MPa (f'c x 0.006894).
#pragma once

#include <cstdint>

// NTC-DF (code 10) concrete shear stress in MPa for steel ratio rho: 0.3 (0.2 + 20 rho) sqrt(0.8 fc)
// below rho = 0.015, 0.16 sqrt(0.8 fc) from there.
double ntc_shear_stress(double rho, double fc_mpa);
// NTC-DF size factor of a member h inches deep: 1 up to 27.56 in, then 1 - 0.0004 (25.4 h - 700)
// kept within 0.8 ... 1.
double ntc_size_factor(double h);

struct beam_vc_inputs {
    int32_t code;
    double fc_psi;
    double lambda;
    double b, d, h;
    double as;        // tension steel at the section
    double strain_x;  // CSA A23.3-04
    double gamma_c;   // concrete partial factor of the code
};
// Grade beam Vc; *defined is false for the codes that have no rule (11, 13 and unknown), which
// give 0.
double grade_beam_vc(const beam_vc_inputs& in, bool* defined);
