#include "results/strip_design_cuts.h"

std::vector<design_cut> fnd_strip_cuts[fnd_strip_capacity];
