// Contour levels and band colours of plate results, which the contour legends fill before the
// items are drawn.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

constexpr int32_t contour_level_count = 9;  // levels, descending
constexpr int32_t contour_band_count = 10;  // bands 0 (above level 0) to 9 (below level 8)

extern double contour_level_bounds[contour_level_count];

enum contour_table : int32_t { contour_table_plate = 0, contour_table_solid = 1, contour_table_wall = 2 };

// Colour of band `b`, 0 to 9, of the table's colour set.
COLORREF contour_level_color(int32_t b, int32_t table);

// 1 + the largest level index k with value < level k, or 0 when the value is below none.
int32_t contour_band(double value, int32_t table);
