// The blocks of an undo snapshot, in file order: units, model-wide settings, grid lines, joints,
// supports, members, plates and wall panels, solids, materials, section sets, design rules, basic
// load cases with their loads, combinations, then the floors or the foundation layout.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/design_rules.h"
#include "model/drawing_grids.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/floor_tables.h"
#include "model/frame_tables.h"
#include "model/load_lists.h"
#include "model/undo_snapshot_stream.h"
#include "model/wall_tables.h"
#include "results/design_cut_list.h"
#include "results/strip_design_cuts.h"
#include "settings/global_params.h"
#include "settings/settings_values.h"
#include "units/unit_selection.h"
#include "walls/diaphragms.h"
#include "walls/wood_schedules.h"

namespace {

// No model comes near this many design cuts, schedules or schedule rows; a larger stored count
// is damage.
constexpr int32_t design_cut_limit = 1000000;
constexpr int32_t schedule_limit = 100000;

template <class Row>
void walk_schedule(undo_snapshot_stream& s, schedule_node<Row>& node)
{
    s.bytes(node.name, sizeof node.name);
    s.bytes(node.second_name, sizeof node.second_name);
    snapshot_value(s, node.row_count);
    snapshot_value(s, node.flag);
    snapshot_vector(s, node.rows, schedule_limit);
}

// A schedule list: its default, then its schedules, each with its rows.
template <class Row>
void walk_schedules(undo_snapshot_stream& s, schedule_list<Row>& list)
{
    walk_schedule(s, list.default_schedule);
    const int32_t live = list.count();
    int32_t n = live;
    n = s.count(n, schedule_limit);
    if (s.applying() && !s.failed)
        list.nodes.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n && !s.failed; ++i) {
        // The checker walks stored schedules the model may not have.
        schedule_node<Row> scratch{};
        walk_schedule(s, s.applying() || i < live ? list.nodes[static_cast<size_t>(i)] : scratch);
    }
}

void walk_settings(undo_snapshot_stream& s)
{
    snapshot_value(s, global_params);
    snapshot_value(s, label_lengths);
    snapshot_value(s, fnd_label_lengths);
    snapshot_value(s, rigid_diaphragm_shared_value);
}

void walk_grid_lines(undo_snapshot_stream& s)
{
    const int32_t h = s.count(pg_h_count, grid_line_capacity);
    snapshot_rows(s, pg_h_label, h);
    snapshot_rows(s, pg_h_location, h);
    snapshot_rows(s, pg_h_increment, h);
    const int32_t v = s.count(pg_v_count, grid_line_capacity);
    snapshot_rows(s, pg_v_label, v);
    snapshot_rows(s, pg_v_location, v);
    snapshot_rows(s, pg_v_increment, v);
}

void walk_joints_and_members(undo_snapshot_stream& s)
{
    const int32_t joints = s.count(joint_count, joint_data && node_label ? joint_capacity : 0);
    snapshot_rows(s, joint_data, joints);
    snapshot_rows(s, node_label, joints);
    snapshot_table(s, boundary_codes, boundary_record_count, joint_capacity);
    const bool diaphragms = rigid_diaphragm_joint && rigid_diaphragm_plane && rigid_diaphragm_kind
                            && rigid_diaphragm_active;
    const int32_t entries = s.count(rigid_diaphragm_count, diaphragms ? rigid_diaphragm_capacity : 0);
    snapshot_rows(s, rigid_diaphragm_joint, entries);
    snapshot_rows(s, rigid_diaphragm_plane, entries);
    snapshot_rows(s, rigid_diaphragm_kind, entries);
    snapshot_rows(s, rigid_diaphragm_active, entries);
    const int32_t members = s.count(member_count, bm_data && aisc_parms ? member_capacity : 0);
    snapshot_rows(s, bm_data, members);
    snapshot_rows(s, aisc_parms, members);
}

void walk_materials_and_rules(undo_snapshot_stream& s)
{
    snapshot_table(s, mat_gen_data, mat_gen_count, material_capacity);
    snapshot_table(s, mat_hrstl_data, mat_hrstl_count, material_capacity);
    snapshot_table(s, mat_cfstl_data, mat_cfstl_count, material_capacity);
    snapshot_table(s, mat_nds_data, mat_nds_count, material_capacity);
    snapshot_table(s, mat_masonry_data, mat_masonry_count, material_capacity);
    snapshot_table(s, mat_conc_data, mat_conc_count, material_capacity);
    snapshot_table(s, mat_alum_data, mat_alum_count, material_capacity);
    snapshot_table(s, HR_section_set_data, HR_section_set_count, section_set_capacity);
    snapshot_table(s, CF_section_set_data, CF_section_set_count, section_set_capacity);
    snapshot_table(s, NDS_section_set_data, NDS_section_set_count, section_set_capacity);
    snapshot_table(s, CONC_section_set_data, CONC_section_set_count, section_set_capacity);
    snapshot_table(s, GEN_section_set_data, GEN_section_set_count, section_set_capacity);
    snapshot_table(s, AL_section_set_data, AL_section_set_count, section_set_capacity);
    snapshot_table(s, connectionRules, connection_rule_count, connection_rule_capacity);
    snapshot_table(s, redesign_data, member_design_rule_count, design_rule_capacity);
    snapshot_table(s, redesign_data_wall, wall_rule_count, wall_rule_capacity);
    snapshot_table(s, al_defs, area_load_def_count, area_load_def_capacity);
    walk_schedules(s, wood_schedules);
    walk_schedules(s, wood_diaphragm_schedules);
}

