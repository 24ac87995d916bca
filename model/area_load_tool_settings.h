// The settings of a model view's area-load tool, which the frame programs' area-load adder takes.
#pragma once

#include <cstdint>

struct area_load_tool_settings {
    int32_t direction;     // direction letter
    int32_t distribution;  // distribution code
    int32_t load_case;     // basic load case the tool draws into
    double magnitude;
};
