#include "floor/polygon_corners.h"

#include "floor/floor_plans.h"

namespace {

template <class Polygon>
bool remove_corner(Polygon& polygon, int32_t corner)
{
    if (corner < 0 || corner >= polygon.vertex_count)
        return false;
    for (int32_t i = corner; i + 1 < polygon.vertex_count; ++i) {
        polygon.first_point[i] = polygon.first_point[i + 1];
        polygon.second_point[i] = polygon.second_point[i + 1];
        polygon.selection_mask[i] = polygon.selection_mask[i + 1];
        polygon.thickness[i] = polygon.thickness[i + 1];
    }
    --polygon.vertex_count;
    return true;
}

// Copies of the polygon on the floors copied from `floor`, and on their copies in turn.
template <class Polygon, class Count>
void remove_on_copies(int32_t floor, int32_t row, int32_t corner, Polygon* (*polygons)(floor_plan&),
                      Count count, int32_t depth)
{
    if (depth > floor_count)
        return;  // a copy cycle in a damaged model
    for (int32_t f = 0; f < floor_count; ++f) {
        floor_plan* plan = floor_plan_table[f];
        if (f == floor || !plan || plan->linked_floor != floor)
            continue;
        Polygon* list = polygons(*plan);
        for (int32_t r = 0; r < count(*plan); ++r)
            if (list[r].parent_link == row && remove_corner(list[r], corner))
                remove_on_copies(f, r, corner, polygons, count, depth + 1);
    }
}

floor_slab_edge* slabs_of(floor_plan& plan) { return plan.slabs; }
floor_edge_point_set* openings_of(floor_plan& plan) { return plan.openings; }
int32_t slab_rows(const floor_plan& plan) { return plan.slab_count; }
int32_t opening_rows(const floor_plan& plan) { return plan.opening_count; }

}  // namespace

int32_t remove_polygon_corner(int32_t floor, int32_t row, int32_t corner, int32_t kind)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return 0;
    floor_plan& plan = *floor_plan_table[floor];
    if (kind == polygon_kind_slab) {
        if (row < 0 || row >= plan.slab_count || !remove_corner(plan.slabs[row], corner))
            return 0;
        remove_on_copies(floor, row, corner, slabs_of, slab_rows, 0);
        return 1;
    }
    if (kind == polygon_kind_opening) {
        if (row < 0 || row >= plan.opening_count || plan.openings[row].parent_link != -1)
            return 0;
        if (!remove_corner(plan.openings[row], corner))
            return 0;
        remove_on_copies(floor, row, corner, openings_of, opening_rows, 0);
        return 1;
    }
    return 0;
}
