// Plan geometry of a pile cap placed at a point: its outline, sizes and pile positions.
#pragma once

#include <cstdint>

// The thirteen pile patterns: pattern index i holds i + 2 piles.
constexpr int32_t pile_pattern_count = 13;

// Local frame of point support row `support` (0-based) as global (X, Y, Z) vectors: local x =
// (cos a, 0, sin a), local y = (0, -1, 0), local z = (sin a, 0, -cos a) for the support angle a
// in degrees; within 0.01 degree of 0 the axes are exact. A row outside the table reads as 0.
void support_local_axes(int32_t support, double local_x[3], double local_y[3], double local_z[3]);

// Cap of definition `definition` (0-based) at point `point` (from 1), turned by the angle of
// support row `support`. The piles lie in the definition's pattern, spaced pile diameter x
// spacing factor, centred on the point; the outline is the rectangle round the pile centres
// grown by the edge distance, or for three piles the hexagon with its three corners cut.
// Rectangle corners come as (+x, -z), (-x, -z), (-x, +z), (+x, +z) in local axes, the hexagon's
// from the back edge round by the tip; piles by decreasing local x, then decreasing local z.
// Corner and pile arrays take 45 values each, in plan length units, and are filled only when
// both of a pair are given. The counts (4 corners, 6 for three piles) and the sizes along local
// z and x, tip cut and back cut (0 but for three piles) are always written, in inches; with
// `rounding` set each size goes to whole inches, up when its fraction exceeds 0.1. Sizes depend
// on neither point nor support. A pattern outside the thirteen gives no piles, no corners and
// sizes 0; a point outside the table places the cap at the origin.
void pile_cap_geometry(int32_t definition, int32_t point, int32_t support, double* corner_z,
                       double* corner_x, double* length_z, double* length_x, double* tip_cut,
                       double* back_cut, int32_t* corner_count, double* pile_z, double* pile_x,
                       int32_t* pile_count, int32_t rounding);

// Shares the vertical force P and the moments Mx and Mz (about global X and Z) at a pile cap on
// point `point` (from 1), support row `support`, among its n piles by the rigid-cap rule: pile i
// at local (u, w) from the point takes -(P / n + u M2 / Su - w M1 / Sw), with M1 and M2 the
// moments about local x and z and Su, Sw the sums of u squared and w squared. A sum at or below
// the small value drops its term, so piles all on the point take -P / n each. Piles are given
// as from pile_cap_geometry; `force` receives n values in the same order.
void pile_cap_pile_reactions(int32_t point, int32_t support, double p, double mx, double mz,
                             const double* pile_z, const double* pile_x, int32_t n, double* force);
