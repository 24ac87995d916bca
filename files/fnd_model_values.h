// The model-wide values a foundation model file carries besides its tables (units, solution
// values, concrete code and values, footing values, project description, rebar layouts): taken
// from where the program keeps them before a save, and put back there after a read.
#pragma once

#include "files/fnd_model_format.h"

// Fills `values` from the program's current model-wide values.
void collect_fnd_model_file_values(fnd_model_file_values* values);
// Makes `values` the program's current model-wide values (after a successful read).
void apply_fnd_model_file_values(const fnd_model_file_values& values);

// The values the program has no other home for yet (solution, concrete and footing values, the
// project description); rebar layouts are never kept here, they live in the layout database.
extern fnd_model_file_values current_fnd_file_values;
// Back to a new model's values (File New).
void reset_fnd_model_file_values();
