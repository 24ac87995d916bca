// The undo ring: its position and the steps available for undo and redo.
#pragma once

#include <cstdint>

extern int32_t undo_slot;   // ring index of the next snapshot
extern int32_t undo_count;  // snapshots available for undo
extern int32_t redo_count;  // steps available for redo

// Deletes the snapshot files of every slot and empties the ring; missing files are no error.
void delete_undo_files();
// Direction 0 undoes, 1 redoes the last edit: the ring steps back (forward) one slot and that
// snapshot is read back. An undo needs two snapshots, a redo one step. A slot that cannot be read
// shows "No More UNDO Information!" and leaves the model and the counts as they were.
void undo_last_edit(int32_t direction);
// The Undo command: when nothing is left to redo, the state now is saved first (the ring then
// steps back onto it) so that Redo can return to it; then the last edit is undone.
void undo_from_current_state();

// What an undo or redo step asks of the model views, installed by the windows: remember each
// view's unselected items before a snapshot changes the model, give them back after. A null
// function is skipped.
struct undo_view_hooks {
    void (*save_unselections)();
    void (*restore_unselections)();
};
void set_undo_view_hooks(const undo_view_hooks& hooks);
