// Helpers shared by the foundation results writer and reader.
#pragma once

#include <cstdint>

// Widths of general labels, warning texts, strip and cut labels, plate labels, footing labels.
extern const int32_t results_label_widths[5];

// The byte length of a regular file, -1 when it cannot be taken.
int64_t results_model_file_length(const char* path);

// Shows a text in the main window's status bar, when there is one.
void results_status_text(const char* text);

// Positions of the sections in the tag table.
enum section_id {
    sec_version, sec_key, sec_read_size, sec_label_lengths, sec_nreact, sec_num_sections,
    sec_num_sections_display, sec_num_sections_between, sec_plates, sec_boundaries,
    sec_solution, sec_beams, sec_pedestals, sec_error_log_old, sec_error_log, sec_design_strips,
    sec_design_cuts, sec_footings, sec_pilecaps, sec_piles, sec_slab_stability, sec_retainwall,
};
