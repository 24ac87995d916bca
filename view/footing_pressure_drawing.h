// The soil pressure under one spread footing painted inside its outline in the contour colours.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct footing_solution;

// Corners A to D at the pixels (xs, ys) carry the pressures `values`; the footing is divided
// into cells whose pressures are interpolated between the corners, each cell filled in the
// colour of its contour band. The centre, counter, sides, governing corner and flag are taken
// for the fuller drawing of the footing design and not read yet.
void draw_footing_soil_pressure(HDC dc, void* graphics, const footing_solution& solution, int32_t centre_x,
                                int32_t centre_y, int32_t counter, const double sides[2], int32_t corner,
                                const double values[4], const int32_t xs[4], const int32_t ys[4], int32_t flag);
