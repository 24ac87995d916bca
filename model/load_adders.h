// Appending one load from the graphic load tools: a point load per picked point, a line load per
// pair of points, an area load per four picked corners. The values come from the tools' current
// settings (the view's area-load tool: add_area_load in view/area_load_tool.h). A full table
// leaves the model as it was and sets error_id for the tool to show.
#pragma once

#include <cstdint>

#include "model/area_load_tool_settings.h"

constexpr int32_t error_point_load_limit = 2176;  // "Unable to assign point load!"
constexpr int32_t error_line_load_limit = 2178;   // "Unable to assign line load!"
constexpr int32_t error_area_load_limit = 2174;   // "Unable to assign area load!"

// Each returns 1 when the load was added (on the current floor, in the floor program), else 0.
int32_t add_point_load(int32_t point);
int32_t add_line_load(int32_t start_point, int32_t end_point);
// `corners`: four picked joints or points (numbers from 1); the frame programs take a fourth of 0
// as a three-corner load and the tool's direction, distribution, case and magnitude.
int32_t add_area_load_at(const int32_t* corners, const area_load_tool_settings& tool);
