// The staging copy that the keyword model reader fills section by section. Nothing here touches
// the model tables: the reader checks the staged model and copies it into the tables only when the
// whole file was read cleanly.
#pragma once

#include <cstdint>
#include <vector>

#include "files/keyword_model_reader.h"
#include "model/frame_tables.h"
#include "model/design_rules.h"
#include "model/drawing_grids.h"
#include "model/fnd_definitions.h"
#include "model/material_tables.h"

struct staged_label {
    char text[label_size];
};

struct staged_load_case {
    char label[label_size];
    int32_t counts[6];  // joint, point, pattern distributed, direct distributed, area, surface loads
    int32_t category;
    double gravity[3];
    int32_t last;       // -1 when the case was not in the file
};

constexpr int32_t solution_parameter_count = 18;

struct staged_grid_line {
    char label[label_size];
    double location;
    double increment;
};

// What a member design rule record of the file holds beyond the rule: the reinforcement yields
// belong to the concrete materials in this program.
struct staged_rule_fy {
    int32_t size_read;
    double flexure;
    double shear;
};

// Section-set families in file order: hot rolled, cold formed, wood, general, concrete, aluminum.
constexpr int32_t section_set_families = 6;

struct keyword_stage {
    double version = 0.0;
    int32_t from_2d_file = 0;  // the file is a 2D model file (".dvr")
    int32_t has_version = 0;
    char key[keyword_key_size] = {};
    label_lengths_record lengths{};
    double solution[solution_parameter_count] = {};
    int32_t has_solution = 0;  // how many solution parameters the file gave
    int32_t has_units = 0;
    int32_t units[14] = {};    // the "[UNITS]" record in file order

    int32_t has_grids = 0;
    std::vector<staged_grid_line> h_grid, v_grid;

    // Materials of the seven families and section sets of six; has_* is set when the file has the
    // section, so that a file without it keeps the new-model tables.
    int32_t has_materials = 0;
    std::vector<general_material> general;
    std::vector<hr_steel_material> hr_steel;
    std::vector<cf_steel_material> cf_steel;
    std::vector<aluminum_material> aluminum;
    std::vector<wood_material> wood;
    std::vector<concrete_material> concrete;
    std::vector<masonry_material> masonry;
    int32_t has_section_sets = 0;
    std::vector<section_set_record> section_sets[section_set_families];

    int32_t has_rules = 0;
    int32_t old_rule_form = 0;  // the file has "[DESIGN_RULES]" rather than "[MEMBER_DESIGN_RULES]"
    std::vector<design_rule_record> rules;
    std::vector<staged_rule_fy> rule_fy;

    int32_t has_joints = 0;
    std::vector<joint_record> joints;
    std::vector<staged_label> joint_labels;
    int32_t has_boundaries = 0;
    std::vector<boundary_record> boundaries;
    int32_t has_members = 0;
    std::vector<member_record> members;
    std::vector<aisc_parms_record> parms;

    int32_t has_diaphragms = 0;
    struct diaphragm {
        int32_t joint, plane, kind, active;
    };
    std::vector<diaphragm> diaphragms;
    double diaphragm_value = 0.0;
    int32_t has_plates = 0;
    std::vector<plate_record> plates;
    int32_t has_solids = 0;
    std::vector<solid_record> solids;
    int32_t has_footings = 0;
    std::vector<footing_def> footings;

    int32_t has_load_cases = 0;
    std::vector<staged_load_case> load_cases;  // basic_load_case_capacity entries, case n at n - 1
    int32_t has_node_loads = 0;
    std::vector<node_load_record> node_loads;
    std::vector<point_load_record> point_loads;
    std::vector<direct_dist_load_record> direct_dist_loads;
    std::vector<area_load_record> area_loads;
    std::vector<surface_load_record> surface_loads;
    int32_t has_combinations = 0;
    std::vector<load_combination_record> combinations;
};

// The solution parameters an exchange file's base model starts from.
void default_solution_parameters(double* values);

// Header sections.
void read_model_version_number(const char* text, keyword_stage& stage);
void read_model_data_integrity_key(const char* text, keyword_stage& stage);
void read_model_global_parameters(const char* text, keyword_stage& stage);
void read_model_label_lengths(const char* text, keyword_stage& stage);
void read_model_units(const char* text, keyword_stage& stage);
void read_model_file_information(const char* text, keyword_file_info* info);

// Member design rules (size and code-check, deflection and rebar rules); 0 when it put a
// message into the read log.
int32_t read_model_member_design_rules(const char* text, keyword_stage& stage);

