#include "walls/wall_panel_list_copy.h"

#include "model/wall_tables.h"

void wall_panel_copy_lists(int32_t target, int32_t source, int32_t)
{
    if (!wallPanel || target < 0 || source < 0 || target >= wall_panel_count ||
        source >= wall_panel_count || target == source)
        return;
    wallPanel[target] = wallPanel[source];
}

void transfer_wall_panel_regions(int32_t, int32_t) {}
