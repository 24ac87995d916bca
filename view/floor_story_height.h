// The story height of a floor of the floor program, as the views draw its columns and walls.
#pragma once

#include <cstdint>

// In length units: 48 inches for an inactive floor; otherwise the floor's elevation less that of
// the nearest active floor with points below it, or its elevation above 0 when there is none.
// 0 for a floor that does not exist.
double floor_elevation_info(int32_t floor);
