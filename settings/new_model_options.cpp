#include "settings/new_model_options.h"

int32_t open_global_parameters_with_new = 0;
