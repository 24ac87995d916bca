#include "analysis/conc_design_gate.h"

int32_t conc_design_blocked = 0;
