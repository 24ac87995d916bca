// Results of the dynamic solutions (frequencies, mode shapes, response spectra).
#pragma once

#include <cstdint>
#include <vector>

#include "model/result_records.h"

// Clears the dynamic results; there are none to clear until dynamic solutions exist.
void clear_dynamic_results(int32_t mode);

// Mode families: centred mass, then plus X, minus X, plus Z and minus Z eccentric mass.
constexpr int32_t mode_family_count = 5;

// Per family, blocks of one row per joint for each mode, laid out like the deflection rows:
// mode m's block starts at row (m - 1) x mode_shape_joint_rows.
extern std::vector<force_result> mode_shapes[mode_family_count];
extern int32_t mode_shape_joint_rows;

// Per family, the frequency in Hz of each mode, mode 1 first.
extern std::vector<double> mode_frequencies[mode_family_count];
// The family shown by the frequency table and by the mode shape table, and the mode (from 0)
// the mode shape table shows; the results toolbar chooses them.
extern int32_t frequency_mass_case;
extern int32_t mode_shape_mass_case;
extern int32_t mode_shape_mode;

// Set when the response-spectrum analysis added the residual (missing-mass) mode.
extern int32_t residual_mode_included;

// Non-zero while mode shapes are loaded.
int32_t dynamic_results_available();

// Row `row` of family `family`'s mode-shape table; null outside it.
const force_result* mode_shape_row(int32_t family, int64_t row);
