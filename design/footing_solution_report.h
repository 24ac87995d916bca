// The detail report of one designed footing, drawn onto a device context.
#pragma once

#include "platform/windows.h"

#include <cstdint>

#include "design/footing_solution.h"

constexpr int32_t footing_report_setting_count = 19;

// Draws (or measures) the report of r with the 19 report settings and the concrete code; fills
// the result fields the report computes. Returns the height used.
int32_t footing_solution_report(HDC dc, footing_solution* r, const int32_t* settings, int32_t code);
