// Column stacks of the floor program: the physical columns through all floors, each a list of
// column segments in order, bottom first.
#pragma once

#include <cstdint>
#include <vector>

struct column_segment {
    int32_t key;      // compared by the list look-up
    int32_t floor;    // 0-based floor index
    int32_t column;   // column row on that floor
};

struct column_stack {
    std::vector<column_segment> segments;
};

extern std::vector<column_stack> column_stacks;

// Frees all column stacks; returns 0.
int32_t free_column_stacks();
