// Flags of the model the program carries across a product switch, and questions about the
// running product. Set and cleared by the product switch. (tlr_model_in_fnd, floor_model_in_3d and
// autosave_interval live with the settings, settings/settings_values.h.)
#pragma once

#include "app/program_switching.h"   // is_frame_product, footings_need_companion
#include "settings/settings_values.h"
