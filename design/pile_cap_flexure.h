// Flexural steel and one-way shear of pile caps, treated as rigid: section forces are the statics
// of the pile forces beyond each section less the overhanging cap and overburden.
#pragma once

#include <cstdint>

// Inches, kips; gamma in kip/in^3 and q in ksi (overburden). Section offsets are magnitudes from
// the cap point along local x (sx) and local z (sz).
struct pile_cap_section_input {
    double width = 0.0, length = 0.0, t = 0.0;  // along local x, along local z, thickness
    double bx = 0.0, bz = 0.0;                  // pedestal along local x and z
    double gamma = 0.0, q = 0.0;
    double tolerance = 0.0;  // pile location tolerance
    double fDL = 1.0;
    double sx_pos = 0.0, sz_pos = 0.0, sx_neg = 0.0, sz_neg = 0.0;
};

// out: moments at the faces +x, -x, +z, -z (kip-in, positive with tension at the bottom) and the
// shears at the sections +x, -x, +z, -z (kips). Piles at local (a, b) with compression forces
// (kips, compression positive).
void pile_cap_section_forces(const pile_cap_section_input& in, int32_t n, const double* a, const double* b,
                             const double* compression, double out[8]);

// Concrete one-way shear stress (ksi) of a cap section by the foundation concrete code; f'c and fy
// in psi, gamma_c the density (unused by the current rules), d_over_a the depth over the clear
// distance to the nearest pile. 0 for codes without a rule.
double pile_cap_shear_strength(int32_t code, double strain_x, double Mu, double Vu, double fc, double fy, double gamma_c,
                               double lambda, double b, double h, double d, double rho_w, double d_over_a);

// Designs the four steel layers of every cap and its one-way shear capacities (after the pedestal
// checks, when a strength combination was solved).
void pile_cap_flexure();
