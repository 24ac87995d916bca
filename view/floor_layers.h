// Plan layers of the floor program's view of one floor: the framing of the neighbouring floor in
// one colour ("Show Another Floor"), and the diaphragm regions cross-hatched with their labels.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// The floor the other-floor layer traces: the nearest below (other_floor_below 1) or above the
// shown floor, the first in table order among equal distances; -1 when there is none or the view
// shows the whole building.
int32_t other_floor_of_view();

// The other floor's beams, wall panel segments and column sections in other_floor_color.
void draw_other_floor_beams(HDC dc);
void draw_other_floor_walls(HDC dc);
void draw_other_floor_columns(HDC dc, void* graphics);

// The regions of diaphragm `diaphragm` (row of the diaphragms table; `region` -1 for all):
// pass 0 all, 1 greyed regions only, 2 normal regions only. What is drawn follows the view's
// diaphragm display value (floor_diaphragm_display in the floor program, show_diaphragms
// otherwise): 3 regions with labels, 7 regions with labels, 9 regions without; any other value
// draws no region.
void draw_diaphragm_regions(HDC dc, int32_t diaphragm, int32_t region, int32_t pass);
// The same for one diaphragm, or with -1 for every diaphragm on the view's floor in table order.
void draw_floor_diaphragm_regions(HDC dc, int32_t diaphragm, int32_t region, int32_t pass);
