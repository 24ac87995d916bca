#include "reports/animation_frames.h"

int32_t building_animation_frames = 0;
double animation_base_scale = 0.0;
