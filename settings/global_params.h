// Model-wide parameters of the Global Parameters sheet that the model store reads. Only the
// fields in use so far are here; the sheet and its defaults file fill in the rest.
#pragma once

#include <cstdint>

struct global_params_record {
    double merge_tolerance;               // frame and floor merge tolerance, kept in inches
    int32_t internal_sections_index;      // position in 5, 10, 20, 40, 60, 80, 100, 150, 200
    int32_t num_sections;                 // result sections shown per member
    int32_t vertical_axis;                // 1 X, 2 Y, 3 Z
    int32_t fnd_num_sections;             // result sections shown per foundation beam
    int32_t fnd_internal_sections_index;  // as internal_sections_index, for foundation beams
    double fnd_footing_otm_factor;        // overturning and sliding safety factor
};

extern global_params_record global_params;

// Puts the built-in new-model values back.
void set_builtin_global_params();
