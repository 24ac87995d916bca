// The model-wide globals of a new, empty model.
#pragma once

#include <cstddef>

// Empties every model table's count and returns the per-model settings, result flags and working
// buffers to their start values. Frees no table.
void reset_model_globals();

// The default grid increment text for a length unit: "10@10" for "ft", "10@120" for "in",
// "10@3" for "m", "10@300" for "cm", "10@3000" for "mm", otherwise ten steps of 120 inches in the
// unit, rounded.
void default_grid_increment_text(const char* length_label, double length_factor, char* text, size_t size);

// The new-model label of every load combination row: 79 blanks.
void reset_combination_rows();
