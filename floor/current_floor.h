// The floor that the floor program's tools work on.
#pragma once

#include <cstdint>

// 0-based floor index; -1 when the model has no floor.
extern int32_t current_floor;
