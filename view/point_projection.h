// Projection of model points into the pixels of the current model view, used by all drawing
// and picking.
#pragma once

#include <cstdint>

// Projects a model point to pixel coordinates of the current view. The results keep the
// +-0.499999 bias of round_for_int, so truncating them rounds half away from zero. With no
// current view every output is 0.
void model_to_view(double x, double y, double z, double* out_x, double* out_y, double* out_z);
// Projects joint or point n (1-based) of the running program; a number outside its table
// projects the model origin.
void project_joint(int32_t n, double* out_x, double* out_y, double* out_z);
// The same with the vertical coordinate 0 in the foundation and floor programs.
void project_point_n(int32_t n, double* out_x, double* out_y, double* out_z);
