// The detail report of the retaining wall named by the current detail request.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// Draws the report between left and right from top; stores the y below it in *height and returns
// it.
int32_t retaining_wall_detail_report(HDC dc, int32_t* height, int32_t left, int32_t top, int32_t right);
