#include "sheets/input_grid_defs.h"

void build_input_grid_defs() {}
