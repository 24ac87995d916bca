// The points at which each wall panel meets the floors of the floor program: per panel row, one
// bottom and one top point number (from 1) per floor it reaches.
#pragma once

#include <cstdint>

// The panel's bottom and top point numbers on the floor (-1 each when it has none there);
// returns 1 when the panel reaches the floor, else 0.
int32_t wall_panel_floor_joints(int32_t panel, int32_t floor, int32_t* bottom, int32_t* top);
// Stores the panel's point numbers on the floor, adding the floor to the panel when new.
void set_wall_panel_floor_joints(int32_t panel, int32_t floor, int32_t bottom, int32_t top);
// After floor plan `floor` was removed: panels lose their points on it, and floors above it move
// down by one. `value` is the removed floor's elevation.
void wall_panels_floor_deleted(int32_t floor, double value);
// Forgets the floor points of every panel.
void clear_wall_floor_joints();
