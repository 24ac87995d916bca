#include "results/fnd_design_cuts.h"

int32_t design_cut_edit_marker = 0;
