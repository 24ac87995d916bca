// The frame programs' area-load adder, behind add_area_load.
#pragma once

#include <cstdint>

#include "model/area_load_tool_settings.h"

// Appends an area load on the four picked corners (joints from 1; a fourth of 0 makes three) to
// the area-load list of the tool's load case, with the tool's settings. Returns 1 when added.
int32_t add_frame_area_load(const int32_t* corners, const area_load_tool_settings& tool);
