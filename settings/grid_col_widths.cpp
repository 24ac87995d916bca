#include "settings/grid_col_widths.h"

grid_width_entry grid_col_widths[grid_width_entry_count];

const grid_width_entry* find_grid_col_widths(int32_t table_id)
{
    for (const grid_width_entry& entry : grid_col_widths)
        if (entry.table_id == table_id && table_id != 0)
            return &entry;
    return nullptr;
}
