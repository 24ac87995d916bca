// The frame programs' static results file beside a model ("__s", 2D program "__e"): tag lines
// with binary line records between them, as the foundation results file lays them out. Reading
// it restores the per-combination results of the last solution without solving again.
#pragma once

#include <cstdint>
#include <string>

#include "model/result_records.h"

// The section tags the reader locates, opening and closing tag of a section next to each other.
constexpr int32_t frame_results_tag_count = 100;
extern const char* const frame_results_tags[frame_results_tag_count];

// The label widths the sections use before "[LABEL_LENGTHS]" is read.
constexpr int32_t frame_label_width_count = 6;
extern const int32_t frame_default_label_widths[frame_label_width_count];

// The results path: the model path with its last three characters replaced; empty when the path
// is too short to have them.
std::string frame_static_results_path(const char* model_path);

// Reads the results of the model at model_path saved under `key` at `model_size` bytes.
// 0 when there is no results file, 1 when read, 2 when refused: another program version (error
// 1296 pending), another save of the model (error 1166 pending) or a damaged file (no error
// pending). Per-combination results change only when the whole file was read.
int32_t read_frame_static_results(const char* model_path, const char* key, int64_t model_size);

// One member's stations, of which 0, step, 2 step, ... (display - 1) step hold shown sections:
// the stations between two shown ones get the values interpolated linearly between them and the
// integers of the member's first station.
void fill_between_sections(force_result* member, int32_t display, int32_t step);

// Lets go of the member force tables the reader handed to the station results; runs when the
// results are cleared.
void release_frame_file_results();
