#include "model/load_adders.h"

#include "core/error_state.h"
#include "core/product_variant.h"
#include "model/fnd_load_tool.h"
#include "model/fnd_tables.h"
#include "model/load_lists.h"
#include "model/load_adders_floor.h"
#include "model/load_adders_frame.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_foundation = 3;

int32_t add_fnd_point_load(int32_t point)
{
    if (fnd_point_load_count >= fnd_point_load_capacity) {
        error_id = error_point_load_limit;
        return 0;
    }
    fnd_point_load* load = &fnd_point_loads[fnd_point_load_count];
    init_fnd_point_load(load);
    load->point = point;
    load->category = cur_point_load_category;
    load->magnitude = fnd_load_tool.point_magnitude;
    load->direction = fnd_load_tool.direction;
    ++fnd_point_load_count;
    return 1;
}

int32_t add_fnd_line_load(int32_t start_point, int32_t end_point)
{
    if (fnd_line_load_count >= fnd_line_load_capacity) {
        error_id = error_line_load_limit;
        return 0;
    }
    fnd_line_load* load = &fnd_line_loads[fnd_line_load_count];
    init_fnd_line_load(load);
    load->start_point = start_point;
    load->end_point = end_point;
    load->category = cur_line_load_category;
    load->start_magnitude = fnd_load_tool.line_start_magnitude;
    load->end_magnitude = fnd_load_tool.line_end_magnitude;
    ++fnd_line_load_count;
    return 1;
}

}  // namespace

int32_t add_point_load(int32_t point)
{
    if (product_variant == variant_foundation)
        return add_fnd_point_load(point);
    if (product_variant == variant_floor)
        return add_floor_point_load(point);
    return 0;
}

int32_t add_line_load(int32_t start_point, int32_t end_point)
{
    if (product_variant == variant_foundation)
        return add_fnd_line_load(start_point, end_point);
    if (product_variant == variant_floor)
        return add_floor_line_load(start_point, end_point);
    return 0;
}

int32_t add_area_load_at(const int32_t* corners, const area_load_tool_settings& tool)
{
    if (product_variant == variant_floor)
        return add_floor_area_load(corners);
    if (product_variant == variant_foundation)
        return 0;
    return add_frame_area_load(corners, tool);
}
