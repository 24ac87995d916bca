// Soil pressure under a rigid rectangular footing on soil that takes no tension, and the punching
// shear, one-way shears and bending moments obtained by integrating that pressure beyond the
// critical sections.
//
// Plan coordinates run from the footing centre: x along the first dimension a, z along the second
// dimension b. The load P acts at the eccentricities e1 (along a) and e2 (along b).
// Corner order: 1 (+a/2, +b/2), 2 (+a/2, -b/2), 3 (-a/2, -b/2), 4 (-a/2, +b/2).
#pragma once

#include <cstdint>

// Contact cases.
constexpr int32_t contact_outside = 0;     // resultant outside the footing
constexpr int32_t contact_uniform = 1;     // concentric load
constexpr int32_t contact_triangle = 2;    // contact on a triangle at one corner
constexpr int32_t contact_trapezoid = 3;   // zero line crosses two opposite sides
constexpr int32_t contact_pentagon = 4;    // zero line crosses two adjacent sides
constexpr int32_t contact_full = 5;

// Failure codes.
constexpr int32_t pressure_failure_none = 0;
constexpr int32_t pressure_failure_resultant_outside = 1;
constexpr int32_t pressure_failure_no_distribution = 2;
constexpr int32_t pressure_failure_section_outside = 3;

// Three points (x, pressure, z) on the pressure plane, written by biaxial_soil_pressure.
extern double pressure_plane_points[3][3];
// A, B, C, D of the plane A x + B p + C z = D, written by pressure_plane_coefficients.
extern double pressure_plane[4];

// Corner pressures, contact case and failure of load p at (e1, e2) on an a x b footing; also
// leaves three points of the pressure plane in pressure_plane_points.
void biaxial_soil_pressure(double a, double b, double p, double e1, double e2, double* q1, double* q2,
                           double* q3, double* q4, int32_t* contact_case, int32_t* failure);

// The plane through pressure_plane_points, into pressure_plane.
void pressure_plane_coefficients();

// Pressure of the current plane at (x, z); 0 when the plane is degenerate.
double plane_pressure(double x, double z);

// Integral of the non-negative part of the plane's pressure over the quadrilateral (x1, z1) ...
// (x4, z4), an axis-parallel rectangle here. mode 0: the force; mode 1: its first moment about
// the side through corners 1 and 4.
double integrate_pressure(int32_t mode, double x1, double z1, double x2, double z2, double x3, double z3,
                          double x4, double z4);

// Soil pressure and the strength-design section forces of one footing combination.
// punch_*: the punching rectangle; shear_* and flex_*: the one-way shear and flexure sections
// (x positions along a, z positions along b). Moments and shears act on the part of the footing
// beyond each section. zero_line_x and zero_line_z: distances from the loaded corner along its
// two sides to the zero-pressure line (-1 where the eccentricity along that side is zero).
void footing_section_forces(double a, double b, double p, double e1, double e2, double punch_x1,
                            double punch_x2, double punch_z1, double punch_z2, double shear_x_pos,
                            double shear_x_neg, double shear_z_pos, double shear_z_neg, double flex_x_pos,
                            double flex_x_neg, double flex_z_pos, double flex_z_neg, double* q1,
                            double* q2, double* q3, double* q4, double* zero_line_x, double* zero_line_z,
                            double* punching_shear, double* moment_x_pos, double* moment_x_neg,
                            double* moment_z_pos, double* moment_z_neg, double* shear_x_pos_force,
                            double* shear_x_neg_force, double* shear_z_pos_force,
                            double* shear_z_neg_force, int32_t* contact_case, int32_t* failure);
