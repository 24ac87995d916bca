#include "walls/wall_panel_corners.h"

#include "model/wall_tables.h"

void wall_panel_corner_joints(int32_t panel, int32_t* i, int32_t* j, int32_t* k)
{
    *i = *j = *k = 0;
    if (!wallPanel || panel < 0 || panel >= wall_panel_count)
        return;
    *i = wallPanel[panel].corner_joints[0];
    *j = wallPanel[panel].corner_joints[1];
    *k = wallPanel[panel].corner_joints[3];
}
