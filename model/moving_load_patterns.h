// The moving loads of the frame programs as far as placing their axles needs them: the pattern
// library (axle count and spacings) and, per moving load, the pattern it uses.
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t moving_load_axle_capacity = 50;

struct moving_load_pattern {
    int32_t axle_count;
    double spacings[moving_load_axle_capacity];  // inches; spacings[i - 1] lies between axles i - 1 and i
};

struct moving_load_row {
    int32_t pattern;  // row of moving_load_patterns
};

extern std::vector<moving_load_pattern> moving_load_patterns;
extern std::vector<moving_load_row> moving_load_rows;
