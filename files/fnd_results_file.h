// The foundation results file "<stem>.__f" beside the model file: the solved results of one save
// of the model, in tag lines with binary line records between them. It is accepted only beside
// the save that wrote it (same program version, integrity key and model-file size).
#pragma once

#include <cstdint>
#include <string>

// Set while the foundation model has results (solved, or read from the results file).
extern int32_t fnd_results_available;

// What read_fnd_results_file found.
constexpr int32_t fnd_results_absent = 0;
constexpr int32_t fnd_results_read = 1;
constexpr int32_t fnd_results_refused = 2;  // another version or save, or damaged

// The results path: the model path with its last three characters replaced by "__f"; empty
// when the path is too short to have them.
std::string fnd_results_path(const char* model_path);

// Writes the results of the model just saved at model_path under its integrity key, through a
// temporary file in the same folder that replaces the old results file only once complete.
// 1 when written; 0 with error 1178 pending (the results path as its argument) and any old
// results file left as it was.
int32_t write_fnd_results_file(const char* model_path, const char* key);

// Reads the results beside the model just read with the given key. fnd_results_absent when there
// is no results file; fnd_results_read when read; fnd_results_refused when the file belongs to
// another version (error 1296 pending) or save (error 1166 pending), or is damaged (no error
// pending). Nothing of the model or its results changes unless the whole file was read.
int32_t read_fnd_results_file(const char* model_path, const char* key);

// Shows a line in the frame's status bar while the results file is read or written; the frame
// installs it at start-up (none shows nothing). Returns the function it replaces.
using results_status_function = void (*)(const char* text);
results_status_function set_results_status_function(results_status_function function);

// Sections written per beam out of u solved ones: n sections at stride d, the sections
// 0, d + 1, ..., (n - 1)(d + 1), the last being u - 1.
void beam_sections_written(int32_t u, int32_t* n, int32_t* d);

// 1 when a load combination marked for solution is a strength (not a service) combination.
int32_t strength_combination_solved();

// The 22 section tags of the results file followed by their 22 end tags.
constexpr int32_t results_tag_count = 44;
void scan_results_tags(const char* table[results_tag_count]);
