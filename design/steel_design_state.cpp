#include "design/steel_design_state.h"

int32_t steel_design_sign_state = 0;
