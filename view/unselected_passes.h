// The first painting passes for items left unselected: their edges as thin lines in the
// unselected colour. Each pass sets *left_for_main_pass when an item of its table is selected,
// locked or inactive, so that the main pass still runs for it. Nothing while the kind of item is
// not shown.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

struct view_record;

// Plates: the foundation slab mesh in the foundation program, the frame plates in the 2D and 3D
// programs.
void draw_unselected_plates(HDC dc, int32_t* left_for_main_pass);
// Solids of the 2D and 3D programs: the twelve edges of each brick.
void draw_unselected_solids(HDC dc, int32_t* left_for_main_pass);
// Wall panels of the 2D and 3D programs: the outline of the four corner nodes.
void draw_unselected_wall_panels(HDC dc, int32_t* left_for_main_pass, const view_record* view);
