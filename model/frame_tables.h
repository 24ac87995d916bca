// Model tables of the frame programs, shared by the other programs of the line: joints, supports,
// members and their design parameters, plates, solids, load combinations, basic load cases and
// their load records, label lengths and a few small records (materials, section sets and design
// rules have their own headers, included here).
//
// Tables are allocated once at start-up at full capacity and live until the program ends; the user
// numbers rows from 1, memory from 0. Quantities are held in the current unit of their kind; the
// initialisers write defaults in base units divided by the current unit factor. Each initialiser
// overwrites one row with its defaults, ignores a null row and never changes a count.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/design_rules.h"
#include "model/table_basics.h"
#include "model/material_tables.h"

// 1 after the model was opened, saved or created; 0 after any edit.
extern int32_t model_saved;

// Usable rows of each table, and the rows allocated (a few spare rows past the capacity).
constexpr int32_t joint_capacity = 100000;
constexpr int32_t joint_rows_allocated = 100010;
constexpr int32_t member_capacity = 32000;
constexpr int32_t member_rows_allocated = 32005;
constexpr int32_t plate_capacity = 100000;
constexpr int32_t solid_capacity = 100000;
constexpr int32_t combination_capacity = 5000;
constexpr int32_t combination_rows_allocated = 5005;
constexpr int32_t basic_load_case_capacity = 1000;
constexpr int32_t connection_rule_capacity = 500;
constexpr int32_t area_load_def_capacity = 200;
constexpr int32_t rigid_diaphragm_capacity = 100000;
constexpr int32_t load_list_full_capacity = 300000;
constexpr int32_t load_list_fallback_capacity = 32000;

// Boundary codes, one per degree of freedom. A negative code -n slaves the freedom to joint n;
// 1000 + s ties it to story s.
enum boundary_code : int32_t {
    boundary_free = 0,
    boundary_fixed = 1,
    boundary_spring = 2,
    boundary_reaction = 4,
    boundary_compression_spring = 5,
    boundary_tension_spring = 6,
    boundary_story_base = 1000,
};

// ---------------------------------------------------------------------------------------------
// Joints

struct joint_record {
    double x;
    double y;
    double z;
    double temperature;
    uint32_t selection_mask;
    int32_t diaphragm_state;  // 1 detached by the user, 2 in a floor slab polygon, 99 in an opening
    int32_t slab_polygon;     // -1 none
    int32_t companion_mark;   // above 0 when generated from the floor program
    int32_t int_48;           // kept and written back unchanged
    uint32_t pointer_slot;    // a pointer in the original layout; meaningless in a file, kept 0
    int32_t int_56;           // kept and written back unchanged
};

extern joint_record* joint_data;
extern char (*node_label)[label_size];  // parallel to joint_data
extern int32_t joint_count;

struct boundary_record {
    int32_t joint;      // 0 shows "ALL"
    int32_t codes[6];   // X, Y, Z translation, X, Y, Z rotation
    int32_t footing;    // footing definition index, -1 none
    double springs[6];
    int32_t ints_after_springs[2];
};

extern boundary_record* boundary_codes;
extern int32_t boundary_record_count;
extern boundary_record* fnd_boundary_codes;  // the foundation mesh's supports
extern int32_t fnd_boundary_record_count;

// Rigid diaphragms: parallel arrays numbered from 1, with one value shared by every entry.
extern int32_t* rigid_diaphragm_joint;   // joint number
extern int32_t* rigid_diaphragm_plane;   // 'X', 'Y' or 'Z'
extern int32_t* rigid_diaphragm_kind;    // 'M' membrane or 'P' planar
extern int32_t* rigid_diaphragm_active;  // 0 shows "Inactive"
extern int32_t rigid_diaphragm_count;
extern double rigid_diaphragm_shared_value;

// ---------------------------------------------------------------------------------------------
// Members

// End release bits: 0x01 to 0x20 the six freedoms at the I end, 0x40 to 0x800 those at the J end.
constexpr int32_t release_i_rotation_y = 0x10;
constexpr int32_t release_i_rotation_z = 0x20;
constexpr int32_t release_j_rotation_y = 0x400;
constexpr int32_t release_j_rotation_z = 0x800;

