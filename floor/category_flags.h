// Default per-category flags of floor loads, area load definitions and internal load records.
#pragma once

#include <cstdint>

// 1 for load category slot 3 and slots 7 to 15, 0 for every other slot (0 to 21).
int32_t default_category_flag(int32_t slot);
