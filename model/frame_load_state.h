// Model-wide load settings of the frame programs that load combinations refer to.
#pragma once

#include <cstdint>

extern int32_t moving_load_count;  // moving loads defined
extern int32_t floor_link_mode;    // non-zero while the 3D model is one built from a floor model
