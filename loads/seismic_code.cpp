#include "loads/seismic_code.h"

int32_t seismic_code = 0;
