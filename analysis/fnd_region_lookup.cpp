#include "analysis/fnd_region_lookup.h"

#include "analysis/fnd_plan_outlines.h"

int32_t find_soil_region_at(int32_t selector, double z, double x, int32_t flag)
{
    return find_plan_item_at(selector == 1 ? plan_item_slab : plan_item_soil_region, z, x, flag);
}

int32_t check_model_polygons(int32_t, int32_t) { return 0; }
