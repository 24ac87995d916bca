#include "settings/fnd_iteration_limit.h"

int32_t fnd_max_iterations = 10;
