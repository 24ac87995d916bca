// Undo snapshots of the whole model, written before every edit into a ring of slot files in the
// process's private temporary folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/product_variant.h"

// Number of slots in the ring; 0 or less turns snapshots off.
extern int32_t undo_levels;

// The foundation results' state: with results available, 0 means they are current (edits take
// no snapshot); 0 or more lets an undo go on without asking to clear them.
extern int32_t fnd_results_state;

// Writes one snapshot of the model into the next slot of the ring. Skipped (0) while results are
// current, with undo off, or when the slot file cannot be written; the ring is then unchanged.
// Returns 1 when a snapshot was written.
int32_t save_undo_state();

// Gives the last snapshot back when the edit it was taken for changed nothing: the ring steps
// back one slot and one fewer step can be undone.
void give_back_undo_state();

// Writes the model into the open file and closes it; false when a write failed.
bool write_undo_snapshot(FILE* file);
// Reads a snapshot from the open file into the model and closes it. A snapshot that is short,
// too long, or has a count beyond its table's capacity is refused (false) with the model as it
// was. The values come back in the unit selection current before the read. `before_change` runs
// once the snapshot has checked out, just before the model changes.
bool read_undo_snapshot(FILE* file, void (*before_change)() = nullptr);

// The slot file of a ring slot: "_ud<slot>.tmp" ("_u2" in the 2D program, variant 1) in the
// temporary folder.
std::string undo_slot_path(int32_t slot, int32_t variant = product_variant);
