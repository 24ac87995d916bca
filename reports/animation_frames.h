// State of the animation window while it draws its frames: each frame changes the view's
// deflection_scale, and animation_base_scale keeps the magnification the animation varies.
#pragma once

#include <cstdint>

extern int32_t building_animation_frames;  // 1 while the frames are drawn
extern double animation_base_scale;
