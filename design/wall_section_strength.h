// Strength of a rectangular concrete wall section under axial load and bending about its long
// axis, the strength-reduction factor of a concrete section, and the dropping of negligible
// wall forces. Pounds, inches and psi.
#pragma once

#include <cstdint>
#include <vector>

// One vertical bar of a wall section: its area and its depth from the interior face.
struct wall_bar {
    double area;
    double depth;
};

// Nominal strength of a section `length` x `thickness` with the given bars for an axial force P
// (compression positive) and a moment M: a positive moment puts the exterior face (depth
// `thickness`) in tension, a negative one the interior face. pn: the nominal axial force on the
// interaction surface at the load's eccentricity (signed like P; for P = 0 the pure-bending
// point, 0); mn: the nominal moment in pure bending for the moment's sense; strain: the net
// tensile strain of the extreme tension bar at the point found. Rectangular stress block,
// concrete strain 0.003, steel modulus 29,000 ksi.
void wall_pm_capacity(double P, double M, double fy, double fc, double length, double thickness, double beta1,
                      const std::vector<wall_bar>& bars, double* pn, double* mn, double* strain);

// Strength-reduction factor of a concrete section: for codes 3, 12 and 16 from the net tensile
// strain, kept between the compression and tension factors of the code factor set; for every
// other code the compression factor when P >= 0, else the tension factor.
double concrete_section_phi(int32_t code, double P, double strain);

// Zeroes an axial force whose stress is below 1 percent of f'c when a moment above 10 is present,
// a moment below 10, and a moment whose eccentricity is below 1 percent of the section depth.
void drop_negligible_wall_forces(double* P, double* M, double fc, double gross_area, double thickness);
