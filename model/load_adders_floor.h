// The floor program's load adders, behind add_point_load, add_line_load and add_area_load: each
// appends to the current floor and copies the load to the floors linked to it.
#pragma once

#include <cstdint>

int32_t add_floor_point_load(int32_t point);
int32_t add_floor_line_load(int32_t start_point, int32_t end_point);
// `corners`: the four picked points of the current floor (numbers from 1).
int32_t add_floor_area_load(const int32_t* corners);
