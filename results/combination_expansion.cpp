#include "results/combination_expansion.h"

int32_t lc_has_moving_loads = 0;