// The basic load cases whole, then each store of loads with as many rows as its cases count.
void walk_loads(undo_snapshot_stream& s)
{
    snapshot_value(s, blc_description);
    snapshot_value(s, blc_category);
    snapshot_value(s, blc_gravity_x);
    snapshot_value(s, blc_gravity_y);
    snapshot_value(s, blc_gravity_z);
    snapshot_value(s, blc_values_a);
    snapshot_value(s, blc_values_b);
    // The per-case counts decide how many rows follow, so the checker needs them too.
    std::vector<int32_t> counts(sizeof blc_load_counts / sizeof(int32_t));
    if (!s.applying())
        std::memcpy(counts.data(), blc_load_counts, sizeof blc_load_counts);
    s.local(counts.data(), sizeof blc_load_counts);
    int64_t totals[blc_load_kind_slots] = {};
    for (int32_t kind = 0; kind < blc_load_kind_slots; ++kind)
        for (int32_t c = 0; c <= basic_load_case_capacity; ++c) {
            const int32_t n = counts[static_cast<size_t>(kind) * (basic_load_case_capacity + 1) + c];
            if (n < 0)
                s.failed = true;
            totals[kind] += n;
        }
    for (int64_t total : totals)
        if (total > load_list_capacity)
            s.failed = true;
    if (s.failed)
        return;
    if (s.applying())
        std::memcpy(blc_load_counts, counts.data(), sizeof blc_load_counts);
    auto store = [&](auto* rows, int32_t kind) {
        if (totals[kind] > 0 && !rows)
            s.failed = true;
        else
            snapshot_rows(s, rows, static_cast<int32_t>(totals[kind]));
    };
    store(all_node_loads, blc_joint_loads);
    store(all_point_loads, blc_point_loads);
    store(all_dist_loads, blc_dist_loads);
    store(all_surface_loads, blc_surface_loads);
    store(all_direct_dist_loads, blc_direct_dist_loads);
    store(all_area_loads, blc_area_loads);
    store(all_transient_node_loads, blc_transient_joint_loads);
}

// One floor: its counts, the record up to its tables, each table as far as its count, the rest.
struct floor_table_part {
    size_t offset;
    size_t row_size;
    int32_t capacity;
    int32_t floor_plan::*count;
};

#define FLOOR_PART(field, type, capacity, count) \
    floor_table_part{offsetof(floor_plan, field), sizeof(type), capacity, &floor_plan::count}

const floor_table_part floor_parts[] = {
    FLOOR_PART(points, floor_point, floor_point_capacity, point_count),
    FLOOR_PART(beams, floor_beam, floor_beam_capacity, beam_count),
    FLOOR_PART(columns, floor_column, floor_column_capacity, column_count),
    FLOOR_PART(slabs, floor_slab_edge, floor_slab_capacity, slab_count),
    FLOOR_PART(openings, floor_edge_point_set, floor_opening_capacity, opening_count),
    FLOOR_PART(deck_areas, floor_deck_area, floor_deck_area_capacity, deck_area_count),
    FLOOR_PART(point_deck_links, floor_point_link, floor_point_capacity, point_count),
    FLOOR_PART(area_load_areas, floor_area_load_area, floor_area_load_capacity, area_load_area_count),
    FLOOR_PART(point_area_load_links, floor_point_link, floor_point_capacity, point_count),
    FLOOR_PART(area_loads, floor_area_load, floor_area_load_capacity, area_load_count),
    FLOOR_PART(point_loads, floor_point_load, floor_point_load_capacity, point_load_count),
    FLOOR_PART(line_loads, floor_line_load, floor_line_load_capacity, line_load_count),
};

#undef FLOOR_PART

