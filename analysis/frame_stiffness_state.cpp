#include "analysis/frame_stiffness_state.h"

int32_t stiffness_valid = 0;
