#include "design/interaction_curve.h"

double interaction_curve_x[interaction_curve_points] = {};
double interaction_curve_y[interaction_curve_points] = {};
double interaction_axial_cap = 0.0;
