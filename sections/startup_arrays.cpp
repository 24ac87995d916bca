#include "sections/startup_arrays.h"

void init_global_arrays() {}
