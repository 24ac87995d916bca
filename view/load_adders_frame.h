// The frame programs' area-load adder, behind add_area_load.
#pragma once

#include <cstdint>

// Appends an area load on the view's four picked corners to the area-load list of the view's
// load case, with the view's area-load tool settings. Returns 1 when added.
int32_t add_frame_area_load();
