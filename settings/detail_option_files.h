// The program-wide defaults of the five detail report option records and their files in the
// data folder: the tagged files "%s_detplot_opt_kz.def", "%s_detplot_opt_3d.def",
// "%s_fnddetplot.def", "%s_fndpilecapplot.def" and "%s_fndretainwallplot.def", and the older
// positional file of the running product ("%s_kzdetplot.def", "%s_tlrdetplot.def",
// "%s_fnddetplot.def"), which is only read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "settings/detail_option_sets.h"

// The files, in the order they are read.
enum detail_option_file : int32_t {
    detail_options_floor = 0,
    detail_options_frame = 1,
    detail_options_fnd_beam = 2,
    detail_options_pile_cap = 3,
    detail_options_retaining_wall = 4,
};
constexpr int32_t detail_option_file_count = 5;

struct detail_option_defaults_record {
    kz_detail_option_set kz_detail_options;
    tlr_detail_option_set tlr_detail_options;
    fnd_report_option_block fnd_report_options;
};
extern detail_option_defaults_record detail_option_defaults;

// The built-in values (every flag 1, the five expanded views of the pile cap report 0), then the
// older file, then the five tagged files: start-up and every File New.
void init_detail_option_defaults();
void reset_detail_option_defaults();
// Each file that exists is read on its own; a missing file, or one without its outer tags,
// changes nothing, and a file lacking a section or holding an unreadable number in it changes
// only the fields it delivers.
void read_detplot_opt_defaults();
void read_old_detplot_defaults();
// The same readers on a text in memory (line feeds only); the tagged one returns whether the text
// held the file's outer tags.
bool read_detail_option_text(detail_option_file file, const char* text);
void read_old_detail_option_text(int32_t variant, const char* text);

void detail_option_file_path(detail_option_file file, char* path, size_t size);
// The file's text for the current defaults (line feeds, no line end after the outer closing tag).
std::string detail_option_file_text(detail_option_file file);

// The save actions of the option dialogs: write the file through a temporary file from the given
// values and, once it is written, take them as the defaults (the foundation kinds take the whole
// block of three records). A file that cannot be written leaves both the file and the defaults
// as they were and says nothing; false then.
bool save_floor_detail_defaults(const kz_detail_option_set& values);
bool save_frame_detail_defaults(const tlr_detail_option_set& values);
bool save_fnd_report_defaults(detail_option_file file, const fnd_report_option_block& values);
