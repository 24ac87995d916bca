#include "view/floor_story_height.h"

#include "floor/floor_plans.h"
#include "units/unit_factors.h"

namespace {

constexpr double inactive_story_inches = 48.0;

}  // namespace

double floor_elevation_info(int32_t floor)
{
    if (floor < 0 || floor >= floor_count || floor >= floor_table_capacity || !floor_plan_table[floor])
        return 0.0;
    const floor_plan& plan = *floor_plan_table[floor];
    if (plan.inactive)
        return length_unit_factor > 0.0 ? inactive_story_inches / length_unit_factor : inactive_story_inches;
    const floor_plan* below = nullptr;
    for (int32_t f = 0; f < floor_count && f < floor_table_capacity; ++f) {
        const floor_plan* other = floor_plan_table[f];
        if (f == floor || !other || other->inactive || other->point_count <= 0 || other->elevation >= plan.elevation)
            continue;
        if (!below || other->elevation > below->elevation)
            below = other;
    }
    const double height = below ? plan.elevation - below->elevation : plan.elevation;
    return height > 0.0 ? height : 0.0;
}
