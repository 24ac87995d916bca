#include "model/undo_snapshots.h"

// The ring and its files come with the undo commands; until then undo stays off.
int32_t undo_levels = 0;

int32_t save_undo_state()
{
    return 0;
}

int32_t undo_next_slot = 0;
int32_t undo_available = 0;

void give_back_undo_state()
{
    if (undo_levels <= 0)
        return;
    undo_next_slot = undo_next_slot == 0 ? undo_levels - 1 : undo_next_slot - 1;
    if (undo_available > 0)
        --undo_available;
}
