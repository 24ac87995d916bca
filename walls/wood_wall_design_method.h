// The wood shear wall design method of a wall panel.
#pragma once

#include <cstdint>

// 0 segmented (also for a panel without openings), 1 and 2 the two methods for walls with
// openings. Openings of wood walls are not designed yet: every panel is segmented.
int32_t wood_wall_design_method(int32_t panel);
