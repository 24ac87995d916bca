#include "model/fnd_tables.h"

#include <cstring>

#include "settings/global_params.h"
#include "units/unit_factors.h"

int32_t fnd_beam_count = 0;
int32_t fnd_pedestal_count = 0;
int32_t fnd_point_count = 0;
int32_t fnd_slab_count = 0;
int32_t fnd_soil_region_count = 0;
int32_t fnd_strip_count = 0;
int32_t fnd_point_load_count = 0;
int32_t fnd_line_load_count = 0;
int32_t fnd_area_load_count = 0;
int32_t fnd_point_support_count = 0;

fnd_point fnd_points[fnd_point_capacity];
fnd_beam fnd_beams[fnd_beam_capacity];
fnd_slab fnd_slabs[fnd_slab_capacity];
fnd_soil_region fnd_soil_regions[fnd_soil_region_capacity];
fnd_strip fnd_strips[fnd_strip_capacity];
fnd_area_load fnd_area_loads[fnd_area_load_capacity];
fnd_point_load fnd_point_loads[fnd_point_load_capacity];
fnd_line_load fnd_line_loads[fnd_line_load_capacity];
fnd_point_support fnd_point_supports[fnd_point_support_capacity];
fnd_pedestal fnd_pedestals[fnd_pedestal_capacity];

namespace {

// Base-unit defaults: kip per cubic foot and kip per square foot.
constexpr double cubic_inches_per_cubic_foot = 1728.0;
constexpr double square_inches_per_square_foot = 144.0;

}  // namespace

int32_t new_load_direction()
{
    return 87 + global_params.vertical_axis;
}

void init_fnd_point(fnd_point* row)
{
    if (!row)
        return;
    *row = fnd_point{};
    row->selection_mask = new_item_selection_mask;
    row->angle = fnd_angle_not_set;
    row->link = -1;
}

void init_fnd_member(fnd_beam* row)
{
    if (!row)
        return;
    *row = fnd_beam{};
    row->member_flags = 19;
    row->start_point = 1;
    row->end_point = 1;
    row->material_type = material_concrete;
    row->selection_mask = new_item_selection_mask;
    row->result_value = -1.0;
    set_padded_text(row->shape, "None", label_size - 1);
    set_padded_text(row->flexural_layout, "Optimize", label_size - 1);
    set_padded_text(row->shear_layout, "Optimize", label_size - 1);
}

void init_fnd_pedestal(fnd_pedestal* row)
{
    if (!row)
        return;
    *row = fnd_pedestal{};
    row->point = 1;
    row->material_type = material_concrete;
    row->ped_attr_b = 250;
    set_padded_text(row->shape, "CRECT12X12", label_size - 1);
    row->height = 12.0;
}

void init_fnd_slab_item(fnd_slab* row)
{
    if (!row)
        return;
    *row = fnd_slab{};
    row->thickness = 12.0 / section_dimension_factor;
    row->slab_attr = 3;
    row->selection_mask = new_item_selection_mask;
}

void init_soil_region(fnd_soil_region* row)
{
    if (!row)
        return;
    *row = fnd_soil_region{};
    row->subgrade_modulus = 100.0 / cubic_inches_per_cubic_foot / density_unit_factor;
    row->allowable_bearing = 3.0 / square_inches_per_square_foot / area_load_unit_factor;
    row->region_attr = 1;
    row->selection_mask = new_item_selection_mask;
}

fnd_strip* init_design_strip(fnd_strip* row)
{
    if (!row)
        return row;
    *row = fnd_strip{};
    row->cut_count = 50;
    row->strip_flag = 1;
    row->selection_mask = new_item_selection_mask;
    static const int32_t work_defaults[7] = {-1, 0, 0, 0, -1, 0, 0};
    std::memcpy(row->work, work_defaults, sizeof row->work);
    for (fnd_strip_result_group& group : row->result_groups)
        group.index = -1;
    return row;
}

void init_fnd_point_load(fnd_point_load* row)
{
    if (!row)
        return;
    *row = fnd_point_load{};
    row->point = 1;
    row->direction = new_load_direction();
}

void init_fnd_line_load(fnd_line_load* row)
{
    if (!row)
        return;
    *row = fnd_line_load{};
    row->start_point = 1;
    row->end_point = 1;
    row->direction = new_load_direction();
}

void init_fnd_area_load(fnd_area_load* row)
{
    if (!row)
        return;
    *row = fnd_area_load{};
    row->direction = new_load_direction();
}

fnd_point_support* init_point_support(fnd_point_support* row)
{
    if (!row)
        return row;
    *row = fnd_point_support{};
    row->point = 1;
    row->support_type = 4;
    row->definition = -1;
    return row;
}

void init_design_cut(design_cut* row)
{
    if (!row)
        return;
    *row = design_cut{};
    row->top.bar_count = -1;
    row->top.bar_size = -1;
    row->bottom.bar_count = -1;
    row->bottom.bar_size = -1;
    row->cut_flag = 1;
    row->selection_mask = new_item_selection_mask;
}

namespace {

// Fills every row of a table from one initialised template: the same values as the row
// initialiser, without redoing its unit arithmetic 100,000 times.
template <typename Row, int N, typename Init>
void fill_table(Row (&table)[N], Init init)
{
    Row model;
    init(&model);
    for (Row& row : table)
        row = model;
}

}  // namespace

void init_fnd_layout_block()
{
    fnd_beam_count = 0;
    fnd_pedestal_count = 0;
    fnd_point_count = 0;
    fnd_slab_count = 0;
    fnd_soil_region_count = 0;
    fnd_strip_count = 0;
    fnd_point_load_count = 0;
    fnd_line_load_count = 0;
    fnd_area_load_count = 0;
    fnd_point_support_count = 0;

    fill_table(fnd_points, init_fnd_point);
    fill_table(fnd_beams, init_fnd_member);
    fill_table(fnd_slabs, init_fnd_slab_item);
    fill_table(fnd_soil_regions, init_soil_region);
    fill_table(fnd_strips, init_design_strip);
    fill_table(fnd_area_loads, init_fnd_area_load);
    fill_table(fnd_point_loads, init_fnd_point_load);
    fill_table(fnd_line_loads, init_fnd_line_load);
    fill_table(fnd_point_supports, init_point_support);
    fill_table(fnd_pedestals, init_fnd_pedestal);
}
