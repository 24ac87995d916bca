// The model-wide values a foundation model file carries besides its tables (units, solution
// values, concrete code and values, footing values, project description, rebar layouts): taken
// from the Global Parameters, the units and the layout database before a save, and put back
// after a read (the reader merges the layouts into the database itself).
#pragma once

#include "files/fnd_model_format.h"

// Fills `values` from the program's current model-wide values.
void collect_fnd_model_file_values(fnd_model_file_values* values);
// Makes `values` the program's current model-wide values (after a successful read).
void apply_fnd_model_file_values(const fnd_model_file_values& values);
