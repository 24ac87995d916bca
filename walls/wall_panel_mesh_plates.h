// The plates of each wall panel's own mesh, kept outside the panel record and found by its row.
#pragma once

#include <cstdint>

#include "model/frame_tables.h"

// Plates held in all wall panels' own lists.
extern int32_t wall_panel_plate_count;

// Appends a blank plate to panel `panel`'s list and raises the panel's `mesh_plate_count`;
// returns the new plate, or null for a panel outside the table.
plate_record* append_wall_panel_plate(int32_t panel);
// Plate `index` (0-based) of panel `panel`'s list; null when there is none.
plate_record* wall_panel_plate(int32_t panel, int32_t index);
// Empties every panel's list.
void clear_wall_panel_plates();