struct member_record {
    int32_t member_flags;     // 0x02 active, 0x10 included, 0x01 set at creation
    int32_t companion_link;   // above 0 when generated from the floor program
    char text_after_link[label_size];
    uint8_t byte_after_text;
    int32_t int_after_byte;
    char text_35[36];
    int32_t ints_before_joints[2];
    int32_t i_joint;
    int32_t j_joint;
    int32_t ints_after_j_joint[2];  // -1, -1
    int32_t k_joint;          // orientation joint
    int32_t section_set;      // row in the family's section sets; negative with a shape of its own
    int32_t material_type;
    int32_t material;
    int32_t design_rule;      // -1 the default rule
    int32_t seismic_rule;     // -1 "None"
    int32_t end_releases;
    int32_t tc_only;          // 1 compression only, 2 tension only, 3 Euler buckling
    int32_t int_after_tc_only;
    double rotate;            // degrees
    double i_offset;          // a negative value -n refers to member n
    double j_offset;
    double values_after_offsets[2];
    int32_t ints_after_offsets[2];
    int32_t interior_joints[5];  // cache along a physical member, ended by -1; 0 first = not built
    uint32_t selection_mask;
    int32_t physical;
    int32_t tom;
    int32_t ints_after_tom[3];
    int32_t int_one_after_tom;   // 1
    int32_t word_block[20];
    int32_t int_before_label_a;
    int32_t int_before_label;    // -1
    char label[label_size];
    char design_list[label_size];
    char shape[label_size];
    char fourth_text[label_size];
    int32_t int_after_fourth_text;
    double value_after_fourth_text;  // 1.0
    int32_t i_cardinal_point;        // 10
    double i_detail_offsets[3];
    int32_t j_cardinal_point;        // 10
    double j_detail_offsets[3];
    int32_t ints_after_detailing[2];
    int32_t start_connection;        // row of connectionRules, -1 none
    int32_t end_connection;
    int32_t int_before_source_tag;   // -1
    char source_tag[source_tag_size];  // "GeneratedByVexa" blank-padded to 36
    int32_t int_after_source_tag;
};

// Design parameters of a member, one row per member row.
struct aisc_parms_record {
    int32_t int_first;
    double values_before_k[6];
    double k_yy;               // effective-length factors about local y and z
    double k_zz;
    double values_after_k[6];  // the last two -1.0
    int32_t int_before_sway;
    int32_t sway_yy;           // set when free to sway about that axis
    int32_t sway_zz;
    double value_after_sway;
    uint8_t byte_after_sway;
    double values_block[8];
    uint32_t pointer_slot;     // kept 0
    char layout_texts[2][label_size];  // "Optimize"
};

extern member_record* bm_data;
extern aisc_parms_record* aisc_parms;
extern int32_t member_count;

// ---------------------------------------------------------------------------------------------
// Plates and solids

struct plate_record {
    char label[label_size];
    int32_t plate_flags;       // 0x02 active, 0x04 excluded, 0x01 set at creation
    int32_t ints_after_flags[2];
    int32_t corner_releases[4];
    int32_t corners[4];        // joints A, B, C, D
    int32_t material_type;
    int32_t material;
    double thickness;
    double values_not_in_file[3];
    double optional_values[6];  // -1.0 not set
    uint32_t selection_mask;
    int32_t plane_stress;
    int32_t ints_after_plane_stress[2];
    int32_t ints_minus_one[2];  // -1, -1
};

extern plate_record* plate_data;
extern int32_t plate_count;
extern plate_record* fnd_plate_data;  // the foundation slab mesh
extern int32_t fnd_plate_count;

struct solid_record {
    char label[label_size];
    int32_t solid_flags;   // bits as plate_flags: 3 active, 7 active and excluded, 0 inactive
    int32_t corners[8];
    int32_t material_type;
    int32_t material;
    uint32_t selection_mask;
};

extern solid_record* solid_data;
extern int32_t solid_count;

// ---------------------------------------------------------------------------------------------
// Load combinations and basic load cases

constexpr int32_t combination_label_size = 80;  // 79 characters and a terminator
constexpr int32_t combination_entries = 8;

struct load_combination_record {
    char label[combination_label_size];
    int32_t srss;      // 1 "+", 2 "-"
    int32_t pdelta;    // 1 "Y", 2 "C"
    int32_t solve;
    int32_t int_92;
    int32_t solved;    // results exist for it
    double asif;       // allowable stress increase factor
    double cd;
    double abif;       // allowable bearing increase factor
    int32_t int_128;
    int32_t service;
    int32_t design_hot_rolled;
    int32_t design_cold_formed;
    int32_t design_aluminum;
    int32_t design_wood;
    int32_t switch_152;
    int32_t switch_156;
    int32_t design_concrete;
    int32_t design_masonry;
    int32_t design_footings;
    int32_t design_connection;  // -1 until set
    char entry_labels[combination_entries][label_size];  // case or category of each entry
    double factors[combination_entries];
    int32_t merge_id;  // matches a combination of another model in a merge; -1 none
};

extern load_combination_record* LC_data;
extern int32_t LC_count;

// Load kinds of the per-case stores; the codes are those of the working-list refresh.
enum blc_load_kind : int32_t {
    blc_joint_loads = 1,
    blc_point_loads = 2,
    blc_dist_loads = 3,
    blc_surface_loads = 4,
    blc_direct_dist_loads = 5,
    blc_area_loads = 6,
    blc_transient_joint_loads = 7,
    blc_load_kind_slots = 8,
};

