// The last concrete axial-moment interaction curve: 61 points from pure compression to pure
// tension in display units, and the axial load at which it is cut off.
#pragma once

constexpr int interaction_curve_points = 61;

extern double interaction_curve_x[interaction_curve_points];  // moments
extern double interaction_curve_y[interaction_curve_points];  // axial loads
extern double interaction_axial_cap;                          // display force units
