// Binary line records of a results file: tag lines in plain text, values between the record
// markers as little-endian 32-bit integers and 64-bit IEEE reals, each field written by itself.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "design/footing_solution.h"
#include "model/frame_tables.h"
#include "model/result_records.h"
#include "model/fnd_tables.h"
#include "results/design_cut.h"
#include "design/slab_stability.h"
#include "design/punching_records.h"
#include "design/retaining_wall_design.h"

// An open results file being written. Every write is checked; after the first failure `ok`
// stays 0 and further writes do nothing.
struct results_out {
    FILE* file;
    int64_t bytes;
    int32_t ok;
};

// Each returns the bytes written (0 after a failure).
int64_t write_text(results_out& out, const char* text);
int64_t write_textf(results_out& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
int64_t write_i32(results_out& out, int32_t value);
int64_t write_f64(results_out& out, double value);
int64_t write_line_start(results_out& out);
int64_t write_line_end(results_out& out);
// A double quote, exactly `width` characters of the text (zero-filled behind its end), a quote.
int64_t write_quoted(results_out& out, const char* text, int32_t width);
int64_t write_i32_array(results_out& out, const int32_t* values, int32_t count);

// A results file image being read: a byte range and a read position inside it.
struct results_in {
    const char* pos;
    const char* end;
};

// Each returns 1 and advances when the next bytes hold what is asked for, else 0.
int32_t read_i32(results_in& in, int32_t* value);
int32_t read_f64(results_in& in, double* value);
int32_t read_expect(results_in& in, const char* text);
int32_t read_line_start(results_in& in);
int32_t read_line_end(results_in& in);
// Copies the `width` characters between quotes into text[0..width) and terminates it there.
int32_t read_quoted(results_in& in, char* text, int32_t width);
int32_t read_i32_array(results_in& in, int32_t* values, int32_t count);
// Skips the rest of the current text line, its line feed included; 0 when none is left.
int32_t skip_line(results_in& in);
// Reads a tag line "<tag> <count>\n" at the read position; 0 when the tag or count is not there.
int32_t read_count_line(results_in& in, const char* tag, int32_t* count);
// Moves the read position past the next occurrence of the text; 0 when absent.
int32_t skip_past(results_in& in, const char* text);
// The text of a section's first value line (the line after its tag line) up to its ";"; 0 when
// there is none or it does not fit `size` with its terminator.
int32_t read_value_text(results_in in, char* text, size_t size);
// The whole text as a finite number.
int32_t parse_number(const char* text, double* value);
// Appends the file's bytes to `bytes`; 0 when it cannot be opened.
int32_t load_results_bytes(const char* path, std::string& bytes);
// The bytes [start, end) of `bytes`: 1 when both offsets are there in order, -1 when neither is
// (-1 offsets), 0 when only one is or they are reversed (a damaged file).
int32_t section_between(const std::string& bytes, int64_t start, int64_t end, results_in& in);

// Line records of the foundation results, one writer and one reader per kind.
int64_t write_plates_record(results_out& out, const plate_record& plate);
int64_t write_solution_boundary_conditions_record(results_out& out, int32_t row, const boundary_record& record);
int64_t write_force_result_record(results_out& out, const force_result& record);
int64_t write_reaction_result_record(results_out& out, const reaction_result& record);
int64_t write_element_result_record(results_out& out, const plate_element_result& record);
int64_t write_corner_forces_record(results_out& out, const corner_forces_result& record);
int64_t write_node_stress_record_2(results_out& out, const node_stress_result& record);

int32_t read_plates_record(results_in& in, plate_record* plate);
int32_t read_solution_boundary_conditions_record(results_in& in, int32_t* row, boundary_record* record);
int32_t read_force_result_record(results_in& in, force_result* record);
int32_t read_reaction_result_record(results_in& in, reaction_result* record);
int32_t read_element_result_record(results_in& in, plate_element_result* record);
int32_t read_corner_forces_record(results_in& in, corner_forces_result* record);
int32_t read_node_stress_record_2(results_in& in, node_stress_result* record);

// Design strips and cuts: the strip's two result groups, one design cut, and a cut's section-force
// envelope in the member force envelope layout. Cut and group labels travel in 32 characters.
constexpr int32_t design_cut_label_width = 32;
int64_t write_design_strip_results_record(results_out& out, const fnd_strip& strip);
int64_t write_design_cuts_record(results_out& out, const design_cut& cut);
int64_t write_cut_envelope_force_record(results_out& out, const design_cut& cut);
int32_t read_design_strip_results_record(results_in& in, fnd_strip* strip);
int32_t read_design_cuts_record_2(results_in& in, design_cut* cut);
int32_t read_cut_envelope_force_record(results_in& in, design_cut* cut);

// The overturning and sliding results of one slab: its eight per-combination arrays of the first n
// combinations, then an array of n integers the check keeps none of (written 0, read and dropped).
int64_t write_slab_stability_results_record(results_out& out, const slab_stability_results& r, int32_t n);
int32_t read_slab_stability_results_record(results_in& in, slab_stability_results* r, int32_t n);

// Footing design results: the footing's own record with its first n per-combination values, one
// load-category entry, one combination force entry, and the three pedestal envelope records,
// which the footing record keeps in its pedestal members.
constexpr int32_t footing_name_width = 79;
int64_t write_footings_results_record(results_out& out, const footing_solution& r, int32_t n);
int64_t write_category_load_data_record(results_out& out, const category_load& record);
int64_t write_foot_lc_forces_record(results_out& out, const combination_load& record);
int64_t write_envelope_concrete_ped_unity_results_record(results_out& out, const footing_solution& r);
int64_t write_envelope_concrete_ped_tensile_steel_results_record(results_out& out, const footing_solution& r);
int64_t write_envelope_concrete_ped_shear_steel_results_record(results_out& out, const footing_solution& r);

// The footing readers read in place: a failed read leaves the record partly filled.
int32_t read_footings_results_record_3(results_in& in, footing_solution* r, int32_t n);
int32_t read_footings_results_record(results_in& in, category_load* record);
int32_t read_footings_results_record_2(results_in& in, combination_load* record);
int32_t read_pilecap_results_record(results_in& in, footing_solution* r);
int32_t read_pilecap_results_record_2(results_in& in, footing_solution* r);
int32_t read_pilecap_results_record_3(results_in& in, footing_solution* r);

// Retaining walls: the result record of a wall, the record of one combination (its row j and
// the 31 values) and one stem station (an integer 0 and axial force, shear and moment).
int64_t write_retainwall_results_record(results_out& out, const retwall_results& r);
int32_t read_retainwall_results_record(results_in& in, retwall_results* r);
int64_t write_retainwall_lc_results_record(results_out& out, int32_t j, const std::array<double, retwall_lc_value_count>& v);
int32_t read_retainwall_lc_results_record(results_in& in, int32_t* j, std::array<double, retwall_lc_value_count>* v);
int64_t write_retainwall_force_record(results_out& out, const retwall_station_forces& f);
int32_t read_retainwall_force_record(results_in& in, retwall_station_forces* f);

// Pile caps: the cap's own record (its members, not its piles, combination slots or pedestal),
// and the pile forces of one combination (its row j and the four arrays of 40).
int64_t write_pilecap_results_record(results_out& out, const pile_cap_record& r);
int32_t read_pilecap_results_record_4(results_in& in, pile_cap_record* r);
int64_t write_pile_lc_results_record(results_out& out, int32_t j, const pilecap_pile_LC_result& v);
int32_t read_pile_lc_results_record(results_in& in, int32_t* j, pilecap_pile_LC_result* v);

// The design of a cap's or a slab's pedestal with its governing shear combination, in the three
// pedestal envelope records of the footings' layout.
enum pedestal_envelope_record { pedestal_envelope_unity, pedestal_envelope_tensile_steel, pedestal_envelope_shear_steel };
int64_t write_pedestal_envelope_record(results_out& out, const pedestal_design_envelope& e, int32_t shear_comb,
                                       pedestal_envelope_record which);
int32_t read_pedestal_envelope_record(results_in& in, pedestal_design_envelope* e, int32_t* shear_comb,
                                      pedestal_envelope_record which);

// The punching check and design values of a pedestal on a slab (not its envelope).
int64_t write_pedestal_results_record(results_out& out, const pedestal_result& r);
int32_t read_pedestal_results_record(results_in& in, pedestal_result* r);

// One pile's punching and capacity check.
int64_t write_pile_results_record(results_out& out, const pile_check_record& r);
int32_t read_pile_code_checks_record(results_in& in, pile_check_record* r);
