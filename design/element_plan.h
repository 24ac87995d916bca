// Small helpers shared by the element checks: plan pairs of points and their labels.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "model/fnd_tables.h"

// Plan (x, z) of a 1-based point: its first and second stored coordinates (global Z, X).
inline void plan_of(int32_t point, double* x, double* z)
{
    *x = fnd_points[point - 1].z;
    *z = fnd_points[point - 1].x;
}

// The point's label without its blanks; empty outside the table.
inline std::string point_label(int32_t point)
{
    if (point < 1 || point > fnd_point_count)
        return std::string();
    const char* text = fnd_points[point - 1].label;
    size_t n = strnlen(text, label_size), start = 0;
    while (start < n && text[start] == ' ')
        ++start;
    while (n > start && text[n - 1] == ' ')
        --n;
    return std::string(text + start, n - start);
}
