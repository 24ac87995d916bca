// The iteration limit of the foundation solution's spring-state iteration (Global Parameters).
#pragma once

#include <cstdint>

extern int32_t fnd_max_iterations;  // 10 until the Global Parameters set it
