// Design strips and free design cuts of the foundation program.
#pragma once

#include <cstdint>

// Set to -1 when a foundation solution starts.
extern int32_t design_cut_edit_marker;

// Designs every design strip (its cuts, then its common reinforcement; the user may cancel between
// strips, error_id 2062) and then every free design cut. Built in design/design_strips.cpp.
void design_strips_and_cuts();
