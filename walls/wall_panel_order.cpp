#include "walls/wall_panel_order.h"

#include "model/wall_tables.h"

int32_t nth_wall_panel_on_floor(int32_t n)
{
    if (!wallPanel || n < 0)
        return -1;
    for (int32_t row = 0; row < wall_panel_count; ++row)
        if (wallPanel[row].activity_flags != 0 && n-- == 0)
            return row;
    return -1;
}
