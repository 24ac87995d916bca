#include "model/floor_tables.h"

#include <cstring>

#include "floor/category_flags.h"
#include "units/unit_factors.h"

int32_t floor_default_area_load = 0;
int32_t floor_default_deck = 0;
double floor_default_deck_angle = 0.0;

kz_load_combination_record* kz_LC_data = nullptr;
int32_t kz_LC_count = 0;

namespace {

double dimension(double inches)
{
    return inches / section_dimension_factor;
}

double length(double inches)
{
    return inches / length_unit_factor;
}

void set_text(char* field, const char* text)
{
    std::strcpy(field, text);
}

template <class Item, size_t N>
void init_rows(Item (&rows)[N], void (*init)(Item*))
{
    for (Item& row : rows)
        init(&row);
}

void init_point_link(floor_point_link* link)
{
    link->value = 0;
    link->link = -1;
}

void init_deck_area(floor_deck_area* area)
{
    zero_memory(area, sizeof *area);
    area->parent_link = -1;
    area->exchange_id = -1;
}

void init_area_load_area(floor_area_load_area* area)
{
    zero_memory(area, sizeof *area);
    area->parent_link = -1;
    area->exchange_id = -1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Items of a floor

void init_floor_point(floor_point* point)
{
    if (!point)
        return;
    zero_memory(point, sizeof *point);
    point->parent_link = -1;
    point->selection_mask = new_item_selection_mask;
    point->exchange_id = -1;
}

void init_floor_beam(floor_beam* beam)
{
    if (!beam)
        return;
    zero_memory(beam, sizeof *beam);
    beam->parent_link = -1;
    beam->member_flags = item_created_bit | item_active_bit | member_included_bit;
    beam->code = 3120;
    beam->selection_mask = new_item_selection_mask;
    for (int32_t& value : beam->switches)
        value = 1;
    for (int32_t& index : beam->indexes)
        index = -1;
    for (int slot = 0; slot < 6; ++slot)
        beam->design_values[slot] = -1.0;
    beam->design_values[6] = -2.0;
    for (double& factor : beam->factors)
        factor = 1.0;
    set_text(beam->section, "None");
    set_text(beam->material_name, "None");
    set_text(beam->flexural_layout, "Optimize");
    set_text(beam->shear_layout, "Optimize");
    beam->dimension = dimension(4.5);
    beam->counts[0] = 10;
    beam->counts[1] = 10;
    beam->deck_indexes[0] = -1;
    beam->deck_indexes[1] = -1;
    set_padded_text(beam->source_tag, generated_source_tag, source_tag_size - 1);
    beam->end_switches[0] = 1;
    beam->end_switches[1] = 1;
}

void init_floor_column(floor_column* column)
{
    if (!column)
        return;
    zero_memory(column, sizeof *column);
    column->parent_link = -1;
    column->heights[0] = 18.0;
    column->heights[1] = 18.0;
    for (double& value : column->unset_values)
        value = -2.0;
    for (double& value : column->design_values)
        value = -1.0;
    column->member_flags = item_created_bit | item_active_bit | member_included_bit;
    column->selection_mask = new_item_selection_mask;
    set_text(column->section, "None");
    set_text(column->material_name, "None");
    set_text(column->flexural_layout, "Optimize");
    set_text(column->shear_layout, "Optimize");
    for (double& factor : column->factors)
        factor = 1.0;
    column->height_value = 36.0;
    set_padded_text(column->source_tag, generated_source_tag, source_tag_size - 1);
    set_text(column->stack_label, "<No_Label>");
    column->counts[0] = 10;
    column->counts[1] = 10;
}

void init_slab_edge(floor_slab_edge* slab)
{
    if (!slab)
        return;
    zero_memory(slab, sizeof *slab);
    slab->parent_link = -1;
    for (int32_t edge = 0; edge < floor_slab_edge_points; ++edge) {
        slab->selection_mask[edge] = new_item_selection_mask;
        slab->thickness[edge] = dimension(12.0);
    }
    for (double& offset : slab->diaphragm_offsets)
        offset = -5.0;
    slab->exchange_id = -1;
}

void init_edge_point_set(floor_edge_point_set* opening)
{
    if (!opening)
        return;
    zero_memory(opening, sizeof *opening);
    opening->parent_link = -1;
    for (int32_t edge = 0; edge < floor_opening_edge_points; ++edge) {
        opening->selection_mask[edge] = new_item_selection_mask;
        opening->thickness[edge] = dimension(12.0);
    }
    opening->exchange_id = -1;
}

void init_floor_area_load(floor_area_load* load)
{
    if (!load)
        return;
    zero_memory(load, sizeof *load);
    load->link = -1;
    for (int32_t& corner : load->corners)
        corner = 1;
    load->load_kind = 5;
    load->exchange_id = -1;
}

void init_floor_point_load(floor_point_load* load)
{
    if (!load)
        return;
    zero_memory(load, sizeof *load);
    load->link = -1;
    load->point = 1;
    load->exchange_id = -1;
    for (int32_t slot = 0; slot < load_category_slots; ++slot)
        load->category_flags[slot] = default_category_flag(slot);
}

void init_floor_line_load(floor_line_load* load)
{
    if (!load)
        return;
    zero_memory(load, sizeof *load);
    load->link = -1;
    load->start_point = 1;
    load->end_point = 1;
    load->exchange_id = -1;
    for (int32_t slot = 0; slot < load_category_slots; ++slot)
        load->category_flags[slot] = default_category_flag(slot);
}

void init_floor_polygon_head(floor_polygon_head* head)
{
    if (!head)
        return;
    head->first[0] = 0;
    head->first[1] = -1;
    head->second[0] = 0;
    head->second[1] = -1;
}

void init_floor_polygon_node(floor_polygon_node* node)
{
    if (!node)
        return;
    static const int32_t defaults[5] = {0, -1, 0, -1, 0};
    std::memcpy(node->values, defaults, sizeof defaults);
}

void init_old_floor_beam(old_floor_beam* beam)
{
    if (!beam)
        return;
    zero_memory(beam, sizeof *beam);
    beam->member_flags = item_created_bit | item_active_bit | member_included_bit;
    for (int32_t& index : beam->indexes)
        index = -1;
    beam->switches[0] = 1;
    beam->switches[1] = 1;
    beam->dimension = dimension(12.0);
    beam->selection_mask = new_item_selection_mask;
    for (double& factor : beam->factors)
        factor = 1.0;
    beam->count = 32;
}

// ---------------------------------------------------------------------------------------------
// The floor record

void init_floor_layout(floor_plan* floor)
{
    if (!floor)
        return;
    zero_memory(floor, sizeof *floor);
    floor->linked_floor = -1;
    floor->level = -1;
    floor->default_area_load = floor_default_area_load;
    floor->default_deck = floor_default_deck;
    floor->deck_angle = floor_default_deck_angle;
    for (char* name : floor->selection_names)
        set_padded_text(name, "", floor_selection_name_size - 1);
    init_rows(floor->points, init_floor_point);
    init_rows(floor->beams, init_floor_beam);
    init_rows(floor->columns, init_floor_column);
    init_rows(floor->slabs, init_slab_edge);
    init_rows(floor->openings, init_edge_point_set);
    init_rows(floor->deck_areas, init_deck_area);
    init_rows(floor->point_deck_links, init_point_link);
    init_rows(floor->area_load_areas, init_area_load_area);
    init_rows(floor->point_area_load_links, init_point_link);
    init_rows(floor->area_loads, init_floor_area_load);
    init_rows(floor->point_loads, init_floor_point_load);
    init_rows(floor->line_loads, init_floor_line_load);
    floor->splice_type = 1;
    floor->exchange_id = -1;
}

// ---------------------------------------------------------------------------------------------
// Materials, decks, combinations and label lengths

void init_kz_hr_steel_material(hr_steel_material* material)
{
    if (!material)
        return;
    zero_memory(material, sizeof *material);
    material->elastic_modulus = 29000.0 / modulus_unit_factor;
    material->shear_modulus = 11154.0 / modulus_unit_factor;
    material->poisson = 0.3;
    material->thermal_coeff = 0.65;
    material->weight_density = 0.49 / 1728.0 / density_unit_factor;
    material->fy = 36.0 / strength_unit_factor;
    material->trailing_index = -1;
}

void init_kz_masonry_material(masonry_material* material)
{
    init_masonry_material(material);
}

void init_kz_concrete_material(concrete_material* material)
{
    init_concrete_material(material);
}

void init_kz_aluminum_material(aluminum_material* material)
{
    init_aluminum_material(material);
}

void init_deck(deck_record* deck)
{
    if (!deck)
        return;
    zero_memory(deck, sizeof *deck);
    deck->rib_height = dimension(3.0);
    deck->strength = 4.0 / strength_unit_factor;
    deck->density = 0.15 / 1728.0 / density_unit_factor;
    deck->modulus = 5000.0 / modulus_unit_factor;
    deck->span = length(120.0);
    for (int32_t& index : deck->indexes)
        index = -1;
    deck->rib_dimensions[0] = dimension(3.0);
    deck->rib_dimensions[1] = dimension(7.25);
    deck->rib_dimensions[2] = dimension(4.25);
    deck->lengths[0] = length(12.0);
    deck->lengths[1] = length(10.0);
    deck->dimensions[0] = dimension(1.5);
    deck->dimensions[1] = dimension(2.0);
    deck->dimensions[2] = dimension(0.75);
    deck->stress = 60.0 / strength_unit_factor;
    deck->ints[2] = -1;
    deck->ints[6] = -1;
}

void init_kz_load_combination(kz_load_combination_record* combination)
{
    if (!combination)
        return;
    zero_memory(combination, sizeof *combination);
    for (int32_t& value : combination->switches)
        value = 1;
    combination->factors[0] = 1.0;
    combination->factors[1] = 1.0;
    combination->index = -1;
}

void init_kz_label_lengths(kz_label_lengths_record* lengths)
{
    if (!lengths)
        return;
    static const int32_t defaults[kz_label_length_slots] = {
        32, 32, 32, 60, 32, 60, 80, 32, 200, 32, 32, 32, 32, 32, 32, 32, 32, 200, 32, 32, 36, 32, 10};
    std::memcpy(lengths->lengths, defaults, sizeof defaults);
}

// ---------------------------------------------------------------------------------------------
// Start-up and reset

void allocate_floor_tables()
{
    allocate_table_rows(kz_LC_data, combination_rows_allocated, "kz_LC_data");
}

void reset_floor_tables()
{
    kz_LC_count = 0;
}
