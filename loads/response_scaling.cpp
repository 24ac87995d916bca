#include "loads/response_scaling.h"

double spectrum_scale_factors[2] = {1.0, 1.0};
