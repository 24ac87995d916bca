// Selecting or unselecting the items of the current view that lie inside a dragged box or a
// placed polygon of the view client.
#pragma once

#include <cstdint>

// The box in client pixels (right >= left, bottom >= top, edges inside). The view's
// gesture_command decides: 5702 selects, 5703 unselects, anything else changes nothing. Locked
// flags never change. Writes the selection status line at the end; the caller redraws.
void box_select_items(int32_t right, int32_t bottom, int32_t left, int32_t top);

// The polygon gesture's selection: `count` client pixel vertices; 5704 selects and 5705
// unselects the items inside, as the box does. Other commands (the floor program's polygon
// tools) change nothing here.
void poly_pnt(int32_t command, int32_t count, const int32_t* xs, const int32_t* ys);
