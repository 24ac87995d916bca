#include "floor/stored_region_shear.h"

#include "design/conc_design_records.h"

void stored_region_shear(const cur_3D_term* node, int32_t station, double* shear)
{
    *shear = 0.0;
    if (!node)
        return;
    static const int32_t ends[4][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}};
    bool found = false;
    for (int32_t r = 0; r < 4; ++r) {
        const int32_t lo = node->region_bounds[ends[r][0]];
        const int32_t hi = node->region_bounds[ends[r][1]];
        if (lo < 0 || hi < 0 || station < lo || station > hi)
            continue;
        if (!found || node->region_shears[r] > *shear)
            *shear = node->region_shears[r];
        found = true;
    }
}
