// Undo snapshots of the whole model, written before every edit.
#pragma once

#include <cstdint>

// Number of snapshots the undo ring keeps; 0 turns undo off.
extern int32_t undo_levels;

// Writes one snapshot of the model into the next slot of the undo ring. Does nothing when undo
// is off. Returns 1 when a snapshot was written.
int32_t save_undo_state();

// Gives the last snapshot back when the edit it was taken for changed nothing: the ring's
// next-slot index steps back (wrapping) and one fewer step can be undone.
extern int32_t undo_next_slot;
extern int32_t undo_available;
void give_back_undo_state();
