// Projection of model points into the view space of the current view.
#pragma once

// Projects the model point (x, y, z) through the current view's rotation, perspective and zoom
// into view-space coordinates (u, v, w), before the view's scale and origin are applied.
void world_to_screen(double x, double y, double z, double* u, double* v, double* w);
