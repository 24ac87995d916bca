// Options of the New command kept in the miscellaneous defaults.
#pragma once

#include <cstdint>

// 1: after a "start drawing" choice of the New command the Global Parameters window opens too.
extern int32_t open_global_parameters_with_new;
