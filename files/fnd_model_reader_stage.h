// The staging copy the foundation model reader fills before anything reaches the model tables,
// and the record helpers its section readers share. Shared by the reader's source files only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/fnd_model_format.h"
#include "files/tagged_text.h"
#include "model/design_rules.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "results/design_cut.h"
#include "files/fnd_saved_views.h"

struct staged_grid_line {
    char label[label_size];
    double location;
    double increment;
};

struct staged_name {
    char text[saved_name_width + 1];
};

struct staged_view {
    char name[saved_name_width + 1];
    fnd_saved_view view;
};

struct staged_strip_cut {
    int32_t strip;              // row of the strip it belongs to
    design_cut cut;
};

struct staged_beam_layout {
    fnd_file_beam_layout layout;
    std::vector<fnd_file_rebar_layer> layers;
};

struct staged_shear_layout {
    fnd_file_shear_layout layout;
    std::vector<fnd_file_shear_region> regions;
};

// Each `has_*` says the file held that section; the tables of a missing one are left alone.
struct fnd_model_stage {
    fnd_model_file_values values;
    int32_t has_units = 0, has_global = 0;
    fnd_label_length_record label_lengths;

    int32_t has_grids = 0;
    std::vector<staged_grid_line> h_grid, v_grid;
    int32_t has_materials = 0;
    std::vector<concrete_material> materials;
    int32_t has_rules = 0;
    std::vector<design_rule_record> rules;
    std::vector<double> old_rule_fy_flex, old_rule_fy_shear;  // per rule, files older than 3.1
    int32_t has_combinations = 0;
    std::vector<fnd_load_combination> combinations;
    int32_t has_states = 0;
    std::vector<staged_name> states;
    int32_t has_views = 0;
    std::vector<staged_view> views;
    int32_t has_footings = 0, has_piles = 0, has_pilecaps = 0, has_walls = 0, has_wall_defs = 0;
    std::vector<footing_def> footings;
    std::vector<pile_def> piles;
    std::vector<pile_cap_def> pilecaps;
    std::vector<fnd_retaining_wall> walls;
    std::vector<retaining_wall_def> wall_defs;

    int32_t has_layout = 0;
    std::vector<fnd_point> points;
    std::vector<fnd_beam> beams;
    std::vector<fnd_pedestal> pedestals;
    std::vector<fnd_point_load> point_loads;
    std::vector<fnd_line_load> line_loads;
    std::vector<fnd_point_support> supports;
    std::vector<fnd_slab> slabs;
    std::vector<fnd_soil_region> soil_regions;
    std::vector<fnd_area_load> area_loads;
    std::vector<fnd_strip> strips;
    std::vector<staged_strip_cut> strip_cuts;
    std::vector<design_cut> free_cuts;

    int32_t has_rebar = 0;
    std::vector<staged_beam_layout> beam_layouts;
    std::vector<staged_shear_layout> shear_layouts;

    int32_t failed = 0;   // a read problem was logged: the stage is never stored
};

// One record's text copied out of the image, so that numbers are never taken from the next line.
struct record_fields {
    std::string text;
    const char* p = nullptr;
    int32_t converted = 0;
    int32_t bad = 0;        // a field was missing or malformed; later fields are not read
    int32_t malformed = 0;  // a field stood there but was not a whole finite number of its type

    explicit record_fields(const char* from);  // up to the line feed or the terminator
    double real();        // 0 and `bad` set when no number stands there
    int32_t integer();
    // The next field into `to` when it converts; `to` keeps its value otherwise.
    void take(double& to);
    void take(int32_t& to);
    // Characters left before the end of the record's text.
    int64_t remaining() const;
    // Moves past the next "|"; 0 when there is none.
    int32_t past_bar();
    // A quoted label from the cursor, up to its closing quote, trimmed; 0 when the quotes are
    // missing or the text is wider than width.
    int32_t quoted(char* destination, int32_t width);
};

// A scan of a labelled record's fields into one row, for read_label_record: the context is a
// fill_context naming the row and the filler.
using field_filler = void (*)(record_fields& f, void* row);
struct fill_context {
    void* row;
    field_filler fill;
};
int32_t scan_with_filler(const char* text, void* context);

// 1 when a double quote lies among the first `fields` fields from `from`, within the record.
int32_t quote_among_fields(char* from, int32_t fields, const char* record_end);

// A labelled record: the label (any of the three label forms) cut out with label_width and stored
// field_width wide in `label`; a label whose text is wider than field_width is refused like an
// unreadable record. The scan gets the text after the label. 1 when read; 0 after logging.
int32_t read_label_record(char** cursor, int32_t label_width, int32_t field_width, char* label, const char* tag,
                          int32_t line, labelled_fields_scan scan, void* context);

// The text of the next plain record: skips blanks and line feeds, returns its start and moves
// the cursor to its end.
const char* next_plain_record(char** cursor);

// Logs "Read Error : <tag>  Line <n>. <what>" and marks the stage failed.
void log_record_error(fnd_model_stage& stage, const char* tag, int32_t line, const char* what);

// Finds a counted section (tag and end tag) in parent and checks its record count. Returns the
// section block (free_text_image) with the cursor after the tag and the count; null when the
// section is missing, or when the count does not match (logged, stage failed).
char* open_counted_section(fnd_model_stage& stage, const char* parent, const char* tag, const char* end_tag,
                           char** cursor, int32_t* count);

// The records to read of a section of count records into a table of capacity rows: the rest are
// reported with report_read_limit under tag.
int32_t rows_within(int32_t count, int32_t capacity, const char* tag);

// Section readers.
void read_global_sections(fnd_model_stage& stage, const char* block);
void read_rule_sections(fnd_model_stage& stage, const char* block);
void read_definition_sections(fnd_model_stage& stage, const char* block);
void read_layout_sections(fnd_model_stage& stage, const char* block);
void read_fnd_rebar_layouts(fnd_model_stage& stage, const char* block);

// Version fix-ups on the stage: files older than 3.1, and older than 2.1.
void unify_slab_fy(fnd_model_stage& stage);
void apply_old_footing_defaults(fnd_model_stage& stage);

// After reading: every reference of the stage points at a row it will have; the first bad one is
// logged and fails the stage.
void check_stage_references(fnd_model_stage& stage);
// Stores the stage in the tables (and merges the rebar layouts into the database).
// Merges the model's rebar layouts into the database, renaming beams' layout names as needed.
void merge_stage_rebar_layouts(fnd_model_stage& stage);
void store_stage(fnd_model_stage& stage);
