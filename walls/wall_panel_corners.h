// The corners that fix a wall panel's axes.
#pragma once

#include <cstdint>

// Joint numbers of the panel's origin corner I (its first), the corner J along its base (the
// second) and the corner K up its first side (the fourth); 0 each for a row outside the table.
void wall_panel_corner_joints(int32_t panel, int32_t* i, int32_t* j, int32_t* k);
