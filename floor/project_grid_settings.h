// Settings of the project grid shown in the control strip above the project grid sheets: one set
// per grid direction, and the shared elevation and detach flag.
#pragma once

#include <cstdint>

#include "model/table_basics.h"

constexpr int32_t grid_increment_text_size = 400;

extern int32_t grid_detach_model;        // set: grid edits leave the model where it is
extern double grid_elevation;            // frame programs
extern char grid_start_labels[2][label_size];
extern double grid_start_locations[2];   // length
extern char grid_generation_increments[2][grid_increment_text_size];
extern int32_t grid_label_order;         // 1 labels run A to Z, -1 Z to A

// Puts the strip's settings back to their start.
void reset_project_grid_settings();
