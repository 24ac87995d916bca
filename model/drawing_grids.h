// The project's drawing grid lines: per direction a count, labels, locations and the increment of
// each line from the one before.
#pragma once

#include <cstdint>

#include "model/table_basics.h"

constexpr int32_t grid_line_capacity = 1000;  // per direction

extern int32_t pg_h_count;
extern char pg_h_label[grid_line_capacity][label_size];
extern double pg_h_location[grid_line_capacity];
extern double pg_h_increment[grid_line_capacity];

extern int32_t pg_v_count;
extern char pg_v_label[grid_line_capacity][label_size];
extern double pg_v_location[grid_line_capacity];
extern double pg_v_increment[grid_line_capacity];

// Frame programs: the plane the project grid lies in (1 X fixed, 2 Y fixed, 3 Z fixed) and its
// constant coordinate there. The plan programs keep the grid in the plan at height 0.
extern int32_t project_grid_plane;
extern double project_grid_elevation;
