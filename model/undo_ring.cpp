#include "model/undo_ring.h"

int32_t undo_slot = 0;
int32_t undo_count = 0;
int32_t redo_count = 0;

// Snapshots are not written yet (undo levels 0), so there is nothing to delete or restore.
void delete_undo_files()
{
    undo_slot = 0;
    undo_count = 0;
    redo_count = 0;
}

void undo_last_edit(int32_t direction)
{
    (void)direction;
}
