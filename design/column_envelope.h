// Envelope of the concrete column results over the combinations of a batch or envelope solution:
// the governing span terms, flags and unity record of each column go to the per-member column
// tables (design/conc_design_records.h), and spans of columns in axial tension are marked.
#pragma once

#include <cstdint>

// Envelopes the column results of `combination` (0-based; -1 for current_combination).
void env_conc_col_results(int32_t combination);
