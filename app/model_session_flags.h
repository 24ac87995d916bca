// Flags of the model the program carries across a product switch, and questions about the
// running product. Set and cleared by the product switch. (tlr_model_in_fnd and
// autosave_interval live with the settings, settings/settings_values.h.)
#pragma once

#include <cstdint>

// 1 while a floor model is open in the 3D program.
extern int32_t floor_model_in_3d;

// Non-zero for the 2D and 3D frame programs.
int32_t is_frame_product();
// Non-zero when the model has footings and the companion footing program is not installed. The
// footing program is never installed here, so for now this asks only whether footings exist;
// until the footing tables say so, it answers 0.
int32_t footings_need_companion();
