// The four-node (or collapsed three-node) flat shell element: bilinear membrane, Mindlin bending
// with Bathe-Dvorkin assumed transverse shear, and a small drilling stiffness. Six freedoms per
// node (u, v, w, thx, thy, thz); matrices are row-major, n x n with n = 24 (quadrilateral) or 18
// (triangle). Element node order in natural coordinates: node 1 (+1,+1), 2 (-1,+1), 3 (-1,-1),
// 4 (+1,-1), standing for corners B, A, D, C; a triangle collapses nodes 1 and 2 onto corner A.
#pragma once

#include <cstdint>

constexpr int32_t plate_matrix_size = 24;
constexpr int32_t plate_freedoms_per_node = 6;

// Frame programs: concrete wall panels scale their plates' thickness by the panel's membrane and
// bending stiffness modifiers while this is non-zero.
extern int32_t concrete_wall_modifiers_on;

// Global stiffness of plate `plate` (0-based row of fnd_plate_data in the foundation program,
// of plate_data when panel is -1, else of wall panel `panel`'s own plates) into K. `work` is a
// 24 x 24 scratch matrix. Rows and columns follow the element nodes (B, A, D, C; triangle A, C,
// B). Released corner freedoms are condensed out: their rows (n values each, kept freedoms
// numbered first) go to released_rows, the load vector `loads` (local freedoms, may be null) is condensed in place and
// the eliminated load terms go to released_loads (both may be null). Failure sets error_id.
void plate_stiffness(int32_t plate, int32_t panel, int32_t order, double* K, double* work,
                     double* released_rows, double* loads, double* released_loads);

// Membrane strain matrix (3 x 8, column-major: u, v per node) and det J at (r, s) for local node
// coordinates x, y in element node order. det J below 1e-8 sets error_id (the plate names the
// message).
void quad_jacobian(double r, double s, int32_t plate, int32_t panel, const double x[4],
                   const double y[4], double* detJ, double* B);
// Bending strain matrix (3 x 12, column-major: w, thx, thy per node) and det J.
void plate_bending_strain_matrix(double r, double s, int32_t plate, const double x[4],
                                 const double y[4], double* detJ, double* B);
// Assumed transverse shear strain matrix (2 x 12, column-major: w, thx, thy per node) and det J.
void plate_shear_strain_matrix(double r, double s, int32_t plate, const double x[4],
                               const double y[4], double* detJ, double* B);
// Turns the columns of a quadrilateral with nodes 1 and 2 on one point into those of a triangle:
// node 2's columns are added into node 1's, nodes 3 and 4 move down one and the last node's
// columns are zeroed. `cols` / 4 columns per node, column-major.
void merge_collapsed_corner_columns(double* B, int32_t rows, int32_t cols);

// Static condensation of released freedoms of an n x n element matrix; `node_releases` holds the
// release bit set of each element node. Used by plate_stiffness; exposed for the force recovery.
void condense_released_freedoms(int32_t n, const int32_t* node_releases, double* K, double* work,
                                double* released_rows, double* loads, double* released_loads);
