#include "model/wall_tables.h"

#include <cstring>
#include <new>

#include "core/alloc_failure.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/lumber_sizes.h"
#include "units/unit_factors.h"
#include "walls/diaphragm_schedule_rows.h"
#include "walls/wall_panel_editor.h"

wall_design_rule_record redesign_data_wall[wall_rule_capacity];
int32_t wall_rule_count = 0;
wall_design_rule_record default_rules_wall[default_wall_rule_count];

wall_panel_record* wallPanel = nullptr;
int32_t wall_panel_count = 0;

wall_region default_wall_region_values;
wall_lintel default_wall_lintel_values;

namespace {

// Section dimensions are given in inches.
double dimension(double inches)
{
    return inches / section_dimension_factor;
}

void set_text(char* field, const char* text)
{
    set_padded_text(field, text, label_size - 1);
}

void init_masonry_choices(wall_design_rule_record& rule)
{
    rule.block_width = 2;
    rule.masonry_length_1 = dimension(16.0);
    rule.masonry_length_2 = dimension(8.0);
    rule.reinforced = 1;
    rule.oop_max_spacing = 8;
    rule.oop_bar = 2;
    rule.oop_transfer = 1;
    rule.ip_vert_bar = 2;
    rule.ip_horz_bar = 2;
    rule.ip_min_zone_width = 8.0;
    rule.ip_max_zone_width = 40.0;
    rule.ip_transfer = 1;
    rule.lintel_depth = 16.0;
    rule.lintel_bearing = 8.0;
    rule.lintel_bar = 2;
    rule.lintel_min_bars = 3;
    rule.lintel_max_bars = 4;
    rule.lintel_bottom_distance = 3.5;
}

void init_wood_choices(wall_design_rule_record& rule)
{
    rule.wood_schedule_state = 1;
    set_text(rule.top_plate, "2-2X6");
    set_text(rule.sill_plate, "2X6");
    set_text(rule.studs, "2X6");
    rule.min_stud_spacing = dimension(16.0);
    rule.max_stud_spacing = dimension(16.0);
    rule.min_panel_thickness = dimension(0.375);
    rule.max_panel_thickness = dimension(0.46875);
    rule.double_sided = 1;
    set_text(rule.hd_chord, "2-2X6");
    rule.hd_chord_material = -1;
    double thickness = 0.0;
    double width = 0.0;
    dressed_lumber_size(6, 8, &thickness, &width);
    rule.stud_value_1 = dimension(thickness);
    rule.stud_value_2 = dimension(width);
    set_text(rule.header_size, "6x8");
    rule.header_material = -1;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Wall design rules

void init_wall_rule_block(wall_design_rule_record* rule)
{
    if (!rule)
        return;
    rule->conc_vert_bar = 3;
    rule->conc_max_vert_spacing = dimension(18.0);
    rule->conc_min_vert_spacing = dimension(4.0);
    rule->conc_vert_increment = dimension(2.0);
    rule->conc_horz_bar = 1;
    rule->conc_max_horz_spacing = dimension(18.0);
    rule->conc_min_horz_spacing = dimension(4.0);
    rule->conc_horz_increment = dimension(2.0);
    rule->conc_outer_bars = 0;
    rule->conc_centered = 0;
    rule->conc_int_cover = dimension(1.0);
    rule->conc_ext_cover = dimension(1.0);
    rule->conc_edge_cover = dimension(2.0);
    rule->conc_group_wall = 0;
    rule->conc_transfer_out = 0;
    rule->conc_transfer_in = 0;
}

void init_wall_design_rules(wall_design_rule_record* rule)
{
    if (!rule)
        return;
    zero_memory(rule, sizeof *rule);
    rule->uc_max_bending = 1.0;
    rule->uc_max_shear = 1.0;
    init_masonry_choices(*rule);
    init_wood_choices(*rule);
    default_wood_schedule_of_rule(rule);
    init_wall_rule_block(rule);
}

void init_new_wall_design_rule(wall_design_rule_record* rule, int32_t row)
{
    (void)row;
    if (!rule)
        return;
    const wall_design_rule_record& source = default_rules_wall[0];
    if (rule != &source)
        std::memcpy(rule, &source, sizeof *rule);
    for (char* text : {rule->label, rule->top_plate, rule->sill_plate, rule->studs, rule->hd_chord,
                       rule->header_size})
        pad_text(text, label_size - 1);
    // The new row gets a schedule of its own, a fresh copy of the default.
    wood_schedule copy = wood_schedules.default_schedule;
    copy.flag = 0;
    append_schedule_copy(wood_schedules, copy, "Wood Schedule");
    default_wood_schedule_of_rule(rule);
    init_wall_rule_block(rule);
}

// ---------------------------------------------------------------------------------------------
// Wood schedules

void init_wood_schedule(wood_schedule* schedule)
{
    if (!schedule)
        return;
    set_text(schedule->name, "Default");
    set_text(schedule->second_name, "Default");
    schedule->row_count = 1;
    schedule->flag = 0;
    try {
        schedule->rows.assign(1, wood_schedule_row{});
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("woodMark allocation.");
    }
    init_wood_schedule_row(&schedule->rows[0]);
}

void init_wood_diaphragm_schedule(wood_diaphragm_schedule* schedule)
{
    if (!schedule)
        return;
    set_text(schedule->name, "Default");
    set_text(schedule->second_name, "Default");
    schedule->row_count = 1;
    schedule->flag = 0;
    try {
        schedule->rows.assign(1, wood_diaphragm_schedule_row{});
    } catch (const std::bad_alloc&) {
        alloc_failure_exit("woodDiaphragm allocation.");
    }
    init_diaphragm_schedule_row(&schedule->rows[0]);
}

void init_typical_wood_schedule(typical_wood_schedule_record* record)
{
    if (!record)
        return;
    zero_memory(record, sizeof *record);
    set_text(record->label, "Typical");
    init_member_design_rules(&record->member_rule);
    init_wall_design_rules(&record->wall_rule);
    record->steel_yields[0] = 60.0 / strength_unit_factor;
    record->steel_yields[1] = 60.0 / strength_unit_factor;
    const wood_schedule& schedule = wood_schedules.default_schedule;
    std::memcpy(record->schedule_name, schedule.name, label_size);
    std::memcpy(record->schedule_second_name, schedule.second_name, label_size);
    record->schedule_row_count = schedule.row_count;
}

// ---------------------------------------------------------------------------------------------
// Wall panels and their parts

void init_wall_panel(wall_panel_record* panel)
{
    if (!panel)
        return;
    zero_memory(panel, sizeof *panel);
    panel->node_count = 4;
    panel->activity_flags = item_created_bit | item_active_bit;
    panel->selection_mask = new_item_selection_mask;
    panel->material_type = material_masonry;
    panel->design_reset = 1;
    panel->analysis_factor = 1.0;
    for (double& factor : panel->factors)
        factor = 1.0;
    panel->in_plane_crack_factor = -1.0;
    panel->out_of_plane_crack_factor = -1.0;
    panel->effective_length_factor = -1.0;
    panel->bending_thickness = dimension(12.0);
    panel->sheathing_thickness = dimension(0.375);
    panel->masonry_equivalent_thickness = dimension(12.0);
    panel->wood_shear_stiffness = 11.0;
    panel->old_wall_code = -1;
    panel->thickness = dimension(12.0);
    panel->release_codes[0] = -1;
    panel->panel_grout_spacing = 9;
    panel->wood_selection_value = 30.0;
    panel->current_stud_spacing = 30.0;
    set_text(panel->current_sheathing, "No Value");
    init_wood_schedule_row(&panel->wood_schedule_entry);
    panel->is_gravity_wall = product_variant == 0 ? 1 : 0;
    panel->top_floor_index = -1;
    panel->bottom_floor_index = -1;
    panel->is_3d_panel = 1;
}

wall_region* init_wall_region(wall_region* region)
{
    if (!region)
        return region;
    zero_memory(region, sizeof *region);
    region->number = -1;
    region->tied_region = -1;
    region->parent_region = -1;
    region->floor = -1;
    // The masonry choices start from the model-wide region values.
    const wall_region& values = default_wall_region_values;
    region->block_grouting = values.block_grouting;
    region->reinforced = values.reinforced;
    region->bar_size = values.bar_size;
    region->bar_placement = values.bar_placement;
    region->grout_spacing = values.grout_spacing;
    region->floor_grout_spacing = values.floor_grout_spacing;
    region->mortar_type = values.mortar_type;
    region->cement_type = values.cement_type;
    region->vertical_bar_size = values.vertical_bar_size;
    region->bars_per_cell = values.bars_per_cell;
    region->horizontal_bar_size = values.horizontal_bar_size;
    region->boundary_zone_width = values.boundary_zone_width;
    region->floor_boundary_zone_width = values.floor_boundary_zone_width;
    region->shear_increase_flag = values.shear_increase_flag;
    region->wood_capacity_factor = values.wood_capacity_factor;
    return region;
}

wall_opening* init_wall_opening(wall_opening* opening)
{
    if (!opening)
        return opening;
    zero_memory(opening, sizeof *opening);
    opening->number = -1;
    opening->lintel_source = -1;
    opening->floor = -1;
    opening->region_above = -1;
    opening->merged_lintel_parent = -1;
    for (int32_t entry = 0; entry < wall_opening_entries; ++entry)
        opening->zones[entry].number = entry;
    return opening;
}

wall_lintel* init_wall_lintel(wall_lintel* lintel)
{
    if (!lintel)
        return lintel;
    if (lintel != &default_wall_lintel_values)
        std::memcpy(lintel, &default_wall_lintel_values, sizeof *lintel);
    lintel->header_material = -1;
    lintel->code = -1;
    return lintel;
}

wall_bc_code* init_wall_panel_bc(wall_bc_code* code)
{
    if (!code)
        return code;
    zero_memory(code, sizeof *code);
    code->number = -1;
    code->kind = 1;
    code->material = material_wood;
    code->edge = -1;
    return code;
}

wall_wood_strap* init_wood_strap(wall_wood_strap* strap)
{
    if (!strap)
        return strap;
    zero_memory(strap, sizeof *strap);
    strap->number = -1;
    strap->sub_kind = -1;
    strap->region = -1;
    return strap;
}

wall_floor_segment* init_wall_floor(wall_floor_segment* segment)
{
    if (!segment)
        return segment;
    zero_memory(segment, sizeof *segment);
    segment->codes[0] = -1;
    segment->codes[1] = -1;
    segment->governing_combination = -1;
    return segment;
}

wall_floor_result* init_wall_floor_data(wall_floor_result* result)
{
    if (!result)
        return result;
    zero_memory(result, sizeof *result);
    result->index = -1;
    return result;
}

wall_story* init_wall_story(wall_story* story)
{
    if (!story)
        return story;
    zero_memory(story, sizeof *story);
    story->number = -1;
    return story;
}

void add_wall_region(wall_region* region, int32_t panel_row, int32_t value)
{
    append_wall_region(init_wall_region(region), panel_row, value);
}

wall_lintel* add_wall_lintel(wall_lintel* lintel, int32_t panel_row)
{
    return append_wall_lintel(init_wall_lintel(lintel), panel_row);
}

// ---------------------------------------------------------------------------------------------
// Start-up and reset

void allocate_wall_tables()
{
    allocate_table_rows(wallPanel, wall_panel_capacity, "wallPanel");
}

void reset_wall_tables()
{
    wall_panel_count = 0;
    wall_rule_count = 0;
    clear_wall_panel_parts();
    for (wall_design_rule_record& rule : default_rules_wall)
        init_wall_design_rules(&rule);
}
