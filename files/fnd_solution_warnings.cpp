#include "files/fnd_solution_warnings.h"

int32_t solution_warning_count = 0;
