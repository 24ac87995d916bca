// The number of warnings the last foundation solution left, which its results file keeps.
#pragma once

#include <cstdint>

extern int32_t solution_warning_count;
