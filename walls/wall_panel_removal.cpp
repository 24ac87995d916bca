#include "walls/wall_panel_removal.h"

#include <cstring>

#include "floor/floor_plans.h"
#include "model/view_notices.h"
#include "model/wall_tables.h"

int32_t wall_panel_remove(int32_t n)
{
    const int32_t row = n - 1;
    if (!wallPanel || row < 0 || row >= wall_panel_count)
        return 0;
    std::memmove(&wallPanel[row], &wallPanel[row + 1],
                 sizeof(wall_panel_record) * static_cast<size_t>(wall_panel_count - row - 1));
    --wall_panel_count;
    view_flags_row_removed(view_flags_wall_panels, row, wall_panel_count);
    return 1;
}

bool wall_panel_has_active_floor(int32_t row)
{
    if (!wallPanel || row < 0 || row >= wall_panel_count)
        return false;
    const wall_panel_record& panel = wallPanel[row];
    if (panel.bottom_floor_index < 0 || panel.top_floor_index < 0)
        return false;
    for (int32_t f = panel.bottom_floor_index; f <= panel.top_floor_index && f < floor_count; ++f)
        if (floor_plan_table[f] && !floor_plan_table[f]->inactive)
            return true;
    return false;
}

void wall_panel_free_mesh()
{
    for (int32_t row = 0; wallPanel && row < wall_panel_count; ++row)
        wallPanel[row].mesh_plate_count = 0;
}
