// Copying a wall panel's lists into another panel record, for the copy tools.
#pragma once

#include <cstdint>

// Copies panel `source`'s lists into panel `target` (rows from 0). The panels keep no lists
// outside their records yet, so the record itself is what is copied. `mode` is kept for the
// callers and not read.
void wall_panel_copy_lists(int32_t target, int32_t source, int32_t mode);
// Maps the source panel's regions and openings onto the new panel's geometry; with no region
// lists kept yet there is nothing to map.
void transfer_wall_panel_regions(int32_t new_row, int32_t source_row);