// Project grid lines; 0 when it put a message into the read log.
int32_t read_model_project_grid_data(const char* text, keyword_stage& stage);

// Materials and section sets; each returns 0 when it put a message into the read log.
int32_t read_model_material_properties(const char* text, keyword_stage& stage);
int32_t read_model_section_sets(const char* text, keyword_stage& stage);
// Rows in the staged material table of a family (0 general ... 6 aluminum, as member material types).
int32_t staged_material_count(const keyword_stage& stage, int32_t family);

// Geometry sections; each returns 0 when it put a message into the read log.
int32_t read_model_nodes(const char* text, keyword_stage& stage);
int32_t read_model_boundary_conditions(const char* text, keyword_stage& stage);
int32_t read_model_members(const char* text, keyword_stage& stage);
// The sub-sections of "[MEMBERS]" after the main data, on the section's copy.
int32_t read_member_design_parameters(const char* members, keyword_stage& stage);
int32_t read_member_detailing(const char* members, keyword_stage& stage);
// The source key and flag after a supplementary record's numbers (record copied whole); an empty
// or placeholder key is replaced by a new one.
void read_source_key(const char* record, member_record& member);
void settle_source_key(member_record& member);
int32_t read_model_diaphragms(const char* text, keyword_stage& stage);
int32_t read_model_plates(const char* text, keyword_stage& stage);
int32_t read_model_solids(const char* text, keyword_stage& stage);
// The frame programs' footing definitions; 0 when it put a message into the read log.
int32_t read_model_footing_data(const char* text, keyword_stage& stage);

// Load sections; each returns 0 when it put a message into the read log.
int32_t read_model_basic_load_cases(const char* text, keyword_stage& stage);
int32_t read_model_node_loads(const char* text, keyword_stage& stage);
int32_t read_model_point_loads(const char* text, keyword_stage& stage);
int32_t read_model_direct_distributed_loads(const char* text, keyword_stage& stage);
int32_t read_model_area_loads(const char* text, keyword_stage& stage);
int32_t read_model_surface_loads(const char* text, keyword_stage& stage);
int32_t read_model_load_combinations(const char* text, keyword_stage& stage);

// Checks every reference between the staged tables; logs the first bad one and returns 0.
int32_t check_staged_references(const keyword_stage& stage);

// Empties the model and copies the staged model into the tables; with check_materials, member,
// plate and solid material indices past their material table become 0.
void commit_keyword_stage(const keyword_stage& stage, int32_t check_materials);

// The merge tolerance in the stage's length unit: the solution parameter (inches) divided by the
// inches per length unit of the stage's units.
double staged_merge_tolerance(const keyword_stage& stage);
// One of the unit factor slots (units/unit_factors.h) as it is under the stage's units.
double staged_unit_factor(const keyword_stage& stage, const double& factor_slot);

// Merges an exchange file's staged tables into the staged base model; joints within tolerance
// (length units) of each other coincide.
void merge_exchange_stage(keyword_stage& base, keyword_stage& exchange, const link_settings_record& link,
                          double tolerance);

// The exchange merges of materials (all seven kinds) and of the six section-set families; base
// references follow deleted rows and the exchange references are mapped to the merged rows.
void merge_exchange_materials(keyword_stage& base, keyword_stage& exchange);
void merge_exchange_section_sets(keyword_stage& base, keyword_stage& exchange);

// Record helpers shared by the section readers.
// Copies the record at the cursor (up to its end) into buffer, cut to size - 1 characters;
// returns the record's end.
char* copy_record(char* cursor, char* buffer, int32_t size);
// Finds a section: extracts it, passes the tag and takes the count. Returns the block (caller
// frees with free_text_image) with *cursor after the tag, or null when the section is missing.
char* open_section(const char* text, const char* start_tag, const char* end_tag, char** cursor, int32_t* count);
// As open_section, with the strict record count: a count that differs from the records is logged,
// *miscounted set and null returned (nothing of the section is read).
char* open_counted_section(const char* text, const char* start_tag, const char* end_tag, char** cursor,
                           int32_t* count, int32_t* miscounted);
// "Read Error : Missing Tag <end_tag>." into the read log.
void log_missing_end_tag(const char* end_tag);
// Clamps a declared count to the capacity, reporting the records not read.
int32_t clamp_to_capacity(const char* tag, int32_t count, int32_t capacity);
// Appends "Read Error : <tag>  Line <n>. <what>" to the read log.
void log_record_error(const char* tag, int32_t record_number, const char* what);
