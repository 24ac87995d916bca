// The undo ring: its position and the steps available for undo and redo.
#pragma once

#include <cstdint>

extern int32_t undo_slot;   // ring index of the next snapshot
extern int32_t undo_count;  // snapshots available for undo
extern int32_t redo_count;  // steps available for redo

// Deletes every undo snapshot file of the current model; files that do not exist are no error.
void delete_undo_files();
// Direction 0 undoes, 1 redoes the last edit; nothing happens when no step is available.
void undo_last_edit(int32_t direction);
