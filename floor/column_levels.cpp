#include "floor/column_levels.h"

#include <cmath>

#include "floor/column_stacks.h"
#include "floor/floor_plans.h"

namespace {

// Columns closer than this in plan stand on the same line.
constexpr double plan_tolerance = 0.01;

const floor_column* column_at(int32_t floor, int32_t column)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return nullptr;
    const floor_plan& plan = *floor_plan_table[floor];
    if (column < 0 || column >= plan.column_count)
        return nullptr;
    const floor_column& c = plan.columns[column];
    if (!column_plan_point(plan, c))
        return nullptr;
    return &c;
}

const floor_point& column_point(int32_t floor, const floor_column& column)
{
    return *column_plan_point(*floor_plan_table[floor], column);
}

double column_level(int32_t floor, const floor_column& column)
{
    return floor_plan_table[floor]->elevation + column_point(floor, column).elevation;
}

int32_t next_lower_floor(int32_t floor)
{
    double elevation = floor_plan_table[floor]->elevation;
    int32_t best = -1;
    for (int32_t f = 0; f < floor_count; ++f) {
        const floor_plan* plan = floor_plan_table[f];
        if (f == floor || !plan || plan->inactive || plan->elevation >= elevation)
            continue;
        if (best < 0 || plan->elevation > floor_plan_table[best]->elevation)
            best = f;
    }
    return best;
}

}  // namespace

int32_t column_under(int32_t floor, int32_t column, int32_t* lower_floor, int32_t* lower_column)
{
    const floor_column* c = column_at(floor, column);
    if (!c || floor_plan_table[floor]->inactive)
        return 0;
    int32_t below = next_lower_floor(floor);
    if (below < 0)
        return 0;
    const floor_point& p = column_point(floor, *c);
    const floor_plan& plan = *floor_plan_table[below];
    for (int32_t i = 0; i < plan.column_count; ++i) {
        const floor_column* other = column_at(below, i);
        if (!other)
            continue;
        const floor_point& q = column_point(below, *other);
        if (std::fabs(q.x - p.x) <= plan_tolerance && std::fabs(q.z - p.z) <= plan_tolerance) {
            if (lower_floor)
                *lower_floor = below;
            if (lower_column)
                *lower_column = i;
            return 1;
        }
    }
    return 0;
}

int32_t column_below(int32_t floor, int32_t column)
{
    return column_under(floor, column, nullptr, nullptr);
}

double column_bottom_elevation(int32_t floor, int32_t column)
{
    const floor_column* c = column_at(floor, column);
    if (!c)
        return 0.0;
    int32_t base_floor = floor;
    int32_t base_column = column;
    // Each step goes to a strictly lower floor, so the walk ends.
    while (column_under(base_floor, base_column, &base_floor, &base_column)) {
    }
    double level = column_level(floor, *c);
    if (base_floor != floor)
        level -= column_level(base_floor, *column_at(base_floor, base_column));
    return level;
}

double column_height_on_floor(int32_t floor, int32_t column)
{
    const floor_column* c = column_at(floor, column);
    if (!c)
        return 0.0;
    for (const column_stack& stack : column_stacks) {
        for (size_t s = 0; s < stack.segments.size(); ++s) {
            const column_segment& seg = stack.segments[s];
            if (seg.floor != floor || seg.column != column)
                continue;
            if (s == 0)
                return 0.0;
            const column_segment& under = stack.segments[s - 1];
            const floor_column* u = column_at(under.floor, under.column);
            return u ? column_level(floor, *c) - column_level(under.floor, *u) : 0.0;
        }
    }
    return 0.0;
}
