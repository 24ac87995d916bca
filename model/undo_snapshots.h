// Undo snapshots of the whole model, written before every edit.
#pragma once

#include <cstdint>

// Number of snapshots the undo ring keeps; 0 turns undo off.
extern int32_t undo_levels;

// Writes one snapshot of the model into the next slot of the undo ring. Does nothing when undo
// is off. Returns 1 when a snapshot was written.
int32_t save_undo_state();
