// The reset to an empty model that New and every model reader run before filling the tables.
#pragma once

#include <cstdint>

// Empties the model: counts, records, results and per-model settings back to a new model, the
// foundation recovery file and the undo files deleted. Frees no table. Returns the result of
// free_column_stacks.
int32_t clear_model();

// The foundation program's part of clear_model.
void reset_foundation_model();
