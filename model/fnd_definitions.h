// Foundation load combinations, footing, pile, pile-cap and retaining-wall definitions, the frame
// programs' footing definitions, the placed retaining walls, and the initialisers of the foundation concrete materials, design rules
// and label lengths. The tables are allocated once at full capacity and live until the program
// ends; definition, material and rule references are 0-based rows, -1 none.
#pragma once

#include <cstdint>

#include "model/design_rules.h"
#include "model/material_tables.h"
#include "model/table_basics.h"

constexpr int32_t fnd_combination_capacity = 5000;
constexpr int32_t fnd_combination_rows_allocated = 5005;
constexpr int32_t fnd_definition_capacity = 500;          // each definition kind
constexpr int32_t fnd_retaining_wall_capacity = 500;
constexpr int32_t fnd_retaining_wall_rows_allocated = 510;

constexpr double rigid_stiffness = 1e20;  // shown "RIGID"

constexpr int32_t fnd_combination_label_size = 81;  // 80 characters and a terminator
constexpr int32_t fnd_combination_entries = 8;

struct fnd_load_combination {
    char label[fnd_combination_label_size];  // description
    int32_t solve;
    double abif;          // allowable bearing increase factor
    int32_t service;      // 1 service, 0 strength
    double sf;            // overturning and sliding safety factor
    int32_t solved;       // a solution exists
    int32_t categories[fnd_combination_entries];  // load category of each entry, -1 none
    double factors[fnd_combination_entries];
};

constexpr int32_t footing_label_size = 40;  // up to 32 characters used

// The unnamed options hold the sheet's check boxes (orient to column, force square, equal bar
// spacing, group design, force top bar, concrete bearing).
struct footing_def {
    char label[footing_label_size];
    double max_length;
    double min_length;
    double max_width;
    double min_width;
    double max_thickness;
    double min_thickness;
    double lw_increment;        // length and width increment
    double thick_increment;
    double ped_x;               // pedestal on the footing
    double ped_z;
    double ped_height;
    double ecc_x;               // pedestal eccentricities
    double ecc_z;
    double bl_x;                // bearing lengths
    double bl_z;
    double allowable_bearing;
    double overburden;
    double passive;
    double friction_coeff;
    int32_t option_a;
    int32_t use_bl;             // 0 "Use ex,ez", 1 "Use BLx,BLz"
    int32_t is_gross;           // 0 "Net", 1 "Gross"
    int32_t options_b[4];
    int32_t option_c;           // -1
    int32_t option_d;
    double min_steel_ratio;
    double max_steel_ratio;
    int32_t option_e;           // 1
    int32_t material;
    int32_t design_rule;
};

struct pile_def {
    char label[label_size];
    int32_t shape;              // 0 "Round", otherwise "Square"
    double diameter;            // diameter or side
    double embed;
    double comp_capacity;
    double ten_capacity;
    double shear_capacity;
    double ten_stiffness;
    double comp_stiffness;      // 1e20 rigid
    double shear_stiffness;
};

struct pile_cap_def {
    char label[label_size];
    int32_t pile_def;           // pile definition row
    int32_t pile_count;         // arrangement index
    double pile_spacing_factor;
    double edge_distance;
    double thickness;
    double location_tolerance;
    double axial_reduction;     // capacity reduction factors
    double shear_reduction;
    double ped_x;               // pedestal on the cap
    double ped_z;
    double ped_height;
    double min_steel_ratio;
    double max_steel_ratio;
    int32_t material;
    int32_t design_rule;
    double overburden;
};

// Bar fields index the bar-size table; angles are degrees; a lateral coefficient of 0 is
// computed by the design.
struct retaining_wall_def {
    char label[label_size];
    double wall_height;
    double soil_height;
    double water_height;
    int32_t propped;
    int32_t foot_restrained;
    int32_t continuity;         // 0 "No(Rough)", 1 "Yes", 2 "No(Smooth)"
    int32_t foot_dowels;        // 1 "2 Layers", 0 "1 Layer"
    double k_wall;
    double icr_factor;
    double wall_thick;
    double foot_thick;
    double toe_length;
    double heel_length;
    double key_width;
    double key_depth;
    double key_offset;
    double gamma_heel;
    double phi_heel;
    double k_lat_heel;
    double gamma_toe;
    double phi_toe;
    double k_lat_toe;
    double backfill_angle;
    double heel_surcharge;
    double toe_depth;
    double gamma_sat_heel;
    double phi_sat_heel;
    double k_lat_sat_heel;
    int32_t wall_bar_layers;
    int32_t int_bar;
    int32_t ext_bar;
    int32_t hor_bar;
    int32_t outer_bars;         // 0 "Vertical", otherwise "Horizontal"
    double max_int_spacing;
    double min_int_spacing;
    double max_ext_spacing;
    double min_ext_spacing;
    double wall_bar_increment;
    double ext_cover;
    double int_cover;
    double hor_spacing;
    int32_t foot_bar_layers;
    int32_t top_bar;
    int32_t bot_bar;
    int32_t long_bar;
    double max_top_spacing;
    double min_top_spacing;
    double max_bot_spacing;
    double min_bot_spacing;
    double foot_bar_increment;
    double top_cover;
    double bot_cover;
    double long_spacing;
};

// A placed retaining wall.
struct fnd_retaining_wall {
    char label[label_size];
    int32_t start_point;
    int32_t end_point;
    int32_t material_type;
    int32_t material;
    int32_t definition;         // retaining wall definition row
    int32_t wall_attr[3];
};

constexpr int32_t fnd_label_length_slots = 16;

// Longest quoted text the model-file reader accepts, per kind of text.
struct fnd_label_length_record {
    int32_t lengths[fnd_label_length_slots];
};

extern fnd_load_combination* fnd_LC_data;
extern int32_t fnd_LC_count;
extern footing_def* fnd_footing_defs;
extern int32_t fnd_footing_def_count;
// The frame and floor programs' footing definitions: the same record, their own count.
extern footing_def* footing_defs;
extern int32_t footing_def_count;
extern pile_def* fnd_pile_defs;
extern int32_t fnd_pile_def_count;
extern pile_cap_def* fnd_pilecap_defs;
extern int32_t fnd_pilecap_def_count;
extern retaining_wall_def* fnd_retainwall_defs;
extern int32_t fnd_retainwall_def_count;
extern fnd_retaining_wall* fnd_retainingwall_values;
extern int32_t fnd_retaining_wall_count;
extern fnd_label_length_record fnd_label_lengths;

// Each overwrites one row with its defaults; a null row is ignored.
void init_fnd_load_combination(fnd_load_combination* row);
void init_footing(footing_def* row);
void init_pile(pile_def* row);
pile_cap_def* init_pile_cap(pile_cap_def* row);
void init_retaining_wall(retaining_wall_def* row);
void init_fnd_retaining_wall(fnd_retaining_wall* row);
concrete_material* init_fnd_material(concrete_material* row);
void init_fnd_design_rules(design_rule_record* rule);
fnd_label_length_record* init_fnd_label_lengths(fnd_label_length_record* row);

// The footing definitions of the running program: the foundation program's in variant 3, the
// frame programs' otherwise.
footing_def* program_footing_defs();
int32_t& program_footing_def_count();

// Allocates the tables above once, at full capacity; a failed allocation ends the program with
// the table's name. A second call does nothing.
void allocate_fnd_definition_tables();
// Empties them for a new model: counts to 0; rows get their defaults as they are reused.
void reset_fnd_definition_tables();
