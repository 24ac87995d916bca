// Wall panels with their parts (regions, openings, lintels, edge codes, straps, floor segments,
// stories), wall design rules and the wood schedule records kept with the design rules.
//
// A panel's lists (codes, openings, regions, straps, floor segments, stories) and its result
// blocks live outside the record and are found by the panel's row.
#pragma once

#include <cstdint>

#include "model/design_rules.h"
#include "model/table_basics.h"
#include "walls/wood_schedules.h"

constexpr int32_t wall_panel_capacity = 5000;
constexpr int32_t wall_rule_capacity = 500;
constexpr int32_t default_wall_rule_count = 10;

// ---------------------------------------------------------------------------------------------
// Wall design rules

struct wall_design_rule_record {
    char label[label_size];
    // unity checks
    double uc_max_bending;
    double uc_max_shear;
    // masonry
    int32_t block_width;  // index: 4, 6, 8, 10, 12 inch blocks
    double masonry_length_1;
    double masonry_length_2;
    int32_t grouting;
    int32_t reinforced;
    int32_t oop_min_spacing;
    int32_t oop_max_spacing;
    int32_t oop_bar;
    int32_t oop_transfer;
    int32_t bar_placement;
    int32_t mortar_type;
    int32_t cement_type;
    int32_t ip_vert_bar;
    int32_t ip_horz_bar;
    int32_t ip_bars_per_cell;
    double ip_min_zone_width;
    double ip_max_zone_width;
    int32_t ip_shear_increase;
    int32_t ip_transfer;
    double lintel_depth;
    double lintel_bearing;
    int32_t lintel_bar;
    int32_t lintel_min_bars;
    int32_t lintel_max_bars;
    int32_t lintel_layers;
    double lintel_layer_spacing;
    double lintel_bottom_distance;
    int32_t lintel_stirrup;
    // wood
    int32_t wood_schedule_state;
    char top_plate[label_size];
    char sill_plate[label_size];
    char studs[label_size];
    double min_stud_spacing;
    double max_stud_spacing;
    double min_panel_thickness;
    double max_panel_thickness;
    int32_t double_sided;
    int32_t min_nail_spacing;
    int32_t max_nail_spacing;
    char hd_chord[label_size];
    int32_t hd_chord_material;  // -1
    int32_t green_lumber;
    double stud_value_1;        // dressed thickness and width of the header
    double stud_value_2;
    char header_size[label_size];
    int32_t header_material;    // -1
    int32_t wood_schedule;      // row of the wood schedule list, -1 the model's default
    // concrete: the panel parameter block
    int32_t conc_vert_bar;
    double conc_max_vert_spacing;
    double conc_min_vert_spacing;
    double conc_vert_increment;
    int32_t conc_horz_bar;
    double conc_max_horz_spacing;
    double conc_min_horz_spacing;
    double conc_horz_increment;
    int32_t conc_outer_bars;
    int32_t conc_centered;
    double conc_int_cover;
    double conc_ext_cover;
    double conc_edge_cover;
    int32_t conc_group_wall;
    int32_t conc_transfer_out;
    int32_t conc_transfer_in;
    // hold-downs
    int32_t hold_down;
    char hold_down_texts[3][label_size];
};

extern wall_design_rule_record redesign_data_wall[wall_rule_capacity];
extern int32_t wall_rule_count;
extern wall_design_rule_record default_rules_wall[default_wall_rule_count];

void init_wall_design_rules(wall_design_rule_record* rule);
// The concrete panel parameter block of a rule.
void init_wall_rule_block(wall_design_rule_record* rule);
// A rule for a new sheet row: a copy of the first default rule with its own wood schedule copy.
void init_new_wall_design_rule(wall_design_rule_record* rule, int32_t row);

// ---------------------------------------------------------------------------------------------
// Wood schedules kept with the rules

void init_wood_schedule(wood_schedule* schedule);
void init_wood_diaphragm_schedule(wood_diaphragm_schedule* schedule);

// The "Typical" record that the model writers store with the design rules.
struct typical_wood_schedule_record {
    char label[label_size];
    design_rule_record member_rule;
    wall_design_rule_record wall_rule;
    double steel_yields[2];
    char schedule_name[label_size];
    char schedule_second_name[label_size];
    int32_t schedule_row_count;
};

void init_typical_wood_schedule(typical_wood_schedule_record* record);

// ---------------------------------------------------------------------------------------------
// Wall panels

struct point_3d {
    double x;
    double y;
    double z;
};

constexpr int32_t wall_release_code_count = 21;

struct wall_panel_record {
    char label[label_size];
    int32_t corner_joints[4];
    int32_t node_count;         // 4
    point_3d nodes[4];
    int32_t activity_flags;     // 3 takes part, 7 excluded from design, 0 inactive
    uint32_t selection_mask;
    int32_t material_type;      // 4
    int32_t material_index;
    int32_t design_rule;        // row of redesign_data_wall
    int32_t rule_option;
    int32_t wood_warning_flags;
    int32_t wood_error_flags;
    int32_t wood_state_word;
    int32_t wood_design_not_done;
    int32_t design_reset;       // 1
    double analysis_factor;     // 1.0
    double factors[4];          // 1.0
    double in_plane_crack_factor;      // -1 means 0.7
    double out_of_plane_crack_factor;  // -1 means 0.35
    double effective_length_factor;    // -1 means 1
    double bending_thickness;          // 12 in
    double sheathing_thickness;        // 0.375 in
    double masonry_equivalent_thickness;  // 12 in
    double wood_shear_stiffness;       // 11.0
    int32_t old_wall_code;             // -1
    double thickness;                  // 12 in
    int32_t bc_count;
    int32_t opening_count;
    int32_t region_count;
    int32_t wood_strap_count;
    int32_t parked_opening_count;
    int32_t parked_region_count;
    int32_t release_codes[wall_release_code_count];  // first -1
    int32_t mesh_plate_count;
    int32_t line_constraint_count;
    int32_t point_constraint_count;
    int32_t shear_segment_count;
    char design_text[80];
    int32_t panel_grout_spacing;       // 9 none
    double wood_selection_value;       // 30
    double current_stud_spacing;       // 30
    char current_sheathing[label_size];  // "No Value"
    wood_schedule_row wood_schedule_entry;
    int32_t story_count;
    int32_t floor_story_count;
    uint8_t is_gravity_wall;           // 1 in the floor program
    int32_t floor_segment_count;
    int32_t top_floor_index;           // -1
    int32_t bottom_floor_index;        // -1
    double base_offset;
    int32_t is_3d_panel;               // 1
};

