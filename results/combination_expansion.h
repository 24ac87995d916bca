// State left by the expansion of a load combination into factor arrays.
#pragma once

#include <cstdint>

// Left set or cleared by the last expansion; while set, the overstrength check also covers
// combinations that were solved.
extern int32_t lc_has_moving_loads;
