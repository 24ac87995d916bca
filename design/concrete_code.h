// The concrete design code in force.
#pragma once

#include <cstdint>

extern int32_t concrete_code;  // code number; 0 until the design settings set it
