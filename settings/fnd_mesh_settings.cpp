#include "settings/fnd_mesh_settings.h"

double fnd_mesh_size = default_fnd_mesh_size;
double small_value_threshold = default_small_value_threshold;
