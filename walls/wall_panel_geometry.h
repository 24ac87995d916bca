// What other parts of the program read of a wall panel's shape and state.
#pragma once

#include <cstdint>

// The wall panel mesh size of the solution settings, in the section-dimension unit (12 inches
// for a new model).
extern double wall_panel_mesh_size;

// Non-zero when loops over all wall panels skip the panel at `row` (from 0): its active bit
// is clear. A row outside the table counts as inactive.
int32_t wall_panel_inactive(int32_t row);

// The panel's base width and its heights at the two ends, in the model's length unit: the base
// runs from the first corner to the second, the heights from the first corner to the fourth and
// from the second to the third. A row outside the table gives zeros.
void wall_panel_plane(int32_t row, double* base_width, double* height_1, double* height_2);
