// Placed retaining walls of the foundation program in the model view: the stem, the footing and
// the shear key as wire boxes or shaded faces, with the wall's label or its local axes.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// Every wall row from 0 to the wall count - 1.
void draw_retaining_walls(HDC dc, view_record& view);
// One wall, in the colour of its definition when selected, grey when not; hidden walls draw
// nothing.
void draw_retaining_wall(HDC dc, view_record& view, int32_t row);

// The wire frame and the shaded faces of a wall's 27 outline points (retaining_wall_outline).
void draw_retaining_wall_lines(HDC dc, const double* X, const double* Y, const double* Z, COLORREF colour);
void draw_retaining_wall_rendered(HDC dc, void* graphics, const double* X, const double* Y, const double* Z,
                                  COLORREF face_colour);
