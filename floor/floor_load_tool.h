// Values of the floor program's load tools that the load adders put into each new load. Line
// loads use both ends of each pair, point loads the first.
#pragma once

#include <cstdint>

struct floor_load_tool_values {
    int32_t load_kind;
    double pre_dl[2];         // category slot 5
    double post_dl[2];        // category slot 6
    double live[2];           // slot 7 + live_type
    int32_t live_type;
    double slot_20[2];
    double other[2];          // slot 16 + other_index (OL1 to OL4)
    int32_t other_index;
    int32_t other_flag;
    int32_t area_load_kind;   // area loads
    double area_magnitudes[2];
    int32_t area_flag;
};

extern floor_load_tool_values floor_load_tool;
