// The detail report of one designed spread footing, drawn section by section onto a screen
// bitmap or printer pages: halt messages, sketches, geometry, loads, soil bearing, flexure,
// shear, pedestal, concrete bearing, overturning and sliding.
#pragma once

#include "platform/windows.h"

#include <cstdint>

#include "reports/footing_report_frame.h"

// The values the report is drawn with (model units; bar sizes are bar table rows).
struct footing_report_call {
    int32_t printing = 0;                // 1: page headers, breaks and footers
    int32_t concrete_bearing_check = 0;  // the definition's concrete bearing flag
    int32_t sw_ob_included = 0;          // self weight and overburden in the design combinations
    double fc = 0, concrete_unit_weight = 0, fy = 0;
    double min_steel_ratio = 0, max_steel_ratio = 0;
    double pedestal_cover = 0, bottom_cover = 0, top_cover = 0;
    int32_t top_bar_size = 0, bottom_bar_size = 0, pedestal_bar_size = 0, tie_size = 0;
    double safety_factor = 0;            // required overturning and sliding factor, frame programs
    int32_t concrete_code = 0;
};

// Draws the report of p.footing between left a and right d from top b; *bottom receives the y
// below it + 10, which is also returned. A missing record draws nothing and returns 0.
int32_t footing_solution_report(HDC dc, foot_detail_parms& p, int32_t a, int32_t b, int32_t d, int32_t* bottom,
                                const footing_report_call& call);

// The call values of a footing from its definition, design rule and concrete (foundation
// program) or from the footing parameters of the global parameters (frame programs).
footing_report_call footing_report_call_of(const footing_solution& r, int32_t printing);
