// Values of the foundation load tools that the load adders take for each new load.
#pragma once

#include <cstdint>

struct fnd_load_tool_values {
    int32_t direction;            // direction code of new point loads
    double point_magnitude;
    double line_start_magnitude;
    double line_end_magnitude;
};

extern fnd_load_tool_values fnd_load_tool;

// Puts the tool values back to their start: the vertical axis letter and no magnitudes.
void reset_fnd_load_tool();
