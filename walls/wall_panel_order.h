// The order in which the mesher front ends count wall panels.
#pragma once

#include <cstdint>

// Row (from 0) of the n-th (from 0) wall panel that takes part in the model, in table order;
// -1 when there are fewer.
int32_t nth_wall_panel_on_floor(int32_t n);
