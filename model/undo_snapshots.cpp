#include "model/undo_snapshots.h"

// The ring and its files come with the undo commands; until then undo stays off.
int32_t undo_levels = 0;

int32_t save_undo_state()
{
    return 0;
}
