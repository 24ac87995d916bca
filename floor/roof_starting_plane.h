// The line where a floor's sloped roof starts, picked in a plan view for the roof slope tool.
#pragma once

#include <cstdint>

struct roof_starting_line {
    int32_t floor = -1;       // -1 none picked
    double x1 = 0, z1 = 0;    // plan coordinates of the two picked points
    double x2 = 0, z2 = 0;
};

extern roof_starting_line roof_starting_plane;

// Builds the roof starting plane of `floor` from the line through two plan points. The framing
// that hangs from it is worked out by the roof slope tool; here the line is kept for it. 1 when
// kept; 0 for a floor that does not exist or two points that coincide.
int32_t floor_dependency_tree(int32_t floor, double x1, double z1, double x2, double z2);