void walk_floor(undo_snapshot_stream& s, floor_plan* floor)
{
    constexpr size_t parts = sizeof floor_parts / sizeof floor_parts[0];
    int32_t counts[parts];
    for (size_t i = 0; i < parts; ++i) {
        counts[i] = floor ? floor->*floor_parts[i].count : 0;
        counts[i] = s.count(counts[i], floor_parts[i].capacity);
    }
    char* base = reinterpret_cast<char*>(floor);
    s.bytes(base, offsetof(floor_plan, points));
    for (size_t i = 0; i < parts && !s.failed; ++i) {
        if (s.applying())
            floor->*floor_parts[i].count = counts[i];
        if (counts[i] > 0)
            s.bytes(base ? base + floor_parts[i].offset : nullptr, floor_parts[i].row_size * counts[i]);
    }
    const size_t tail = offsetof(floor_plan, reserved);
    s.bytes(base ? base + tail : nullptr, sizeof(floor_plan) - tail);
}

void walk_floors(undo_snapshot_stream& s)
{
    snapshot_table(s, kz_LC_data, kz_LC_count, combination_capacity);
    snapshot_value(s, floor_default_area_load);
    snapshot_value(s, floor_default_deck);
    snapshot_value(s, floor_default_deck_angle);
    snapshot_table(s, diaphragms, diaphragm_count, diaphragm_capacity);
    const int32_t floors = s.count(floor_count, floor_table_capacity);
    for (int32_t i = 0; i < floors && !s.failed; ++i) {
        floor_plan* floor = floor_plan_table[i];
        if (s.applying() && !floor)
            floor = floor_plan_table[i] = create_floor_plan(nullptr);
        walk_floor(s, floor);
    }
    if (!s.applying() || s.failed)
        return;
    for (int32_t i = floors; i < floor_table_capacity; ++i)
        if (floor_plan_table[i]) {
            free_floor_plan(floor_plan_table[i]);
            floor_plan_table[i] = nullptr;
        }
}

void walk_foundation(undo_snapshot_stream& s)
{
    snapshot_table(s, fnd_points, fnd_point_count, fnd_point_capacity);
    snapshot_table(s, fnd_slabs, fnd_slab_count, fnd_slab_capacity);
    snapshot_table(s, fnd_soil_regions, fnd_soil_region_count, fnd_soil_region_capacity);
    snapshot_table(s, fnd_beams, fnd_beam_count, fnd_beam_capacity);
    snapshot_table(s, fnd_pedestals, fnd_pedestal_count, fnd_pedestal_capacity);
    snapshot_table(s, fnd_retainingwall_values, fnd_retaining_wall_count, fnd_retaining_wall_capacity);
    snapshot_table(s, fnd_point_loads, fnd_point_load_count, fnd_point_load_capacity);
    snapshot_table(s, fnd_line_loads, fnd_line_load_count, fnd_line_load_capacity);
    snapshot_table(s, fnd_area_loads, fnd_area_load_count, fnd_area_load_capacity);
    snapshot_table(s, fnd_point_supports, fnd_point_support_count, fnd_point_support_capacity);
    snapshot_table(s, fnd_footing_defs, fnd_footing_def_count, fnd_definition_capacity);
    snapshot_table(s, fnd_pile_defs, fnd_pile_def_count, fnd_definition_capacity);
    snapshot_table(s, fnd_retainwall_defs, fnd_retainwall_def_count, fnd_definition_capacity);
    snapshot_table(s, fnd_pilecap_defs, fnd_pilecap_def_count, fnd_definition_capacity);
    const int32_t strips = s.count(fnd_strip_count, fnd_strip_capacity);
    snapshot_rows(s, fnd_strips, strips);
    snapshot_vector(s, free_design_cuts, design_cut_limit);
    for (int32_t i = 0; i < strips && !s.failed; ++i)
        snapshot_vector(s, fnd_strip_cuts[i], design_cut_limit);
    if (s.applying() && !s.failed)
        for (int32_t i = strips; i < fnd_strip_capacity; ++i)
            fnd_strip_cuts[i].clear();
}

}  // namespace

void walk_undo_snapshot(undo_snapshot_stream& s, int32_t unit_choices[unit_kind_count])
{
    s.local(unit_choices, sizeof(int32_t) * unit_kind_count);
    walk_settings(s);
    walk_grid_lines(s);
    walk_joints_and_members(s);
    if (product_variant != 3) {
        snapshot_table(s, plate_data, plate_count, plate_capacity);
        snapshot_table(s, wallPanel, wall_panel_count, wall_panel_capacity);
    }
    snapshot_table(s, solid_data, solid_count, solid_capacity);
    walk_materials_and_rules(s);
    walk_loads(s);
    snapshot_table(s, LC_data, LC_count, combination_capacity);
    snapshot_table(s, fnd_LC_data, fnd_LC_count, fnd_combination_capacity);
    if (product_variant == 0 || floor_model_in_3d)
        walk_floors(s);
    if (product_variant == 3)
        walk_foundation(s);
}
