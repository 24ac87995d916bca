// Removing wall panels and asking whether a panel belongs to the floor program's floors.
#pragma once

#include <cstdint>

// Deletes wall panel `n` (from 1), closes the gap and keeps the views' panel flags in step.
// Non-zero when a panel was deleted.
int32_t wall_panel_remove(int32_t n);
// True when the panel at `row` (from 0) spans at least one active floor of the floor program.
bool wall_panel_has_active_floor(int32_t row);
// Frees the panels' meshes; panels keep no mesh between solutions yet, so only the counts drop.
void wall_panel_free_mesh();
