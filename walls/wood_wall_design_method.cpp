#include "walls/wood_wall_design_method.h"

int32_t wood_wall_design_method(int32_t) { return 0; }
