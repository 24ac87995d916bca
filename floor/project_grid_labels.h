// Labels of new project grid lines.
#pragma once

#include <cstdint>

// Advances `label` (33 bytes, blank-padded on return) to the next label of grid direction
// `direction` (0 first, 1 second) that no line of that direction holds, compared without case:
// trailing digits count on, trailing letters run on A..Z, then AA..; a label with neither gets
// "1" appended first.
void next_free_grid_label(int32_t direction, char* label);