extern wall_panel_record* wallPanel;
extern int32_t wall_panel_count;

void init_wall_panel(wall_panel_record* panel);

// ---------------------------------------------------------------------------------------------
// Parts of a wall panel

struct wall_region {
    int32_t number;       // -1
    char label[label_size];
    point_3d corners[4];
    int32_t tied_region;  // -1
    int32_t parent_region;  // -1
    int32_t floor;        // -1
    int32_t out_of_plane_flange_flag;
    int32_t in_plane_flange_flag;
    int32_t block_grouting;
    int32_t reinforced;
    int32_t bar_size;
    int32_t bar_placement;
    int32_t grout_spacing;
    int32_t floor_grout_spacing;
    int32_t masonry_value_a;
    int32_t mortar_type;
    int32_t cement_type;
    int32_t vertical_bar_size;
    int32_t bars_per_cell;
    double boundary_zone_width;
    double floor_boundary_zone_width;
    int32_t masonry_value_b;
    int32_t horizontal_bar_size;
    int32_t shear_increase_flag;
    int32_t custom_masonry;
    double wood_capacity_factor;
};

struct wall_opening_zone {
    int32_t number;
    int32_t plate_count;
    point_3d corners[4];
};

struct wall_opening_point {
    int32_t kind;
    int32_t opening;
    point_3d point;
};

constexpr int32_t wall_opening_entries = 8;

struct wall_opening {
    int32_t number;        // -1
    point_3d corners[4];
    int32_t lintel_source;  // -1
    int32_t sill_active;    // -1
    int32_t no_lintel_design;
    int32_t floor;          // -1
    int32_t design_values[2];
    int32_t region_above;   // -1
    int32_t merged_lintel_parent;  // -1
    int32_t zone_count;
    wall_opening_zone zones[wall_opening_entries];
    int32_t wall_point_count;
    wall_opening_point wall_points[wall_opening_entries];
    double governing_strap_force;
    int32_t code;           // -1
};

struct wall_lintel {
    char label[40];
    point_3d end_points[2];
    double lintel_density;
    int32_t value_a;
    double lintel_depth;
    double bearing_distance;
    int32_t custom_lintel;
    int32_t lintel_bar_size;
    int32_t bars_per_layer;
    int32_t floor_bars_per_layer;
    int32_t value_b;
    int32_t layer_count;
    double layer_spacing;
    double bottom_layer_distance;
    int32_t stirrup_size;
    int32_t design_values[3];
    double header_width;
    double header_depth;
    char header_size[36];
    int32_t header_material;  // -1
    double values[2];
    char text[36];
    int32_t code;             // -1
};

struct wall_bc_code {
    int32_t number;       // -1 until appended
    int32_t kind;         // 1 line code, 2 point code
    int32_t sub_kind;
    int32_t material;     // 3
    int32_t edge;         // -1
    point_3d start;
    point_3d end;
    int32_t fixity[6];
    double values[6];
    int32_t point_count;
};

struct wall_wood_strap {
    int32_t number;    // -1
    int32_t kind;
    int32_t sub_kind;  // -1
    int32_t region;    // -1
    point_3d location;
};

struct wall_floor_segment {
    int32_t floor;         // -1
    int32_t start_point;
    int32_t end_point;
    int32_t codes[2];
    int32_t design_ints[5];
    double values[5];
    double category_totals[load_category_slots];
    int32_t governing_combination;  // -1
    double governing_load;
};

struct wall_floor_result {
    int32_t index;  // -1
    double values[8];
};

constexpr int32_t wall_story_groups = 21;

struct wall_story {
    int32_t number;  // -1
    double groups[wall_story_groups][6];
};

wall_region* init_wall_region(wall_region* region);
wall_opening* init_wall_opening(wall_opening* opening);
wall_lintel* init_wall_lintel(wall_lintel* lintel);
wall_bc_code* init_wall_panel_bc(wall_bc_code* code);
wall_wood_strap* init_wood_strap(wall_wood_strap* strap);
wall_floor_segment* init_wall_floor(wall_floor_segment* segment);
wall_floor_result* init_wall_floor_data(wall_floor_result* result);
wall_story* init_wall_story(wall_story* story);

// Initialises a part and hands it to the wall panel editor, which appends it to the panel.
void add_wall_region(wall_region* region, int32_t panel_row, int32_t value);
wall_lintel* add_wall_lintel(wall_lintel* lintel, int32_t panel_row);

// Model-wide values that new regions and lintels start from.
extern wall_region default_wall_region_values;
extern wall_lintel default_wall_lintel_values;

// ---------------------------------------------------------------------------------------------
// Start-up and reset

void allocate_wall_tables();
void reset_wall_tables();
