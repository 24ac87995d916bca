// The eight-node solid (hexahedron) of the frame programs: its stiffness, its self weight and its
// stresses at the centroid and the corners.
//
// Node order in natural coordinates (r, s, t): 1 (+,+,+), 2 (-,+,+), 3 (-,-,+), 4 (+,-,+),
// 5 (+,+,-), 6 (-,+,-), 7 (-,-,-), 8 (+,-,-); the eight Gauss points follow the same order at
// +-1/sqrt(3). Freedoms X, Y, Z per node; the element matrix is 24 x 24, row by row. Stress
// records hold sx, sy, sz, txy, tyz, tzx.
#pragma once

#include "model/result_records.h"

#include <cstdint>
#include <vector>

// Per combination (indexed by current_combination): one centroid record and one principal record
// per solid (solids + 5 rows), one node-stress record per joint.
extern std::vector<std::vector<force_result>> solid_element_results;
extern std::vector<std::vector<solid_principal_result>> solid_principal_results;
extern std::vector<std::vector<solid_node_stress>> solid_node_stresses;

// Set while an envelope solution runs: corner stresses are then not kept.
extern int32_t envelope_solution_active;

// K (576 values) of solid row `solid`; error_id 1012 (Poisson's ratio of 0.5 or more) or 2186
// (a point with det J below 1e-8: poorly shaped, or corners in the wrong order).
void solid_stiffness(int32_t solid, double* k);
// At natural point (r, s, t) of the solid with corner joints `joints` (1-based): mode 1 fills the
// 6 x 24 strain matrix `b`, mode 2 the 24 nodal self-weight terms N_i det J (gx, gy, gz) into
// `weights`. Returns det J (error 2186 below 1e-8).
double solid_shape(double r, double s, double t, int32_t solid, const int32_t joints[8], double& det_j, double* b,
                   double* weights, int32_t mode);
// Adds every active solid's weight to load_vector, or in seismic-weight mode to the story
// weights.
void solid_self_weight_loads();
// Recovers the stresses of one solid from the solved vector. With `to_caller` the centroid
// stresses (unscaled) go to `element_result` and the corner stresses are added into
// `node_stress` (one record per joint); otherwise into the combination's tables.
void solid_element_stresses(int32_t solid, int32_t to_caller, force_result* element_result,
                            solid_node_stress* node_stress);
// The solid results of current_combination; a cancel returns with error_id 2062.
void solid_results();

// Corner stresses (8 x 6) from the Gauss-point stresses (8 x 6).
void solid_gauss_to_nodes(double* nodes_out, const double* gauss_stresses);
// The stress at a natural point by inverse-distance weighting of the Gauss-point stresses.
void solid_point_stress(double r, double s, double t, const double* gauss_stresses, double* out);
// From stress[0..5] the principal values into stress[6..8] (descending) and the direction angles
// (radians, with X, Y, Z) of each principal axis into dir1..dir3.
void principal_stresses(double* stress, double* dir1, double* dir2, double* dir3);
// The von Mises stress of a stress record.
double von_mises_stress(const double* stress);
