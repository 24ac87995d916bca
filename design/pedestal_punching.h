// Punching shear of slabs around pedestals: the loads a combination puts on a pedestal's
// footprint, the eccentric-shear stress of the critical section, and the solution's pedestal
// step (reset, design, checks).
#pragma once

#include <cstdint>

// Geometry of one critical section for the stress: the perimeter kind and open-side angles of
// the pedestal's punching block, its edge distances (in), the pedestal's W (local x) and D
// (local z) in inches (a round one already squared), d (in) and Ac = b0 d (in^2).
struct punching_section {
    int32_t kind = 1;
    double angle1 = 0.0, angle2 = 0.0;
    double e_x = 0.0, e_z = 0.0;
    double W = 0.0, D = 0.0;
    double d = 0.0;
    double Ac = 0.0;
};

// Stresses (ksi) of a section under Vu (kips) and the moments M1 about the first and M2 about
// the second local axis (kip-in).
struct punching_stress {
    double vu = 0.0;
    double vM[2] = {0.0, 0.0};
    double Jc[2] = {0.0, 0.0};        // in^4
    double gamma_v[2] = {0.0, 0.0};
    double stress = 0.0;              // the larger of |vu + |vM1| + |vM2|| and |vu - |vM1| - |vM2||
};
punching_stress pedestal_punching_stress(const punching_section& s, double Vu, double M1, double M2);

// Factored loads of load combination row `combination` on the footprint of pedestal row
// `pedestal` (plan polygon xs/zs of n vertices, model length units): P (kips), MX and MZ
// (kip-in) and the slab's factored self-weight pressure q_sw (ksi). mode gives the lever of
// horizontal forces at the pedestal point: 1 half the slab plus the pedestal height, 2 none, 3
// the pedestal height.
void pedestal_footprint_loads(int32_t combination, int32_t pedestal, const double* xs, const double* zs, int32_t n,
                              double* P, double* MX, double* MZ, double* qsw, int32_t mode);

void reset_pedestal_results();
void pedestal_punching_checks();
// The solution's pedestal step: reset, design, punching checks.
void pedestal_punching_check();
