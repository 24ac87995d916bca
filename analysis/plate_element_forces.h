// Force recovery of one slab plate of the foundation mesh from the solved deflections of
// current_combination: its corner forces, its centre forces and moments, and its corner moments
// and shears summed into the node-stress records.
#pragma once

#include <cstdint>

#include "model/result_records.h"

// Values of a foundation node-stress record (node_stress_result): `first` counts the plate
// corners seen; values[] hold the summed plate terms, then the soil-pressure fields.
enum fnd_node_stress_value {
    fnd_ns_mzz, fnd_ns_mxx, fnd_ns_mxz, fnd_ns_shear_z, fnd_ns_shear_x,
    fnd_ns_soil_pressure,   // pressure unit; -0.99 under a footing, pile or pile cap
    fnd_ns_allowable,       // pressure unit; -0.99 likewise
    fnd_ns_soil_reaction,   // FY of a compression-only soil spring
    fnd_ns_deflection,      // vertical deflection, downward positive
    fnd_ns_value_count
};
// counts[] of a foundation node-stress record.
constexpr int32_t fnd_ns_supported = 0;  // 1 for a point with a boundary record
constexpr int32_t fnd_ns_link = 1;       // -1 for such a point

// Element result values, in record order.
enum plate_centre_value { pc_qx, pc_qy, pc_mx, pc_my, pc_mxy, pc_fx, pc_fy, pc_fxy };

// Gauss points of the element in the order their values are kept: (g, g), (-g, g), (-g, -g),
// (g, -g).
constexpr double plate_gauss = 0.5773502691896;

// Both element routines serve the foundation program (product variant 3) and do nothing in the
// others. An element error sets error_id without stopping the elements after it.

// Corner forces of plate `plate` (0-based row of fnd_plate_data; panel -1) = K u, each term
// whose square is below 1e-15 zeroed, corners A, B, C, D (a triangle repeats C). With to_buffer
// the record goes to buffer[plate] in analysis units (kip, kip-in); otherwise to the combination's
// corner forces in current units. use_disp_vector and work are accepted for the frame programs'
// callers; the foundation reads the combination's deflection rows.
void plate_element_forces(int32_t plate, int32_t panel, int32_t to_buffer, int32_t use_disp_vector,
                          corner_forces_result* buffer, double* work);

// Centre forces and moments of plate `plate` into the combination's element results and its
// corner moments and shears (global plan axes) added into the node-stress records. gauss_points
// is the number per direction (2). Failure sets error_id (1012 Poisson's ratio, 2192 shape).
void plate_internal_forces(int32_t plate, int32_t panel, int32_t gauss_points, int32_t spectra,
                           double* spectra_centre, double* spectra_wall, double* spectra_node,
                           double* released_rows);

// The eight values at (xi, eta) from eight values at each of the 2n Gauss points: inverse
// distance weights, or a Gauss point's values alone when (xi, eta) lies within sqrt(1e-8) of it.
void interpolate_gauss_values(int32_t n, double xi, double eta, const double* values, double* out);

// Corner values of the eight quantities from the four Gauss points (bilinear extrapolation):
// quantity i of corner j at out[i + 16 j].
void extrapolate_gauss_to_corners(double* out, const double* values);
