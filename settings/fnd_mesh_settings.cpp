#include "settings/fnd_mesh_settings.h"

double small_value_threshold = default_small_value_threshold;
