#include "model/frame_load_state.h"

int32_t moving_load_count = 0;
int32_t floor_link_mode = 0;
