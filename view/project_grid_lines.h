// The model's project grid lines, drawn under everything else in a model view.
#pragma once

#include "platform/win_types.h"

// Each horizontal-list line runs from the first vertical-list position to the last one and on by
// the view's overhang; each vertical-list line starts the overhang before the first horizontal
// position and ends at the last. The overhang is the same number of pixels at every zoom. Nothing
// unless the view shows the grid and both lists have lines.
void draw_project_grid_lines(HDC dc);