// Basic load cases, parallel arrays indexed by case - 1.
extern char blc_description[basic_load_case_capacity][label_size];
extern int32_t blc_category[basic_load_case_capacity];  // -1 at creation
extern double blc_gravity_x[basic_load_case_capacity];
extern double blc_gravity_y[basic_load_case_capacity];
extern double blc_gravity_z[basic_load_case_capacity];
extern double blc_values_a[basic_load_case_capacity];
extern double blc_values_b[basic_load_case_capacity];
// Loads of each case per kind, indexed [kind][case] with the 1-based case number.
extern int32_t blc_load_counts[blc_load_kind_slots][basic_load_case_capacity + 1];

// Rows of each per-case load store: 300,000, or 32,000 when the large allocation failed.
extern int32_t load_list_capacity;

struct node_load_record {
    int32_t joint;
    int32_t direction;       // direction character code
    int32_t companion_link;  // above 0 when generated from the floor program
    int32_t int_after_link;
    double magnitude;
    int32_t link;            // -1
};

struct point_load_record {
    int32_t member;
    int32_t direction;
    int32_t companion_link;
    double magnitude;
    double location;
    double value_after_location;
    int32_t int_two;         // 2
    int32_t link;            // -1
};

struct direct_dist_load_record {
    int32_t member;
    int32_t direction;
    int32_t companion_link;
    double start_magnitude;
    double end_magnitude;
    double start_location;
    double end_location;
    double values_after_locations[2];
    int32_t int_two;         // 2
    int32_t link;            // -1
};

struct area_load_record {
    int32_t joints[4];
    int32_t int_after_joints;
    int32_t direction;
    int32_t distribution;
    double magnitude;
    int32_t link;            // -1
};

constexpr int32_t surface_on_plate = 3;
constexpr int32_t surface_on_wall_panel = 7;

struct surface_load_record {
    int32_t element;
    double values[3];
    int32_t direction;
    double magnitude;
    int32_t element_kind;    // 3 plate, 7 wall panel
    int32_t link;            // -1
};

// ---------------------------------------------------------------------------------------------
// Label lengths, small records

constexpr int32_t label_length_slots = 22;  // 21 kinds with defaults and one more that files carry

struct label_lengths_record {
    int32_t lengths[label_length_slots];
};

extern label_lengths_record label_lengths;

constexpr int32_t shape_property_count = 24;

struct shape_list_entry {
    char name[label_size];
    int32_t family;     // written to files as 5 when it is 32
    int32_t ints_after_family[2];
    double properties[shape_property_count];
};

struct saved_view_record {
    int32_t ints[16];
    double values[16];
    int32_t options[32];
};

constexpr int32_t file_info_text_size = 1001;

struct file_info_record {
    int32_t variant;
    int32_t int_after_variant;
    char texts[2][file_info_text_size];
    int32_t ints_after_texts[2];
};

struct connection_rule_record {
    uint64_t identifier;  // unique, from the random generator
    int32_t int_after_id;
    int32_t type;         // 1
    int32_t int_one;      // 1
    int32_t int_zero;
    uint64_t value;
};

extern connection_rule_record connectionRules[connection_rule_capacity];
extern int32_t connection_rule_count;

struct area_load_def_record {
    char label[label_size];
    int32_t ints_after_label[2];
    double magnitudes[load_category_slots];  // per load category
    int32_t category_flags[load_category_slots];
    int32_t link;  // -1
};

extern area_load_def_record* al_defs;
extern int32_t area_load_def_count;

struct old_frame_record {
    int32_t ints[5];
    double values[2];
};

struct rule_rebar_defaults {
    int32_t int_first;
    double fy_a[2];
    int32_t ints[3];
    double fy_b[2];
};

// ---------------------------------------------------------------------------------------------
// Initialisers

void init_node(joint_record* joint);
void init_boundary_record(boundary_record* record);
void init_bm_data(member_record* member);
void init_aisc_parms(aisc_parms_record* parms);
void init_plate(plate_record* plate);
void init_solid(solid_record* solid);
void init_load_combination(load_combination_record* combination);
// Resets all 1,000 basic load cases except their counts of transient joint loads.
void init_basic_load_cases();

void init_node_load(node_load_record* load);
void init_point_load(point_load_record* load);
void init_direct_dist_load(direct_dist_load_record* load);
void init_area_load(area_load_record* load);
void init_surface_load(surface_load_record* load);

void init_label_lengths(label_lengths_record* lengths);
void init_shape_list_entry(shape_list_entry* entry);
void init_saved_view(saved_view_record* view);
void init_file_info(file_info_record* info);
void init_connection_rule(connection_rule_record* rule);
void init_area_load_def(area_load_def_record* def);
void init_old_frame_record(old_frame_record* record);
void init_rule_rebar_defaults(rule_rebar_defaults* defaults);

// ---------------------------------------------------------------------------------------------
// Start-up and reset

// Allocates every table above once, at full capacity; a failed allocation ends the program with
// the table's name. A second call does nothing.
void allocate_frame_tables();
// Gives every joint, member and design-parameter row its defaults, as start-up does.
void init_frame_table_rows();
// Empties the tables for a new model: counts to 0; rows get their defaults as they are reused.
void reset_frame_tables();
