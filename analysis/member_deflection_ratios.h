// Length-to-deflection ratios of the frame members at their result stations, per combination: one
// record per station, member after member. The frame solution fills them; until it does, every
// combination reads as having none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Ratios at or above this mean no meaningful deflection.
constexpr double no_deflection_ratio = 10000.0;

struct member_deflection_ratio {
    int32_t member = 0;   // row of bm_data
    double ratio_y = no_deflection_ratio;  // member length / local y deflection
    double ratio_z = no_deflection_ratio;  // member length / local z deflection
};

// By combination row.
extern std::vector<std::vector<member_deflection_ratio>> disp_results;

// The records of `combination`, or null when it has none.
const std::vector<member_deflection_ratio>* deflection_ratios_of(int32_t combination);
