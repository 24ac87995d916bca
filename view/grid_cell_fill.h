// The drawing-grid tool: a click in a cell of the current view's drawing grid fills the cell
// with a plate or a wall panel made with the view's tool settings.
#pragma once

#include <cstdint>

// (cx, cy) is the click in view pixels, the frame model_to_view projects into. `kind` 7 adds a
// wall panel, any other a plate; a radial grid takes only plates. *created is 1 when an item
// was added. A complete user action: takes the undo snapshot and, with the refresh preference
// on, redraws the other windows.
void fill_grid_cell(int32_t cx, int32_t cy, int32_t* created, int32_t kind);
