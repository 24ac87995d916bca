// The seismic code selected in the global parameters (codes 1 to 9; 0 none chosen yet). The
// lateral load generators set it with their settings.
#pragma once

#include <cstdint>

extern int32_t seismic_code;
