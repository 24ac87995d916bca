#include "view/edge_selection_shift.h"

#include <algorithm>

#include "floor/floor_plans.h"
#include "view/view_helpers.h"
#include "view/view_record.h"

int32_t edge_shift_floor = -1;
int32_t edge_shift_polygon = -1;
int32_t edge_shift_position = 0;
int32_t edge_shift_count = 0;

void shift_edge_flag_block(uint8_t* block, int32_t capacity, int32_t edges, int32_t position, int32_t count)
{
    if (!block || count <= 0 || position < 0 || position >= capacity)
        return;
    const int32_t last = std::min(edges, capacity) - 1;
    for (int32_t k = last; k >= position + count; --k)
        block[k] = block[k - count];
    for (int32_t k = position; k < std::min(position + count, capacity); ++k)
        block[k] = 1;
}

BOOL CALLBACK shift_edge_selection_flags(HWND window, LPARAM which)
{
    view_record* view = model_view_record(window);
    if (!view)
        return TRUE;
    current_view = view;
    const int32_t f = edge_shift_floor, e = edge_shift_polygon;
    if (view->floor_index != f || f < 0 || f >= floor_count || !floor_plan_table[f] || e < 0)
        return TRUE;
    const floor_plan& floor = *floor_plan_table[f];
    if (which == 0 && e < floor_slab_capacity && view->slab_edge_select)
        shift_edge_flag_block(view->slab_edge_select + e * floor_slab_edge_points, floor_slab_edge_points,
                              floor.slabs[e].vertex_count, edge_shift_position, edge_shift_count);
    else if (which != 0 && e < floor_opening_capacity && view->opening_edge_select)
        shift_edge_flag_block(view->opening_edge_select + e * floor_opening_edge_points, floor_opening_edge_points,
                              floor.openings[e].vertex_count, edge_shift_position, edge_shift_count);
    return TRUE;
}
