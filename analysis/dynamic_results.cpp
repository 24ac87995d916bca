#include "analysis/dynamic_results.h"

void clear_dynamic_results(int32_t) {}
