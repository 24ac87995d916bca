// The foundation model file (".fnd"): the values it carries beyond the model tables, and the
// pieces every record line is built from. Text is built in memory with single line feeds; it goes
// to disk with CR LF (write_crlf_text). Numbers never depend on the desktop locale.
#pragma once

#include <cstdint>
#include <string>

#include "model/table_basics.h"

// Version number this program writes into "[FND_VERSION_NUMBER]".
constexpr double fnd_model_file_version = 4.0;

constexpr int32_t fnd_unit_choice_count = 14;
constexpr int32_t project_text_size = 200;   // 199 characters and a terminator
constexpr int32_t model_notes_size = 2000;   // 1999 characters and a terminator
constexpr int32_t saved_name_width = 200;    // selection states and saved views

// Values of the Global Parameters solution page, in file order.
struct fnd_solution_values {
    double merge_tolerance;            // inches
    int32_t internal_sections_index;   // position in 5, 10, 20, 40, 60, 80, 100, 150, 200
    int32_t num_sections;
    double subgrade_modulus;
    double allowable_bearing;
    int32_t max_iterations;
    double mesh_size;                  // section-dimension unit
    int32_t mesh_state;                // 1 once the slabs are meshed
    int32_t solution_option;
    int32_t combination_count;
    double friction_coeff;
};

// Options of the Global Parameters design page, in file order.
struct fnd_concrete_values {
    int32_t shear_regions;             // 2 or 4
    double shear_region_increment;     // section-dimension unit
    int32_t concrete_option_a;
    int32_t concrete_option_b;
    int32_t one_bar_min_spacing;       // beams only
    int32_t stress_block;              // 1 rectangular, 2 parabolic
    int32_t rebar_set;                 // 0 A615, 1 A615M, 4 CSA G30.18
    double concrete_value;
    double parme_beta;
    int32_t optimize_overturning;
};

// The global footing values, in file order.
struct fnd_footing_values {
    double weight_density;
    double fc;
    double elastic_modulus;
    double fy;
    double min_steel_ratio;
    double max_steel_ratio;
    double safety_factor;              // overturning and sliding, service combinations
    double pedestal_cover;
    double bottom_cover;
    double top_cover;
    int32_t top_bar;
    int32_t bottom_bar;
    int32_t pedestal_bar;
    int32_t pedestal_tie;
    int32_t concrete_bearing;
};

struct fnd_project_description {
    char title[project_text_size];
    char company[project_text_size];
    char designer[project_text_size];
    char checker[project_text_size];
    char job_number[project_text_size];
    char notes[model_notes_size];
};

// Rebar layouts as the file carries them (names of 32 characters; starts and ends of 0 or below
// are minus a percentage of the member length).
struct fnd_file_beam_layout {
    char name[label_size];
    double fy;
    int32_t rebar_set;
};

struct fnd_file_rebar_layer {
    char layout[label_size];           // the layout the layer belongs to
    double distance;                   // from the face
    double start;
    double end;
    int32_t bar_size;
    int32_t bar_count;
    int32_t face;
};

struct fnd_file_shear_layout {
    char name[label_size];
    double fy;
    int32_t rebar_set;
    int32_t legs;
};

struct fnd_file_shear_region {
    char layout[label_size];
    double spacing;
    double start;
    double end;
    int32_t bar_size;
};

// The used layouts of the rebar database, flattened: layers and regions in their layouts' order.
struct fnd_file_rebar_layouts {
    const fnd_file_beam_layout* beam_layouts;
    int32_t beam_layout_count;
    const fnd_file_rebar_layer* layers;
    int32_t layer_count;
    const fnd_file_shear_layout* shear_layouts;
    int32_t shear_layout_count;
    const fnd_file_shear_region* regions;
    int32_t region_count;
};

// What the file carries that the foundation tables do not hold: the units, the Global Parameters
// and the rebar layouts in use.
struct fnd_model_file_values {
    int32_t units[fnd_unit_choice_count];  // units_selection, in its order
    fnd_solution_values solution;
    int32_t concrete_code;                 // fnd_concrete_code
    fnd_concrete_values concrete;
    fnd_footing_values footing;
    fnd_project_description project;
    fnd_file_rebar_layouts rebar_layouts;
};

// Zeroes the record; no layouts.
void clear_fnd_model_file_values(fnd_model_file_values* values);

// Record pieces, appended to the text.
void put_text(std::string& text, const char* piece);
void put_int(std::string& text, int32_t value);                 // "%d"
void put_fixed(std::string& text, double value);                // "%f"
void put_general(std::string& text, double value);              // "%g"
// "\"%s\"" with the label blank-padded or cut to width; width 0 prints it as held.
void put_quoted(std::string& text, const char* label, int32_t width);
// "TAG <n>\n"
void put_counted_tag(std::string& text, const char* tag, int32_t count);

// Model title, company, designer, checker, job number and notes are written as they are between
// section tags; a line that starts with "//" (a comment to the reader) or any bracketed section
// tag in the text would not read back. Returns the message to show when the typed text cannot be
// accepted, else null.
const char* project_text_problem(const char* text);
